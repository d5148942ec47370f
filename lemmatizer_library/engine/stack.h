// Named stacks of pointers, grown in segments of 50 slots that stay allocated when the stack
// shrinks and are reused when it grows again. The process-wide list of stacks (newest first)
// serves the out-of-memory report.
#ifndef ZZ_LEMMATIZER_ENGINE_STACK_H_
#define ZZ_LEMMATIZER_ENGINE_STACK_H_

#include <cstdint>

namespace fst {

constexpr int STACK_NAME_MAX_LEN = 23;
constexpr int STACK_SEGMENT_SLOTS = 50;

struct STACK_SEGMENT {
  void** slots;  // STACK_SEGMENT_SLOTS entries
  STACK_SEGMENT* previous;
  STACK_SEGMENT* next;
};

struct STACK {
  char name[STACK_NAME_MAX_LEN + 1];
  std::int32_t depth;
  std::int32_t max_depth;
  std::int32_t segment_number;  // index of `segment`, 0 for the first
  std::int32_t position;        // next free slot of `segment`, 0 to 49
  STACK_SEGMENT* segment;       // the current segment
  STACK* next;                  // the next older stack of the process-wide list
};

// Returns an empty stack with one segment, put at the head of the list of stacks. No name
// leaves it empty; a name of more than STACK_NAME_MAX_LEN characters is fatal ("CREATE_STACK").
STACK* CREATE_STACK(const char* name);

// Pushes `value`; returns 1. A null stack is fatal ("push").
int push(void* value, STACK* stack);

// Returns the top value and removes it, or null when the stack is empty or null.
void* pop(STACK* stack);

// Returns the top value without removing it, or null when the depth is 0.
void* peek(STACK* stack);

// Frees every segment and the record, and unlinks it from the list of stacks. Null is ignored.
void free_stack(STACK* stack);

// The newest stack of the process-wide list, or null when there is none.
STACK* first_stack();

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_STACK_H_
