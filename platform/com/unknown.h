// The root interface of every object: reference counting and asking for another interface by
// its identifier. An interface is an abstract class whose members are its slots, in order; it
// names its identifier `kIid` and the interface it extends `Base` (Unknown itself has none).
//
// An object lives while references to it are held: AddRef adds one, Release drops one, and the
// object destroys itself when the last goes. Nobody deletes an object otherwise. Ptr (ptr.h)
// holds a reference and drops it for you.
#ifndef ZZ_PLATFORM_COM_UNKNOWN_H_
#define ZZ_PLATFORM_COM_UNKNOWN_H_

#include <cstdint>

#include "platform/com/guid.h"

namespace platform::com {

class Unknown {
 public:
  static constexpr Guid kIid = make_guid("{00000000-0000-0000-C000-000000000046}");

  // Returns the object's part of the interface `iid` as an Unknown that can be cast statically
  // to that interface, with a reference added; nullptr when the object lacks the interface.
  // Asking for Unknown always gives the same pointer for one object.
  virtual Unknown* QueryInterface(const Guid& iid) = 0;

  // Add or drop one reference; each returns the count left (for tests and diagnostics only).
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;

 protected:
  ~Unknown() = default;  // objects end through Release alone
};

}  // namespace platform::com

#endif  // ZZ_PLATFORM_COM_UNKNOWN_H_
