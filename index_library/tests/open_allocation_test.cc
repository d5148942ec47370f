// Opening the dictionary while memory runs out: whichever allocation of the opening fails, no
// file stays open. This program replaces the global operator new to make one allocation fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>

#include "index_library/src/dictionary.h"
#include "index_library/tests/dictionary_fixture.h"

namespace {

// How many allocations succeed before one fails; negative: none fails.
int allocations_before_failure = -1;

// The replacements below take and give back blocks only through these two functions, so
// that every form of new and delete in this program pairs with every other.
[[gnu::noinline]] void* allocate_block(std::size_t size) noexcept {
  if (allocations_before_failure == 0) {
    allocations_before_failure = -1;
    return nullptr;
  }
  if (allocations_before_failure > 0) --allocations_before_failure;
  return std::malloc(size == 0 ? 1 : size);
}

[[gnu::noinline]] void release_block(void* block) noexcept { std::free(block); }

}  // namespace

void* operator new(std::size_t size) {
  if (void* block = allocate_block(size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate_block(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate_block(size);
}
void operator delete(void* block) noexcept { release_block(block); }
void operator delete[](void* block) noexcept { release_block(block); }
void operator delete(void* block, std::size_t) noexcept { release_block(block); }
void operator delete[](void* block, std::size_t) noexcept { release_block(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release_block(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release_block(block); }

namespace {

using itzdic03_testing::DirectionFiles;

std::size_t open_file_count() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

TEST(DictionaryOpenAllocation, FailedAllocationLeavesNoFileOpen) {
  itzdic03_testing::TemporaryFolder folder;  // its paths are too long to be stored inline
  const DirectionFiles files = write_dictionary(folder, "dictionary", {{"ama", "x"}});
  const std::size_t open_before = open_file_count();
  bool opened = false;
  for (int failing = 0; !opened; ++failing) {
    ASSERT_LT(failing, 100) << "the opening never succeeded";
    itzdic03::Dictionary dictionary;
    allocations_before_failure = failing;
    try {
      opened = dictionary.open(files.data.c_str(), files.index.c_str(), 0, files.data.c_str(),
                               files.index.c_str(), 0);
    } catch (const std::bad_alloc&) {
    }
    allocations_before_failure = -1;
    if (!opened) {
      EXPECT_FALSE(dictionary.is_open()) << "allocation " << failing << " failed";
      EXPECT_EQ(open_file_count(), open_before) << "allocation " << failing << " failed";
    }
  }
}

}  // namespace
