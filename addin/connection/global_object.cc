// The application object Global.
#include "global_object.h"

#include "addin_errors.h"
#include "addin_object.h"
#include "connection_state.h"
#include "dispatch_members.h"
#include "runtime_error.h"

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
