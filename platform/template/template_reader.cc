// Reads template files; the format is described in template_format.h.
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/commandbars/host_errors.h"
#include "platform/path/native_path.h"
#include "platform/template/template_format.h"
#include "platform/text/text.h"
#include "platform/text/text_lines.h"

namespace platform::templates {

namespace {

// Reads the template format one line at a time. parse_template skips blank and comment lines,
// tokenize splits each other line into Tokens, and Parser::Statement handles them according to its
// state. That state is the header flag, the open macro, and a stack of pointers to the control
// lists being filled; whatever is open decides which statements are allowed. Finish must come
// after the last line to catch a missing header or 'end'. Every fault goes through host::raise
// with kBadTemplate. A Token holds either a bare word or a decoded quoted text, and `quoted` tells
// which.
struct Token {
  bool quoted = false;
  std::string word;  // a bare word, ASCII
  Text text;         // a quoted text, decoded
};

// The line number comes from for_each_line through Statement, so messages name the file's own
// line.
[[noreturn]] void fail(int line, const std::string& what) {
  const std::string message = "template line " + std::to_string(line) + ": " + what;
  host::raise(host::kBadTemplate, Text(message.begin(), message.end()));
}

// A fault that the end of the file shows, which no line holds.
[[noreturn]] void fail_at_end(const std::string& what) {
  const std::string message = "template: " + what;
  host::raise(host::kBadTemplate, Text(message.begin(), message.end()));
}

// '-' and '.' count as word bytes so that the header word and OBJECT.MEMBER each arrive as one
// token; is_name then refuses them inside names.
bool is_word_byte(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.';
}

// An empty name fails, so "call .X" and "call AddIn." are refused.
bool is_name(std::string_view word) {
  if (word.empty()) return false;
  for (char c : word) {
    if (!is_word_byte(c) || c == '-' || c == '.') return false;
  }
  return true;
}

// Splits one line into bare words and quoted texts.
std::vector<Token> tokenize(std::string_view line, int line_number) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      ++i;
    } else if (c == '"') {
      std::string bytes;
      ++i;
      for (;;) {
        // A quoted text cannot run past the end of its line.
        if (i >= line.size()) fail(line_number, "unclosed quoted text");
        if (line[i] == '"') break;
        if (line[i] == '\\') {
          if (i + 1 >= line.size() || (line[i + 1] != '"' && line[i + 1] != '\\')) {
            fail(line_number, "unknown escape in quoted text");
          }
          ++i;
        }
        bytes.push_back(line[i++]);
      }
      ++i;
      // The bytes are checked as UTF-8 only after unescaping, by a round trip through from_utf8
      // and to_utf8.
      Text text = from_utf8(bytes);
      if (to_utf8(text) != bytes) fail(line_number, "quoted text is not UTF-8");
      tokens.push_back({true, {}, std::move(text)});
    } else if (is_word_byte(c)) {
      const std::size_t start = i;
      while (i < line.size() && is_word_byte(line[i])) ++i;
      // Word bytes are all ASCII, so a word needs no decoding.
      tokens.push_back({false, std::string(line.substr(start, i - start)), {}});
    } else {
      // Any other byte, such as a non-ASCII byte outside quotes, fails the line.
      fail(line_number, "unexpected character");
    }
  }
  return tokens;
}

class Parser {
 public:
  void Statement(const std::vector<Token>& tokens, int line) {
    // line_ is set before anything can fail, so every message from this statement names the
    // current line.
    line_ = line;
    if (tokens.empty()) return;
    const Token& head = tokens[0];
    // Every statement, the header included, starts with a bare keyword.
    if (head.quoted) fail(line_, "a statement begins with a keyword");
    if (!header_seen_) {
      if (tokens.size() != 2 || head.word != "trobisk-template" || tokens[1].word != "1") {
        fail(line_, "expected the header 'trobisk-template 1'");
      }
      header_seen_ = true;
      return;
    }
    // Each state handles only its own keywords, so a "macro" line inside a bar reaches
    // BarStatement and fails there.
    if (macro_) {
      MacroStatement(tokens);
    } else if (controls_.empty()) {
      TopStatement(tokens);
    } else {
      BarStatement(tokens);
    }
  }

  TemplateContent Finish() {
    if (!header_seen_) fail_at_end("the file ends before the header 'trobisk-template 1'");
    if (macro_ || !controls_.empty()) fail_at_end("missing 'end' at the end of the file");
    return std::move(content_);
  }

 private:
  const Text& QuotedArgument(const std::vector<Token>& tokens, std::size_t index,
                             const char* what) {
    // Reading past the last token counts as a missing argument, so a "tag" at the end of a line
    // fails here.
    if (index >= tokens.size() || !tokens[index].quoted) {
      fail(line_, std::string("expected ") + what + " in quotes");
    }
    return tokens[index].text;
  }

  void TopStatement(const std::vector<Token>& tokens) {
    const std::string& keyword = tokens[0].word;
    if (keyword == "bar") {
      const Text& name = QuotedArgument(tokens, 1, "the bar's name");
      if (tokens.size() != 2) fail(line_, "unexpected text after the bar's name");
      content_.bars.push_back({name, {}});
      // content_.bars grows only here, while controls_ is empty, so a push never moves a bar that
      // a pointer on the stack still refers to.
      controls_.push_back(&content_.bars.back().controls);
    } else if (keyword == "macro") {
      const Text& name = QuotedArgument(tokens, 1, "the macro's name");
      if (tokens.size() != 2) fail(line_, "unexpected text after the macro's name");
      content_.macros.push_back({name, {}});
      // content_.macros grows only while no macro or bar is open, so macro_ stays valid until its
      // 'end'.
      macro_ = &content_.macros.back();
    } else {
      fail(line_, "expected 'bar' or 'macro'");
    }
  }

