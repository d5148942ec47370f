// The online dictionary's addresses and the web key.
#include "addin/windows/web_addresses.h"

#include <string>

#include "addin/core/settings.h"

namespace addin {
namespace {

using platform::Text;

bool unreserved(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
         (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

}  // namespace

Text home_page_address() { return online_dictionary_address(); }

Text front_page_address() { return online_dictionary_address() + u"/hiztegia"; }

Text headword_address(const Text& lemma, bool basque) {
  return online_dictionary_address() +
         (basque ? u"/hiztegia/hizt.asp?hizkuntza=eusk&sarrerasort_eus="
                 : u"/hiztegia/hizt.asp?hizkuntza=gazt&sarrerasort_eus=") +
         query_escape(WebGakoaSortu(lemma));
}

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
  for (char byte : platform::to_ansi(text)) {
    const auto b = static_cast<unsigned char>(byte);
    if (unreserved(b)) {
      escaped += static_cast<char16_t>(b);
    } else {
      escaped += u'%';
      escaped += static_cast<char16_t>(kHex[b >> 4]);
      escaped += static_cast<char16_t>(kHex[b & 0xF]);
    }
  }
  return escaped;
}

}  // namespace addin
