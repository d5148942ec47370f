// The open dictionary of both lookup directions: its four files, the records of each index
// file up to its highest record number, read into memory at opening, and the lookup of a
// headword, which bisects in memory and reads the entry record with one positioned read. The
// library's exports keep one of these; tests, the benchmark and the fuzz target make their own.
#ifndef ZZ_INDEX_LIBRARY_DICTIONARY_H_
#define ZZ_INDEX_LIBRARY_DICTIONARY_H_

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "index_library/src/index_record.h"

namespace itzdic03 {

// The text that a lookup writes when it finds nothing.
inline constexpr char kNotFoundText[] = "ez du aurkitu";
inline constexpr std::size_t kEntryBufferSize = kMaxEntryRecordLength + 1;

// The files of one lookup direction, as handed to Dictionary::adopt.
struct DirectionStreams {
  // Read in text mode (see text_mode_reader.h) by positioned reads of its file descriptor, so
  // it must be a stream over a file; one without a descriptor reads no entry record.
  std::FILE* data = nullptr;
  std::FILE* index = nullptr;  // read in binary into memory when the dictionary opens
  int32_t highest_record = 0;  // the last record number that the bisection may visit
};

class Dictionary {
 public:
  Dictionary();
  ~Dictionary();
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

  // Opens the data and index files of both directions by path ("\" read as "/") and reads
  // each index file's records 0 to its highest record number into memory, as far as the file
  // holds whole records (at most the file's size: 68 bytes a record). Releases an open file
  // set first. Returns true when all four are open and record 0 of each index file was read
  // whole; otherwise, also when the memory of the records cannot be had, closes whatever it
  // opened and returns false. Running out of memory for the paths throws std::bad_alloc
  // before any file is opened.
  bool open(const char* data_file_1, const char* index_file_1, int32_t highest_record_1,
            const char* data_file_2, const char* index_file_2, int32_t highest_record_2);

  // As open, on streams already open (null for one that could not be opened). Takes
  // ownership of every stream passed, also when it returns false.
  bool adopt(DirectionStreams direction_1, DirectionStreams direction_2);

  // Closes data file 1, data file 2, index file 1 and index file 2, in this order. Does
  // nothing when closed.
  void close();

  bool is_open() const { return files_ != nullptr; }

  // Looks `word` up in `direction` ("1" or "2") and writes the entry record and a NUL, or
  // kNotFoundText and a NUL, into `entry_buffer` (kEntryBufferSize bytes). Returns 1 when
  // found, 0 otherwise.
  int32_t itzulpena_lortu(const char* word, const char* direction, char* entry_buffer);

 private:
  struct OpenDirection;
  struct FileSet;

  // Finds the record of `word`: record 0 when the word is the direction's first headword,
  // otherwise by bisection over records 1 to the highest record number.
  static std::optional<IndexRecord> sarrera_bilatu(std::string_view word,
                                                   const OpenDirection& files);

  std::unique_ptr<FileSet> files_;
};

}  // namespace itzdic03

#endif  // ZZ_INDEX_LIBRARY_DICTIONARY_H_
