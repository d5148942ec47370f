// Cell heaps: blocks of fixed-size cells, a free list, and a reset that reuses the blocks.
#include "lemmatizer_library/engine/heap.h"

#include <cstring>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"

namespace fst {
namespace {

// Each new heap is pushed at the front; the out-of-memory report walks this list.
HEAP* g_heaps = nullptr;  // newest first

// A block entry with its zero-filled cells, or null (nothing kept) when either cannot be had.
HEAP_BLOCK* make_block(const HEAP* heap) {
  auto* entry = static_cast<HEAP_BLOCK*>(allocate(sizeof(HEAP_BLOCK)));
  if (entry == nullptr) return nullptr;
  entry->cells =
      static_cast<unsigned char*>(allocate_zeroed(heap->cells_per_block, heap->cell_size));
  // When the cells cannot be had the entry is given back too, so nothing is kept and INIT_HEAP can
  // release its heap record before the fatal report.
  if (entry->cells == nullptr) {
    release(entry);
    return nullptr;
  }
  entry->next = nullptr;
  return entry;
}

}  // namespace

HEAP* first_heap() { return g_heaps; }

HEAP* INIT_HEAP(std::uint32_t cell_size, std::uint32_t cells_per_block, const char* name) {
  std::size_t length = std::strlen(name);
  // The name and its 0 must fit in 24 bytes, so 23 characters is the longest accepted.
  if (length > HEAP_NAME_MAX_LEN) {
    report_fatal("Heap name longer than HEAP_NAME_MAX_LEN characters", "INIT_HEAP",
                 static_cast<int>(length));
  }
  auto* heap = static_cast<HEAP*>(allocate_zeroed_or_fatal(1, sizeof(HEAP), "INIT_HEAP"));
  std::memcpy(heap->name, name, length + 1);
  heap->cell_size = cell_size;
  heap->cells_per_block = cells_per_block;
  HEAP_BLOCK* block = make_block(heap);
  if (block == nullptr) {
    release(heap);
    report_fatal("couldn't allocate memory for cells", "INIT_HEAP", 0);
  }
  heap->first_block = heap->current_block = block;
  heap->next_fresh = block->cells;
  heap->free_list = nullptr;
  heap->cells_taken = 0;
  // Pushed at the head, so first_heap returns the newest heap.
  heap->next = g_heaps;
  g_heaps = heap;
  return heap;
}

void ADD_BLOCK(HEAP* heap) {
  auto* entry = static_cast<HEAP_BLOCK*>(allocate(sizeof(HEAP_BLOCK)));
  if (entry == nullptr) report_out_of_memory("ADD_BLOCK");
  entry->cells =
      static_cast<unsigned char*>(allocate_zeroed(heap->cells_per_block, heap->cell_size));
  if (entry->cells == nullptr) {
    release(entry);
    // The report is written here, so abandon_operation throws without writing another line; the
    // heap's chain is untouched.
    report_not_enough_memory();
    abandon_operation("Not enough memory", "ADD_BLOCK", 0);
  }
  // The block goes right after the current one, which is where cell_alloc moves next.
  entry->next = heap->current_block->next;
  heap->current_block->next = entry;
}

void* cell_alloc(HEAP* heap) {
  if (heap == nullptr) report_fatal("can't allocate from null heap", "cell_alloc", 0);
  if (heap->free_list != nullptr) {
    void* cell = heap->free_list;
    // The free list links through each cell's first word, read and written with memcpy as raw
    // bytes.
    std::memcpy(&heap->free_list, cell, sizeof(void*));
    // Only that link word is cleared; the rest of the cell keeps what it held when freed.
    std::memset(cell, 0, sizeof(void*));
    return cell;
  }
  if (heap->cells_taken == heap->cells_per_block) {
    // After a reset the blocks already chained are used again before any new one is made.
    if (heap->current_block->next == nullptr) ADD_BLOCK(heap);
    heap->current_block = heap->current_block->next;
    heap->next_fresh = heap->current_block->cells;
    heap->cells_taken = 0;
  }
  void* cell = heap->next_fresh;
  heap->next_fresh += heap->cell_size;
  heap->cells_taken++;
  return cell;
}

void free_cell(void* cell, HEAP* heap) {
  // A cell smaller than a pointer cannot hold the free-list link.
  if (heap->cell_size < sizeof(void*)) {
    report_fatal("cell_size must be larger than a pointer", "free_cell",
                 static_cast<int>(heap->cell_size));
  }
  std::memcpy(cell, &heap->free_list, sizeof(void*));
  heap->free_list = cell;
}

void reset_heap(HEAP* heap) {
  if (heap == nullptr) return;
  heap->current_block = heap->first_block;
  // Blocks and their contents stay; fresh cells are handed out again from the first block.
  heap->next_fresh = heap->first_block->cells;
  heap->cells_taken = 0;
  heap->free_list = nullptr;
}

}  // namespace fst
