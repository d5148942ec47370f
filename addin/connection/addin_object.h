// AddIn: the template-facing object. The template's macros reach it through Global.AddIn and
// call its entry points; the connection starts it when the word processor's start-up is
// complete (installing the template copy as an add-in) and shuts it down at the beginning of
// shutdown (removing the copy again).
#ifndef ZZ_ADDIN_CONNECTION_ADDIN_OBJECT_H_
#define ZZ_ADDIN_CONNECTION_ADDIN_OBJECT_H_

#include <memory>

#include "addin/connection/addin_interfaces.h"
#include "platform/com/object.h"
#include "platform/word/application.h"

namespace addin {

inline constexpr std::u16string_view kTemplateCopyName = u"TrbZUZU0601.dot";

class AddIn final : public platform::com::Object<AddInInterface> {
 public:
  platform::com::Ptr<platform::com::Unknown> Word() override;
  platform::Text Folder() override;
  platform::Text Version() override;
  // Opens the dictionary window, loading everything first when the dictionary is not loaded;
  // every error ends the call silently.
  void Informazio_Gehiago_Erakutsi_ZUZU() override;
  // Shows the About window; every error ends the call silently.
  void About_Leihoa_Erakutsi_ZUZU() override;
  void Kontsulta_Eguneratu_ZUZU() override;
  void Menuko_Kontsulta_Eguneratu_ZUZU() override;
  std::shared_ptr<platform::commandbars::CommandBarPopup> CreateAddInCommandBarButtonPopup(
      platform::Text& CBR_NAME, platform::Text& CTL_NAME, platform::Text& CTL_KEY,
      platform::Text& CTL_CAPTION) override;

  // Keeps `application` and installs the template copy of the add-in folder as an add-in of
  // it. On any failure runs Shutdown and raises 0x80041001 ("AddIn.Startup").
  void Startup(const platform::com::Ptr<platform::com::Unknown>& application);
  // Removes the template copy from the application's add-ins and drops the application; every
  // failing step is skipped.
  void Shutdown();

  // Late-bound calls: the members of AddInInterface by name. CreateAddInCommandBarButtonPopup
  // answers True when the build gave a popup, False otherwise (the popup is no automation object).
  platform::com::Variant Invoke(std::u16string_view name,
                                std::span<const platform::com::Variant> args) override;

 private:
  std::shared_ptr<platform::word::Application> own_application();

  platform::com::Ptr<platform::com::Unknown> application_;
};

}  // namespace addin

#endif  // ZZ_ADDIN_CONNECTION_ADDIN_OBJECT_H_
