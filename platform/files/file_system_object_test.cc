// Tests of the file-system object on files made in a fresh temporary folder.
#include "platform/files/file_system_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/errors/runtime_error_matchers.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Each test gets its own new folder from mkdtemp, and TearDown removes it with everything in it.
class FileSystemObjectTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable string.
    std::string pattern = fs::temp_directory_path() / "zz_files_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Returns the path of `name` in the test folder, written with "\" as the add-in writes it.
  Text path(const std::string& name) const {
    Text text = from_utf8((folder_ / name).string());
    // Writing "\" as the separator checks that the file-system object accepts it as a path
    // separator.
    for (char16_t& c : text) {
      if (c == u'/') c = u'\\';
    }
    return text;
  }

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }

  std::string contents(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path folder_;
  FileSystemObject fso_;
};

TEST_F(FileSystemObjectTest, ReadsEveryByteAsAnAnsiCharacter) {
  // The length 13 keeps the embedded zero byte: "0005" is 4 bytes, "\tb\r\n" is 4, "\0\x1A" is 2
  // and "\x80\xF1z" is 3.
  write("cat.txt", std::string("0005\tb\r\n\0\x1A\x80\xF1z", 13));
  TextStream stream = fso_.OpenTextFile(path("cat.txt"));
  EXPECT_FALSE(stream.AtEndOfStream());
  EXPECT_EQ(stream.Read(4), u"0005");
  EXPECT_EQ(stream.Read(0), u"");
  // The CR LF pair is kept untranslated, and the zero byte and 0x1A each count as one character.
  EXPECT_EQ(stream.Read(6), std::u16string(u"\tb\r\n\0\u001A", 6));
  // Bytes 0x80 and 0xF1 are read as Windows-1252 and become € and ñ; 100 are asked for and 3 come
  // back.
  EXPECT_EQ(stream.Read(100), u"€ñz");  // fewer than asked at the end
  EXPECT_TRUE(stream.AtEndOfStream());
  EXPECT_THAT([&] { stream.Read(1); }, RaisesRuntimeError(62));
  stream.Close();
  EXPECT_TRUE(stream.AtEndOfStream());
  // After Close, the stream reports its end, and a read gives 52 rather than 62.
  EXPECT_THAT([&] { stream.Read(1); }, RaisesRuntimeError(52));
}

TEST_F(FileSystemObjectTest, EmptyFileIsAtItsEndAtOnce) {
  write("empty.txt", "");
  TextStream stream = fso_.OpenTextFile(path("empty.txt"));
  EXPECT_TRUE(stream.AtEndOfStream());
  // The count is checked before the end, so a negative count gives 5 even on an empty stream.
  EXPECT_THAT([&] { stream.Read(-1); }, RaisesRuntimeError(5));
}

TEST_F(FileSystemObjectTest, OpenFailures) {
  fs::create_directory(folder_ / "sub");
  EXPECT_THAT([&] { fso_.OpenTextFile(path("missing.txt")); }, RaisesRuntimeError(53));
  // Unlike CopyFile's 76, a missing folder on open is still reported as 53, file not found.
  EXPECT_THAT([&] { fso_.OpenTextFile(path("nofolder/x.txt")); }, RaisesRuntimeError(53));
  // An empty path gives 53 through the empty-name case.
  EXPECT_THAT([&] { fso_.OpenTextFile(u""); }, RaisesRuntimeError(53));
  // A folder opens but is refused with 70 after the fstat check.
  EXPECT_THAT([&] { fso_.OpenTextFile(path("sub")); }, RaisesRuntimeError(70));
  EXPECT_FALSE(fs::exists(folder_ / "missing.txt"));  // opening never creates
}

TEST_F(FileSystemObjectTest, UnreadableFileIsPermissionDenied) {
  // Permission bits do not stop root, so the test could not fail for the right reason.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  write("locked.txt", "x");
  fs::permissions(folder_ / "locked.txt", fs::perms::none);
  EXPECT_THAT([&] { fso_.OpenTextFile(path("locked.txt")); }, RaisesRuntimeError(70));
}

TEST_F(FileSystemObjectTest, CopyReplacesAnExistingFileWhenAllowed) {
  write("TrbZUZU0600.dot", "master");
  // The old copy is longer than the master, so the check also proves the destination is truncated
  // and not just overwritten at its start.
  write("TrbZUZU0601.dot", "old copy, longer than the master");
  fso_.CopyFile(path("TrbZUZU0600.dot"), path("TrbZUZU0601.dot"), true);
  EXPECT_EQ(contents("TrbZUZU0601.dot"), "master");
  // Overwrite defaults to true, and a destination that does not exist is simply created.
  fso_.CopyFile(path("TrbZUZU0600.dot"), path("new.dot"));
  EXPECT_EQ(contents("new.dot"), "master");

  write("TrbZUZU0600.dot", "changed");
  // With overwrite false and an existing destination, the copy gives 58 and leaves the old
  // contents.
  EXPECT_THAT([&] { fso_.CopyFile(path("TrbZUZU0600.dot"), path("new.dot"), false); },
              RaisesRuntimeError(58));
  EXPECT_EQ(contents("new.dot"), "master");
}

TEST_F(FileSystemObjectTest, CopyFailures) {
  write("a.dot", "a");
  fs::create_directory(folder_ / "sub");
  EXPECT_THAT([&] { fso_.CopyFile(path("missing.dot"), path("b.dot")); }, RaisesRuntimeError(53));
  // The destination's folder does not exist, which gives 76 rather than 53.
  EXPECT_THAT([&] { fso_.CopyFile(path("a.dot"), path("nofolder/b.dot")); },
              RaisesRuntimeError(76));
  // A folder given as the source is refused as not being a file.
  EXPECT_THAT([&] { fso_.CopyFile(path("sub"), path("b.dot")); }, RaisesRuntimeError(70));
  // A folder given as the destination is refused before copying.
  EXPECT_THAT([&] { fso_.CopyFile(path("a.dot"), path("sub")); }, RaisesRuntimeError(70));
  // A file copied onto itself is refused and left whole.
  EXPECT_THAT([&] { fso_.CopyFile(path("a.dot"), path("a.dot")); }, RaisesRuntimeError(70));
  EXPECT_EQ(contents("a.dot"), "a");
  EXPECT_FALSE(fs::exists(folder_ / "b.dot"));
}

TEST_F(FileSystemObjectTest, CopyOntoAReadOnlyFileIsPermissionDenied) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes every file";
  write("a.dot", "a");
  write("b.dot", "b");
  fs::permissions(folder_ / "b.dot", fs::perms::owner_read);
  // With overwrite, a read-only destination gives 70 and keeps its contents.
  EXPECT_THAT([&] { fso_.CopyFile(path("a.dot"), path("b.dot")); }, RaisesRuntimeError(70));
  EXPECT_EQ(contents("b.dot"), "b");
}

}  // namespace
}  // namespace platform
