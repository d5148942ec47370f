// The file set of both directions and the lookup of one headword.
#include "index_library/src/dictionary.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "index_library/src/entry_scrambling.h"
#include "index_library/src/index_table.h"
#include "index_library/src/text_mode_reader.h"
#include "platform/path/native_path.h"

namespace itzdic03 {

struct Dictionary::OpenDirection {
  DirectionStreams streams;
  IndexTable index;  // records 0 to the highest record number, as far as the file holds them
};

struct Dictionary::FileSet {
  OpenDirection direction_1;
  OpenDirection direction_2;
};

namespace {

void close_stream(std::FILE* stream) {
  if (stream != nullptr) std::fclose(stream);
}

// Closes in the order data 1, data 2, index 1, index 2.
void close_streams(const DirectionStreams& d1, const DirectionStreams& d2) {
  close_stream(d1.data);
  close_stream(d2.data);
  close_stream(d1.index);
  close_stream(d2.index);
}

// Returns `path` with "\" read as "/"; the empty path, which opens nothing, for a null one.
std::string native_path_or_empty(const char* path) {
  return path == nullptr ? std::string() : platform::native_path(path);
}

std::FILE* open_stream(const std::string& path) {
  // Both kinds of file are opened in binary: the data files' text mode is applied by
  // text_mode_reader, so positions stay byte offsets of the file as stored.
  return path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
}

// Reads up to `size` bytes of `file` from byte `offset` into `out`, in one positioned read
// unless the system delivers fewer bytes before the end of the file. Returns how many came; a
// failed read ends the bytes there.
std::size_t read_at(int file, int64_t offset, unsigned char* out, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = pread(file, out + got, size - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

// Reads the entry record that `record` names from `data` into `text` (kEntryBufferSize
// bytes), NUL-terminated and still scrambled. A range that is negative, longer than an entry
// record can be, or that the data file does not hold whole is no entry record: false.
bool read_entry_record(std::FILE* data, const IndexRecord& record, char* text) {
  const int64_t length = int64_t{record.end} - int64_t{record.start};
  if (record.start < 0 || length < 0 || length > int64_t{kMaxEntryRecordLength}) return false;
  const auto count = static_cast<std::size_t>(length);
  unsigned char stored[text_mode_stored_size(kMaxEntryRecordLength)];
  const std::size_t size =
      read_at(fileno(data), record.start, stored, text_mode_stored_size(count));
  if (!text_mode_read(stored, size, text, count)) return false;
  text[count] = '\0';
  return true;
}

int32_t not_found(char* entry_buffer) {
  std::memcpy(entry_buffer, kNotFoundText, sizeof kNotFoundText);
  return 0;
}

}  // namespace

Dictionary::Dictionary() = default;

Dictionary::~Dictionary() { close(); }

bool Dictionary::open(const char* data_file_1, const char* index_file_1, int32_t highest_record_1,
                      const char* data_file_2, const char* index_file_2, int32_t highest_record_2) {
  close();
  // Every path is made before the first file is opened, so that running out of memory on the
  // way leaves nothing open.
  const std::string data_1 = native_path_or_empty(data_file_1);
  const std::string data_2 = native_path_or_empty(data_file_2);
  const std::string index_1 = native_path_or_empty(index_file_1);
  const std::string index_2 = native_path_or_empty(index_file_2);
  DirectionStreams d1{open_stream(data_1), nullptr, highest_record_1};
  DirectionStreams d2{d1.data ? open_stream(data_2) : nullptr, nullptr, highest_record_2};
  if (d2.data != nullptr) d1.index = open_stream(index_1);
  if (d1.index != nullptr) d2.index = open_stream(index_2);
  return adopt(d1, d2);
}

bool Dictionary::adopt(DirectionStreams direction_1, DirectionStreams direction_2) {
  close();
  std::optional<IndexTable> index_1, index_2;
  if (direction_1.data && direction_2.data && direction_1.index && direction_2.index) {
    index_1 = IndexTable::read(direction_1.index, direction_1.highest_record);
    if (index_1) index_2 = IndexTable::read(direction_2.index, direction_2.highest_record);
  }
  if (!index_1 || !index_2) {  // also when the memory of a table cannot be had
    close_streams(direction_1, direction_2);
    return false;
  }
  files_.reset(new (std::nothrow) FileSet{OpenDirection{direction_1, std::move(*index_1)},
                                          OpenDirection{direction_2, std::move(*index_2)}});
  if (files_ == nullptr) {  // the file set cannot be made: nothing may stay open
    close_streams(direction_1, direction_2);
    return false;
  }
  return true;
}

void Dictionary::close() {
  if (files_ == nullptr) return;
  close_streams(files_->direction_1.streams, files_->direction_2.streams);
  files_.reset();
}

std::optional<IndexRecord> Dictionary::sarrera_bilatu(std::string_view word,
                                                      const OpenDirection& files) {
  // A headword field holds at most 59 bytes of text, so a longer word is never stored.
  if (word.size() > kMaxHeadwordLength) return std::nullopt;
  if (compare_headwords(word, files.index.first_headword()) == 0) return files.index.first();
  return files.index.bisect(word, 1, files.streams.highest_record);
}

int32_t Dictionary::itzulpena_lortu(const char* word, const char* direction, char* entry_buffer) {
  if (entry_buffer == nullptr) return 0;
  if (files_ == nullptr || word == nullptr || direction == nullptr) return not_found(entry_buffer);
  const OpenDirection* files = nullptr;
  if (std::strcmp(direction, "1") == 0) {
    files = &files_->direction_1;
  } else if (std::strcmp(direction, "2") == 0) {
    files = &files_->direction_2;
  } else {
    return not_found(entry_buffer);
  }

  const std::optional<IndexRecord> record = sarrera_bilatu(word, *files);
  char text[kEntryBufferSize];
  if (!record || !read_entry_record(files->streams.data, *record, text)) {
    return not_found(entry_buffer);
  }
  testua_argitu(text);
  // A NUL inside the stored range ends the text there, as it ends the unscrambling.
  std::memcpy(entry_buffer, text, std::strlen(text) + 1);
  return 1;
}

}  // namespace itzdic03
