/*
 * Checks that alloc_string keeps exactly the counted bytes, including a 0 byte among them,
 * followed by two 0 bytes; that string_length and free_string accept null; and that a null source
 * with count 0 gives an empty string.
 */
#include "platform/automation_string/automation_string.h"

#include <gtest/gtest.h>

TEST(AutomationString, KeepsCountBytesAndTwoTrailingNuls) {
  const char bytes[] = {'a', '\0', 'b'};
  char* text = platform::automation::alloc_string(bytes, 3);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(platform::automation::string_length(text), 3u);
  EXPECT_EQ(std::memcmp(text, bytes, 3), 0);
  EXPECT_EQ(text[3], '\0');
  EXPECT_EQ(text[4], '\0');
  platform::automation::free_string(text);
}

TEST(AutomationString, NullAndEmpty) {
  EXPECT_EQ(platform::automation::string_length(nullptr), 0u);
  platform::automation::free_string(nullptr);
  char* text = platform::automation::alloc_string(nullptr, 0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(platform::automation::string_length(text), 0u);
  EXPECT_EQ(text[0], '\0');
  platform::automation::free_string(text);
}
