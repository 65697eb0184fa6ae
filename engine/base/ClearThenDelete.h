#pragma once

namespace engine {

// Ends a process-wide instance: the pointer is cleared before the delete, so nothing the destructor calls
// reaches an instance half gone (a getInstance() from there makes a fresh one instead).
template <class T>
void clearThenDelete(T*& instance) {
  T* ending = instance;
  instance = nullptr;
  delete ending;
}

}  // namespace engine
