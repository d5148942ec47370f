// Tests of the two window entry points of AddIn and of the disconnection's closing of the
// windows, on the stand-in libraries with category tables of their own in a test add-in folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "addin/connection/addin_object.h"
#include "addin/connection/connect.h"
#include "addin/core/itzdic03klind.h"
#include "addin/core/module_state.h"
#include "addin/windows/window_instances.h"
#include "platform/dynload/late_binding.h"
#include "platform/msgbox/message_box.h"
#include "tools/category_tables/category_table_writer.h"

namespace addin {
namespace {

using testing::IsEmpty;

// Each test gets its own temporary folder named after the test, holding both category tables with
// the single line "IZE\tiz.". AddInKarpeta points at that folder, and the libraries are taken from
// the stub folder.
class EntryPointsTest : public testing::Test {
 protected:
  EntryPointsTest() {
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("entry_points_") +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    // Both tables are written so that loading can succeed; one test deletes ESKat03.txt to make
    // loading fail.
    for (const char* table : {"EUKat03.txt", "ESKat03.txt"}) {
      category_tables::write_table((folder_ / table).string(), {"IZE\tiz."});
    }
    AddInKarpeta = platform::from_utf8(folder_.string());
    platform::set_library_folder(platform::T(ZZ_ADDIN_STUB_DIR));
    set_index_answer(1);
    WordAplikazioa = platform::word::Application::Create();
  }
  // The windows are closed and the dictionary unloaded before the answer, library folder and
  // application are restored, so the next test starts unloaded.
  ~EntryPointsTest() override {
    close_windows();
    HiztegiIndizea().Deskargatu();
    set_index_answer(1);
    platform::set_library_folder(u"");
    WordAplikazioa.reset();
  }

  // Sets the stub index library's answer; the first test passes 0 to get a dictionary that does
  // not load.
  static void set_index_answer(int32_t answer) {
    platform::LateBoundFunction<void(int32_t, int32_t)>("itzdic03.dll", "stub_set_answers")(answer,
                                                                                            1);
  }

  std::filesystem::path folder_;
  // Collects the message boxes raised during the test; the tests read them through boxes().
  platform::RecordedMessageBoxes boxes_;
  // This AddIn is never started, because the window entry points do not read its application.
  platform::com::Ptr<AddIn> addin_ = platform::com::make_object<AddIn>();
};

// With answer 0, exactly one box appears and no window loads. The empty status bar shows that the
// loading still ran to its end.
TEST_F(EntryPointsTest, ADictionaryThatDoesNotLoadGivesItsBoxAndNoWindow) {
  WordAplikazioa->Documents()->Add(u"Etxe.", 1069);
  set_index_answer(0);
  addin_->Informazio_Gehiago_Erakutsi_ZUZU();
  ASSERT_EQ(boxes_.boxes().size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].text, u"Trobisk hiztegia ez dago kargatua!");
  EXPECT_EQ(WordAplikazioa->StatusBar(), u"");  // the loading ran to its end
  EXPECT_FALSE(dictionary_window().Loaded());
}

// Removing one table makes the loading fail with no box at all, which is the silent end of the
// entry point.
TEST_F(EntryPointsTest, ALoadingThatFailsEndsTheEntryPointSilently) {
  WordAplikazioa->Documents()->Add(u"Etxe.", 1069);
  std::filesystem::remove(folder_ / "ESKat03.txt");
  addin_->Informazio_Gehiago_Erakutsi_ZUZU();
  EXPECT_THAT(boxes_.boxes(), IsEmpty());
  EXPECT_FALSE(dictionary_window().Loaded());
}

TEST_F(EntryPointsTest, TheEntryPointsOpenTheWindowsAndTheDisconnectionClosesThem) {
  WordAplikazioa->Documents()->Add(u"Etxe.", 1069);
  addin_->Informazio_Gehiago_Erakutsi_ZUZU();
  EXPECT_TRUE(HiztegiIndizea().Kargatuak());
  EXPECT_TRUE(dictionary_window().Visible());
  addin_->About_Leihoa_Erakutsi_ZUZU();
  EXPECT_TRUE(about_window().Visible());
  EXPECT_THAT(boxes_.boxes(), IsEmpty());

  // A fresh, never-connected Connect is used with kHostShutdown, so the beginning of shutdown is
  // skipped. Releasing everything and closing the windows must still happen.
  platform::com::make_object<Connect>()->AddinInstance_OnDisconnection(
      platform::com::DisconnectMode::kHostShutdown, platform::com::Variant());
  EXPECT_FALSE(dictionary_window().Loaded());
  EXPECT_FALSE(about_window().Loaded());
  EXPECT_FALSE(HiztegiIndizea().Kargatuak());
}

}  // namespace
}  // namespace addin
