// The windows' test fixture.
#include "addin/windows/window_test_support.h"

#include <filesystem>
#include <fstream>

#include "addin/core/itzdic03klind.h"
#include "addin/core/module_state.h"
#include "addin/windows/window_instances.h"
#include "addin/windows/window_state.h"
#include "platform/dynload/late_binding.h"

namespace addin {

// The word text and UnekoHizkuntza are recorded before the test's hook runs, so the record shows
// the state at the moment of the call.
void RecordedLookup::HitzaBilatu() {
  calls.push_back("HitzaBilatu " + platform::to_utf8(window_.HitzarenTestua) + " " +
                  std::to_string(UnekoHizkuntza));
  if (on_hitza_bilatu) on_hitza_bilatu();
}
void RecordedLookup::EsaldiaKargatu() {
  calls.push_back("EsaldiaKargatu");
  if (on_esaldia_kargatu) on_esaldia_kargatu();
}
void RecordedLookup::NabarmentzeaKendu() { calls.push_back("NabarmentzeaKendu"); }
void RecordedLookup::OrdainaTesturaEraman() { calls.push_back("OrdainaTesturaEraman"); }

// Module-level state such as InterfazekoHizkuntza, UnekoKarpeta and UnekoHizkuntza is reset here
// because it outlives each test. The window is built last, with a factory that gives it a
// RecordedLookup.
WindowTest::WindowTest() {
  WordAplikazioa = platform::word::Application::Create();
  // The add-in folder: the test's own, with the two help files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      (std::string("addin_") + testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(folder);
  for (const char* name : {"Trobisk_eusk.hlp", "Trobisk_gazt.hlp"}) {
    std::ofstream(folder / name) << "<html><body>" << name << "</body></html>\n";
  }
  AddInKarpeta = platform::from_utf8(folder.string());
  // The library folder is set before the dictionary index loads. The destructor unloads the index
  // before clearing the folder.
  platform::set_library_folder(platform::T(ZZ_ADDIN_STUB_DIR));
  HiztegiIndizea().Kargatu();
  InterfazekoHizkuntza = kBasqueInterface;
  UnekoKarpeta = kSentenceTab;
  UnekoHizkuntza = 0;
  window_ = std::make_unique<frmInformazioGehiago>(
      [](frmInformazioGehiago& window) { return std::make_unique<RecordedLookup>(window); });
}

// Teardown runs in reverse: the window first, then the index unload and the library folder, then
// closing windows, with the word processor last.
WindowTest::~WindowTest() {
  window_.reset();
  HiztegiIndizea().Deskargatu();
  platform::set_library_folder(u"");
  close_windows();
  WordAplikazioa.reset();
}

void WindowTest::open_document(const platform::Text& text, int32_t language) {
  WordAplikazioa->Documents()->Add(text, language);
}

void WindowTest::open_window() {
  HiztegiLeihoaErakutsi(*window_);
  // Calls and boxes from opening are cleared, so a test sees only what its own steps cause.
  lookup().calls.clear();
  boxes_.clear();
}

std::vector<std::string> WindowTest::box_texts() const {
  std::vector<std::string> texts;
  for (const auto& box : boxes_.boxes()) texts.push_back(platform::to_utf8(box.text));
  return texts;
}

}  // namespace addin
