// Tests of the registry file: round trips, damaged files, the file's place.
#include "platform/registry/registry_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace platform::registry {
namespace {

using testing::HasSubstr;

// Returns the file's raw bytes; a file that cannot be opened gives the empty string.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A store that reaches every corner of the format: a key path holding "[" and "]", quotes and
// backslashes, a name "@" that is not the default, line breaks, control characters, lone
// surrogates, a character outside the BMP, both ends of the number range, an empty default text
// and a key with no values.
RegistryStore awkward_store() {
  RegistryStore store;
  store.set_value(
      u"HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Word\\Addins\\TrbZUZU06.Connect",
      u"FriendlyName", Text(u"Trobisk ZA/NO Hiztegia"));
  // The path holds a "]" before its end; the parser reads to the last "]" of the line, so it
  // survives.
  store.set_value(u"HKEY_LOCAL_MACHINE\\A [b] c]", u"", Text(u"quote \" backslash \\ end"));
  // Written quoted, this name stays apart from a bare @, which means the empty name set just
  // above.
  store.set_value(u"HKEY_LOCAL_MACHINE\\A [b] c]", u"@", Text(u"a name that is not the default"));
  store.set_value(u"K", u"lines", Text(u"one\ntwo\r\nthree\tfour"));
  // The length is given so the leading NUL is kept instead of ending the literal.
  store.set_value(u"K", u"controls", Text(std::u16string(u"\0\x01\x1F\x7F", 4)));
  store.set_value(u"K", u"broken surrogates", Text(std::u16string{0xD800, u'x', 0xDFFF}));
  store.set_value(u"K", u"letters", Text(u"Ñandú € 😀"));
  // Value names may hold quotes and line breaks; the writer escapes them, so the name cannot break
  // its line.
  store.set_value(u"K", u"name \"quoted\"\n", uint32_t{4294967295u});
  store.set_value(u"K", u"zero", uint32_t{0});
  store.set_value(u"Ñ\\😀", u"", Text(u""));
  // A key with no values, written as a lone key line.
  store.create_key(u"Empty\\Key");
  return store;
}

TEST(RegistryFile, TextRoundTripsEveryValue) {
  RegistryStore store = awkward_store();
  std::string text = format_registry_text(store);
  EXPECT_EQ(parse_registry_text(text), store) << text;
  // Parsing gives an equal store, and formatting that again gives the same bytes. So the writer's
  // order and escapes are fixed, not just equivalent.
  EXPECT_EQ(format_registry_text(parse_registry_text(text)), text);
  EXPECT_THAT(
      text,
      HasSubstr(
          "[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Word\\Addins\\TrbZUZU06.Connect]\n"
          "\"FriendlyName\" = text \"Trobisk ZA/NO Hiztegia\"\n"));
  // Control characters and DEL are written as four upper-case hex digits.
  EXPECT_THAT(text, HasSubstr("\"controls\" = text \"\\u0000\\u0001\\u001F\\u007F\"\n"));
}

TEST(RegistryFile, ReadsAByteOrderMarkCommentsBlankLinesCrLfAndRepeatedKeys) {
  // Covers a byte-order mark, CR LF endings, a comment, a blank line, spaces around "=" and after
  // the number, no space before a quote, and a lower-case spelling of the same key whose values
  // join the first.
  RegistryStore store = parse_registry_text(
      "\xEF\xBB\xBFzz-registry 1\r\n"
      "# written by hand\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Office\\Word\\Addins\\TrbZUZU06.Connect]\r\n"
      "  \"LoadBehavior\"=number   3  \r\n"
      "[hkey_local_machine\\software\\microsoft\\office\\word\\addins\\trbzuzu06.connect]\r\n"
      "@=text\"\\u00D1\"\r\n");
  const char16_t* key =
      u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Office\\Word\\Addins\\TrbZUZU06.Connect";
  EXPECT_EQ(store.number_value(key, u"LoadBehavior"), 3u);
  EXPECT_EQ(store.text_value(key, u""), u"Ñ");
}

TEST(RegistryFile, DamagedTextGivesAClearError) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::string head = "zz-registry 1\n[K]\n";
  const Case cases[] = {
      {"", "line 1: not a registry file"},
      {"zz-registry 2\n", "line 1: not a registry file"},
      {"\xEF\xBB\xBF\xEF\xBB\xBFzz-registry 1\n", "line 1: not a registry file"},
      {"zz-registry 1\n\"a\" = number 1\n", "line 2: value before the first key"},
      {"zz-registry 1\n[K\n", "line 2: a key line must end in \"]\""},
      {"zz-registry 1\n[]\n", "line 2: empty key path"},
      {"zz-registry 1\n[A\\\\B]\n", "line 2: key path 'A\\\\B' has an empty key name"},
      {head + "\"a\" = text \"open\n", "line 3: unterminated text"},
      {head + "\"a\" = text \"ends in a backslash\\", "line 3: unterminated text"},
      {head + "\"a\" = text \"\\q\"\n", "line 3: unknown escape \\q"},
      {head + "\"a\" = text \"\\u12\"\n", "line 3: \\u needs four hex digits"},
      {head + "\"a\" = text \"\\u12G4\"\n", "line 3: \\u needs four hex digits"},
      {head + "\"a\" = text \"raw\ttab\"\n", "line 3: control character"},
      {head + "\"a\" = text \"nul" + std::string(1, '\0') + "\"\n", "line 3: control character"},
      {head + "\"a\" = number 4294967296\n", "line 3: number out of range"},
      {head + "\"a\" = number -1\n", "line 3: expected a number"},
      {head + "\"a\" = number\n", "line 3: expected a number"},
      {head + "\"a\" = number 1 2\n", "line 3: unexpected characters after the value"},
      {head + "\"a\" = word \"x\"\n", "line 3: expected the type"},
      {head + "\"a\" text \"x\"\n", "line 3: expected \"=\""},
      {head + "a = text \"x\"\n", "line 3: expected a quoted text"},
      {head + "\"a\" = text x\n", "line 3: expected a quoted text"},
      {head + "\"a\" = text \"\\uD800\"\n\"b\" = number 1\n\"A\" = number 2\n",
       "line 5: value \"A\" given twice"},
      {head + "@ = number 1\n@ = number 2\n", "line 4: value @ given twice"},
      {head + "\"a\" = text \"\xC3\"\n", "line 3: not valid UTF-8"},
      {head + "\"\\uDC00\" = number 1\n", "line 3: value name"},
  };
  // Each text must throw a RegistryError: no throw is recorded by ADD_FAILURE, and any other
  // exception escapes and fails the test.
  for (const Case& c : cases) {
    try {
      parse_registry_text(c.text);
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const RegistryError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.text;
    }
  }
}

