// Late-bound members of the creatable TrbKatBatKlasea.
#include "addin/connection/category_tables_object.h"

#include "addin/connection/dispatch_members.h"

namespace addin {
namespace {

using platform::com::Variant;

// None of the entries takes arguments: Kargatuak answers its bool, while Kargatu and Deskargatu
// answer empty.
constexpr platform::com::DispatchMember<TrbKatBatKlaseaObject> kMembers[] = {
    {u"Kargatu", 0, call_method<&TrbKatBatKlaseaObject::Kargatu>},
    {u"Kargatuak", 0, read_property<&TrbKatBatKlaseaObject::Kargatuak>},
    {u"Deskargatu", 0, call_method<&TrbKatBatKlaseaObject::Deskargatu>},
};

}  // namespace

// Each object dispatches to its own tables_, so loading through one object leaves the tables of
// other objects unchanged.
Variant TrbKatBatKlaseaObject::Invoke(std::u16string_view name, std::span<const Variant> args) {
  return platform::com::dispatch_by_name(*this, kMembers, name, args);
}

}  // namespace addin