  void BarStatement(const std::vector<Token>& tokens) {
    const std::string& keyword = tokens[0].word;
    if (keyword == "end") {
      if (tokens.size() != 1) fail(line_, "unexpected text after 'end'");
      // Pops the innermost open list: a popup's 'end' returns to its parent, and the bar's 'end'
      // leaves the bar state.
      controls_.pop_back();
      return;
    }
    if (keyword != "button" && keyword != "popup")
      fail(line_, "expected 'button', 'popup' or 'end'");
    ControlSpec control;
    control.type = keyword == "popup" ? 10 : 1;
    control.caption = QuotedArgument(tokens, 1, "the caption");
    // Attributes may repeat and come in any order; a later tag, action or faceid replaces an
    // earlier one.
    for (std::size_t i = 2; i < tokens.size(); ++i) {
      const std::string& attribute = tokens[i].word;
      if (tokens[i].quoted) fail(line_, "expected an attribute name");
      if (attribute == "group") {
        control.begin_group = true;
      } else if (attribute == "tag") {
        // ++i moves onto the argument, so the loop goes on after it.
        control.tag = QuotedArgument(tokens, ++i, "the tag");
      } else if (attribute == "action") {
        control.action = QuotedArgument(tokens, ++i, "the action's macro name");
      } else if (attribute == "faceid") {
        control.face_id = FaceId(tokens, ++i);
      } else {
        fail(line_, "unknown attribute '" + attribute + "'");
      }
    }
    std::vector<ControlSpec>* list = controls_.back();
    // Only the innermost open list grows, and no pointer on the stack points into its elements, so
    // those pointers stay valid.
    list->push_back(std::move(control));
    if (keyword == "popup") {
      // controls_ holds the bar plus each open popup. With the limit 8, the eighth nested popup
      // sees a size of 8 and is accepted, and the ninth sees 9 and fails.
      if (controls_.size() > static_cast<std::size_t>(kMaxPopupDepth)) {
        fail(line_, "popups nested too deep");
      }
      controls_.push_back(&list->back().controls);
    }
  }

  int32_t FaceId(const std::vector<Token>& tokens, std::size_t index) {
    if (index >= tokens.size() || tokens[index].quoted) fail(line_, "expected the face id");
    const std::string& digits = tokens[index].word;
    int32_t value = 0;
    // "-1" parses as -1 and is refused by the sign check, while 99999999999 is out of range for
    // int32_t.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value < 0) {
      fail(line_, "the face id is not a number from 0 to 2147483647");
    }
    return value;
  }

  void MacroStatement(const std::vector<Token>& tokens) {
    const std::string& keyword = tokens[0].word;
    // An 'end' with anything after it falls through and fails as a malformed call.
    if (keyword == "end" && tokens.size() == 1) {
      macro_ = nullptr;
      return;
    }
    if (keyword != "call" || tokens.size() != 2 || tokens[1].quoted) {
      fail(line_, "expected 'call OBJECT.MEMBER' or 'end'");
    }
    const std::string& target = tokens[1].word;
    // Only the first dot splits, so in AddIn.a.b the member a.b fails is_name; with no dot the
    // member is empty and fails too.
    const std::size_t dot = target.find('.');
    const std::string_view object = std::string_view(target).substr(0, dot);
    const std::string_view member =
        dot == std::string::npos ? std::string_view() : std::string_view(target).substr(dot + 1);
    if (!is_name(object) || !is_name(member)) fail(line_, "expected 'call OBJECT.MEMBER'");
    // Names are ASCII, so widening each byte gives the same characters.
    macro_->calls.push_back(
        {Text(object.begin(), object.end()), Text(member.begin(), member.end())});
  }

  TemplateContent content_;
  bool header_seen_ = false;
  int line_ = 0;
  // The control lists being filled: the open bar's, then each open popup's.
  std::vector<std::vector<ControlSpec>*> controls_;
  Macro* macro_ = nullptr;
};

}  // namespace

TemplateContent parse_template(std::string_view bytes) {
  Parser parser;
  platform::for_each_line(bytes, [&](std::size_t number, std::string_view line) {
    const int line_number = static_cast<int>(number);
    const std::size_t first = line.find_first_not_of(" \t");
    // Blank and comment lines never reach tokenize, so their bytes are not checked.
    if (first == std::string_view::npos || line[first] == '#') return;
    parser.Statement(tokenize(line, line_number), line_number);
  });
  return parser.Finish();
}

TemplateContent read_template_file(const Text& path) {
  const std::string name = native_path(to_utf8(path));
  std::error_code error;
  // A folder is reported as not found; when is_directory itself fails, reading goes on to the open
  // below.
  if (std::filesystem::is_directory(name, error)) {
    host::raise(host::kFileNotFound, u"File not found: " + from_utf8(name) + u" (a folder)");
  }
  std::ifstream file(name, std::ios::binary);
  if (!file) {
    host::raise(host::kFileNotFound, u"File not found: " + from_utf8(name) + u" (" +
                                         from_utf8(std::strerror(errno)) + u")");
  }
  std::string bytes;
  char buffer[4096];
  // Reads in 4096-byte blocks; the gcount test keeps the last short block, for which read fails
  // although bytes were stored.
  while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(file.gcount()));
    // The size is checked after each block, so reading stops soon after the limit; a file of
    // exactly kMaxTemplateBytes is still accepted.
    if (bytes.size() > kMaxTemplateBytes)
      host::raise(host::kBadTemplate, u"template too large: " + from_utf8(name));
  }
  return parse_template(bytes);
}

}  // namespace platform::templates
