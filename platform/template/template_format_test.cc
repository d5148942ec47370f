// Tests of the template file format: round trips, malformed files and file errors.
#include "platform/template/template_format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/commandbars/host_errors.h"
#include "platform/errors/runtime_error_matchers.h"
#include "platform/template/macro_target.h"

namespace platform::templates {
namespace {

// Tests parse_template, format_template, the file functions and run_macro. sample builds content
// covering the format's harder parts: a caption with leading spaces, quotes, a backslash and
// non-ASCII characters, a popup inside a popup, two bars, and a macro with no calls. The round
// trips compare with the structs' defaulted ==. Each malformed case checks only the raised number
// and that the description names the line or holds the end-of-file message. The file test writes
// with backslash separators and reads with slashes.
TemplateContent sample() {
  // The fields follow ControlSpec's order: type, caption, tag, face_id, begin_group, action,
  // controls; 1 is a button and 10 a popup.
  ControlSpec item{1, u"   etxe \"casa\" \\ ñ€", u"", 463, true, u"", {}};
  ControlSpec popup{10,    u"Kontsulta ZA/N&O",    u"Kontsulta", 0,
                    false, u"Kontsulta_Eguneratu", {item}};
  ControlSpec menu{10, u"Trobisk ZA/NO Hiztegia", u"", 0, false, u"", {popup}};
  // There are two bars and two macros; the second macro has no calls, and its empty list must
  // survive the round trip.
  return {{{u"Trobisk ZA/NO Hiztegia", {popup}}, {u"Menu Bar", {menu}}},
          {{u"Kontsulta_Eguneratu", {{u"AddIn", u"Kontsulta_Eguneratu_ZUZU"}}}, {u"Hutsa", {}}}};
}

TEST(TemplateFormatTest, FormattedTemplatesReadBack) {
  const TemplateContent content = sample();
  EXPECT_EQ(parse_template(format_template(content)), content);
  // Empty content must read back as empty content, not fail.
  EXPECT_EQ(parse_template(format_template({})), TemplateContent());
}

TEST(TemplateFormatTest, ReadsCommentsBlankLinesAndCarriageReturns) {
  // A comment before the header, a blank line and CR LF line ends are all accepted, and attributes
  // may come in any order.
  const TemplateContent content = parse_template(
      "# comment\r\n\r\ntrobisk-template 1\r\n  bar \"B\"\r\n"
      "    button \"x\" group faceid 7 tag \"t\"\r\n  end\r\n");
  ASSERT_EQ(content.bars.size(), 1u);
  const ControlSpec& button = content.bars[0].controls.at(0);
  EXPECT_EQ(button.caption, u"x");
  EXPECT_EQ(button.face_id, 7);
  EXPECT_EQ(button.tag, u"t");
  EXPECT_TRUE(button.begin_group);
}

TEST(TemplateFormatTest, MalformedTemplatesRaiseWithTheLine) {
  struct Case {
    const char* text;
    const char* line;
  };
  // Each input is paired with text its error description must contain: a line number, or part of
  // the end-of-file message when no line holds the fault.
  const Case cases[] = {
      {"", "the file ends before the header"},
      {"# a comment and nothing else\n", "the file ends before the header"},
      {"trobisk-template 2\n", "line 1"},
      {"bar \"B\"\nend\n", "line 1"},
      {"trobisk-template 1\nbar \"B\"\n", "missing 'end'"},
      {"trobisk-template 1\nbar \"B\n", "line 2"},
      {"trobisk-template 1\nbar \"B\\n\"\n", "line 2"},
      {"trobisk-template 1\nbar B\n", "line 2"},
      {"trobisk-template 1\nend\n", "line 2"},
      {"trobisk-template 1\nbar \"B\"\n button \"x\" faceid -1\nend\n", "line 3"},
      {"trobisk-template 1\nbar \"B\"\n button \"x\" faceid 99999999999\nend\n", "line 3"},
      {"trobisk-template 1\nbar \"B\"\n button \"x\" colour \"red\"\nend\n", "line 3"},
      {"trobisk-template 1\nbar \"B\"\n button \"x\" tag\nend\n", "line 3"},
      {"trobisk-template 1\nbar \"B\"\n macro \"m\"\nend\n", "line 3"},
      {"trobisk-template 1\nmacro \"m\"\n call AddIn\nend\n", "line 3"},
      {"trobisk-template 1\nmacro \"m\"\n call AddIn.a.b\nend\n", "line 3"},
      {"trobisk-template 1\nmacro \"m\"\n call .X\nend\n", "line 3"},
      {"trobisk-template 1\nbar \"\xC3\x28\"\nend\n", "line 2"},      // not UTF-8
      {"trobisk-template 1\nbar \"\xED\xA0\x80\"\nend\n", "line 2"},  // a surrogate
      {"trobisk-template 1\nbar \"B\" \xFF\nend\n", "line 2"},
  };
  for (const Case& c : cases) {
    try {
      parse_template(c.text);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), host::kBadTemplate);
      const std::u16string& description = error.description();
      // Each UTF-16 unit is narrowed to one char, which is enough to find the ASCII markers in
      // `c.line`.
      const std::string message(description.begin(), description.end());
      EXPECT_NE(message.find(c.line), std::string::npos) << c.text;
      EXPECT_EQ(message.find("line 0"), std::string::npos) << message;
    }
  }
}

