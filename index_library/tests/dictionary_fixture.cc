// Dictionary files for tests.
#include "index_library/tests/dictionary_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace itzdic03_testing {

TemporaryFolder::TemporaryFolder() {
  // The process id and a counter shared by all fixtures give each folder its own name, within one
  // test process and across test processes running at once.
  static std::atomic<int> counter{0};
  folder_ = std::filesystem::temp_directory_path() /
            ("itzdic03_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  std::filesystem::create_directories(folder_);
}

TemporaryFolder::~TemporaryFolder() {
  // Uses the error_code form so that a failed removal does not throw from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

// Only builds the path: tests also use it to name files that are never created.
std::string TemporaryFolder::path(const std::string& name) const { return folder_ / name; }

std::string TemporaryFolder::write(const std::string& name, const std::string& bytes) const {
  const std::string file = path(name);
  // Truncating lets a test write the same name again and replace what was there, as with
  // "cut.idx".
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The state is checked after the write, so a file that could not be opened or written throws
  // with its path.
  if (!out) throw std::runtime_error("cannot write " + file);
  return file;
}

DirectionFiles write_files(const TemporaryFolder& folder, const std::string& name,
                           const dictionary_writer::DictionaryFiles& files) {
  const DirectionFiles written{folder.path(name + ".dat"), folder.path(name + ".idx")};
  std::string error;
  // write_dictionary_files takes the index path before the data path; a failure of the writer
  // becomes an exception that carries its message.
  if (!dictionary_writer::write_dictionary_files(files, written.index, written.data, &error)) {
    throw std::runtime_error(error);
  }
  return written;
}

DirectionFiles write_dictionary(const TemporaryFolder& folder, const std::string& name,
                                std::vector<dictionary_writer::SourceEntry> entries,
                                std::size_t pad_to_records) {
  dictionary_writer::DictionaryFiles files;
  std::string error;
  // A failure of the writer also throws here, so a test with entries the writer rejects stops at
  // once.
  if (!dictionary_writer::build_dictionary(std::move(entries), pad_to_records, &files, &error)) {
    throw std::runtime_error(error);
  }
  return write_files(folder, name, files);
}

}  // namespace itzdic03_testing
