// Tests of identifiers: reading the braced form, writing it back.
#include "platform/com/guid.h"

#include <gtest/gtest.h>

namespace platform::com {
namespace {

TEST(Guid, ReadsTheBracedFormInEitherCaseAndWritesUpperCase) {
  // Being constexpr, this also shows that the parse runs at compile time.
  constexpr Guid connect = make_guid("{93387509-12BC-4B30-A52C-D2E251E5583C}");
  EXPECT_EQ(connect.to_string(), "{93387509-12BC-4B30-A52C-D2E251E5583C}");
  // Lower-case digits read as the same value, while writing gives upper case only.
  EXPECT_EQ(Guid::parse("{93387509-12bc-4b30-a52c-d2e251e5583c}"), connect);
  EXPECT_EQ(Guid::parse(u"{93387509-12BC-4B30-A52C-D2E251E5583C}"), connect);
  EXPECT_EQ(connect.to_text(), u"{93387509-12BC-4B30-A52C-D2E251E5583C}");
  // A difference in the last digit alone is enough to make the identifiers unequal.
  EXPECT_NE(make_guid("{93387509-12BC-4B30-A52C-D2E251E5583D}"), connect);
  EXPECT_EQ(Guid().to_string(), "{00000000-0000-0000-0000-000000000000}");
}

TEST(Guid, RejectsEveryOtherText) {
  // The cases are: empty, no braces, no closing brace, an extra brace, a wrong separator, a
  // shifted hyphen, a non-hex digit, and a space in place of a digit.
  for (const char* text :
       {"", "93387509-12BC-4B30-A52C-D2E251E5583C", "{93387509-12BC-4B30-A52C-D2E251E5583C",
        "{93387509-12BC-4B30-A52C-D2E251E5583C}}", "{93387509+12BC-4B30-A52C-D2E251E5583C}",
        "{9338750912BC-4B30-A52C-D2E251E5583C0}", "{93387509-12BC-4B30-A52C-D2E251E5583G}",
        "{ 3387509-12BC-4B30-A52C-D2E251E5583C}"}) {
    EXPECT_EQ(Guid::parse(text), std::nullopt) << text;
  }
  // The length and braces are right, but the non-ASCII code unit is refused by the text overload.
  EXPECT_EQ(Guid::parse(u"{93387509-12BC-4B30-A52C-D2E251E5583\u0100}"), std::nullopt);
  // Outside a constant expression, a malformed text throws instead of failing to compile.
  EXPECT_THROW(make_guid("{}"), std::invalid_argument);
}

}  // namespace
}  // namespace platform::com
