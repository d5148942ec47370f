// The network_writer command: compiles a word list into a network file for the lemmatizers.
//
//   network_writer --words LIST --out FILE [--compacted [--block-type 0|1|2|3|4]]
//                  [--names-matter] [--date SECONDS] [--copyright TEXT]
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "tools/network_writer/network_file_writer.h"
#include "tools/network_writer/word_list.h"
#include "tools/network_writer/word_network.h"

namespace {

constexpr char kUsage[] =
    "usage: network_writer --words LIST --out FILE [--compacted [--block-type 0|1|2|3|4]]\n"
    "                      [--names-matter] [--date SECONDS] [--copyright TEXT]\n"
    "  LIST holds lines of a surface form, a TAB and one analysis; FILE gets one network\n"
    "  whose lower side is the form and upper side the analysis. --compacted writes a\n"
    "  compacted arc block, byte-coded (block type 0 unless --block-type says otherwise;\n"
    "  word-coded blocks hold memory addresses and no lookup takes them); --date is in\n"
    "  seconds since 1970 (default: now), after 1 March 1990, which the reader refuses.\n";

// 2 March 1990 00:00:00 universal time: the reader refuses 1 March 1990 00:00:00 local time
// and earlier, so a day's margin covers every time zone.
constexpr int64_t kEarliestDate = 636336000;

struct Options {
  std::string words;
  std::string out;
  std::optional<uint8_t> block_type;
  bool compacted = false;
  bool names_matter = false;
  int64_t date = static_cast<int64_t>(std::time(nullptr));
  std::string copyright;
};

std::optional<uint8_t> parse_block_type(std::string_view text) {
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '4') return text[0] - '0';
  return std::nullopt;
}

std::optional<Options> parse_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--compacted") {
      options.compacted = true;
    } else if (arg == "--names-matter") {
      options.names_matter = true;
    } else if (!has_value) {
      return std::nullopt;
    } else if (arg == "--words") {
      options.words = argv[++i];
    } else if (arg == "--out") {
      options.out = argv[++i];
    } else if (arg == "--copyright") {
      options.copyright = argv[++i];
    } else if (arg == "--block-type") {
      options.block_type = parse_block_type(argv[++i]);
      if (!options.block_type) return std::nullopt;
    } else if (arg == "--date") {
      char* end = nullptr;
      options.date = std::strtoll(argv[++i], &end, 10);
      if (*end != '\0' || options.date < kEarliestDate) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (options.words.empty() || options.out.empty()) return std::nullopt;
  if (options.block_type && !options.compacted) return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parse_options(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    network_writer::NetworkFile file;
    file.header.file_type = options->compacted ? 101 : 8;
    file.header.date = network_writer::header_date(options->date);
    file.header.date_text = network_writer::gmt_date_text(options->date);
    file.header.copyright = options->copyright;
    network_writer::Network network =
        network_writer::compile_word_network(network_writer::read_word_list(options->words));
    if (options->names_matter) network.flags |= network_writer::stored_flag::kNamesMatter;
    if (options->compacted) network.compacted = {options->block_type.value_or(0), {}};
    file.networks.push_back(std::move(network));
    network_writer::save_file(options->out, network_writer::write_network_file(file));
  } catch (const network_writer::WriteError& error) {
    std::fprintf(stderr, "network_writer: %s\n", error.what());
    return 1;
  }
  return 0;
}
