// The add-in's type library TrbZUZU06 1.0 and the dual interfaces of its four public classes,
// each an abstract class whose members are its slots in order. Every interface extends
// platform::com::Dispatch, so the template's macros reach the same members by name.
#ifndef ZZ_ADDIN_CONNECTION_ADDIN_INTERFACES_H_
#define ZZ_ADDIN_CONNECTION_ADDIN_INTERFACES_H_

#include <memory>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"
#include "platform/com/ptr.h"
#include "platform/com/variant.h"
#include "platform/commandbars/command_bars.h"
#include "platform/scripting/dictionary.h"
#include "platform/text/text.h"
#include "platform/word/document.h"

namespace addin {

inline constexpr platform::com::Guid kTypeLibraryId =
    platform::com::make_guid("{AE48D46C-836F-46F3-BC9E-29B9002DCFFA}");
inline constexpr platform::com::Guid kConnectClsid =
    platform::com::make_guid("{93387509-12BC-4B30-A52C-D2E251E5583C}");
inline constexpr platform::com::Guid kTrbKatBatKlaseaClsid =
    platform::com::make_guid("{1AF9425D-482D-45DB-9707-FF472E8DC6FD}");
inline constexpr platform::com::Guid kAddInClsid =
    platform::com::make_guid("{5F370C8C-F534-44AF-BE1B-D3CE79B07E03}");
inline constexpr platform::com::Guid kGlobalClsid =
    platform::com::make_guid("{E3561448-ACF4-47A1-8BF4-8E84AFAA0220}");

class ConnectInterface : public platform::com::Dispatch {
 public:
  static constexpr platform::com::Guid kIid =
      platform::com::make_guid("{9C856B14-1129-491C-8954-39883B8A05D5}");
  using Base = platform::com::Dispatch;

  // Walks the application's command bars; changes nothing.
  virtual void ListatuMenuAukerak() = 0;
  // Returns whether `path` begins with "http://", "https://" or "ftp://" (letter case counts).
  virtual bool interneteko_dokumentua_da(platform::Text& path) = 0;
  // Returns whether the document's Kind is 2 (an e-mail message).
  virtual bool outlook_dokumentua_da(platform::word::Document& dok) = 0;
  // Empties the lookup popup on the add-in's command bar; the arguments are not read and the
  // result is always empty.
  virtual platform::com::Variant RemoveAddInCommandBarButtonPopup(platform::Text& CBR_NAME,
                                                                  platform::Text& CTL_KEY) = 0;

 protected:
  ~ConnectInterface() = default;
};

class AddInInterface : public platform::com::Dispatch {
 public:
  static constexpr platform::com::Guid kIid =
      platform::com::make_guid("{708AE96A-1314-4DE1-A38C-C81D6B05B9F1}");
  using Base = platform::com::Dispatch;

  // Returns the application object; raises 0x80041002 ("AddIn.Word") once it is gone.
  virtual platform::com::Ptr<platform::com::Unknown> Word() = 0;
  // Returns the add-in folder.
  virtual platform::Text Folder() = 0;
  // Returns the library's version, "1.0".
  virtual platform::Text Version() = 0;
  virtual void Informazio_Gehiago_Erakutsi_ZUZU() = 0;
  virtual void About_Leihoa_Erakutsi_ZUZU() = 0;
  virtual void Kontsulta_Eguneratu_ZUZU() = 0;
  virtual void Menuko_Kontsulta_Eguneratu_ZUZU() = 0;
  // Builds the lookup popup for the bar `CBR_NAME` and returns it; nullptr when the build failed.
  virtual std::shared_ptr<platform::commandbars::CommandBarPopup> CreateAddInCommandBarButtonPopup(
      platform::Text& CBR_NAME, platform::Text& CTL_NAME, platform::Text& CTL_KEY,
      platform::Text& CTL_CAPTION) = 0;

 protected:
  ~AddInInterface() = default;
};

class GlobalInterface : public platform::com::Dispatch {
 public:
  static constexpr platform::com::Guid kIid =
      platform::com::make_guid("{64BD3FFE-FF66-4168-B970-A9F37E54E0A2}");
  using Base = platform::com::Dispatch;

  // Returns the one AddIn object; raises 0x80041002 ("Global.AddIn") when there is none.
  virtual platform::com::Ptr<AddInInterface> AddIn() = 0;

 protected:
  ~GlobalInterface() = default;
};

class TrbKatBatKlaseaInterface : public platform::com::Dispatch {
 public:
  static constexpr platform::com::Guid kIid =
      platform::com::make_guid("{6B55DC54-998D-486E-BC8D-2B21EA81D451}");
  using Base = platform::com::Dispatch;

  virtual void Kargatu() = 0;
  virtual bool Kargatuak() = 0;
  // The Basque and the Spanish map, or null when not loaded.
  virtual const platform::Dictionary* Eus() = 0;
  virtual const platform::Dictionary* Gaz() = 0;
  virtual void Deskargatu() = 0;

 protected:
  ~TrbKatBatKlaseaInterface() = default;
};

}  // namespace addin

#endif  // ZZ_ADDIN_CONNECTION_ADDIN_INTERFACES_H_
