// Late-bound members of the creatable TrbKatBatKlasea.
#include "category_tables_object.h"

namespace addin {
namespace {

using com::Variant;

constexpr com::DispatchMember<TrbKatBatKlaseaObject> kMembers[] = {
    {u"Kargatu", 0,
     [](TrbKatBatKlaseaObject& self, std::span<const Variant>) -> Variant {
       self.Kargatu();
       return Variant();
     }},
    {u"Kargatuak", 0,
     [](TrbKatBatKlaseaObject& self, std::span<const Variant>) -> Variant {
       return self.Kargatuak();
     }},
    {u"Deskargatu", 0,
     [](TrbKatBatKlaseaObject& self, std::span<const Variant>) -> Variant {
       self.Deskargatu();
       return Variant();
     }},
};

}  // namespace

Variant TrbKatBatKlaseaObject::Invoke(std::u16string_view name, std::span<const Variant> args) {
  return com::dispatch_by_name(*this, kMembers, name, args);
}

}  // namespace addin
