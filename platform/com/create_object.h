// Creating an object of a registered class, as a client (the host) does: the class is named by
// its ProgID ("TrbZUZU06.Connect") or its class identifier ("{...}"); the registry store gives
// the library that serves it; the library is loaded (and stays loaded for the life of the
// process), its class factory obtained through its zz_com_get_class_object export, and the
// object made by the factory.
//
// A class that cannot be created raises RuntimeError 429 "ActiveX component can't create
// object", whose text goes on with the reason (not registered, library not loadable, ...);
// a failure of the object's own making passes through as it is.
#ifndef ZZ_PLATFORM_COM_CREATE_OBJECT_H_
#define ZZ_PLATFORM_COM_CREATE_OBJECT_H_

#include <optional>
#include <string_view>

#include "platform/com/guid.h"
#include "platform/com/ptr.h"
#include "platform/com/unknown.h"
#include "platform/registry/registry_store.h"

namespace platform::com {

// Returns a new object of the class `class_name` registered in `store`.
Ptr<Unknown> create_object(std::u16string_view class_name,
                           const platform::registry::RegistryStore& store);

// The same, with the store read from the registry file's usual place (registry_file.h); a
// registry file that cannot be read also raises 429.
Ptr<Unknown> create_object(std::u16string_view class_name);

// Returns the class identifier that `store` registers for the ProgID `prog_id`, or nullopt.
std::optional<Guid> class_id_of(std::u16string_view prog_id,
                                const platform::registry::RegistryStore& store);

}  // namespace platform::com

#endif  // ZZ_PLATFORM_COM_CREATE_OBJECT_H_
