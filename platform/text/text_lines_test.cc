// The line walker: line ends, empty lines and line numbers.
#include "platform/text/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Lines = std::vector<std::pair<std::size_t, std::string>>;

// Collects each visited line with its number, copying every view into a std::string so the result
// outlives the walked text.
Lines lines_of(std::string_view text) {
  Lines lines;
  for_each_line(text, [&](std::size_t number, std::string_view line) {
    lines.emplace_back(number, std::string(line));
  });
  return lines;
}

TEST(TextLinesTest, LinesEndWithLfOrCrLfAndEmptyOnesAreSkippedButCounted) {
  const struct {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"\n\r\n", {}},
      {"a", {{1, "a"}}},
      {"a\r\nb\n", {{1, "a"}, {2, "b"}}},
      {"\n\na\r\n\r\nb", {{3, "a"}, {5, "b"}}},
      {"a\rb\r\r\n", {{1, "a\rb\r"}}},
      {std::string("a\0b\n", 4), {{1, std::string("a\0b", 3)}}},
  };
  // For "a\rb\r\r\n" only the one CR right before the LF is stripped, leaving "a\rb\r"; a NUL byte
  // stays inside its line.
  for (const auto& c : cases) EXPECT_EQ(lines_of(c.text), c.lines) << c.text;
}

}  // namespace
}  // namespace platform
