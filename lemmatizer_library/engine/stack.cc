// Stacks of pointers in 50-slot segments kept for reuse.
#include "lemmatizer_library/engine/stack.h"

#include <cstring>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"

namespace fst {
namespace {

STACK* g_stacks = nullptr;  // newest first

// A segment with its slots, or null (nothing kept) when either cannot be had.
STACK_SEGMENT* make_segment(STACK_SEGMENT* previous) {
  // Failure is returned as null, and each caller reports it in its own way.
  auto* segment = static_cast<STACK_SEGMENT*>(allocate(sizeof(STACK_SEGMENT)));
  if (segment == nullptr) return nullptr;
  segment->slots = static_cast<void**>(allocate_zeroed(STACK_SEGMENT_SLOTS, sizeof(void*)));
  if (segment->slots == nullptr) {
    release(segment);
    return nullptr;
  }
  segment->previous = previous;
  segment->next = nullptr;
  return segment;
}

}  // namespace

STACK* first_stack() { return g_stacks; }

STACK* CREATE_STACK(const char* name) {
  std::size_t length = name == nullptr ? 0 : std::strlen(name);
  // Checked before anything is allocated, so that a refused name keeps nothing.
  if (length > STACK_NAME_MAX_LEN) {
    report_fatal("Stack name more than STACK_NAME_MAX_LEN chars", "CREATE_STACK",
                 static_cast<int>(length));
  }
  auto* stack = static_cast<STACK*>(allocate_zeroed_or_fatal(1, sizeof(STACK), "CREATE_STACK"));
  stack->segment = make_segment(nullptr);
  if (stack->segment == nullptr) {
    release(stack);
    report_out_of_memory("CREATE_STACK");
  }
  // Copies the terminator too; with no name, the zero-filled record leaves the name empty.
  if (length > 0) std::memcpy(stack->name, name, length + 1);
  // New stacks go to the head, keeping the list newest first.
  stack->next = g_stacks;
  g_stacks = stack;
  return stack;
}

int push(void* value, STACK* stack) {
  if (stack == nullptr) report_fatal("can't push onto NULL stack", "push", 0);
  stack->segment->slots[stack->position] = value;
  stack->position++;
  stack->depth++;
  // A full segment moves the stack to the next one. The 50th value in segment 0 lands at slot 49,
  // and then the stack moves to segment 1, position 0.
  if (stack->position == STACK_SEGMENT_SLOTS) {
    // A segment kept from an earlier, deeper use is reused; a new one is made only past the last.
    if (stack->segment->next == nullptr) {
      stack->segment->next = make_segment(stack->segment);
      if (stack->segment->next == nullptr) {
        // Taken back so that the stack stays consistent for a later pop.
        stack->position--;
        stack->depth--;
        report_fatal("out of memory, could not allocate new heap", "push",
                     stack->segment_number + 1);
      }
    }
    stack->segment = stack->segment->next;
    stack->segment_number++;
    stack->position = 0;
  }
  if (stack->max_depth < stack->depth) stack->max_depth = stack->depth;
  return 1;
}

void* pop(STACK* stack) {
  // Empty means position 0 of segment 0; position 0 of a later segment still has values below it.
  if (stack == nullptr || (stack->position == 0 && stack->segment_number == 0)) return nullptr;
  stack->position--;
  // Crossing back: from position 0 of segment 1 the stack returns to slot 49 of segment 0, leaving
  // segment 1 linked for reuse.
  if (stack->position < 0) {
    stack->segment = stack->segment->previous;
    stack->position = STACK_SEGMENT_SLOTS - 1;
    stack->segment_number--;
  }
  stack->depth--;
  return stack->segment->slots[stack->position];
}

void* peek(STACK* stack) {
  if (stack == nullptr || stack->depth == 0) return nullptr;
  // Because pop keeps the segment it leaves, the push that puts the value back never needs a new
  // one.
  void* top = pop(stack);
  push(top, stack);
  return top;
}

void free_stack(STACK* stack) {
  if (stack == nullptr) return;
  STACK_SEGMENT* segment = stack->segment;
  while (segment->next != nullptr) segment = segment->next;
  while (segment != nullptr) {
    STACK_SEGMENT* previous = segment->previous;
    release(segment->slots);
    release(segment);
    segment = previous;
  }
  for (STACK** link = &g_stacks; *link != nullptr; link = &(*link)->next) {
    if (*link == stack) {
      *link = stack->next;
      break;
    }
  }
  release(stack);
}

}  // namespace fst
