// Cell heaps: names, block order across resets, the free list.
#include "lemmatizer_library/engine/heap.h"

#include <gtest/gtest.h>

#include <string>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"

namespace fst {
namespace {

using testing::AllocationFailure;
using testing::DiagnosticsCapture;

// A name of up to 23 characters is accepted; 24 is fatal with the length as the number, and the
// refused heap is never linked, so the first heap stays the one just made.
TEST(HeapTest, NameOf23CharactersIsAcceptedAnd24IsFatal) {
  HEAP* heap = INIT_HEAP(16, 4, std::string(23, 'h').c_str());
  EXPECT_EQ(std::string(heap->name), std::string(23, 'h'));
  EXPECT_EQ(first_heap(), heap);

  DiagnosticsCapture capture;
  try {
    INIT_HEAP(16, 4, std::string(24, 'h').c_str());
    FAIL() << "a 24-character name was accepted";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.number(), 24);
  }
  EXPECT_EQ(
      capture.errors(),
      "** ERROR: Heap name longer than HEAP_NAME_MAX_LEN characters in 'INIT_HEAP' (24) **\n");
  EXPECT_EQ(first_heap(), heap);
}

TEST(HeapTest, FreshCellsAreZeroAndFollowOneAnother) {
  HEAP* heap = INIT_HEAP(16, 4, "fresh");
  auto* first = static_cast<unsigned char*>(cell_alloc(heap));
  auto* second = static_cast<unsigned char*>(cell_alloc(heap));
  // Fresh cells of one block follow each other one cell size (16 bytes) apart.
  EXPECT_EQ(second, first + 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(first[i], 0);
}

TEST(HeapTest, ResetReusesTheBlocksInChainOrderBeforeAddingOne) {
  HEAP* heap = INIT_HEAP(16, 2, "reuse");
  void* cells[5];
  // With two cells per block, five cells take three blocks and leave the third half used.
  for (void*& cell : cells) cell = cell_alloc(heap);  // three blocks
  EXPECT_EQ(heap->first_block->cells, cells[0]);
  EXPECT_EQ(heap->first_block->next->cells, cells[2]);
  EXPECT_EQ(heap->first_block->next->next->cells, cells[4]);

  // A cell handed out after a reset keeps what it held.
  static_cast<char*>(cells[0])[8] = 'x';
  // The reset clears no cells and walks the existing blocks again in chain order: five allocations
  // reuse the five cells, the sixth takes the rest of the third block, and only the seventh adds a
  // block.
  reset_heap(heap);
  for (void* cell : cells) EXPECT_EQ(cell_alloc(heap), cell);
  EXPECT_EQ(static_cast<char*>(cells[0])[8], 'x');
  EXPECT_EQ(heap->first_block->next->next->next, nullptr);
  cell_alloc(heap);  // the rest of the third block
  cell_alloc(heap);  // a fourth block, only now
  EXPECT_NE(heap->first_block->next->next->next, nullptr);
}

// The free list is last in, first out; a cell's first word holds the list link and is cleared when
// the cell is handed out again, while the rest of the cell keeps its bytes.
TEST(HeapTest, FreedCellsComeBackMostRecentFirstWithTheFirstWordCleared) {
  HEAP* heap = INIT_HEAP(16, 8, "free list");
  auto* a = static_cast<char*>(cell_alloc(heap));
  auto* b = static_cast<char*>(cell_alloc(heap));
  a[12] = 'a';
  free_cell(a, heap);
  free_cell(b, heap);
  EXPECT_EQ(cell_alloc(heap), b);
  EXPECT_EQ(cell_alloc(heap), a);
  EXPECT_EQ(*reinterpret_cast<void**>(a), nullptr);
  EXPECT_EQ(a[12], 'a');
  // Once the free list is empty, fresh cells resume right after b.
  EXPECT_EQ(cell_alloc(heap), b + 16);  // then fresh cells again

  free_cell(a, heap);
  reset_heap(heap);  // also empties the free list
  EXPECT_EQ(heap->free_list, nullptr);
}

TEST(HeapTest, MisuseIsFatal) {
  DiagnosticsCapture capture;
  EXPECT_THROW(cell_alloc(nullptr), FatalError);
  // A 4-byte cell can be allocated but cannot hold a free-list link, so freeing it is fatal.
  HEAP* small = INIT_HEAP(4, 8, "small");
  EXPECT_THROW(free_cell(cell_alloc(small), small), FatalError);
  EXPECT_EQ(capture.errors(),
            "** ERROR: can't allocate from null heap in 'cell_alloc' (0) **\n"
            "** ERROR: cell_size must be larger than a pointer in 'free_cell' (4) **\n");
  // Resetting a null heap writes no error, so the capture holds only the two lines checked above.
  reset_heap(nullptr);  // ignored
}

TEST(HeapTest, ABlockThatCannotBeHadIsFatalAndKeepsNoHeap) {
  HEAP* before = first_heap();
  DiagnosticsCapture capture;
  {
    // One granted request lets the heap's record be made, and the block for its cells is refused;
    // the refused heap is left out of the chain.
    AllocationFailure only_the_record(1);
    EXPECT_THROW(INIT_HEAP(16, 4, "no room"), FatalError);
  }
  EXPECT_EQ(capture.errors(),
            "** ERROR: couldn't allocate memory for cells in 'INIT_HEAP' (0) **\n");
  EXPECT_EQ(first_heap(), before);
}

}  // namespace
}  // namespace fst
