#pragma once

namespace engine {

// Intrusive reference count for objects shared through RefPtr (nodes, above all).
// A new object starts at zero: the first RefPtr that takes it owns it, and the
// last one to let go deletes it. There is no autorelease pool; an object nobody
// has taken yet is the creator's to wrap at once (use the create() functions).
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain() { ++referenceCount_; }
  void release();
  int getReferenceCount() const { return referenceCount_; }

 protected:
  Ref() = default;
  virtual ~Ref() = default;

 private:
  int referenceCount_ = 0;
};

}  // namespace engine
