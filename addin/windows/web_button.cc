// The dictionary window's web button: the online dictionary's page of the lemma shown, in the
// lookup direction, or its front page when no lemma is chosen, in the dictionary's web window;
// or, when the base address setting cannot be used, a box that says so.
#include "addin/windows/dictionary_window.h"

#include <optional>

#include "addin/core/languages.h"
#include "addin/core/module_state.h"
#include "addin/windows/web_addresses.h"
#include "addin/windows/web_windows.h"
#include "addin/windows/window_state.h"
#include "platform/msgbox/message_box.h"

namespace addin {

// Basque to Spanish: on the consult tab when its Basque-to-Spanish option is chosen, on the
// sentence tab when the current word is Basque.
void frmInformazioGehiago::cmdWeb_Click() {
  // A base address that is no web site's address loads nothing, not even the home page.
  if (const std::optional<platform::Text> refusal = base_address_refusal(InterfazekoHizkuntza)) {
    platform::show_message_box({.text = *refusal, .caption = platform::Text(ProduktuIzenburua)});
    return;
  }
  const platform::Text lemma = cmbLema->Text();
  frmWeb& web = dictionary_web_window();
  if (lemma.empty()) {
    web.brwWeb->Navigate(front_page_address());
  } else {
    const bool basque =
        karpetak->Tab() != kSentenceTab ? optEusGaz->Value() : EuskaraDa(UnekoHizkuntza);
    web.brwWeb->Navigate(headword_address(lemma, basque));
  }
  web.Show();
}

}  // namespace addin
