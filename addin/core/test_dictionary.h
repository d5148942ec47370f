// Test helper: writes a dictionary's index and data file with the dictionary writer of tools/,
// padded so that the add-in's highest record number of the direction finds every headword.
#ifndef ZZ_ADDIN_CORE_TEST_DICTIONARY_H_
#define ZZ_ADDIN_CORE_TEST_DICTIONARY_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/dictionary/dictionary_writer.h"

namespace addin {

// Writes `source` (lines "headword TAB entry record") as `index` and `data` in `folder`.
inline void write_test_dictionary(const std::filesystem::path& folder, const char* index,
                                  const char* data, const char* source, int32_t highest_record) {
  std::vector<dictionary_writer::SourceEntry> entries;
  dictionary_writer::DictionaryFiles files;
  std::string error;
  ASSERT_TRUE(dictionary_writer::parse_source(source, &entries, &error)) << error;
  ASSERT_TRUE(dictionary_writer::build_dictionary(entries, highest_record + 1, &files, &error))
      << error;
  ASSERT_TRUE(dictionary_writer::write_dictionary_files(files, (folder / index).string(),
                                                        (folder / data).string(), &error))
      << error;
}

}  // namespace addin

#endif  // ZZ_ADDIN_CORE_TEST_DICTIONARY_H_
