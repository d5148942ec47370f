// The out-of-memory report: the situation of every stack and every heap, with their totals.
#include <cstring>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/heap.h"
#include "lemmatizer_library/engine/stack.h"

namespace fst {
namespace {

constexpr long kNameColumn = 23;  // names are right-aligned in a column of this width

constexpr char kRule[] = "======================================================================";
static_assert(sizeof kRule - 1 == 70, "the longest rule is 70 characters");

void write_spaces(long count) {
  if (count > 0) io_print(stderr, "%*s", static_cast<int>(count), "");
}

void write_rule(long indent, int length) {
  write_spaces(indent);
  io_print(stderr, "%.*s\n", length, kRule);
}

long name_indent(const char* name) { return kNameColumn - static_cast<long>(std::strlen(name)); }

long block_count(const HEAP* heap) {
  long count = 0;
  for (const HEAP_BLOCK* block = heap->first_block; block != nullptr; block = block->next) ++count;
  return count;
}

long cells_in_use(const HEAP* heap) {
  long blocks_before_current = 0;
  for (const HEAP_BLOCK* block = heap->first_block; block != heap->current_block;
       block = block->next) {
    ++blocks_before_current;
  }
  long freed = 0;
  for (void* cell = heap->free_list; cell != nullptr; cell = *static_cast<void**>(cell)) ++freed;
  return static_cast<long>(heap->cells_per_block) * blocks_before_current +
         static_cast<long>(heap->cells_taken) - freed;
}

long heap_bytes(const HEAP* heap) {
  long block_bytes = static_cast<long>(sizeof(HEAP_BLOCK)) +
                     static_cast<long>(heap->cells_per_block) * static_cast<long>(heap->cell_size);
  return static_cast<long>(sizeof(HEAP)) + block_count(heap) * block_bytes;
}

long stack_bytes(const STACK* stack) {
  long segment_bytes =
      static_cast<long>(sizeof(STACK_SEGMENT) + STACK_SEGMENT_SLOTS * sizeof(void*));
  return (stack->segment_number + 1L) * segment_bytes;
}

// Writes one table of the report for the list starting at `first` (heaps or stacks, each with
// a `name` and a `next`): the heading, one line per record written by `write_line`, which
// returns the record's bytes, a rule of `rule_length` "=" and the total. The names stand
// right-aligned in their column; heading, rule and total are indented as the longest name.
// Returns the bytes of all records; writes nothing for an empty list.
template <typename Record, typename WriteLine>
long write_table(const Record* first, const char* heading, int rule_length, WriteLine write_line) {
  if (first == nullptr) return 0;
  long indent = kNameColumn;
  for (const Record* record = first; record != nullptr; record = record->next) {
    if (name_indent(record->name) < indent) indent = name_indent(record->name);
  }
  write_spaces(indent);
  io_print(stderr, "%s", heading);
  long total = 0;
  for (const Record* record = first; record != nullptr; record = record->next) {
    write_spaces(name_indent(record->name));
    total += write_line(record);
  }
  write_rule(indent, rule_length);
  write_spaces(indent);
  io_print(stderr, "Total: %ld Kbytes.\n", total / 1024);
  return total;
}

long write_heap_line(const HEAP* heap) {
  long bytes = heap_bytes(heap);
  io_print(stderr, "%s: %4ld bytes, %7ld in use, %7ld total (%ldK)\n", heap->name,
           static_cast<long>(heap->cell_size), cells_in_use(heap),
           block_count(heap) * static_cast<long>(heap->cells_per_block), bytes / 1024);
  return bytes;
}

long write_stack_line(const STACK* stack) {
  long bytes = stack_bytes(stack);
  io_print(stderr, "%s: %5ld max depth, %5ld depth, %5ld bytes (%ldK)\n", stack->name,
           static_cast<long>(stack->max_depth), static_cast<long>(stack->depth), bytes,
           bytes / 1024);
  return bytes;
}

}  // namespace

void report_not_enough_memory() {
  io_print(stderr, "*** ERROR: Not enough memory. Cannot continue.\n");
  io_print(stderr, "    This is the situation:\n");
  long total = write_table(first_stack(), "* Stacks *\n", 64, write_stack_line);
  io_print(stderr, " ");
  total += write_table(first_heap(), "* Heaps *\n", 70, write_heap_line);
  io_print(stderr, "Total %ld bytes in use.\n", total);
}

}  // namespace fst