// A cut at a line end after the header keeps exactly the lines before it; any other cut reads
// or fails with a RegistryError, nothing else.
TEST(RegistryFile, EveryCutOfAGoodFileReadsOrFailsCleanly) {
  std::string text = format_registry_text(awkward_store());
  // The index just past the header's LF; for "zz-registry 1\n" that is 14.
  const size_t header_end = text.find('\n') + 1;
  for (size_t length = 0; length <= text.size(); ++length) {
    std::string_view cut = std::string_view(text).substr(0, length);
    // A cut at a line end after the header is a complete file whose keys are still in the writer's
    // order. A key line cut off from its values reads as a key without values and is written back
    // the same way, so re-formatting gives the cut exactly.
    if (length >= header_end && text[length - 1] == '\n') {
      EXPECT_EQ(format_registry_text(parse_registry_text(cut)), cut);
      continue;
    }
    try {
      // Any other cut may read or throw a RegistryError; anything else thrown escapes and fails
      // the test.
      parse_registry_text(cut);
    } catch (const RegistryError&) {
    }
  }
}

class RegistryFileOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at once from sharing a folder.
    folder_ =
        std::filesystem::temp_directory_path() / ("zz_registry_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    path_ = (folder_ / "registry.txt").string();
  }
  void TearDown() override {
    // The setting and the variable belong to the whole process, so both are cleared before the
    // next test.
    set_registry_file("");
    unsetenv(kRegistryFileVariable);
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
  std::string path_;
};

TEST_F(RegistryFileOnDisk, SavesLoadsAndReadsAMissingFileAsEmpty) {
  // Before anything is saved the file is missing, which reads as an empty store.
  EXPECT_EQ(load_registry_file(path_), RegistryStore());
  save_registry_file(awkward_store(), path_);
  EXPECT_EQ(load_registry_file(path_), awkward_store());
  save_registry_file(RegistryStore(), path_);
  // An empty store is written as the header line alone.
  EXPECT_EQ(read_file(path_), "zz-registry 1\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}),
            1);  // no temporary left
}

TEST_F(RegistryFileOnDisk, ErrorsNameTheFile) {
  // "x" is not a number, so the message carries the path, the line and the parser's wording.
  std::ofstream(path_) << "zz-registry 1\n[K]\n\"a\" = number x\n";
  EXPECT_THAT([&] { load_registry_file(path_); },
              testing::ThrowsMessage<RegistryError>(
                  "registry file '" + path_ + "': line 3: expected a number from 0 to 4294967295"));
  // The parent folder does not exist, so the temporary cannot be opened.
  EXPECT_THROW(save_registry_file(RegistryStore(), (folder_ / "no" / "such.txt").string()),
               RegistryError);
  // The folder exists but is not a regular file.
  EXPECT_THROW(load_registry_file(folder_.string()), RegistryError);  // a folder
}

TEST_F(RegistryFileOnDisk, TheSettingComesBeforeTheEnvironment) {
  // Needs ZZ_REGISTRY_FILE unset when the test starts, with no setting given yet.
  EXPECT_THROW(registry_file_path(), RegistryError);
  setenv(kRegistryFileVariable, "/from/environment", 1);
  EXPECT_EQ(registry_file_path(), "/from/environment");
  // The setting wins even though the variable is still set.
  set_registry_file(path_);
  EXPECT_EQ(registry_file_path(), path_);
}

}  // namespace
}  // namespace platform::registry
