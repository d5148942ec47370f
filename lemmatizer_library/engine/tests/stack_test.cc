// Stacks: segments of 50 slots kept for reuse.
#include "lemmatizer_library/engine/stack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"

namespace fst {
namespace {

using testing::AllocationFailure;
using testing::DiagnosticsCapture;

// Turns a small integer into a distinct pointer so values can be pushed and compared without
// allocating; the tests start at 1 because a null pointer is what pop and peek return on an empty
// stack.
void* value(std::intptr_t n) { return reinterpret_cast<void*>(n); }

// Traced here: after 49 pushes the stack is still in segment 0, and the 50th push returns 1 and
// leaves the stack in segment 1 at position 0.
TEST(StackTest, FiftiethPushMovesToASecondSegmentThatIsKeptForReuse) {
  STACK* stack = CREATE_STACK("States to read");
  for (int i = 1; i <= 49; ++i) push(value(i), stack);
  EXPECT_EQ(stack->segment_number, 0);
  EXPECT_EQ(push(value(50), stack), 1);
  EXPECT_EQ(stack->segment_number, 1);
  EXPECT_EQ(stack->position, 0);
  STACK_SEGMENT* second = stack->segment;

  // Popping the 50th value brings the stack back to segment 0 at position 49, but the second
  // segment stays allocated.
  EXPECT_EQ(pop(stack), value(50));
  EXPECT_EQ(stack->segment_number, 0);
  EXPECT_EQ(stack->position, 49);

  {
    // With no allocation allowed, pushes 50 to 60 can succeed only by reusing the kept segment;
    // the check below confirms it is the same segment.
    AllocationFailure no_memory(0);  // the kept segment needs no allocation
    for (int i = 50; i <= 60; ++i) push(value(i), stack);
  }
  EXPECT_EQ(stack->segment, second);
  // depth counts the values held, and max_depth is the highest depth reached, so both are 60 here.
  EXPECT_EQ(stack->depth, 60);
  EXPECT_EQ(stack->max_depth, 60);
  // The values come back in reverse order across the segment boundary, and then the empty stack
  // yields null.
  for (int i = 60; i >= 1; --i) ASSERT_EQ(pop(stack), value(i));
  EXPECT_EQ(pop(stack), nullptr);
  free_stack(stack);
}

TEST(StackTest, EmptyStacksYieldNull) {
  STACK* stack = CREATE_STACK(nullptr);
  EXPECT_EQ(std::string(stack->name), "");
  EXPECT_EQ(pop(stack), nullptr);
  EXPECT_EQ(peek(stack), nullptr);
  // Unlike a push onto a null stack, which is fatal, popping a null stack just yields null.
  EXPECT_EQ(pop(nullptr), nullptr);
  push(value(7), stack);
  EXPECT_EQ(peek(stack), value(7));
  EXPECT_EQ(stack->depth, 1);
  free_stack(stack);
}

// At exactly 50 values the top sits in the second segment; peek must read it there without popping
// it, so depth stays 50.
TEST(StackTest, PeekAtASegmentBoundaryKeepsTheValue) {
  STACK* stack = CREATE_STACK("boundary");
  for (int i = 1; i <= 50; ++i) push(value(i), stack);
  EXPECT_EQ(peek(stack), value(50));
  EXPECT_EQ(stack->depth, 50);
  EXPECT_EQ(pop(stack), value(50));
  free_stack(stack);
}

TEST(StackTest, FreeStackUnlinksItFromTheList) {
  STACK* older = CREATE_STACK("older");
  STACK* newer = CREATE_STACK("newer");
  // Each new stack goes to the head of the list, so the newest one comes first until it is freed.
  EXPECT_EQ(first_stack(), newer);
  free_stack(newer);
  EXPECT_EQ(first_stack(), older);
  free_stack(older);
  free_stack(nullptr);
}

TEST(StackTest, MisuseAndShortMemoryAreFatal) {
  DiagnosticsCapture capture;
  // Up to 23 characters a name is accepted; 24 is fatal, and the reported number is that length.
  EXPECT_NO_THROW(free_stack(CREATE_STACK(std::string(23, 's').c_str())));
  EXPECT_THROW(CREATE_STACK(std::string(24, 's').c_str()), FatalError);
  EXPECT_THROW(push(value(1), nullptr), FatalError);

  STACK* stack = CREATE_STACK("short");
  for (int i = 1; i <= 49; ++i) push(value(i), stack);
  {
    AllocationFailure no_memory(0);
    // This 50th push needs a new segment, so with no allocation allowed it fails.
    EXPECT_THROW(push(value(50), stack), FatalError);
  }
  // The failed push leaves depth and max_depth as they were before it.
  EXPECT_EQ(stack->depth, 49);  // the stack stays usable
  EXPECT_EQ(stack->max_depth, 49);
  EXPECT_EQ(pop(stack), value(49));
  free_stack(stack);

  EXPECT_EQ(capture.errors(),
            "** ERROR: Stack name more than STACK_NAME_MAX_LEN chars in 'CREATE_STACK' (24) **\n"
            "** ERROR: can't push onto NULL stack in 'push' (0) **\n"
            "** ERROR: out of memory, could not allocate new heap in 'push' (1) **\n");
}

}  // namespace
}  // namespace fst
