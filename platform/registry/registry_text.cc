// Reading and writing the registry file format described in registry_file.h.
#include <charconv>
#include <cstdint>

#include "platform/registry/registry_file.h"
#include "platform/text/text_lines.h"

namespace platform::registry {
namespace {

// Turns registry text into a RegistryStore and back. parse_registry_text drops an optional UTF-8
// byte-order mark and passes each line through a LineCursor. The first line must be the header,
// blank and '#' lines are skipped, a line starting with '[' opens a key, and every other line adds
// one value to the latest key. Each failure, including errors the store raises, is thrown as
// RegistryError headed by the line number. format_registry_text writes the header, then each key
// and its values, escaping names and texts so that the parser reads the same characters back.
constexpr std::string_view kHeader = "zz-registry 1";

bool is_high_surrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The rest of one line, consumed from the front; every failure names the line.
class LineCursor {
 public:
  // The cursor keeps only a view of `line`, so the line must outlive it; `number` is used only in
  // failure messages.
  LineCursor(std::string_view line, int number) : rest_(line), number_(number) {}

  [[noreturn]] void fail(const std::string& what) const {
    throw RegistryError("line " + std::to_string(number_) + ": " + what);
  }

  bool at_end() const { return rest_.empty(); }
  // Returns '\0' when nothing is left, so callers may peek without checking at_end first.
  char peek() const { return rest_.empty() ? '\0' : rest_.front(); }

  void skip_spaces() {
    while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t'))
      rest_.remove_prefix(1);
  }

  // Consumes `word` when the line goes on with it.
  bool take(std::string_view word) {
    // substr stops at the end, so a rest shorter than `word` compares unequal and nothing is
    // consumed.
    if (rest_.substr(0, word.size()) != word) return false;
    rest_.remove_prefix(word.size());
    return true;
  }

  // Spaces are skipped even when the word then turns out to be missing.
  void expect(std::string_view word, const std::string& what) {
    skip_spaces();
    if (!take(word)) fail("expected " + what);
  }

  // Consumes a quoted text with its escapes.
  Text quoted_text() {
    skip_spaces();
    if (!take("\"")) fail("expected a quoted text");
    Text text;
    // plain_start..i is the run of ordinary bytes since the last escape; it is decoded as UTF-8 in
    // one piece when an escape or the closing quote ends it.
    size_t plain_start = 0;
    size_t i = 0;
    auto flush_plain = [&] {
      text += platform::from_utf8(rest_.substr(plain_start, i - plain_start));
    };
    while (true) {
      // A text cannot span lines, so reaching the end of the line means the quote was never
      // closed.
      if (i >= rest_.size()) fail("unterminated text");
      unsigned char c = static_cast<unsigned char>(rest_[i]);
      if (c == '"') break;
      if (c < 0x20 || c == 0x7F) fail("control character in a text (write it as an escape)");
      if (c != '\\') {
        ++i;
        continue;
      }
      // The plain run before the backslash is decoded first so that the characters stay in order.
      flush_plain();
      if (i + 1 >= rest_.size()) fail("unterminated text");
      char escape = rest_[i + 1];
      i += 2;
      switch (escape) {
        case '"':
          text += u'"';
          break;
        case '\\':
          text += u'\\';
          break;
        case 'n':
          text += u'\n';
          break;
        case 'r':
          text += u'\r';
          break;
        case 't':
          text += u'\t';
          break;
        case 'u':
          text += hex_unit(i);
          i += 4;
          break;
        default:
          fail(std::string("unknown escape \\") + escape);
      }
      plain_start = i;
    }
    flush_plain();
    // The closing quote sits at `i`, so i + 1 bytes are consumed.
    rest_.remove_prefix(i + 1);
    return text;
  }

  // Consumes a decimal number from 0 to 4294967295.
  uint32_t number() {
    skip_spaces();
    size_t digits = 0;
    while (digits < rest_.size() && rest_[digits] >= '0' && rest_[digits] <= '9') ++digits;
    // Only ASCII digits count, so "-1" finds no digits and fails with this message.
    if (digits == 0) fail("expected a number from 0 to 4294967295");
    uint32_t value = 0;
    // from_chars reports result_out_of_range above the uint32_t maximum: 4294967295 reads, and
    // 4294967296 fails with the message below.
    auto [end, error] = std::from_chars(rest_.data(), rest_.data() + digits, value);
    if (error != std::errc() || end != rest_.data() + digits)
      fail("number out of range (0 to 4294967295)");
    rest_.remove_prefix(digits);
    return value;
  }

 private:
  // Returns the UTF-16 unit written as four hex digits at `at`.
  char16_t hex_unit(size_t at) const {
    if (at + 4 > rest_.size()) fail("\\u needs four hex digits");
    uint16_t unit = 0;
    auto [end, error] = std::from_chars(rest_.data() + at, rest_.data() + at + 4, unit, 16);
    if (error != std::errc() || end != rest_.data() + at + 4) fail("\\u needs four hex digits");
    return static_cast<char16_t>(unit);
  }

