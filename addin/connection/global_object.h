// Global: the add-in's application object, whose AddIn property the template's macros use
// without naming Global.
#ifndef ZZ_ADDIN_CONNECTION_GLOBAL_OBJECT_H_
#define ZZ_ADDIN_CONNECTION_GLOBAL_OBJECT_H_

#include "addin/connection/addin_interfaces.h"
#include "platform/com/object.h"

namespace addin {

class Global final : public platform::com::Object<GlobalInterface> {
 public:
  platform::com::Ptr<AddInInterface> AddIn() override;
  platform::com::Variant Invoke(std::u16string_view name,
                                std::span<const platform::com::Variant> args) override;
};

}  // namespace addin

#endif  // ZZ_ADDIN_CONNECTION_GLOBAL_OBJECT_H_
