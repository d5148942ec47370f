// Named cell heaps: fixed-size records handed out from blocks that are only ever added, with a
// free list of given-back cells and a reset that gives up every cell of a heap at once. Heaps
// live until the process ends; the process-wide list of heaps (newest first) serves the
// out-of-memory report.
//
// What a cell holds when handed out: from a new block, all zeros; from the free list, its first
// pointer-sized word cleared and the rest as left; after a reset, whatever it held before.
// Callers therefore set every field of the record they take.
#ifndef ZZ_LEMMATIZER_ENGINE_HEAP_H_
#define ZZ_LEMMATIZER_ENGINE_HEAP_H_

#include <cstdint>

namespace fst {

constexpr int HEAP_NAME_MAX_LEN = 23;

// One block of a heap: cells per block × cell size bytes, zero-filled when made.
struct HEAP_BLOCK {
  unsigned char* cells;
  HEAP_BLOCK* next;
};

struct HEAP {
  char name[HEAP_NAME_MAX_LEN + 1];
  HEAP_BLOCK* first_block;
  HEAP_BLOCK* current_block;  // the block fresh cells come from
  unsigned char* next_fresh;  // the next never-used cell of the current block
  void* free_list;            // cells given back, chained through their first word
  std::uint32_t cell_size;
  std::uint32_t cells_per_block;
  std::uint32_t cells_taken;  // fresh cells handed out from the current block
  HEAP* next;                 // the next older heap of the process-wide list
};

// Returns a new heap with its first block, put at the head of the list of heaps. Requires a
// cell size and a number of cells per block above 0.
// A name longer than HEAP_NAME_MAX_LEN is fatal ("INIT_HEAP"), as is a block that cannot be had.
HEAP* INIT_HEAP(std::uint32_t cell_size, std::uint32_t cells_per_block, const char* name);

// Returns a cell of `heap`: the most recently freed one, else the next fresh cell, moving to
// the next block of the chain (made by ADD_BLOCK when there is none) when the current is used up.
void* cell_alloc(HEAP* heap);

// Chains `cell` onto the free list of `heap`, the heap it came from.
void free_cell(void* cell, HEAP* heap);

// Gives up every cell of `heap` at once: fresh cells come again from the first block, and the
// free list is emptied. Blocks stay with their contents. Null is ignored.
void reset_heap(HEAP* heap);

// Links a new zero-filled block after the current one. When it cannot be had, writes the
// out-of-memory report and abandons the operation; the heap is left as it was.
void ADD_BLOCK(HEAP* heap);

// The newest heap of the process-wide list, or null before any heap exists.
HEAP* first_heap();

// Writes the out-of-memory report (the situation of every stack and heap) on the standard
// error stream. Used by ADD_BLOCK before it abandons the operation.
void report_not_enough_memory();

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_HEAP_H_
