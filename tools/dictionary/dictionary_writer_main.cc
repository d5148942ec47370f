// dictionary_writer: builds an index file and a data file from a dictionary text source.
#include <charconv>
#include <cstdint>
#include <string>

#include "platform/text/message_text.h"
#include "tools/command_line/command_line.h"
#include "tools/dictionary/dictionary_writer.h"
#include "tools/encoding/source_encoding.h"
#include "tools/files/distinct_files.h"
#include "tools/files/input_file.h"

namespace {

constexpr char kSynopsis[] =
    "usage: dictionary_writer [--pad-to RECORDS] [--encoding ENCODING] [--strict] SOURCE\n"
    "                         INDEX_FILE DATA_FILE\n";
constexpr char kDescription[] =
    "\n"
    "Builds a dictionary's index file and data file from SOURCE, one entry a line: the headword\n"
    "in lemmatizer notation, a TAB and the entry record (fields separated by TAB).\n"
    "  --pad-to RECORDS     pad the index to RECORDS records by repeating its last one, so\n"
    "                       that a reader with a fixed highest record number finds every\n"
    "                       headword (the add-in's indexes hold 20153 and 20731 records)\n"
    "  --encoding ENCODING  the encoding of SOURCE: windows-1252 (the default) or utf-8,\n"
    "                       converted to the Windows-1252 of the files written\n"
    "  --strict             refuse, instead of warning about, entries that a lookup cannot\n"
    "                       find: a headword given twice, or one not in lemmatizer notation\n"
    "The two files are replaced only when both are written whole; a FIFO, a character device\n"
    "or standard output (\"-\") is written as a stream.\n";

// Returns the record count written in `text` in decimal digits. Throws UsageError naming the
// value when it is none or when the index would be too large.
std::size_t parse_record_count(const std::string& text) {
  // The count is parsed as uint64_t, so a large value is read whole and reported against the limit
  // instead of overflowing. from_chars accepts no sign. A value too large even for uint64_t fails
  // as "not a record count".
  uint64_t count = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // The `stop` check refuses trailing text, so "12x" is refused rather than read as 12.
  if (text.empty() || error != std::errc() || stop != text.data() + text.size()) {
    throw tools::UsageError("--pad-to: not a record count: \"" + text + "\"");
  }
  // The limit is the one build_dictionary applies, so too large a padding is refused here as a
  // usage error before any file is read.
  if (count > dictionary_writer::kMaxIndexRecords) {
    throw tools::UsageError("--pad-to: " + text +
                            " records would not fit 32-bit file offsets (at most " +
                            std::to_string(dictionary_writer::kMaxIndexRecords) + ")");
  }
  return static_cast<std::size_t>(count);
}

// Options are read and checked first, then the operand count, then the paths. A usage fault is
// therefore reported before any file is touched.
void write_dictionary(const tools::CommandLine& command_line) {
  const std::optional<std::string> pad_to_text = command_line.value("pad-to");
  // Without --pad-to the count is 0, which build_dictionary never pads to.
  const std::size_t pad_to = pad_to_text ? parse_record_count(*pad_to_text) : 0;
  const tools::SourceEncoding encoding = tools::encoding_option(command_line.value("encoding"));
  command_line.expect_operands(3, 3);
  const std::string& source_path = command_line.operands()[0];
  const std::string& index_path = command_line.operands()[1];
  const std::string& data_path = command_line.operands()[2];
  // The source must be neither output path, and write_dictionary_files requires its two paths to
  // be different files. This check comes before the source is read.
  tools::check_distinct_files({source_path}, {index_path, data_path});

  // A UTF-8 source is converted to the Windows-1252 the files hold. Problems the conversion only
  // warns about are printed under the tool's name and do not stop the run.
  const std::string source = tools::to_windows_1252(
      tools::read_input_file(source_path), encoding, source_path,
      [](const std::string& message) { tools::warn("dictionary_writer", message); });
  std::vector<dictionary_writer::SourceEntry> entries;
  dictionary_writer::DictionaryFiles files;
  std::string error;
  // `fail` always throws, prefixing the problem with the source path made printable; parse and
  // build errors already name the line and entry.
  const auto fail = [&](const std::string& problem) {
    throw tools::ToolError(platform::printable(source_path, platform::kPathCharacters) + ": " +
                           problem);
  };
  if (!dictionary_writer::parse_source(source, &entries, &error)) fail(error);
  const std::vector<std::string> warnings = dictionary_writer::source_warnings(entries);
  for (const std::string& warning : warnings) {
    tools::warn("dictionary_writer", source_path + ": " + warning);
  }
  // Under --strict every warning is still printed first, and the run then stops with their count.
  // Nothing is built or written.
  if (!warnings.empty() && command_line.has("strict")) {
    fail(std::to_string(warnings.size()) + " entries that a lookup cannot find (--strict)");
  }
  if (!dictionary_writer::build_dictionary(std::move(entries), pad_to, &files, &error)) fail(error);
  // A write error already names the file it concerns, so it is not prefixed with the source path.
  if (!dictionary_writer::write_dictionary_files(files, index_path, data_path, &error)) {
    throw tools::ToolError(error);
  }
}

}  // namespace

// "pad-to" and "encoding" take a value and "strict" is a bare flag, as the calls to value() and
// has() in write_dictionary expect.
int main(int argc, char** argv) {
  const tools::ToolSpec rule{"dictionary_writer",
                             kSynopsis,
                             kDescription,
                             {{"pad-to", true}, {"encoding", true}, {"strict", false}}};
  return tools::run_tool(argc, argv, rule, write_dictionary);
}