  std::string_view rest_;
  int number_;
};

bool valid_utf8(std::string_view bytes) {
  // The line is accepted only when decoding and re-encoding give back exactly the same bytes.
  return platform::to_utf8(platform::from_utf8(bytes)) == bytes;
}

// Reads one value line into the values of `key`.
void parse_value_line(LineCursor& cursor, const Text& key, RegistryStore& store) {
  Text name;
  // A bare '@' stands for the empty name; a quoted "" gives the same empty name.
  if (!cursor.take("@")) name = cursor.quoted_text();
  cursor.expect("=", "\"=\" after the value name");
  cursor.skip_spaces();
  RegistryValue value;
  // take matches a prefix, so "textual" consumes "text" and then fails at the quote check.
  if (cursor.take("text")) {
    value = cursor.quoted_text();
  } else if (cursor.take("number")) {
    value = cursor.number();
  } else {
    cursor.fail("expected the type \"text\" or \"number\"");
  }
  cursor.skip_spaces();
  // Nothing may follow the value, not even a comment.
  if (!cursor.at_end()) cursor.fail("unexpected characters after the value");
  // A name given twice within one key is refused here with the name in the message, shown as @
  // when it is empty.
  if (store.find_value(key, name) != nullptr) {
    cursor.fail("value " +
                (name.empty() ? std::string("@") : "\"" + platform::to_utf8(name) + "\"") +
                " given twice in one key");
  }
  // Store errors carry no line number; rethrowing them through the cursor adds it.
  try {
    store.set_value(key, name, std::move(value));
  } catch (const RegistryError& error) {
    cursor.fail(error.what());
  }
}

// Reads one key line and returns the key's path.
Text parse_key_line(LineCursor& cursor, std::string_view line, RegistryStore& store) {
  // The last ']' must be the last byte, so a trailing space or comment fails. The path is
  // everything in between, unescaped: "[a]b]" gives the path a]b.
  size_t close = line.rfind(']');
  if (close == std::string_view::npos || close + 1 != line.size())
    cursor.fail("a key line must end in \"]\"");
  Text key = platform::from_utf8(line.substr(1, close - 1));
  try {
    // Errors from create_key are rethrown with the line number, as for values.
    store.create_key(key);
  } catch (const RegistryError& error) {
    cursor.fail(error.what());
  }
  return key;
}

void append_escaped(std::u16string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '"';
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    // A high surrogate directly followed by a low one is a whole character and is written as
    // UTF-8.
    if (is_high_surrogate(c) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) {
      out += platform::to_utf8(text.substr(i, 2));
      ++i;
    } else if (c == u'"') {
      out += "\\\"";
    } else if (c == u'\\') {
      out += "\\\\";
    } else if (c == u'\n') {
      out += "\\n";
    } else if (c == u'\r') {
      out += "\\r";
    } else if (c == u'\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F || is_high_surrogate(c) || is_low_surrogate(c)) {
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
    } else {
      // Surrogates were handled above, so this single unit converts to UTF-8 by itself.
      out += platform::to_utf8(text.substr(i, 1));
    }
  }
  out += '"';
}

}  // namespace

RegistryStore parse_registry_text(std::string_view bytes) {
  // An editor may have written a byte-order mark before the header.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  RegistryStore store;
  // This is the path from the latest key line; it stays empty until one is read, so a value line
  // before any key fails.
  std::optional<Text> key;
  bool header_read = false;
  const auto not_a_registry_file = [](std::string_view first_line) {
    LineCursor(first_line, 1)
        .fail("not a registry file (the first line must be \"zz-registry 1\")");
  };
  platform::for_each_line(bytes, [&](std::size_t number, std::string_view line) {
    LineCursor cursor(line, static_cast<int>(number));
    // Every line must be valid UTF-8, comment lines included.
    if (!valid_utf8(line)) cursor.fail("not valid UTF-8");
    if (!header_read) {
      // The header must match exactly, with no spaces around it.
      if (number != 1 || line != kHeader) not_a_registry_file(line);
      header_read = true;
      return;
    }
    cursor.skip_spaces();
    if (cursor.at_end() || cursor.peek() == '#') return;
    // The test looks at the raw line, not at the cursor, so only a '[' in the first column opens a
    // key.
    if (line.front() == '[') {
      key = parse_key_line(cursor, line, store);
    } else if (!key) {
      cursor.fail("value before the first key");
    } else {
      parse_value_line(cursor, *key, store);
    }
  });
  // A file with no lines, once any byte-order mark is removed, never set header_read.
  if (!header_read) not_a_registry_file("");
  return store;
}

std::string format_registry_text(const RegistryStore& store) {
  std::string out(kHeader);
  out += '\n';
  // Key paths are written raw, unlike value names and texts, which parse_key_line matches by
  // reading them unescaped.
  for (const auto& [unused, key] : store.keys()) {
    out += "[" + platform::to_utf8(key.path) + "]\n";
    for (const auto& [name, value] : key.values) {
      if (name.empty()) {
        out += '@';
      } else {
        append_escaped(name, out);
      }
      if (const Text* text = std::get_if<Text>(&value)) {
        out += " = text ";
        append_escaped(*text, out);
      } else {
        // The number goes out in decimal, the form number() reads back.
        out += " = number " + std::to_string(std::get<uint32_t>(value));
      }
      out += '\n';
    }
  }
  return out;
}

}  // namespace platform::registry
