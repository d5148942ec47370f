// The application object Global.
#include "addin/connection/global_object.h"

#include "addin/connection/addin_errors.h"
#include "addin/connection/addin_object.h"
#include "addin/connection/connection_state.h"
#include "addin/connection/dispatch_members.h"
#include "platform/errors/runtime_error.h"

namespace addin {
namespace {

constexpr com::DispatchMember<Global> kMembers[] = {
    {u"AddIn", 0, read_property<&Global::AddIn>},
};

}  // namespace

com::Ptr<_AddIn> Global::AddIn() {
  if (!AddInObjektua) {
    throw platform::RuntimeError(kTerminatedError, u"Global.AddIn",
                                 platform::Text(kTerminatedErrorText));
  }
  return AddInObjektua;
}

com::Variant Global::Invoke(std::u16string_view name, std::span<const com::Variant> args) {
  return com::dispatch_by_name(*this, kMembers, name, args);
}

}  // namespace addin
