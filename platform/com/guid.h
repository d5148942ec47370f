// Identifiers of classes, interfaces and type libraries: 128-bit values written as
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (hex digits in either case). The bytes are kept in
// the order in which the text writes them; identifiers never travel in binary form here.
#ifndef ZZ_PLATFORM_COM_GUID_H_
#define ZZ_PLATFORM_COM_GUID_H_

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text/text.h"

namespace platform::com {

class Guid {
 public:
  // The nil identifier, all zero.
  constexpr Guid() = default;

  // Returns the identifier written in `text`, or nullopt when `text` is not exactly the braced
  // form above.
  static constexpr std::optional<Guid> parse(std::string_view text);
  static std::optional<Guid> parse(std::u16string_view text);

  // Returns the braced form, hex digits in upper case.
  std::string to_string() const;
  platform::Text to_text() const { return platform::from_ansi(to_string()); }

  constexpr auto operator<=>(const Guid&) const = default;

 private:
  std::array<uint8_t, 16> bytes_{};
};

// Returns the identifier written in `text`; in a constant expression a malformed text does not
// compile, elsewhere it throws std::invalid_argument.
constexpr Guid make_guid(std::string_view text) {
  std::optional<Guid> guid = Guid::parse(text);
  if (!guid) throw std::invalid_argument("malformed identifier");
  return *guid;
}

constexpr std::optional<Guid> Guid::parse(std::string_view text) {
  // Offsets of the hyphens in "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
  constexpr size_t kLength = 38;
  if (text.size() != kLength || text.front() != '{' || text.back() != '}') return std::nullopt;
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  Guid guid;
  size_t byte = 0;
  for (size_t i = 1; i + 1 < kLength;) {
    if (i == 9 || i == 14 || i == 19 || i == 24) {
      if (text[i] != '-') return std::nullopt;
      ++i;
      continue;
    }
    int high = hex(text[i]);
    int low = hex(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    guid.bytes_[byte++] = static_cast<uint8_t>(high * 16 + low);
    i += 2;
  }
  return guid;
}

}  // namespace platform::com

#endif  // ZZ_PLATFORM_COM_GUID_H_
