// Test support for the network file reader.
#include "lemmatizer_library/reader/tests/reader_testing.h"

#include <cstdio>
#include <cstdlib>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/release.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"
#include "lemmatizer_library/reader/network_reader.h"
#include "tools/network_writer/object_writer.h"
#include "tools/network_writer/standard_arcs.h"

namespace fst::testing {

// Copies the bytes so the stream stays readable after the caller's vector is gone. buffer_ must
// not be resized while file_ is open, and it is freed only after the destructor closes the stream.
MemoryFile::MemoryFile(const Bytes& bytes) : buffer_(bytes.begin(), bytes.end()) {
  buffer_.push_back(0);  // fmemopen needs a buffer even for an empty file
  // The size passed leaves out the added zero, so reads end at the caller's last byte.
  file_ = fmemopen(buffer_.data(), bytes.size(), "rb");
  // A stream that cannot be opened ends the process.
  if (file_ == nullptr) std::abort();
}

MemoryFile::~MemoryFile() { std::fclose(file_); }

// Sets up the engine's globals, then reads with the diagnostics captured, so every line written
// during the read, warnings included, ends up in errors_.
LoadedFile::LoadedFile(const Bytes& bytes) {
  INIT_GLOBALS();
  MemoryFile file(bytes);
  DiagnosticsCapture capture;
  try {
    networks_ = READ_NETWORK_FILE(file.get());
  } catch (const FatalError&) {
    failed_ = true;
  }
  errors_ = capture.errors();
}

LoadedFile::~LoadedFile() { release_loaded_file(nullptr, networks_); }

// Gives null for a failed load or a position at or past the count. It also passes on any null that
// the reader stored for a record of no states.
NETWORK* LoadedFile::network(int position) const {
  if (networks_ == nullptr || position >= networks_->count) return nullptr;
  return networks_->items[position];
}

Bytes file_of(std::vector<network_writer::Network> networks) {
  network_writer::NetworkFile file;
  file.networks = std::move(networks);
  return network_writer::write_network_file(file);
}

network_writer::Network network_of(const std::vector<std::u16string>& atoms,
                                   std::vector<std::vector<int32_t>> labels, int32_t arity) {
  network_writer::Network network;
  std::vector<network_writer::Object> names;
  for (const auto& atom : atoms) names.push_back(network_writer::make_string(atom));
  // The atoms form a string sequence of type 2. The atom at vector index i has alphabet index i +
  // 2, as atom_name expects.
  network.alphabet.atoms = network_writer::make_sequence(2, names);
  network.alphabet.arity = arity;
  network.alphabet.labels = std::move(labels);
  return network;
}

Bytes raw_record(int64_t state_count, int64_t arc_count, uint32_t flags,
                 const network_writer::Network& description, const Bytes& arcs,
                 int64_t byte_count_delta) {
  Bytes record;
  network_writer::put_number(record, state_count);
  network_writer::put_number(record, arc_count);
  network_writer::put_number(record, flags);
  network_writer::write_properties(record, description.properties);
  network_writer::write_alphabet(record, description.alphabet);
  record.insert(record.end(), arcs.begin(), arcs.end());
  // The byte count counts its own bytes too.
  auto total = static_cast<int64_t>(record.size()) + 1;
  while (static_cast<int64_t>(record.size() + network_writer::number_length(total)) != total)
    ++total;
  // The delta is added only after the search, so a nonzero delta makes the stored count disagree
  // with the record.
  network_writer::put_number(record, total + byte_count_delta);
  return record;
}

Bytes file_of_records(const std::vector<Bytes>& records) {
  Bytes body;
  for (const Bytes& record : records) body.insert(body.end(), record.begin(), record.end());
  network_writer::Header header;
  // A probe header with a placeholder file length gives the header's size, which the real file
  // length then adds to the body. The length field has a fixed width, so the probe and the final
  // header are the same size.
  Bytes probe = network_writer::header_bytes(header, 1, static_cast<uint32_t>(records.size()));
  Bytes file =
      network_writer::header_bytes(header, static_cast<uint32_t>(probe.size() + body.size()),
                                   static_cast<uint32_t>(records.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

Bytes varied_file() {
  namespace nw = network_writer;
  // The label {0,0} is the EPSILON pair, {2,3} is a:b and {3,-1} is b:?.
  nw::Network standard = network_of({u"a", u"b"}, {{0, 0}, {2, 3}, {3, -1}}, 2);
  standard.states.resize(3);
  standard.states[0].arcs = {{0, 1}, {1, 2}};
  standard.states[1].arcs = {{2, 2}};
  standard.states[2].final = true;
  standard.properties = {
      {u"SAVED-SIGMA", nw::make_string_sequence({u"a", u"b"})},
      {u"BYTES", nw::make_byte_block({9, 8, 7})},
      {u"LIST", nw::make_sequence(-1, {nw::make_symbol(u"P", u"s"), nw::make_character(u'c')})}};
  nw::Network compacted = standard;
  // A compacted copy of the same network, with block type 2.
  compacted.compacted = nw::CompactedArcs{2, {}};
  nw::Network tabular = network_of({u"x"}, {{2}});
  tabular.table = nw::TransitionTable{};
  tabular.table->alphabet = {{1, "a", ""}, {2, "a", "b"}};
  tabular.table->state_words_1 = {1};
  tabular.table->state_words_2 = {2};
  tabular.table->transition_shorts = {3};
  tabular.table->transition_words_1 = {4};
  nw::NetworkFile file;
  file.header.date_text = "today";
  file.header.copyright = "(c)";
  file.networks = {standard, compacted, tabular};
  return nw::write_network_file(file);
}

std::string fatal_line(const std::string& message, const std::string& routine, int number) {
  return "** ERROR: " + message + " in '" + routine + "' (" + std::to_string(number) + ") **\n";
}

std::string warning_line(const std::string& message, const std::string& routine, int number) {
  return "% Warning: " + message + " in '" + routine + "' (" + std::to_string(number) + ")\n";
}

namespace {

// Index 0 prints as 0, 1 and -1 print as ?, and any other index n prints as the atom at n - 2,
// with each UTF-16 unit narrowed to a char.
std::string atom_name(const network_writer::Alphabet& alphabet, int32_t index) {
  if (index == 0) return "0";
  if (index == 1 || index == -1) return "?";
  std::string name;
  for (char16_t c : alphabet.atoms.items[static_cast<std::size_t>(index - 2)].text) {
    name += static_cast<char>(c);
  }
  return name;
}

}  // namespace

std::string label_name(const network_writer::Alphabet& alphabet, int32_t label) {
  // `label` must index the alphabet's labels, and its component list must not be empty, since
  // components[0] is read.
  const std::vector<int32_t>& components = alphabet.labels[static_cast<std::size_t>(label)];
  bool all_equal = true;
  for (int32_t c : components) all_equal = all_equal && c == components[0];
  // All components equal and not -1 give one atom; anything else gives the pair form. So {2,2}
  // gives a, {-1,-1} gives <?:?>, and {1,1} gives ? because only -1 is kept as a pair.
  if (all_equal && components[0] != -1) return atom_name(alphabet, components[0]);
  std::string name = "<";
  for (std::size_t i = 0; i < components.size(); ++i) {
    name += (i ? ":" : "") + atom_name(alphabet, components[i]);
  }
  return name + ">";
}

std::string expected_states_text(const network_writer::Network& network) {
  // number_of inverts the depth-first order, so each state's printed number is its position in
  // that order, and the first state printed is the start.
  const std::vector<int32_t> order = network_writer::depth_first_order(network);
  std::vector<int32_t> number_of(network.states.size());
  for (std::size_t n = 0; n < order.size(); ++n) {
    number_of[static_cast<std::size_t>(order[n])] = static_cast<int32_t>(n);
  }
  std::string text;
  for (std::size_t n = 0; n < order.size(); ++n) {
    const network_writer::State& state = network.states[static_cast<std::size_t>(order[n])];
    text += "s" + std::to_string(n) + (n == 0 ? " start" : "") + (state.final ? " final:" : ":");
    for (const network_writer::Arc& arc : state.arcs) {
      // Comparing addresses gives the first arc a leading space and each later arc a comma.
      text += (&arc == &state.arcs.front() ? " " : ", ") + label_name(network.alphabet, arc.label) +
              " -> s" + std::to_string(number_of[static_cast<std::size_t>(arc.destination)]);
    }
    text += "\n";
  }
  return text;
}

std::string states_text(const NETWORK* network) {
  std::string dump = dump_network(network);
  // Drops whatever the dump prints before the first state line; a dump with no s0 gives an empty
  // text.
  std::size_t first_state = dump.find("\ns0");
  return first_state == std::string::npos ? "" : dump.substr(first_state + 1);
}

}  // namespace fst::testing
