// Encoding and decoding of the lemmatizer notation, each in its two passes.
#include "addin/core/notation.h"

#include "addin/core/text_cuts.h"

namespace addin {
namespace {

using platform::Text;

// Plain letter and its notation, in the order in which both passes replace them.
constexpr std::u16string_view kAccented[][2] = {
    {u"á", u"'a"}, {u"é", u"'e"}, {u"í", u"'i"}, {u"ó", u"'o"}, {u"ú", u"'u"},
};

}  // namespace

Text Kodetu(std::u16string_view text) {
  Text marked;
  for (char16_t c : text) {
    const Text lower = platform::to_lower(std::u16string_view(&c, 1));
    if (lower[0] != c) marked += u'9';
    marked += lower;
  }
  for (const auto& letter : kAccented) marked = replace_all(marked, letter[0], letter[1]);
  return replace_all(marked, u"ñ", u"8");
}

Text Deskodetu(std::u16string_view text) {
  Text plain = replace_all(text, u"8", u"ñ");
  for (const auto& letter : kAccented) plain = replace_all(plain, letter[1], letter[0]);

  Text result;
  for (size_t i = 0; i < plain.size(); ++i) {
    if (plain[i] != u'9') {
      result += plain[i];
    } else if (i + 1 < plain.size()) {
      result += platform::to_upper(std::u16string_view(&plain[i + 1], 1));
      ++i;
    }
  }
  return result;
}

}  // namespace addin
