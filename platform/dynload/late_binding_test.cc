// Tests of late binding against the small test libraries that the build puts in three folders.
#include "platform/dynload/late_binding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/errors/runtime_error_matchers.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Returns `path` written with "\", as the add-in writes its folder.
Text windows_path(const std::string& path) {
  // Turns every "/" into "\", so the tests pass folders the way the add-in writes them and
  // set_library_folder has to convert them back.
  Text text = from_utf8(path);
  for (char16_t& c : text) {
    if (c == u'/') c = u'\\';
  }
  return text;
}

class LateBindingTest : public testing::Test {
 protected:
  void SetUp() override { set_library_folder(windows_path(ZZ_TEST_FOLDER)); }
  // Resetting to the empty text leaves only the normal search for whatever test runs next.
  void TearDown() override { set_library_folder(u""); }
};

TEST(NativeLibraryName, MapsABareWindowsName) {
  EXPECT_EQ(native_library_name("morfes03.dll"), "libmorfes03.so");
  // The ".dll" suffix is dropped in any letter case, and a name without it is kept whole before
  // "lib" and ".so" are added.
  EXPECT_EQ(native_library_name("itzdic03.DLL"), "libitzdic03.so");
  EXPECT_EQ(native_library_name("morfeu03"), "libmorfeu03.so");
}

TEST_F(LateBindingTest, CallsTypedFunctionsFromTheLibraryFolder) {
  LateBoundFunction<int32_t(int32_t, int32_t)> add("zzinfolder.dll", "zz_test_add");
  LateBoundFunction<int32_t(const char*)> length("zzinfolder.dll", "zz_test_length");
  EXPECT_EQ(add(2, 3), 5);
  EXPECT_EQ(add(-7, 3), -4);
  // "Ñandú" has five characters, but Ñ and ú take two bytes each in UTF-8, so the count is 3 + 2 ×
  // 2 = 7.
  EXPECT_EQ(length("Ñandú"), 7);  // UTF-8 bytes
}

TEST_F(LateBindingTest, LibraryFolderIsSearchedBeforeTheNormalSearch) {
  LateBoundFunction<int32_t()> in_both("zzboth.dll", "zz_test_copy");
  // The copy in the library folder returns 1 and wins over the copy on the search path.
  EXPECT_EQ(in_both(), 1);
  LateBoundFunction<int32_t()> only_on_search_path("zzinsearch.dll", "zz_test_copy");
  EXPECT_EQ(only_on_search_path(), 2);
}

TEST_F(LateBindingTest, MissingExportRaises453AtEveryCall) {
  LateBoundFunction<int32_t()> missing("zzinfolder.dll", "zz_no_such_export");
  // Two calls both raise 453, showing that a failed binding is not remembered.
  for (int call = 0; call < 2; ++call) {
    EXPECT_THAT([&] { missing(); }, RaisesRuntimeError(453));
  }
  try {
    missing();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.description(),
              u"Can't find DLL entry point zz_no_such_export in zzinfolder.dll");
  }
}

TEST_F(LateBindingTest, MissingLibraryRaises53UntilItCanBeLoaded) {
  std::string pattern = fs::temp_directory_path() / "zz_dynload_XXXXXX";
  // An empty new folder, so "zzlate.dll" is found neither there nor by the normal search until it
  // is copied in.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  fs::path folder = pattern;
  set_library_folder(windows_path(folder.string()));

  LateBoundFunction<int32_t()> late("zzlate.dll", "zz_test_copy");
  LateBoundFunction<int32_t()> other("zzinsearch.dll", "zz_test_copy");
  for (int call = 0; call < 2; ++call) {
    EXPECT_THAT([&] { late(); }, RaisesRuntimeError(53));
    EXPECT_EQ(other(), 2);  // other libraries are not affected
  }
  fs::copy_file(fs::path(ZZ_TEST_LATE_FOLDER) / "libzzlate.so", folder / "libzzlate.so");
  // The library now exists, so the next call binds it and returns 3.
  EXPECT_EQ(late(), 3);
  fs::remove_all(folder);
  // Removing the file does not matter once bound: the address is kept and the library is never
  // closed.
  EXPECT_EQ(late(), 3);  // the binding is kept and the library stays loaded
}

TEST_F(LateBindingTest, TheTextsNameTheLibraryAndTheLoadersReason) {
  std::string pattern = fs::temp_directory_path() / "zz_dynload_XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  fs::path folder = pattern;
  set_library_folder(windows_path(folder.string()));
  // A file of the right name that is no library makes dlopen fail on an existing file, giving 48
  // rather than 53, and the loader's reason includes the full path.
  std::ofstream(folder / "libzznotone.so") << "not a library";

  LateBoundFunction<int32_t()> not_one("zznotone.dll", "zz_test_copy");
  LateBoundFunction<int32_t()> missing("zznowhere.dll", "zz_test_copy");
  try {
    not_one();
    ADD_FAILURE() << "a file that is no library was loaded";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 48);
    const std::string text = to_utf8(error.description());
    EXPECT_EQ(text.find("Error in loading DLL zznotone.dll: "), 0u) << text;
    EXPECT_NE(text.find((folder / "libzznotone.so").string()), std::string::npos) << text;
  }
  try {
    missing();
    ADD_FAILURE() << "a missing library was loaded";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 53);
    const std::string text = to_utf8(error.description());
    // The loader's reason begins with the native file name, because after the folder search fails
    // the bare file name is passed to dlopen.
    EXPECT_EQ(text.find("File not found: zznowhere.dll (libzznowhere.so: "), 0u) << text;
  }
  fs::remove_all(folder);
}

TEST_F(LateBindingTest, ModuleFolderIsTheFolderOfTheLibraryFile) {
  LateBoundExport add("zzinfolder.dll", "zz_test_add");
  // module_folder gives the canonical folder of the file holding the bound address; for nullptr
  // the test expects the empty text.
  EXPECT_EQ(module_folder(add.address()), from_utf8(fs::canonical(ZZ_TEST_FOLDER).string()));
  EXPECT_EQ(module_folder(nullptr), u"");
}

}  // namespace
}  // namespace platform
