// The base of every object of ours: Object<I1, I2, ...> implements the reference count and
// QueryInterface for the interfaces I1, I2, ... and every interface they extend. Asking for
// Unknown, or for an interface that several of them extend, gives the first one's part.
//
//   class Counter : public platform::com::Object<ICounter> { ... };
//   platform::com::Ptr<Counter> counter = platform::com::make_object<Counter>();
//
// The object is destroyed (its destructor runs) when its last reference is dropped.
#ifndef ZZ_PLATFORM_COM_OBJECT_H_
#define ZZ_PLATFORM_COM_OBJECT_H_

#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/com/ptr.h"
#include "platform/com/unknown.h"

namespace platform::com {

// Returns whether the interface I is, or extends, the interface `iid`.
template <class I>
constexpr bool interface_answers(const Guid& iid) {
  if (iid == I::kIid) return true;
  if constexpr (std::is_same_v<I, Unknown>) {
    return false;
  } else {
    return interface_answers<typename I::Base>(iid);
  }
}

// The reference count and the life of an object, shared by every Object<...>; the object is
// deleted (through the virtual destructor) when its count drops to zero.
class ReferenceCounted {
 public:
  ReferenceCounted(const ReferenceCounted&) = delete;
  ReferenceCounted& operator=(const ReferenceCounted&) = delete;

 protected:
  ReferenceCounted() = default;
  virtual ~ReferenceCounted() = default;

  uint32_t add_reference() { return ++references_; }
  uint32_t drop_reference();  // deletes this object when the count reaches zero

 private:
  uint32_t references_ = 0;
};

template <class... Interfaces>
class Object : public Interfaces..., private ReferenceCounted {
 public:
  Unknown* QueryInterface(const Guid& iid) override {
    Unknown* found = nullptr;
    ((found == nullptr && interface_answers<Interfaces>(iid)
          ? void(found = static_cast<Unknown*>(static_cast<Interfaces*>(this)))
          : void()),
     ...);
    if (found != nullptr) AddRef();
    return found;
  }

  uint32_t AddRef() override { return add_reference(); }
  uint32_t Release() override { return drop_reference(); }

 protected:
  Object() = default;
};

// Returns a new object of class T made from `args`, holding its first reference.
template <class T, class... Args>
Ptr<T> make_object(Args&&... args) {
  return Ptr<T>::share(new T(std::forward<Args>(args)...));
}

}  // namespace platform::com

#endif  // ZZ_PLATFORM_COM_OBJECT_H_
