// The out-of-memory report: the situation of every stack and every heap, with their totals.
#include <cstring>

#include "engine/diagnostics.h"
#include "engine/heap.h"
#include "engine/stack.h"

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
  long segment_bytes = static_cast<long>(sizeof(STACK_SEGMENT) + STACK_SEGMENT_SLOTS * sizeof(void*));
  return (stack->segment_number + 1L) * segment_bytes;
}

// Writes the heaps table; returns the bytes of all heaps.
long write_heaps_table() {
  if (first_heap() == nullptr) return 0;
  long indent = kNameColumn;
  for (const HEAP* heap = first_heap(); heap != nullptr; heap = heap->next) {
    if (name_indent(heap->name) < indent) indent = name_indent(heap->name);
  }
  write_spaces(indent);
  io_print(stderr, "* Heaps *\n");
  long total = 0;
  for (const HEAP* heap = first_heap(); heap != nullptr; heap = heap->next) {
    long bytes = heap_bytes(heap);
    total += bytes;
    write_spaces(name_indent(heap->name));
    io_print(stderr, "%s: %4ld bytes, %7ld in use, %7ld total (%ldK)\n", heap->name,
             static_cast<long>(heap->cell_size), cells_in_use(heap),
             block_count(heap) * static_cast<long>(heap->cells_per_block), bytes / 1024);
  }
  write_rule(indent, 70);
  write_spaces(indent);
  io_print(stderr, "Total: %ld Kbytes.\n", total / 1024);
  return total;
}

// Writes the stacks table; returns the bytes of all stacks.
long write_stacks_table() {
  if (first_stack() == nullptr) return 0;
  long indent = kNameColumn;
  for (const STACK* stack = first_stack(); stack != nullptr; stack = stack->next) {
    if (name_indent(stack->name) < indent) indent = name_indent(stack->name);
  }
  write_spaces(indent);
  io_print(stderr, "* Stacks *\n");
  long total = 0;
  for (const STACK* stack = first_stack(); stack != nullptr; stack = stack->next) {
    long bytes = stack_bytes(stack);
    total += bytes;
    write_spaces(name_indent(stack->name));
    io_print(stderr, "%s: %5ld max depth, %5ld depth, %5ld bytes (%ldK)\n", stack->name,
             static_cast<long>(stack->max_depth), static_cast<long>(stack->depth), bytes,
             bytes / 1024);
  }
  write_rule(indent, 64);
  write_spaces(indent);
  io_print(stderr, "Total: %ld Kbytes.\n", total / 1024);
  return total;
}

}  // namespace

void report_not_enough_memory() {
  io_print(stderr, "*** ERROR: Not enough memory. Cannot continue.\n");
  io_print(stderr, "    This is the situation:\n");
  long total = write_stacks_table();
  io_print(stderr, " ");
  total += write_heaps_table();
  io_print(stderr, "Total %ld bytes in use.\n", total);
}

}  // namespace fst
