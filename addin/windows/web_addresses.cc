// The online dictionary's addresses, the check of its base address and the web key.
#include "addin/windows/web_addresses.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <string>
#include <string_view>

#include "addin/core/addin_errors.h"
#include "addin/core/settings.h"

namespace addin {
namespace {

using platform::Text;

// Only these bytes stay as they are in a query; every other byte, including every byte from 0x80
// up, is percent-escaped by query_escape.
bool unreserved(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
         (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

bool is_ascii_letter_or_digit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Returns whether `name` is a host name: labels of 1 to 63 letters, digits and inner "-",
// separated by single dots, 253 characters at most.
bool is_host_name(std::string_view name) {
  if (name.empty() || name.size() > 253) return false;
  while (true) {
    // The label runs to the next dot, or to the end of `name` when no dot is left.
    const std::string_view label = name.substr(0, name.find('.'));
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
      return false;
    }
    for (char c : label) {
      if (!is_ascii_letter_or_digit(c) && c != '-') return false;
    }
    // A label that reaches the end of `name` is the last and has passed. Otherwise it is dropped
    // with its dot: "a." leaves "", and "a..b" leaves ".b", each failing later as an empty label.
    if (label.size() == name.size()) return true;
    name.remove_prefix(label.size() + 1);
  }
}

// Returns whether `port` is a port number from 1 to 65535, written in decimal digits.
bool is_port(std::string_view port) {
  // Five digits at most keeps `value` far inside int before the range test; leading zeros pass
  // ("00080" is 80), while "0" fails.
  if (port.empty() || port.size() > 5) return false;
  int value = 0;
  for (char c : port) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 65535;
}

bool starts_with_caseless(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // Only the text's ASCII capitals are lowered, so `prefix` must be written in lower case.
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
    if (c != prefix[i]) return false;
  }
  return true;
}

// Returns the setting's value as the box shows it: control characters as "?", and at most 120
// characters, so that no value can break or swell the box.
Text shown_value(const Text& value) {
  constexpr size_t kShown = 120;
  Text shown;
  for (char16_t c : value.substr(0, kShown)) shown += c < 0x20 || c == 0x7F ? u'?' : c;
  if (value.size() > kShown) shown += u"…";
  return shown;
}

// Returns the base address, raising 5 when it cannot be used.
Text usable_base_address() {
  const Text address = online_dictionary_address();
  // Every address builder below goes through this, so none is built from a setting that
  // is_site_address refuses.
  if (!is_site_address(address)) raise(kInvalidCall);
  return address;
}

}  // namespace

bool is_site_address(const Text& address) {
  // Refusing every character above 0x7E first makes the UTF-8 text one byte per character for the
  // byte checks below.
  for (char16_t c : address) {
    if (c > 0x7E) return false;  // a host is written in ASCII here
  }
  const std::string text = platform::to_utf8(address);
  std::string_view rest = text;
  if (starts_with_caseless(rest, "http://")) {
    rest.remove_prefix(7);
  } else if (starts_with_caseless(rest, "https://")) {
    rest.remove_prefix(8);
  } else {
    return false;
  }
  std::string_view port;
  bool has_port = false;
  // A bracketed host is an IPv6 literal checked by inet_pton; after "]" only the end or ":" and a
  // port may follow.
  if (rest.starts_with('[')) {
    const size_t close = rest.find(']');
    if (close == std::string_view::npos) return false;
    const std::string ipv6(rest.substr(1, close - 1));
    in6_addr parsed;
    if (inet_pton(AF_INET6, ipv6.c_str(), &parsed) != 1) return false;
    rest.remove_prefix(close + 1);
    if (!rest.empty() && rest.front() != ':') return false;
    has_port = !rest.empty();
    if (has_port) port = rest.substr(1);
  } else {
    const size_t colon = rest.find(':');
    // The host is everything before the first colon, so any path, even a lone trailing "/", makes
    // is_host_name fail and the address is refused.
    if (!is_host_name(rest.substr(0, colon))) return false;
    has_port = colon != std::string_view::npos;
    if (has_port) port = rest.substr(colon + 1);
  }
  return !has_port || is_port(port);
}

std::optional<Text> base_address_refusal(int32_t language) {
  const Text address = online_dictionary_address();
  if (is_site_address(address)) return std::nullopt;
  const Text value = u"\"" + shown_value(address) + u"\"";
  // Language 1 gets the Spanish message; any other value gets the Basque one.
  if (language == 1) {
    return u"El ajuste de la dirección del diccionario en línea (la variable de entorno " +
           Text(platform::from_utf8(kOnlineDictionaryVariable)) + u") no es válido: " + value +
           u".\nDebe ser una dirección http:// o https:// de un servidor, con un puerto "
           u"opcional y nada más (por ejemplo http://www.durni.eus).";
  }
  return u"Sareko hiztegiaren helbidearen ezarpena (" +
         Text(platform::from_utf8(kOnlineDictionaryVariable)) +
         u" ingurune-aldagaia) ez da baliozkoa: " + value +
         u".\nhttp:// edo https:// helbide bat izan behar du, zerbitzari batena, nahi izanez gero "
         u"ataka batekin, eta besterik ez (adibidez http://www.durni.eus).";
}

Text home_page_address() { return usable_base_address(); }

Text front_page_address() { return usable_base_address() + u"/hiztegia"; }

Text headword_address(const Text& lemma, bool basque) {
  return usable_base_address() +
         (basque ? u"/hiztegia/hizt.asp?hizkuntza=eusk&sarrerasort_eus="
                 : u"/hiztegia/hizt.asp?hizkuntza=gazt&sarrerasort_eus=") +
         query_escape(WebGakoaSortu(lemma));
}

// Hyphens are dropped, the lower-case acute vowels lose their accent, and "ñ" becomes "nzz";
// capitals pass unchanged. For example, "ñu-á" gives "nzzua".
Text WebGakoaSortu(const Text& text) {
  Text key;
  key.reserve(text.size());
  for (char16_t c : text) {
    switch (c) {
      case u'-':
        break;
      case u'á':
        key += u'a';
        break;
      case u'é':
        key += u'e';
        break;
      case u'í':
        key += u'i';
        break;
      case u'ó':
        key += u'o';
        break;
      case u'ú':
        key += u'u';
        break;
      case u'ñ':
        key += u"nzz";
        break;
      default:
        key += c;
    }
  }
  return key;
}

Text query_escape(const Text& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  Text escaped;
  // Bytes come from the ANSI form of the text, so each character is escaped as its ANSI byte; a
  // space (byte 0x20) becomes "%20".
  for (char byte : platform::to_ansi(text)) {
    const auto b = static_cast<unsigned char>(byte);
    if (unreserved(b)) {
      escaped += static_cast<char16_t>(b);
    } else {
      escaped += u'%';
      // The high half of the byte comes first, then the low half, as capital hexadecimal digits.
      escaped += static_cast<char16_t>(kHex[b >> 4]);
      escaped += static_cast<char16_t>(kHex[b & 0xF]);
    }
  }
  return escaped;
}

}  // namespace addin
