/*
 * Checks shared ownership through counted handles; the destructor of a small test class sets a
 * flag, which shows when the object dies.
 */
#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace {

class Counted : public engine::Ref {
 public:
  explicit Counted(bool* deleted) : deleted_(deleted) {}
  ~Counted() override { *deleted_ = true; }

 private:
  bool* deleted_;
};

class Derived : public Counted {
 public:
  using Counted::Counted;
};

}  // namespace

TEST(RefPtr, TheLastHandleToLetGoDeletesTheObject) {
  bool deleted = false;
  engine::RefPtr<Counted> first = engine::makeRef<Counted>(&deleted);
  {
    engine::RefPtr<Counted> second = first;
    EXPECT_EQ(first->getReferenceCount(), 2);
  }
  EXPECT_FALSE(deleted);
  first.reset();
  EXPECT_TRUE(deleted);
}

TEST(RefPtr, ConvertingToABaseHandleSharesTheSameCount) {
  bool deleted = false;
  engine::RefPtr<Derived> derived = engine::makeRef<Derived>(&deleted);
  engine::RefPtr<Counted> copied = derived;
  EXPECT_EQ(derived->getReferenceCount(), 2);
  // The move hands over the share that derived held: copied and moved now make up the count of 2,
  // and derived is empty.
  engine::RefPtr<Counted> moved = std::move(derived);
  EXPECT_EQ(moved->getReferenceCount(), 2);
  EXPECT_FALSE(derived);
  copied.reset();
  moved.reset();
  EXPECT_TRUE(deleted);
}

TEST(RefPtr, ReleasingAnObjectNobodyOwnsStopsTheProgram) {
  bool deleted = false;
  // No handle ever took this object, so there is no share to give up.
  EXPECT_DEATH((new Counted(&deleted))->release(), "nobody owns");
}
