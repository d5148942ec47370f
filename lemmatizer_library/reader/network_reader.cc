// Reads network files: the header, then every network record.
#include "lemmatizer_library/reader/network_reader.h"

#include <memory>
#include <vector>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/reader/alphabet_reader.h"
#include "lemmatizer_library/reader/arc_reader.h"
#include "lemmatizer_library/reader/header_reader.h"
#include "lemmatizer_library/reader/network_format.h"
#include "lemmatizer_library/reader/object_reader.h"
#include "lemmatizer_library/reader/sigma_recovery.h"
#include "lemmatizer_library/reader/transition_table_reader.h"

namespace fst {

namespace stored_flag = network_format::stored_flag;

namespace {

struct FlagMapping {
  std::uint32_t stored;
  std::uint16_t network;
};

constexpr FlagMapping kFlagMappings[] = {
    {stored_flag::kDeterministic, kNetDeterministic},
    {stored_flag::kPruned, kNetPruned},
    {stored_flag::kCompleted, kNetCompleted},
    {stored_flag::kMinimized, kNetMinimized},
    {stored_flag::kEpsilonFree, kNetEpsilonFree},
    {stored_flag::kLoopFree, kNetLoopFree},
    {stored_flag::kBit7, kNetBit7},
    {stored_flag::kClosedSigma, kNetClosedSigma},
    {stored_flag::kStartFinal, kNetStartFinal},
    {stored_flag::kCompacted, kNetCompacted},
    {stored_flag::kNamesMatter, kNetNamesMatter},
    {stored_flag::kTabular, kNetTabular},
};

struct FreeNetwork {
  void operator()(NETWORK* network) const { free_network(network); }
};
using PartialNetwork = std::unique_ptr<NETWORK, FreeNetwork>;

// The networks read so far in one load; all are given back when the load is abandoned.
class NetworksRead {
 public:
  NetworksRead() = default;
  NetworksRead(const NetworksRead&) = delete;
  NetworksRead& operator=(const NetworksRead&) = delete;
  ~NetworksRead() {
    for (NETWORK* network : networks_) free_network(network);
  }
  // A slot for the next network, made before the network so that storing it cannot fail.
  NETWORK*& add_slot() { return networks_.emplace_back(nullptr); }
  NV* give_to_vector() {
    NV* vector = MAKE_NV(static_cast<std::int32_t>(networks_.size()));
    for (std::size_t i = 0; i < networks_.size(); ++i) vector->items[i] = networks_[i];
    networks_.clear();
    return vector;
  }

 private:
  std::vector<NETWORK*> networks_;
};

bool has_flag(const NETWORK* network, std::uint16_t flag) { return (network->flags & flag) != 0; }

// The compacted arc block of a tabular network gives way to its table, as standard states do.
void drop_arc_block(NETWORK* network) {
  release(network->states.block);
  free_alph(network->arc_labels);
  network->arc_labels = nullptr;
  network->states.first = nullptr;
  network->start.state = nullptr;
  network->block_length = 0;
  network->arc_storage = kStateCells;
}

NTT_TABLE* read_table_or_fatal(std::FILE* file) {
  NTT_TABLE* table = NTT_read_table(file);
  if (table == nullptr) report_fatal("Read failed.\n", "NTT_read_table", 0);
  return table;
}

// Reads a record from its flags to its byte count and rebuilds its sigma; the caller has read
// the counts. Returns false when the record failed (a count or byte count mismatch).
bool read_record_body(NetworkStream& stream, NETWORK* network, std::int32_t state_count,
                      std::int32_t arc_count) {
  set_net_flags(get_number(stream), network);
  std::int32_t property_count = get_number(stream);
  if (property_count > 0) get_props(stream, network, property_count);
  GET_ALPHABET(stream, network);

  bool ok = true;
  if (has_flag(network, kNetCompacted)) {
    network->state_count = state_count;
    network->arc_count = arc_count;
    GET_ARC_BLOCK(stream, network);
    network->arc_labels = copy_alph(network->labels);
  } else {
    ok = GET_ARCS_AND_STATES(stream, network, state_count, arc_count);
  }
  if (!has_flag(network, kNetEpsilonFree)) REMOVE_EPSILON(network->labels);

  std::uint32_t byte_count = finish_unsigned_number(stream.lookahead, stream);
  if (byte_count != stream.counter) {
    report_warning("byte count mismatch", "network_from_stream",
                   static_cast<std::int32_t>(byte_count - stream.counter));
    ok = false;
  }
  RECOVER_SIGMA(network);
  return ok;
}

}  // namespace

void set_net_flags(std::int32_t stored_flags, NETWORK* network) {
  auto stored = static_cast<std::uint32_t>(stored_flags);
  for (const FlagMapping& mapping : kFlagMappings) {
    if (stored & mapping.stored) {
      network->flags |= mapping.network;
    } else {
      network->flags &= static_cast<std::uint16_t>(~mapping.network);
    }
  }
}

NETWORK* NETWORK_FROM_STREAM(NetworkStream& stream) {
  stream.counter = 0;
  std::int32_t state_count = get_number(stream);
  if (state_count < 1) {
    report_warning("fewer than 1 state expected!", "NETWORK_FROM_STREAM", state_count);
    return nullptr;
  }
  std::int32_t arc_count = get_number(stream);
  PartialNetwork network(MAKE_NETWORK());
  bool ok = read_record_body(stream, network.get(), state_count, arc_count);
  bool tabular = has_flag(network.get(), kNetTabular);
  if (!ok) {
    network.reset();
    // The table follows the record whatever its byte count said; it is read past so that the
    // next record starts where it should.
    if (tabular) NTT_free_table(read_table_or_fatal(stream.file));
    return make_empty_network();
  }
  if (tabular) {
    NTT_TABLE* table = read_table_or_fatal(stream.file);
    if (has_flag(network.get(), kNetCompacted)) drop_arc_block(network.get());
    NTT_attach_table(table, network.get());
  }
  return network.release();
}

NV* READ_NETWORK_FILE(std::FILE* file) {
  NetworkStream stream{file};
  const HEADER& header = GET_HEADER(stream, network_file_header());
  NetworksRead networks;
  for (std::int32_t i = 0; i < header.network_count; ++i) {
    NETWORK*& slot = networks.add_slot();
    slot = NETWORK_FROM_STREAM(stream);
  }
  return networks.give_to_vector();
}

}  // namespace fst
