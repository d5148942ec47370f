// Opening the dictionary while memory runs out: whichever allocation of the opening fails, no
// file stays open; and what the opening allocates for the index records. This program replaces
// the global operator new to make one allocation fail and to see the sizes asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "index_library/src/dictionary.h"
#include "index_library/tests/dictionary_fixture.h"

namespace {

// How many allocations succeed before one fails; negative: none fails.
int allocations_before_failure = -1;
// The largest block asked for since it was last set to 0.
std::size_t largest_allocation = 0;

// The replacements below take and give back blocks only through these two functions, so
// that every form of new and delete in this program pairs with every other.
[[gnu::noinline]] void* allocate_block(std::size_t size) noexcept {
  if (allocations_before_failure == 0) {
    allocations_before_failure = -1;
    return nullptr;
  }
  if (allocations_before_failure > 0) --allocations_before_failure;
  largest_allocation = std::max(largest_allocation, size);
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
  // Record 1 is read into memory too, so its allocation is among those that fail.
  const DirectionFiles files =
      write_dictionary(folder, "dictionary", {{"ama", "x"}, {"katu", "y"}});
  const std::size_t open_before = open_file_count();
  bool opened = false;
  for (int failing = 0; !opened; ++failing) {
    ASSERT_LT(failing, 100) << "the opening never succeeded";
    itzdic03::Dictionary dictionary;
    allocations_before_failure = failing;
    try {
      opened = dictionary.open(files.data.c_str(), files.index.c_str(), 1, files.data.c_str(),
                               files.index.c_str(), 1);
    } catch (const std::bad_alloc&) {
    }
    allocations_before_failure = -1;
    if (!opened) {
      EXPECT_FALSE(dictionary.is_open()) << "allocation " << failing << " failed";
      EXPECT_EQ(open_file_count(), open_before) << "allocation " << failing << " failed";
    }
  }
}

TEST(DictionaryOpenAllocation, RecordsTakeNoMoreThanTheIndexFileHolds) {
  // Ten records, the last of them cut: a highest record number past the end of the file makes
  // the opening allocate no more than the file's size, and one inside it no more than its
  // records up to there.
  itzdic03_testing::TemporaryFolder folder;
  std::vector<dictionary_writer::SourceEntry> entries;
  for (int i = 0; i < 10; ++i) entries.push_back({"h" + std::to_string(10 + i), "x"});
  DirectionFiles files = write_dictionary(folder, "dictionary", entries);
  {
    std::ifstream in(folder.path("dictionary.idx"), std::ios::binary);
    std::string index(std::istreambuf_iterator<char>(in), {});
    files.index = folder.write("cut.idx", index.substr(0, 9 * 68 + 40));
  }
  const struct {
    int32_t highest;
    std::size_t at_most;
  } cases[] = {{INT32_MAX, 9 * 68 + 40}, {100, 9 * 68 + 40}, {3, 4 * 68}};
  for (const auto& c : cases) {
    itzdic03::Dictionary dictionary;
    largest_allocation = 0;
    ASSERT_TRUE(dictionary.open(files.data.c_str(), files.index.c_str(), c.highest,
                                files.data.c_str(), files.index.c_str(), c.highest));
    const std::size_t largest = largest_allocation;  // before the check allocates
    EXPECT_LE(largest, c.at_most) << c.highest;
  }
}

}  // namespace
