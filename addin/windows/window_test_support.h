// What the windows' tests share: a dictionary window with recorded lookup procedures on the
// module's desktop (where the add-in's own window instances live too), the in-memory word processor
// as WordAplikazioa, the dictionary index on its stand-in library, an add-in folder holding the two
// help files, and the boxes shown.
#ifndef ZZ_ADDIN_WINDOWS_WINDOW_TEST_SUPPORT_H_
#define ZZ_ADDIN_WINDOWS_WINDOW_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addin/windows/dictionary_window.h"
#include "platform/forms/desktop.h"
#include "platform/msgbox/message_box.h"
#include "platform/word/application.h"

namespace addin {

// Lookup procedures that note each call ("EsaldiaKargatu", "HitzaBilatu etxe 1069", ...) and
// then run what a test gives them.
class RecordedLookup : public WindowLookup {
 public:
  explicit RecordedLookup(frmInformazioGehiago& window) : window_(window) {}

  void connect_events() override {}
  void HitzaBilatu() override;
  void EsaldiaKargatu() override;
  void NabarmentzeaKendu() override;
  void OrdainaTesturaEraman() override;

  std::vector<std::string> calls;
  std::function<void()> on_hitza_bilatu;
  std::function<void()> on_esaldia_kargatu;

 private:
  frmInformazioGehiago& window_;
};

class WindowTest : public testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;

  // Opens a document of `text` in `language` with the selection at its start.
  void open_document(const platform::Text& text, int32_t language);
  // Opens the window through the opening procedure and forgets what that did.
  void open_window();
  // The boxes shown, as their texts.
  std::vector<std::string> box_texts() const;

  RecordedLookup& lookup() { return static_cast<RecordedLookup&>(window_->lookup()); }

  platform::forms::Desktop& desktop_ = platform::forms::current_desktop();
  platform::RecordedMessageBoxes boxes_;
  std::unique_ptr<frmInformazioGehiago> window_;
};

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_WINDOW_TEST_SUPPORT_H_
