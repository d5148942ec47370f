// Tests of the three error traps.
#include "platform/errors/traps.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// Every test error has the source "test", which the ResumeNext test reads back through
// last_error().source().
RuntimeError error(int32_t number) { return RuntimeError(number, u"test", u"failure"); }

TEST(RunEndingSilently, StopsTheStepAtTheErrorAndReportsIt) {
  std::vector<int> done;
  EXPECT_FALSE(run_ending_silently([&] {
    done.push_back(1);
    // The throw ends the step, so the push of 2 never runs and `done` holds only 1.
    throw error(91);
    done.push_back(2);
  }));
  EXPECT_EQ(done, std::vector<int>{1});
  EXPECT_TRUE(run_ending_silently([&] { done.push_back(3); }));
  EXPECT_EQ(done, (std::vector<int>{1, 3}));
}

TEST(RunEndingSilently, OtherExceptionsPassOn) {
  // A std::logic_error is not a RuntimeError, so the trap lets it through to the caller.
  EXPECT_THROW(run_ending_silently([] { throw std::logic_error("fault"); }), std::logic_error);
}

TEST(RunWithErrorPolicy, HandsTheErrorToThePolicy) {
  std::vector<int32_t> handled;
  auto policy = [&](const RuntimeError& e) { handled.push_back(e.number()); };
  EXPECT_TRUE(run_with_error_policy([] {}, policy));
  EXPECT_FALSE(run_with_error_policy([] { throw error(4605); }, policy));
  EXPECT_EQ(handled, std::vector<int32_t>{4605});
  // The policy's own error 6 is not caught by the trap and leaves run_with_error_policy.
  EXPECT_THROW(
      run_with_error_policy([] { throw error(5); }, [](const RuntimeError&) { throw error(6); }),
      RuntimeError);
}

TEST(ResumeNext, KeepsTheLastErrorAcrossLaterSuccessfulSteps) {
  ResumeNext trap;
  EXPECT_EQ(trap.number(), 0);
  EXPECT_FALSE(trap.run([] { throw error(91); }));
  // A step that succeeds does not reset the kept error, so the number is still 91.
  EXPECT_TRUE(trap.run([] {}));
  EXPECT_EQ(trap.number(), 91);
  EXPECT_FALSE(trap.run([] { throw error(4248); }));
  EXPECT_EQ(trap.number(), 4248);
  ASSERT_TRUE(trap.last_error().has_value());
  EXPECT_EQ(trap.last_error()->source(), u"test");
  trap.clear();
  EXPECT_EQ(trap.number(), 0);
}

TEST(ResumeNext, StepsWithAValueGiveNothingOnError) {
  ResumeNext trap;
  std::optional<int> value = trap.run([] { return 7; });
  EXPECT_EQ(value, 7);
  // The explicit int return type makes Result int rather than void, so run takes the value branch
  // and returns an empty optional.
  value = trap.run([]() -> int { throw error(5); });
  EXPECT_FALSE(value.has_value());
  EXPECT_EQ(trap.number(), 5);
}

}  // namespace
}  // namespace platform
