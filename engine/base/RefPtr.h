#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

// An owning handle to a Ref-counted object: it keeps the object alive while it
// holds it. Links into a tree that the tree owns stay plain pointers.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  explicit RefPtr(T* object) : object_(object) { retainObject(); }
  RefPtr(const RefPtr& other) : object_(other.object_) { retainObject(); }
  RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  RefPtr(const RefPtr<U>& other) : object_(other.get()) {
    retainObject();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  RefPtr(RefPtr<U>&& other) noexcept : object_(other.detach()) {}
  ~RefPtr() { releaseObject(); }

  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  void reset() { RefPtr().swapWith(*this); }

  friend bool operator==(const RefPtr& left, const RefPtr& right) { return left.object_ == right.object_; }
  friend bool operator!=(const RefPtr& left, const RefPtr& right) { return left.object_ != right.object_; }
  friend bool operator==(const RefPtr& left, const T* right) { return left.object_ == right; }
  friend bool operator!=(const RefPtr& left, const T* right) { return left.object_ != right; }

 private:
  template <class U>
  friend class RefPtr;

  // Gives up ownership without releasing: for the converting move only.
  T* detach() { return std::exchange(object_, nullptr); }
  void swapWith(RefPtr& other) { std::swap(object_, other.object_); }
  void retainObject() {
    if (object_) object_->retain();
  }
  void releaseObject() {
    if (object_) object_->release();
  }

  T* object_ = nullptr;
};

// A new T owned by the returned handle.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
  return RefPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine
