// Fuzz target of the network writer's word list reading and compiling, from the input file's
// encoding to the network file written: a word list that the writer accepts is compiled and
// written as the command writes it, loaded by the lemmatizer's slot layer, and then each form
// looked up gives back its analyses: those that the writer's own account of the lookup gives,
// less those it reports lost, in the same order.
//
// Input layout: byte 0 the settings: bit 0 the encoding (support/source_text.h), bit 1 a
// compacted network, bits 2-4 its block type modulo 5, bit 5 the names-matter flag; the rest
// is the word list.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "fuzz/support/check.h"
#include "fuzz/support/input_bytes.h"
#include "fuzz/support/source_text.h"
#include "fuzz/support/temporary_folder.h"
#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/morfes03/network_slots.h"
#include "tools/network_writer/byte_encoding.h"
#include "tools/network_writer/lookup_bounds.h"
#include "tools/network_writer/network_file_writer.h"
#include "tools/network_writer/word_list.h"
#include "tools/network_writer/word_network.h"

namespace nw = network_writer;

namespace {

constexpr int64_t kDate = 1765756800;

int format_and_drop(std::FILE*, const char* format, std::va_list values) {
  char text[512];
  return std::vsnprintf(text, sizeof text, format, values);
}

// The file that network_writer writes for `network` with these settings.
nw::Bytes network_file(nw::Network network, uint8_t settings) {
  nw::NetworkFile file;
  const bool compacted = (settings & 2) != 0;
  file.header.file_type = compacted ? 101 : 8;
  file.header.date = nw::header_date(kDate);
  file.header.date_text = nw::gmt_date_text(kDate);
  if ((settings & 0x20) != 0) network.flags |= nw::stored_flag::kNamesMatter;
  if (compacted) network.compacted = {static_cast<uint8_t>((settings >> 2 & 7) % 5), {}};
  file.networks.push_back(std::move(network));
  return nw::write_network_file(file);
}

// Whether the lookup reads `form` as its bytes: the star "*" and the wildcard "&" are
// symbols of the lookup's own.
bool plain_form(const std::string& form) { return form.find_first_of("*&") == std::string::npos; }

void check_forms(const nw::Network& network, const std::vector<nw::WordEntry>& entries) {
  std::set<std::pair<std::string, std::string>> lost;
  for (const nw::LostAnalysis& analysis : nw::lost_analyses(network, entries)) {
    lost.emplace(analysis.form, analysis.analysis);
  }
  std::map<std::string, std::set<std::string>> analyses_of;
  for (const nw::WordEntry& entry : entries) analyses_of[entry.surface].insert(entry.analysis);
  for (const auto& [form, analyses] : analyses_of) {
    std::string expected;
    int32_t expected_count = 0;
    const std::vector<std::string> delivered = nw::lookup_analyses(network, form);
    fuzzing::require(std::set<std::string>(delivered.begin(), delivered.end()) == analyses,
                     "the writer's account of a lookup differs from the word list");
    for (const std::string& analysis : delivered) {
      if (lost.count({form, analysis}) != 0) continue;
      expected += (expected_count++ == 0 ? "" : ",") + analysis;
    }
    char result[fst::kJoinedResultBytes];
    const int32_t count = fst::LOOKUP_WORD(1, form.c_str(), result);
    if (!plain_form(form)) continue;
    fuzzing::require(count == expected_count, "a form gives another number of analyses");
    fuzzing::require(count == 0 || std::string(result) == expected, "a form gives other analyses");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fst::io_operations().print = format_and_drop;
  fuzzing::InputBytes input(data, size);
  const uint8_t settings = input.byte();
  const std::optional<std::string> text = fuzzing::source_text(input.rest(), settings);
  if (!text) return 0;
  std::vector<nw::WordEntry> entries;
  nw::Network network;
  nw::Bytes bytes;
  try {
    entries = nw::parse_word_list(*text);
    network = nw::compile_word_network(entries);
    bytes = network_file(network, settings);
  } catch (const nw::WriteError&) {
    return 0;
  }
  const std::filesystem::path path = fuzzing::temporary_folder("word_list_fuzz") / "words.fst";
  fuzzing::require(
      fuzzing::write_file(
          path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())),
      "the network file is not written");
  fuzzing::require(fst::LOAD_NETWORK_FILE(path.c_str(), 1) == 1,
                   "the lemmatizer refuses a network that the writer wrote");
  check_forms(network, entries);
  fst::RELEASE_ALL();
  return 0;
}
