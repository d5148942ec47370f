// The online dictionary's addresses, all built on its base address (a setting): the home page,
// the dictionary's front page and the page of a headword in a lookup direction; and the web key
// of a headword, the form that the dictionary's query takes.
#ifndef ZZ_ADDIN_WINDOWS_WEB_ADDRESSES_H_
#define ZZ_ADDIN_WINDOWS_WEB_ADDRESSES_H_

#include "platform/text/text.h"

namespace addin {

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
