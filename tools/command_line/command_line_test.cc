// The shared command-line convention: where options may stand and what is refused.
#include "tools/command_line/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tools {
namespace {

// One option that takes a value and one flag.
const std::vector<OptionRule> kSpecs = {{"highest", true}, {"raw", false}};

TEST(CommandLineTest, OptionsStandAnywhereAndDoubleDashEndsThem) {
  // The option and its value sit between operands. "--" ends the options, so the last "--highest"
  // is an operand.
  const CommandLine line({"F", "I", "--highest", "5", "w", "--raw", "--", "--highest"}, kSpecs);
  EXPECT_EQ(line.value("highest"), "5");
  EXPECT_TRUE(line.has("raw"));
  EXPECT_FALSE(line.help());
  EXPECT_EQ(line.operands(), (std::vector<std::string>{"F", "I", "w", "--highest"}));

  // "--highest=" gives an empty value rather than taking the next argument; "-" and "-x" are
  // operands.
  const CommandLine joined({"--highest=", "-", "-x"}, kSpecs);
  EXPECT_EQ(joined.value("highest"), "");
  EXPECT_FALSE(joined.has("raw"));
  EXPECT_EQ(joined.operands(), (std::vector<std::string>{"-", "-x"}));
  EXPECT_TRUE(CommandLine({"a", "--help"}, kSpecs).help());
}

// Each message must name the option exactly as it was written.
TEST(CommandLineTest, UsageErrorsNameTheOption) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--hihgest", "5"}, "unknown option --hihgest"},
      {{"--highest"}, "option --highest needs a value"},
      {{"--raw=yes"}, "option --raw takes no value"},
      {{"--raw", "--raw"}, "option --raw given twice"},
      {{"--help=x"}, "unknown option --help"},
  };
  for (const auto& c : cases) {
    try {
      CommandLine line(c.args, kSpecs);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const UsageError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  // expect_operands bounds are inclusive: 3 operands pass (3, 3), fail (4, 9) and fail (1, 2).
  const CommandLine line({"a", "b", "c"}, kSpecs);
  EXPECT_NO_THROW(line.expect_operands(3, 3));
  EXPECT_THROW(line.expect_operands(4, 9), UsageError);
  try {
    line.expect_operands(1, 2);
    ADD_FAILURE();
  } catch (const UsageError& error) {
    EXPECT_STREQ(error.what(), "unexpected operand c");
  }
}

}  // namespace
}  // namespace tools
