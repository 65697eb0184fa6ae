#pragma once

#include "engine/platform/KeyValueStore.h"

namespace engine {

// Everything stored while one of these is alive reaches the file together when the
// outermost one ends, so a kill leaves all of those values or none of them. Nested
// scopes join the outer one; reads see the new values at once. A failed commit is
// logged and shows in the store's saveProblem(). The store must outlive the scope.
//   engine::StoreTransaction transaction;
//   store->setIntegerForKey("A", 1);
//   store->setIntegerForKey("B", 2);  // both written when `transaction` goes
class StoreTransaction {
 public:
  StoreTransaction() : StoreTransaction(*KeyValueStore::getInstance()) {}
  explicit StoreTransaction(KeyValueStore& store) : store_(store) { store_.begin(); }
  ~StoreTransaction() { store_.commit(); }
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

 private:
  KeyValueStore& store_;
};

}  // namespace engine
