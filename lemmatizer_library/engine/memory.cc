// The engine's allocator: the C allocator behind an optional test filter.
#include "lemmatizer_library/engine/memory.h"

#include <cstdlib>
#include <limits>

#include "lemmatizer_library/engine/diagnostics.h"

namespace fst {
namespace {

// The filter set by set_allocation_filter; null lets every request through.
AllocationFilter g_filter = nullptr;

bool refused(std::size_t bytes) { return g_filter != nullptr && !g_filter(bytes); }

}  // namespace

void* allocate(std::size_t bytes) {
  if (refused(bytes)) return nullptr;
  // A zero-byte request asks malloc for one byte, so a success always yields a block that release
  // can take.
  return std::malloc(bytes == 0 ? 1 : bytes);
}

void* allocate_zeroed(std::size_t count, std::size_t size) {
  // Refuses a count and size whose product would wrap size_t; a zero size skips the division.
  if (size != 0 && count > std::numeric_limits<std::size_t>::max() / size) return nullptr;
  std::size_t bytes = count * size;
  if (refused(bytes)) return nullptr;
  return std::calloc(bytes == 0 ? 1 : bytes, 1);
}

void* reallocate(void* block, std::size_t bytes) {
  if (refused(bytes)) return nullptr;
  // Zero bytes become one, so realloc here never frees the block; on failure the old block stays
  // valid.
  return std::realloc(block, bytes == 0 ? 1 : bytes);
}

void release(void* block) { std::free(block); }

// Returns allocate's block, and on null reports out of memory under the routine's name.
void* allocate_or_fatal(std::size_t bytes, const char* routine) {
  void* block = allocate(bytes);
  if (block == nullptr) report_out_of_memory(routine);
  return block;
}

void* allocate_zeroed_or_fatal(std::size_t count, std::size_t size, const char* routine) {
  void* block = allocate_zeroed(count, size);
  if (block == nullptr) report_out_of_memory(routine);
  return block;
}

void set_allocation_filter(AllocationFilter filter) { g_filter = filter; }

}  // namespace fst
