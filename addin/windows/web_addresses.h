// The online dictionary's addresses, all built on its base address (a setting): the home page,
// the dictionary's front page and the page of a headword in a lookup direction; the check of
// the setting; and the web key of a headword, the form that the dictionary's query takes.
#ifndef ZZ_ADDIN_WINDOWS_WEB_ADDRESSES_H_
#define ZZ_ADDIN_WINDOWS_WEB_ADDRESSES_H_

#include <cstdint>
#include <optional>

#include "platform/text/text.h"

namespace addin {

// Returns whether `address` is the address of a web site and nothing more: "http://" or
// "https://" (in any letter case), a host, and optionally ":" and a port from 1 to 65535. The
// host is a name of dot-separated labels of ASCII letters, digits and inner "-", or an IPv6
// address in brackets. No user, path, query or fragment may follow.
bool is_site_address(const platform::Text& address);

// Returns the box text that refuses the base address setting in interface language `language`
// (0 Basque, 1 Spanish), naming the setting and its value, when the setting is not a site
// address (is_site_address); nothing when the base address can be used.
std::optional<platform::Text> base_address_refusal(int32_t language);

// The addresses below require a base address that can be used (base_address_refusal gives
// nothing); for any other they raise 5 (invalid procedure call), so that nothing is loaded.

// Returns the home page: the base address itself.
platform::Text home_page_address();
// Returns the dictionary's front page: the base address followed by "/hiztegia".
platform::Text front_page_address();
// Returns the page of headword `lemma`: the base address, the query of the Basque headword
// ("hizkuntza=eusk") when `basque`, else of the Spanish headword ("hizkuntza=gazt"), and the
// web key of `lemma` escaped for a query (query_escape).
platform::Text headword_address(const platform::Text& lemma, bool basque);

// Returns the web key of `text`: every "-" removed, then "á" "é" "í" "ó" "ú" written "a" "e"
// "i" "o" "u" and "ñ" written "nzz"; exact and case-sensitive, every other character kept.
platform::Text WebGakoaSortu(const platform::Text& text);

// Returns `text` as a URL query value: its Windows-1252 bytes, each one outside the unreserved
// characters (A-Z, a-z, 0-9, "-", ".", "_", "~") written "%" and two capital hex digits.
platform::Text query_escape(const platform::Text& text);

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_WEB_ADDRESSES_H_
