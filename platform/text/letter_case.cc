// Lower and upper case: the simple (one character to one character) case pairs of ASCII,
// Latin-1 and Latin Extended-A, and of the one other Windows-1252 letter with a case, ƒ. A
// character whose partner lies outside those blocks (µ, whose capital is Greek) keeps its case.
#include "platform/text/text.h"

namespace platform {
namespace {

// In Latin Extended-A most letters come in pairs of neighbouring codes. Returns whether `c`
// lies in a run of such pairs and, if so, whether it is the capital (the run's even or odd
// member, as `capital_is_even` says).
bool in_pair_run(char16_t c, bool* is_capital) {
  struct Run {
    char16_t first, last;
    bool capital_is_even;
  };
  static constexpr Run kRuns[] = {
      {0x0100, 0x012F, true}, {0x0132, 0x0137, true},  {0x0139, 0x0148, false},
      {0x014A, 0x0177, true}, {0x0179, 0x017E, false}, {0x0191, 0x0192, false},
  };
  for (const Run& run : kRuns) {
    if (c >= run.first && c <= run.last) {
      *is_capital = ((c % 2 == 0) == run.capital_is_even);
      return true;
    }
  }
  return false;
}

char16_t lower_char(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7)) return c + 0x20;
  if (c == 0x0178) return 0x00FF;  // Ÿ
  if (c == 0x0130) return u'i';    // İ
  bool is_capital;
  if (in_pair_run(c, &is_capital) && is_capital) return c + 1;
  return c;
}

char16_t upper_char(char16_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7)) return c - 0x20;
  if (c == 0x00FF) return 0x0178;  // ÿ
  if (c == 0x0131) return u'I';    // dotless ı
  if (c == 0x017F) return u'S';    // long ſ
  bool is_capital;
  if (in_pair_run(c, &is_capital) && !is_capital) return c - 1;
  return c;
}

template <char16_t (*Map)(char16_t)>
Text map_chars(std::u16string_view text) {
  Text result(text);
  for (char16_t& c : result) c = Map(c);
  return result;
}

}  // namespace

Text to_lower(std::u16string_view text) { return map_chars<lower_char>(text); }
Text to_upper(std::u16string_view text) { return map_chars<upper_char>(text); }

}  // namespace platform
