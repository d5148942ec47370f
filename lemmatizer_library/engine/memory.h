// The engine's one door to the C allocator. Every record the engine makes outside its cell
// heaps, and every block of its heaps, comes from here, so that a test can make allocation
// fail at a chosen point and watch the engine's out-of-memory reports.
#ifndef ZZ_LEMMATIZER_ENGINE_MEMORY_H_
#define ZZ_LEMMATIZER_ENGINE_MEMORY_H_

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace fst {

// Returns `bytes` uninitialised bytes, or null when none can be had.
void* allocate(std::size_t bytes);

// Returns `count` × `size` zero bytes, or null when none can be had or the product overflows.
void* allocate_zeroed(std::size_t count, std::size_t size);

// Returns `block` resized to `bytes` (contents kept up to the smaller size), or null when the
// space cannot be had; `block` then stays valid and unchanged.
void* reallocate(void* block, std::size_t bytes);

// Gives back a block of allocate, allocate_zeroed or reallocate; null is ignored.
void release(void* block);

// As allocate and allocate_zeroed, but a failure is report_out_of_memory(routine): never null.
void* allocate_or_fatal(std::size_t bytes, const char* routine);
void* allocate_zeroed_or_fatal(std::size_t count, std::size_t size, const char* routine);

// An allocator for standard containers over allocate and release: a refused request throws
// std::bad_alloc, which the container's owner turns into its out-of-memory report.
template <typename T>
struct EngineAllocator {
  using value_type = T;
  EngineAllocator() = default;
  template <typename U>
  EngineAllocator(const EngineAllocator<U>&) {}
  T* allocate(std::size_t count) {
    void* block = count > SIZE_MAX / sizeof(T) ? nullptr : fst::allocate(count * sizeof(T));
    if (block == nullptr) throw std::bad_alloc();
    return static_cast<T*>(block);
  }
  void deallocate(T* block, std::size_t) { release(block); }
  template <typename U>
  bool operator==(const EngineAllocator<U>&) const {
    return true;
  }
};

// A vector whose storage comes from the engine's allocator.
template <typename T>
using EngineVector = std::vector<T, EngineAllocator<T>>;

// Test seam: while a filter is set, every request of the four allocating functions above asks
// it first and fails when it answers false. Null removes the filter.
using AllocationFilter = bool (*)(std::size_t bytes);
void set_allocation_filter(AllocationFilter filter);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_MEMORY_H_
