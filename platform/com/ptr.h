// Ptr<T>: one reference to an object seen through its interface T. Copying adds a reference,
// destroying or resetting drops it, so dropping the last Ptr releases the object.
#ifndef ZZ_PLATFORM_COM_PTR_H_
#define ZZ_PLATFORM_COM_PTR_H_

#include <concepts>
#include <cstddef>
#include <utility>

#include "platform/com/unknown.h"

namespace platform::com {

template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(std::nullptr_t) {}

  // Returns a Ptr that takes over a reference the caller already holds on `object`.
  static Ptr adopt(T* object) {
    Ptr ptr;
    ptr.object_ = object;
    return ptr;
  }

  // Returns a Ptr that adds its own reference to `object` (nullptr gives an empty Ptr).
  static Ptr share(T* object) {
    if (object != nullptr) object->AddRef();
    return adopt(object);
  }

  Ptr(const Ptr& other) : object_(other.object_) {
    if (object_ != nullptr) object_->AddRef();
  }
  Ptr(Ptr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

  // A Ptr to an interface converts to a Ptr to any interface it extends.
  template <class U>
  requires std::convertible_to<U*, T*> Ptr(const Ptr<U>& other) : Ptr(share(other.get())) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ptr(Ptr<U>&& other) : object_(other.detach()) {}

  Ptr& operator=(Ptr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  ~Ptr() { reset(); }

  // Drops the reference held, if any.
  void reset() {
    if (T* object = std::exchange(object_, nullptr)) object->Release();
  }

  // Returns the pointer and gives up the reference to the caller.
  T* detach() { return std::exchange(object_, nullptr); }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  friend bool operator==(const Ptr& a, const Ptr& b) { return a.object_ == b.object_; }

 private:
  T* object_ = nullptr;
};

// Returns the interface I of the object `object` refers to, or an empty Ptr when the object
// lacks it (or `object` is empty).
template <class I, class T>
Ptr<I> query(const Ptr<T>& object) {
  if (!object) return Ptr<I>();
  Unknown* found = object->QueryInterface(I::kIid);
  return Ptr<I>::adopt(static_cast<I*>(found));
}

}  // namespace platform::com

#endif  // ZZ_PLATFORM_COM_PTR_H_
