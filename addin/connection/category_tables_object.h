// TrbKatBatKlasea as a creatable class: each object holds category tables of its own.
#ifndef ZZ_ADDIN_CONNECTION_CATEGORY_TABLES_OBJECT_H_
#define ZZ_ADDIN_CONNECTION_CATEGORY_TABLES_OBJECT_H_

#include "addin/connection/addin_interfaces.h"
#include "addin/core/category_tables.h"
#include "platform/com/object.h"

namespace addin {

class TrbKatBatKlaseaObject final : public platform::com::Object<TrbKatBatKlaseaInterface> {
 public:
  void Kargatu() override { tables_.Kargatu(); }
  bool Kargatuak() override { return tables_.Kargatuak(); }
  const platform::Dictionary* Eus() override { return tables_.Eus(); }
  const platform::Dictionary* Gaz() override { return tables_.Gaz(); }
  void Deskargatu() override { tables_.Deskargatu(); }

  // Late-bound calls: Kargatu, Kargatuak and Deskargatu (the maps are no automation objects).
  platform::com::Variant Invoke(std::u16string_view name,
                                std::span<const platform::com::Variant> args) override;

 private:
  TrbKatBatKlasea tables_;
};

}  // namespace addin

#endif  // ZZ_ADDIN_CONNECTION_CATEGORY_TABLES_OBJECT_H_
