// The application object Global.
#include "addin/connection/global_object.h"

#include "addin/connection/addin_object.h"
#include "addin/connection/connection_state.h"
#include "addin/connection/dispatch_members.h"
#include "addin/core/addin_errors.h"
#include "platform/errors/runtime_error.h"

namespace addin {
namespace {

// The only dispatch entry: the name "AddIn" reads the property through Global::AddIn, so the
// template's macros reach it by name through Invoke.
constexpr platform::com::DispatchMember<Global> kMembers[] = {
    {u"AddIn", 0, read_property<&Global::AddIn>},
};

}  // namespace

platform::com::Ptr<AddInInterface> Global::AddIn() {
  // An empty AddInObjektua raises kGlobalTerminated (0x80041002, source "Global.AddIn") instead of
  // handing the caller an empty pointer.
  if (!AddInObjektua) {
    raise(kGlobalTerminated);
  }
  return AddInObjektua;
}

platform::com::Variant Global::Invoke(std::u16string_view name,
                                      std::span<const platform::com::Variant> args) {
  // The name is looked up in kMembers, with args passed on unchanged.
  return platform::com::dispatch_by_name(*this, kMembers, name, args);
}

}  // namespace addin
