// The network_writer command: compiles a word list into a network file for the lemmatizers.
#include <charconv>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "lemmatizer_library/reader/network_format.h"
#include "platform/output_files/output_file.h"
#include "platform/text/message_text.h"
#include "platform/text/text.h"
#include "tools/command_line/command_line.h"
#include "tools/encoding/source_encoding.h"
#include "tools/files/distinct_files.h"
#include "tools/files/input_file.h"
#include "tools/network_writer/lookup_bounds.h"
#include "tools/network_writer/network_file_writer.h"
#include "tools/network_writer/word_list.h"
#include "tools/network_writer/word_network.h"

namespace {

// The usage lines, passed to run_tool through ToolSpec together with kDescription.
constexpr char kSynopsis[] =
    "usage: network_writer --words LIST --out FILE [--compacted [--block-type 0|1|2|3|4]]\n"
    "                      [--names-matter] [--date SECONDS] [--copyright TEXT]\n"
    "                      [--encoding ENCODING] [--strict]\n";
constexpr char kDescription[] =
    "\n"
    "Compiles LIST, lines of a surface form, a TAB and one analysis (a form may stand on\n"
    "several lines), into FILE, one network whose lower side is the form and upper side the\n"
    "analysis, for the lemmatizers. FILE is replaced only when it is written whole.\n"
    "  --compacted        write the arcs as a compacted block, byte-coded (block type 0 unless\n"
    "                     --block-type says otherwise; word-coded blocks hold memory\n"
    "                     addresses and no lookup takes them)\n"
    "  --names-matter     set the network's names-matter flag\n"
    "  --date SECONDS     the file's date in seconds since 1970 (default: now), from 636336000\n"
    "                     (2 March 1990) to 2085978495 (7 February 2036 06:28:15 GMT): the\n"
    "                     lemmatizer refuses earlier dates, and the file's field holds no later\n"
    "  --copyright TEXT   the header's copyright text (UTF-8, written in Windows-1252)\n"
    "  --encoding ENCODING  the encoding of LIST: windows-1252 (the default) or utf-8,\n"
    "                     converted to the Windows-1252 of the network\n"
    "  --strict           refuse, instead of warning about, an analysis that a lookup cannot\n"
    "                     give back (one of 200 bytes or more, or one that would take its\n"
    "                     form's analyses joined by \",\" past 239 bytes), and a form or a\n"
    "                     lemma that is not in lemmatizer notation\n"
    "FILE may also be a FIFO, a character device or standard output (\"-\"), written as a\n"
    "stream.\n";

// 2 March 1990 00:00:00 universal time: the reader refuses 1 March 1990 00:00:00 local time
// and earlier, so a day's margin covers every time zone.
constexpr int64_t kEarliestDate = 636336000;

// Defaults to the current time. An explicit --date replaces it, and both values pass the same
// range check.
int64_t parse_date(const std::optional<std::string>& text) {
  int64_t date = static_cast<int64_t>(std::time(nullptr));
  if (text) {
    // from_chars reads an optional minus sign and decimal digits. "12x" stops at "x" and "+5"
    // fails; both are refused below.
    const auto [stop, error] = std::from_chars(text->data(), text->data() + text->size(), date);
    // An empty text is refused explicitly, as are a parse error and trailing characters.
    if (text->empty() || error != std::errc() || stop != text->data() + text->size()) {
      throw tools::UsageError("--date: not a number of seconds: \"" + *text + "\"");
    }
  }
  // The upper bound in the message, 2085978495, plus 2208988800 is 4294967295, the largest
  // header_date that does not wrap.
  if (date < kEarliestDate || date > network_format::kLatestDate) {
    throw tools::UsageError("--date: " + std::to_string(date) +
                            " is outside the dates a network file holds, 636336000 (2 March "
                            "1990) to 2085978495 (7 February 2036 06:28:15 GMT)");
  }
  return date;
}

std::optional<uint8_t> parse_block_type(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  // Only a single digit from 0 to 4 passes; "04", " 3" and "5" are all refused.
  if (text->size() == 1 && (*text)[0] >= '0' && (*text)[0] <= '4') return (*text)[0] - '0';
  throw tools::UsageError("--block-type: not a block type from 0 to 4: \"" + *text + "\"");
}

// Returns the --copyright value in Windows-1252. Throws UsageError naming a value that is not
// UTF-8, a character that Windows-1252 lacks, or a text longer than the header holds.
std::string parse_copyright(const std::optional<std::string>& text, const std::string& date_text) {
  if (!text) return {};
  if (!platform::is_utf8(*text)) {
    throw tools::UsageError("--copyright: not UTF-8: \"" + platform::printable(*text) + "\"");
  }
  if (const std::string lacking = tools::lacking_in_windows_1252(*text); !lacking.empty()) {
    throw tools::UsageError("--copyright: a character that Windows-1252 lacks: " + lacking);
  }
  std::string copyright = platform::to_ansi(platform::from_utf8(*text));
  // The limit depends on the date text because both share the header, and write_network passes the
  // same gmt_date_text that it writes into the header.
  const std::size_t longest = network_writer::longest_copyright(date_text);
  if (copyright.size() > longest) {
    throw tools::UsageError("--copyright: " + std::to_string(copyright.size()) +
                            " bytes, and the header holds a copyright text of at most " +
                            std::to_string(longest) + " bytes");
  }
  return copyright;
}

// Returns the bytes of `file`. When its compacted block's fixed destinations are too narrow,
// throws UsageError naming the --block-type given and the narrowest that fits.
network_writer::Bytes network_file_bytes(network_writer::NetworkFile& file) {
  // Takes the first network, which write_network pushes before calling this. `asked` is 0 when the
  // network is not compacted.
  network_writer::Network& network = file.networks.front();
  const uint8_t asked = network.compacted ? network.compacted->block_type : 0;
  try {
    return network_writer::write_network_file(file);
  } catch (const network_writer::WriteError& error) {
    // Type 0 already widens itself, and the largest byte-coded type has nothing wider, so their
    // errors pass through unchanged. So do errors from a network that is not compacted.
    if (asked == 0 || asked >= network_format::kLargestByteCodedBlock) throw;
    // Tries each wider byte-coded type in turn. The first one whose whole write succeeds is named
    // in the UsageError, which also carries the original error's text.
    for (uint8_t wider = asked + 1; wider <= network_format::kLargestByteCodedBlock; ++wider) {
      network.compacted->block_type = wider;
      try {
        // The bytes are thrown away; only whether the write succeeds matters.
        network_writer::write_network_file(file);
      } catch (const network_writer::WriteError&) {
        continue;
      }
      throw tools::UsageError("--block-type " + std::to_string(asked) + ": " + error.what() +
                              "; --block-type " + std::to_string(wider) +
                              " fits (or 0, which gives each destination the bytes it needs)");
    }
    // When no wider type fits either, this rethrows the original error, because it sits in the
    // outer handler.
    throw;
  }
}

std::string required(const tools::CommandLine& command_line, std::string_view name) {
  const std::optional<std::string> value = command_line.value(name);
  // An empty value counts the same as a missing one.
  if (!value || value->empty())
    throw tools::UsageError("--" + std::string(name) + " FILE is needed");
  return *value;
}

void write_network(const tools::CommandLine& command_line) {
  const std::string words_path = required(command_line, "words");
  const std::string out_path = required(command_line, "out");
  const bool compacted = command_line.has("compacted");
  const std::optional<uint8_t> block_type = parse_block_type(command_line.value("block-type"));
  // --block-type is parsed before this check, so a malformed value is reported even without
  // --compacted.
  if (block_type && !compacted) throw tools::UsageError("--block-type needs --compacted");
  const int64_t date = parse_date(command_line.value("date"));
  const tools::SourceEncoding encoding = tools::encoding_option(command_line.value("encoding"));
  const std::string copyright =
      parse_copyright(command_line.value("copyright"), network_writer::gmt_date_text(date));
  // The command accepts no operands.
  command_line.expect_operands(0, 0);
  tools::check_distinct_files({words_path}, {out_path});

  const auto warn = [](const std::string& message) { tools::warn("network_writer", message); };
  // Reads LIST and converts it from the chosen encoding to Windows-1252; conversion problems are
  // reported through warn.
  const std::string text =
      tools::to_windows_1252(tools::read_input_file(words_path), encoding, words_path, warn);
  // Any WriteError from parsing, compiling or writing becomes a ToolError prefixed with the LIST
  // path.
  try {
    const std::vector<network_writer::WordEntry> entries = network_writer::parse_word_list(text);
    network_writer::check_analyses(entries);
    network_writer::Network network = network_writer::compile_word_network(entries);
    // Lost analyses are found on the compiled states before the flags and the compaction are set;
    // the lookup replay reads neither.
    const std::vector<network_writer::LostAnalysis> lost =
        network_writer::lost_analyses(network, entries);
    // All warnings are printed before --strict turns either kind into an error. Lost analyses are
    // checked first, so when both kinds occur only their count is reported.
    for (const network_writer::LostAnalysis& analysis : lost) warn(describe(analysis));
    const std::vector<std::string> notation = network_writer::notation_warnings(entries);
    for (const std::string& message : notation) warn(words_path + ": " + message);
    if (!lost.empty() && command_line.has("strict")) {
      throw tools::ToolError(words_path + ": " + std::to_string(lost.size()) +
                             " analyses that a lookup cannot give back (--strict)");
    }
    if (!notation.empty() && command_line.has("strict")) {
      throw tools::ToolError(words_path + ": " + std::to_string(notation.size()) +
                             " words not in lemmatizer notation (--strict)");
    }
    network_writer::NetworkFile file;
    file.header.file_type = compacted ? 101 : 8;
    file.header.date = network_writer::header_date(date);
    file.header.date_text = network_writer::gmt_date_text(date);
    file.header.copyright = copyright;
    if (command_line.has("names-matter"))
      network.flags |= network_writer::stored_flag::kNamesMatter;
    // A compacted network starts with padding 0 and an empty payload.
    if (compacted) network.compacted = {block_type.value_or(0), {}};
    file.networks.push_back(std::move(network));
    const network_writer::Bytes bytes = network_file_bytes(file);
    // FILE is written only after the whole file is built, so a WriteError leaves it untouched.
    platform::write_output_file(
        out_path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const network_writer::WriteError& error) {
    throw tools::ToolError(words_path + ": " + error.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Options marked true are the ones write_network reads with value(); those marked false it reads
  // with has().
  const tools::ToolSpec rule{"network_writer",
                             kSynopsis,
                             kDescription,
                             {{"words", true},
                              {"out", true},
                              {"compacted", false},
                              {"block-type", true},
                              {"names-matter", false},
                              {"date", true},
                              {"copyright", true},
                              {"encoding", true},
                              {"strict", false}}};
  return tools::run_tool(argc, argv, rule, write_network);
}
