// The file set of both directions and the lookup of one headword.
#include "index_library/src/dictionary.h"

#include <sys/types.h>

#include <cstring>
#include <new>
#include <string>

#include "index_library/src/entry_scrambling.h"
#include "index_library/src/index_search.h"
#include "platform/path/native_path.h"
#include "index_library/src/text_mode_reader.h"

namespace itzdic03 {

struct Dictionary::OpenDirection {
  DirectionStreams streams;
  IndexRecord first;  // record 0, kept for the first-headword check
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
  // Both kinds of file are opened in binary: the data files' text mode is emulated by
  // text_mode_reader, which keeps positions as byte offsets of the file as stored.
  return path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
}

// Reads the entry record that `record` names from `data` into `text` (kEntryBufferSize
// bytes), NUL-terminated and still scrambled. A range that is negative, longer than an entry
// record can be, or that the data file does not hold whole is no entry record: false.
bool read_entry_record(std::FILE* data, const IndexRecord& record, char* text) {
  const int64_t length = int64_t{record.end} - int64_t{record.start};
  if (record.start < 0 || length < 0 || length > int64_t{kMaxEntryRecordLength}) return false;
  if (fseeko(data, static_cast<off_t>(record.start), SEEK_SET) != 0) return false;
  if (!text_mode_read(data, text, static_cast<std::size_t>(length))) return false;
  text[length] = '\0';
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
  std::optional<IndexRecord> first_1, first_2;
  if (direction_1.data && direction_2.data && direction_1.index && direction_2.index) {
    first_1 = read_index_record(direction_1.index, 0);
    first_2 = read_index_record(direction_2.index, 0);
  }
  if (!first_1 || !first_2) {
    close_streams(direction_1, direction_2);
    return false;
  }
  files_.reset(new (std::nothrow) FileSet{OpenDirection{direction_1, *first_1},
                                          OpenDirection{direction_2, *first_2}});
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
  if (compare_headwords(word, files.first.headword()) == 0) {
    return read_index_record(files.streams.index, 0);
  }
  return bisect(word, 1, files.streams.highest_record, files.streams.index);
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
