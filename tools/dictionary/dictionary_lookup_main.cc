// dictionary_lookup: prints the entry record of each word from a pair of dictionary files,
// looked up through the index library as the add-in calls it. A debugging aid for the data.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "addin/core/notation.h"
#include "index_library/include/itzdic03.h"
#include "index_library/src/index_record.h"
#include "platform/text/text.h"
#include "tools/command_line/command_line.h"
#include "tools/files/input_file.h"

namespace {

constexpr char kSynopsis[] =
    "usage: dictionary_lookup [--highest N] [--raw] DATA_FILE INDEX_FILE WORD...\n";
constexpr char kDescription[] =
    "\n"
    "Looks each WORD up in the dictionary files (a data file and its index file, both in\n"
    "Windows-1252) through the index library, and prints the word, the library's answer in\n"
    "brackets ([1] found, [0] not) and the entry record, in UTF-8.\n"
    "A WORD is ordinary text (UTF-8) and is looked up in the lemmatizer notation of the\n"
    "headwords: a capital is written \"9\" and its lower-case letter, \xC3\xA1 \xC3\xA9 \xC3\xAD "
    "\xC3\xB3 \xC3\xBA\n"
    "as 'a 'e 'i 'o 'u and \xC3\xB1 as 8, so Espa\xC3\xB1\x61 is looked up as 9espa8a.\n"
    "  --raw        take each WORD as a headword already in the notation\n"
    "  --highest N  the highest record number to search (default: the index file's last\n"
    "               record; the add-in uses 20152 and 20730)\n";

// Returns the size of the file at `path`. Throws ToolError with the OS reason.
uint64_t file_size(const std::string& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) {
    throw tools::ToolError(path + ": " + std::strerror(errno));
  }
  if (S_ISDIR(status.st_mode)) throw tools::ToolError(path + ": is a directory");
  return static_cast<uint64_t>(status.st_size);
}

int32_t parse_highest(const std::string& text) {
  int32_t highest = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), highest);
  if (text.empty() || error != std::errc() || stop != text.data() + text.size() || highest < 0) {
    throw tools::UsageError("--highest: not a record number: \"" + text + "\"");
  }
  return highest;
}

// Checks what can be checked of the pair before the library reads it: the index is a whole
// number of records, holds record `highest`, and each record up to it points into the data
// file. Throws ToolError naming the file and the fault.
void check_files(const std::string& data_path, const std::string& index_path, int32_t highest) {
  const uint64_t data_size = file_size(data_path);
  const std::string index = tools::read_input_file(index_path);
  const std::size_t records = index.size() / itzdic03::kIndexRecordSize;
  if (index.size() % itzdic03::kIndexRecordSize != 0) {
    throw tools::ToolError(index_path + ": " + std::to_string(index.size()) +
                           " bytes, not a whole number of 68-byte index records");
  }
  if (records == 0) throw tools::ToolError(index_path + ": holds no index record");
  if (static_cast<std::size_t>(highest) >= records) {
    throw tools::ToolError(index_path + ": --highest " + std::to_string(highest) +
                           " is past the last record, " + std::to_string(records - 1));
  }
  for (std::size_t k = 0; k <= static_cast<std::size_t>(highest); ++k) {
    const itzdic03::IndexRecord record = itzdic03::decode_index_record(
        reinterpret_cast<const unsigned char*>(index.data()) + k * itzdic03::kIndexRecordSize);
    if (record.start < 0 || record.end < record.start ||
        static_cast<uint64_t>(record.end) > data_size) {
      throw tools::ToolError(index_path + ": record " + std::to_string(k) + " points to bytes " +
                             std::to_string(record.start) + " to " + std::to_string(record.end) +
                             ", outside the data file " + data_path + " of " +
                             std::to_string(data_size) + " bytes");
    }
  }
}

// Returns `word` (UTF-8) as the Windows-1252 headword to look up: in the lemmatizer notation
// unless `raw`. Throws UsageError for a word that is not UTF-8 or not Windows-1252.
std::string headword_of(const std::string& word, bool raw) {
  const platform::Text text = platform::from_utf8(word);
  const platform::Text headword = raw ? text : addin::Kodetu(text);
  const std::string bytes = platform::to_ansi(headword);
  if (platform::to_utf8(text) != word || platform::from_ansi(bytes) != headword) {
    throw tools::UsageError("not a word of Windows-1252 text in UTF-8: \"" +
                            platform::to_utf8(text) + "\"");
  }
  return bytes;
}

void look_up(const tools::CommandLine& command_line) {
  const std::optional<std::string> highest_text = command_line.value("highest");
  const bool raw = command_line.has("raw");
  command_line.expect_operands(3, SIZE_MAX);
  const std::vector<std::string>& operands = command_line.operands();
  const std::string& data_path = operands[0];
  const std::string& index_path = operands[1];
  std::vector<std::string> headwords;
  for (std::size_t i = 2; i < operands.size(); ++i)
    headwords.push_back(headword_of(operands[i], raw));

  int32_t highest = 0;
  if (highest_text) {
    highest = parse_highest(*highest_text);
  } else {
    const uint64_t size = file_size(index_path);
    highest = static_cast<int32_t>(
        std::min<uint64_t>(size / itzdic03::kIndexRecordSize, INT32_MAX + uint64_t{1}) - 1);
  }
  check_files(data_path, index_path, std::max(highest, 0));

  if (hasieratu(data_path.c_str(), index_path.c_str(), highest, data_path.c_str(),
                index_path.c_str(), highest) != 1) {
    throw tools::ToolError("the index library cannot open " + data_path + " and " + index_path);
  }
  for (std::size_t i = 0; i < headwords.size(); ++i) {
    char entry[ITZDIC03_ENTRY_BUFFER_SIZE];
    const int32_t found = itzulpena_lortu(headwords[i].c_str(), "1", entry);
    std::printf("%s [%d] %s\n", operands[i + 2].c_str(), static_cast<int>(found),
                platform::to_utf8(platform::from_ansi(entry)).c_str());
  }
  berreskuratu();
  if (std::fflush(stdout) != 0)
    throw tools::ToolError(std::string("standard output: ") + std::strerror(errno));
}

}  // namespace

int main(int argc, char** argv) {
  const tools::ToolSpec rule{
      "dictionary_lookup", kSynopsis, kDescription, {{"highest", true}, {"raw", false}}};
  return tools::run_tool(argc, argv, rule, look_up);
}
