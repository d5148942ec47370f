// Tests of the bindings while libraries are missing: each call raises the run-time error 53 and
// tries the binding again, functions of the other libraries are not affected, and a library
// that appears later is bound at the next call. Its own program, so that no earlier test has
// bound a library.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "addin/core/itzdic03klind.h"
#include "addin/core/languages.h"
#include "addin/core/lookup_procedures.h"
#include "addin/core/module_state.h"
#include "platform/dynload/late_binding.h"
#include "platform/errors/runtime_error_matchers.h"

namespace addin {
namespace {

namespace fs = std::filesystem;
using platform::RaisesRuntimeError;

TEST(MissingLibraryTest, EachCallRaisesUntilTheLibraryIsThere) {
  const fs::path folder =
      fs::temp_directory_path() / ("addin_missing_library_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path stubs(ZZ_ADDIN_STUB_DIR);
  fs::copy_file(stubs / "libmorfeu03.so", folder / "libmorfeu03.so");
  platform::set_library_folder(platform::from_utf8(folder.string()));

  for (int call = 0; call < 2; ++call) {
    EXPECT_THAT([] { HiztegiIndizea().Kargatu(); }, RaisesRuntimeError(53));
    EXPECT_THAT([] { HiztegiIndizea().Deskargatu(); }, RaisesRuntimeError(53));
    EXPECT_EQ(HitzarenItzulpena(u"abc"), u"");  // the error gives the empty entry text
    UnekoHizkuntza = 0;
    EXPECT_THAT([] { LemakLortu(u"etxe"); }, RaisesRuntimeError(53));
    UnekoHizkuntza = kBasqueLanguageId;
    EXPECT_EQ(LemakLortu(u"etxe"), u"IZE/etxe,EDL/etxe,IZE/9etxe,ADJ/etxe,EDL/9etxe");
    EXPECT_THAT([] { LematizatzaileakKargatu(); }, RaisesRuntimeError(53));  // after the Basque one
  }
  EXPECT_FALSE(HiztegiIndizea().Kargatuak());

  fs::copy_file(stubs / "libitzdic03.so", folder / "libitzdic03.so");
  fs::copy_file(stubs / "libmorfes03.so", folder / "libmorfes03.so");
  HiztegiIndizea().Kargatu();
  EXPECT_TRUE(HiztegiIndizea().Kargatuak());
  EXPECT_EQ(HitzarenItzulpena(u"abc"), u"b");
  UnekoHizkuntza = 0;
  EXPECT_EQ(LemakLortu(u"etxe"), u"IZE/etxe,EDL/etxe,IZE/9etxe,ADJ/etxe,EDL/9etxe");

  platform::set_library_folder(u"");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace addin
