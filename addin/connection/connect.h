// Connect: the add-in's connection class, which the word processor creates as a COM add-in and
// drives through its connection notifications. At connection it hooks the application's events
// and copies the master template; when start-up is complete it loads everything and creates the
// template-facing AddIn object; at the beginning of shutdown it drops that object, and at
// disconnection it releases everything.
#ifndef ZZ_ADDIN_CONNECTION_CONNECT_H_
#define ZZ_ADDIN_CONNECTION_CONNECT_H_

#include <cstdint>
#include <memory>

#include "addin/connection/addin_interfaces.h"
#include "platform/com/addin_connection.h"
#include "platform/com/object.h"
#include "platform/word/application.h"

namespace addin {

inline constexpr std::u16string_view kMasterTemplateName = u"TrbZUZU0600.dot";
// The text of the box shown once per connection when another program removed the add-in's
// command bar, up to the support e-mail address.
inline constexpr std::u16string_view kUnloadedMessage =
    u"Kanpoko arrazoiengatik 'Trobisk ZA/NO Hiztegia' aplikazioa deskargatua izan da (beste "
    u"programa baten instalazioaren eraginez izan daiteke).\nMesedez, jar zaitez harremanetan "
    u"Durni enpresarekin";

class Connect final
    : public platform::com::Object<ConnectInterface, platform::com::AddinConnection> {
 public:
  Connect();
  ~Connect() override;

  // The connection notifications; each forwards to its handler below.
  void OnConnection(const platform::com::Ptr<platform::com::Unknown>& application,
                    platform::com::ConnectMode connect_mode,
                    const platform::com::Ptr<platform::com::Unknown>& addin_instance,
                    const platform::com::Variant& custom) override;
  void OnDisconnection(platform::com::DisconnectMode remove_mode,
                       const platform::com::Variant& custom) override;
  void OnAddInsUpdate(const platform::com::Variant&) override {}
  void OnStartupComplete(const platform::com::Variant& custom) override;
  void OnBeginShutdown(const platform::com::Variant& custom) override;

  // Hooks the application's events, records it in WordAplikazioa, clears
  // DeskargaMezuaErakutsita and copies the master template over the template copy (errors in
  // these steps are passed over); then keeps the application and, when connected after the
  // start-up, runs the start-up itself (an error there ends the handler silently).
  void AddinInstance_OnConnection(const platform::com::Ptr<platform::com::Unknown>& oApplication,
                                  platform::com::ConnectMode eConnectMode,
                                  const platform::com::Variant& vCustom);
  // DenaKargatu (its error passes on), then the AddIn object, dropped silently when its start
  // fails.
  void AddinInstance_OnStartupComplete(const platform::com::Variant& vCustom);
  // Shuts the AddIn object down and drops it; every error skipped.
  void AddinInstance_OnBeginShutdown(const platform::com::Variant& vCustom);
  // Releases everything and closes the open windows (errors pass on); then, when the add-in is
  // removed while the word processor runs on, the beginning of shutdown; drops the application.
  void AddinInstance_OnDisconnection(platform::com::DisconnectMode eRemoveMode,
                                     const platform::com::Variant& vCustom);

  // The application's events, every error skipped or ending the handler silently.
  void WordInstantzia_DocumentBeforeClose(const std::shared_ptr<platform::word::Document>& Doc,
                                          bool& Cancel);
  void WordInstantzia_WindowSelectionChange(const std::shared_ptr<platform::word::Selection>& Sel);

  void ListatuMenuAukerak() override;
  bool interneteko_dokumentua_da(platform::Text& path) override;
  bool outlook_dokumentua_da(platform::word::Document& dok) override;
  platform::com::Variant RemoveAddInCommandBarButtonPopup(platform::Text& CBR_NAME,
                                                          platform::Text& CTL_KEY) override;

  // Late-bound calls: the members of ConnectInterface that take texts.
  platform::com::Variant Invoke(std::u16string_view name,
                                std::span<const platform::com::Variant> args) override;

 private:
  class Events;
  void hook_events(const std::shared_ptr<platform::word::Application>& application);

  std::shared_ptr<platform::word::Application> WordInstantzia;
  std::shared_ptr<Events> events_;
  int32_t events_cookie_ = 0;
  platform::com::Ptr<platform::com::Unknown> application_;
};

}  // namespace addin

#endif  // ZZ_ADDIN_CONNECTION_CONNECT_H_
