// Dictionary files for tests, built by the dictionary writer into a temporary folder that is
// removed with the fixture.
#ifndef ZZ_INDEX_LIBRARY_TESTS_DICTIONARY_FIXTURE_H_
#define ZZ_INDEX_LIBRARY_TESTS_DICTIONARY_FIXTURE_H_

#include <filesystem>
#include <string>
#include <vector>

#include "tools/dictionary/dictionary_writer.h"

namespace itzdic03_testing {

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  // Writes `bytes` into the file `name` of the folder and returns its path.
  std::string write(const std::string& name, const std::string& bytes) const;
  std::string path(const std::string& name) const;

 private:
  std::filesystem::path folder_;
};

// The two files of one direction, written into a temporary folder.
struct DirectionFiles {
  std::string data;
  std::string index;
};

// Builds the files of `entries` with the writer (which must accept them) and writes them as
// `name`.dat and `name`.idx.
DirectionFiles write_dictionary(const TemporaryFolder& folder, const std::string& name,
                                std::vector<dictionary_writer::SourceEntry> entries,
                                std::size_t pad_to_records = 0);

// Writes `files` as `name`.dat and `name`.idx, for hand-made and damaged files.
DirectionFiles write_files(const TemporaryFolder& folder, const std::string& name,
                           const dictionary_writer::DictionaryFiles& files);

}  // namespace itzdic03_testing

#endif  // ZZ_INDEX_LIBRARY_TESTS_DICTIONARY_FIXTURE_H_
