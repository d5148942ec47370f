// Tests of the upper-side text of a path and its bound.
#include "lemmatizer_library/lookup/path_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/lookup/side_tables.h"
#include "lemmatizer_library/lookup/tests/lookup_test_fixture.h"

namespace fst::testing {
namespace {

class PathTextTest : public LookupTest {};

// The answer is the length of the whole text. Once the text reaches the 200-byte bound, it stops
// before the symbol that did not fit. For example, n100 then n100 is 200, so the text is n100 and
// the answer is 200.
TEST_F(PathTextTest, TextsOfTheBoundOrLongerAreCutBeforeTheFirstSymbolThatDidNotFit) {
  struct Case {
    std::vector<std::string> upper_names;
    std::int32_t answer;
    std::string text;
  };
  const std::string n99(99, 'n'), n100(100, 'h'), n199(199, 'x'), n200(200, 'y');
  const Case cases[] = {
      {{n199}, 199, n199},       {{n200}, 200, ""},         {{n100, n99}, 199, n100 + n99},
      {{n100, n100}, 200, n100}, {{"a", "", "b"}, 2, "ab"},  // EPSILON adds nothing
  };
  for (const Case& c : cases) {
    std::vector<LabelId> ids;
    for (const std::string& name : c.upper_names) ids.push_back(label(name, "low"));
    // The side tables are made again for each case, after its labels have been interned.
    MAKE_LOOKUP_TABLES();
    char buffer[200];
    EXPECT_EQ(PATH_UPPER_TEXT(ids.data(), static_cast<std::int32_t>(ids.size()), buffer, 200),
              c.answer);
    EXPECT_EQ(std::string(buffer), c.text);
  }
}

}  // namespace
}  // namespace fst::testing
