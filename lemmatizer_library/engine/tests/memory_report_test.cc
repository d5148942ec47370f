// The out-of-memory report of a heap that cannot grow. Its own program: the report lists every
// heap and stack of the process, so no other test may have made any.
#include <gtest/gtest.h>

#include <string>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/heap.h"
#include "lemmatizer_library/engine/stack.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"

namespace fst {
namespace {

using testing::AllocationFailure;
using testing::DiagnosticsCapture;

std::string format(const char* pattern, long a, long b, long c, long d) {
  char line[200];
  std::snprintf(line, sizeof line, pattern, a, b, c, d);
  return line;
}

TEST(MemoryReportTest, AddBlockFailureWritesTheSituationAndAbandons) {
  STACK* stack = CREATE_STACK("States to read");
  push(nullptr, stack);
  pop(stack);
  HEAP* arcs = INIT_HEAP(24, 2, "Arcs");
  cell_alloc(arcs);
  free_cell(cell_alloc(arcs), arcs);
  HEAP* tables = INIT_HEAP(8, 3, "Parse table vectors");
  for (int i = 0; i < 3; ++i) cell_alloc(tables);

  DiagnosticsCapture capture;
  {
    AllocationFailure only_the_block_entry(1);
    EXPECT_THROW(cell_alloc(tables), FatalError);
  }

  long stack_bytes = sizeof(STACK_SEGMENT) + 50 * sizeof(void*);
  long tables_bytes = sizeof(HEAP) + sizeof(HEAP_BLOCK) + 3 * 8;
  long arcs_bytes = sizeof(HEAP) + sizeof(HEAP_BLOCK) + 2 * 24;
  std::string expected =
      "*** ERROR: Not enough memory. Cannot continue.\n"
      "    This is the situation:\n"
      "         * Stacks *\n" +
      format("         States to read: %5ld max depth, %5ld depth, %5ld bytes (%ldK)\n", 1, 0,
             stack_bytes, 0) +
      "         " + std::string(64, '=') + "\n" +
      "         Total: 0 Kbytes.\n"
      " "
      "    * Heaps *\n" +
      format("    Parse table vectors: %4ld bytes, %7ld in use, %7ld total (%ldK)\n", 8, 3, 3, 0) +
      format("                   Arcs: %4ld bytes, %7ld in use, %7ld total (%ldK)\n", 24, 1, 2, 0) +
      "    " + std::string(70, '=') + "\n" + "    Total: 0 Kbytes.\n" +
      format("Total %ld bytes in use.\n", stack_bytes + tables_bytes + arcs_bytes, 0, 0, 0);
  EXPECT_EQ(capture.errors(), expected);

  // The heap was left as it was and grows once memory is there again.
  EXPECT_EQ(tables->current_block->next, nullptr);
  EXPECT_NE(cell_alloc(tables), nullptr);
  free_stack(stack);
}

}  // namespace
}  // namespace fst