TEST(TemplateFormatTest, PopupsNestOnlySoDeep) {
  // The text opens `depth` nested popups under the bar and closes them and the bar with depth + 1
  // ends. kMaxPopupDepth popups read, and one more fails.
  auto nested = [](int depth) {
    std::string text = "trobisk-template 1\nbar \"B\"\n";
    for (int i = 0; i < depth; ++i) text += "popup \"p\"\n";
    for (int i = 0; i <= depth; ++i) text += "end\n";
    return text;
  };
  EXPECT_NO_THROW(parse_template(nested(kMaxPopupDepth)));
  EXPECT_THROW(parse_template(nested(kMaxPopupDepth + 1)), RuntimeError);
}

TEST(TemplateFormatTest, FilesAreWrittenAndReadWithEitherSeparator) {
  // The process id keeps test runs that happen at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zz_template_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "a.dot").string();
  // Each byte is widened to one unit, which holds for an ASCII path, and every '/' becomes '\'.
  const std::u16string windows_path = [&] {
    std::u16string result(path.begin(), path.end());
    for (char16_t& c : result) {
      if (c == u'/') c = u'\\';
    }
    return result;
  }();
  write_template_file(windows_path, sample());
  EXPECT_EQ(read_template_file(std::u16string(path.begin(), path.end())), sample());

  // The file is one byte over kMaxTemplateBytes and must be refused with kBadTemplate.
  std::ofstream(folder / "big.dot") << std::string(kMaxTemplateBytes + 1, '#');
  const std::string big = (folder / "big.dot").string();
  const std::string missing = (folder / "missing.dot").string();
  auto reading = [](const std::string& file) {
    return [file] { read_template_file(std::u16string(file.begin(), file.end())); };
  };
  EXPECT_THAT(reading(big), RaisesRuntimeError(host::kBadTemplate));
  EXPECT_THAT(reading(missing), RaisesRuntimeError(host::kFileNotFound));
  // The folder "no" does not exist, so the file cannot be created.
  const std::string unwritable = (folder / "no" / "b.dot").string();
  EXPECT_THAT(
      [&] { write_template_file(std::u16string(unwritable.begin(), unwritable.end()), sample()); },
      RaisesRuntimeError(host::kPathFileAccess));
  std::filesystem::remove_all(folder);
}

TEST(TemplateFormatTest, MacrosMakeTheirCallsInOrderAndStopAtAFailure) {
  // Records each call as OBJECT.MEMBER and throws on the member named Fails.
  struct Target : MacroTarget {
    void CallMember(const Text& object, const Text& member) override {
      calls.push_back(object + u"." + member);
      if (member == u"Fails") throw RuntimeError(5, u"AddIn", u"failed");
    }
    std::vector<Text> calls;
  } target;
  const Macro macro{u"m", {{u"AddIn", u"A"}, {u"AddIn", u"Fails"}, {u"AddIn", u"B"}}};
  EXPECT_THROW(run_macro(macro, target), RuntimeError);
  // B never runs, because the failure at the second call stops the macro.
  EXPECT_EQ(target.calls, (std::vector<Text>{u"AddIn.A", u"AddIn.Fails"}));
}

}  // namespace
}  // namespace platform::templates
