// Networks in memory. A NETWORK cell carries its flags, its label alphabet, its sigma and its
// property list, and its arcs in one of three forms: a list of STATE cells with ARC lists (a
// standard network), one compacted arc block (compacted flag), or a transition table (tabular
// and compacted flags together). NETWORK, STATE and ARC records are cells of the heaps
// "Networks", "States" and "Arcs" (startup.h).
#ifndef ZZ_LEMMATIZER_ENGINE_NETWORK_H_
#define ZZ_LEMMATIZER_ENGINE_NETWORK_H_

#include <cstdint>

#include "lemmatizer_library/engine/alphabet.h"
#include "lemmatizer_library/engine/label.h"
#include "lemmatizer_library/engine/parse_trie.h"
#include "lemmatizer_library/engine/property.h"

namespace fst {

struct ARC;
struct ARC_TABLE;
struct NTT_TABLE;

// Flag bits of NETWORK::flags (bit 0 the lowest). The file stores them in another order.
constexpr std::uint16_t kNetDeterministic = 1u << 0;  // cleared by add_arc when disproved
constexpr std::uint16_t kNetPruned = 1u << 1;
constexpr std::uint16_t kNetCompleted = 1u << 2;
constexpr std::uint16_t kNetMinimized = 1u << 3;     // cleared with deterministic
constexpr std::uint16_t kNetEpsilonFree = 1u << 4;   // no label is EPSILON
constexpr std::uint16_t kNetSortedStates = 1u << 5;  // always 0
constexpr std::uint16_t kNetLoopFree = 1u << 6;
constexpr std::uint16_t kNetBit7 = 1u << 7;                // unnamed; kept from the file
constexpr std::uint16_t kNetVisitMarksDirty = 1u << 8;     // always 0
constexpr std::uint16_t kNetNamesMatter = 1u << 9;         // compacted states carry numbers
constexpr std::uint16_t kNetSharedArcLists = 1u << 10;     // always 0
constexpr std::uint16_t kNetHasArcUserPointer = 1u << 11;  // always 0
constexpr std::uint16_t kNetClosedSigma = 1u << 12;
constexpr std::uint16_t kNetStartFinal = 1u << 13;  // the start state is final
constexpr std::uint16_t kNetTabular = 1u << 14;     // arcs in a transition table
constexpr std::uint16_t kNetCompacted = 1u << 15;   // arcs in a compacted arc block

// Flag bits of STATE::flags.
constexpr std::uint16_t kStateFinal = 1u << 1;
constexpr std::uint16_t kStateDeterministic = 1u << 2;  // no two arcs of one label, no EPSILON
constexpr std::uint16_t kStateVectorized = 1u << 3;     // never set by this library

// How a network holds its arcs. Set by MAKE_NETWORK (state cells), set_arc_block and
// NTT_attach_table / NTT_detach_table; freeing goes by it rather than by the flags, which come
// from the file before the arcs are read.
enum ArcStorage : std::uint8_t { kStateCells, kArcBlock, kTransitionTable };

struct STATE {
  std::uint16_t flags;
  std::uint32_t table_index;  // scratch of the making of an arc table (arc_table.h)
  ARC* arcs;                  // first arc, in the order added
  STATE* next;                // next state of the network's list
  ARC* last_arc;              // the arc add_arc appended last, or null: it seeks the end there
};

struct ARC {
  LabelId label;
  STATE* destination;
  ARC* next;  // next arc of the same state
};

struct NETWORK {
  std::uint16_t flags;
  std::int16_t arity;  // 1 at creation; raised by add_arc
  // Entries of the range maps. 32 bits wide: a map over every id 0 to 32767 has 32768.
  std::int32_t range_map_length;
  RANGE_ENTRY* lower_range_map;
  RANGE_ENTRY* upper_range_map;
  ALPHABET* labels;      // label list of the file's labels, EPSILON removed
  ALPHABET* sigma;       // binary vector of the symbols, or null until made (SIGMA)
  ALPHABET* arc_labels;  // compacted: the file's labels, EPSILON kept
  union {
    STATE* state;                  // standard: the start state
    const std::uint8_t* position;  // compacted: the start state inside the arc block
  } start;
  union {
    STATE* first;         // standard: the state list
    std::uint8_t* block;  // compacted: the arc block (engine allocator)
    NTT_TABLE* table;     // tabular: the transition table
  } states;
  PROP* props;
  PARSE_TABLE* upper_trie;
  PARSE_TABLE* lower_trie;
  std::int32_t state_count;
  std::int32_t arc_count;
  std::int32_t block_length;  // compacted: bytes of the arc block
  ArcStorage arc_storage;
  ARC_TABLE* arc_table;  // the arcs as the lookup walks them (arc_table.h), or null until made
};

// A new network: all flags 0, arity 1, everything else none or 0 ("MAKE_NETWORK").
NETWORK* MAKE_NETWORK();

// A network of one non-final start state, flags deterministic, pruned, minimized,
// epsilon_free and loop_free, an empty label list and an empty sigma; stands in for a network
// whose reading failed.
NETWORK* make_empty_network();

// A new state: no flags, no arcs ("ALLOC_STATE").
STATE* ALLOC_STATE();

// A new state with `arcs`, deterministic when they are at most one arc, put at the head of the
// network's state list and counted.
STATE* make_state(ARC* arcs, NETWORK* network);

// A new arc with no next ("ARC_ALLOC"); make_arc also counts it in the network.
ARC* ARC_ALLOC(LabelId label, STATE* destination);
ARC* make_arc(LabelId label, STATE* destination, NETWORK* network);

// Makes `block` (`length` bytes from the engine's allocator, taken over by the network) the
// network's arc block, with the start state at `start_offset`: sets `states`, `start`,
// `block_length` and the arc storage. Requires 0 <= start_offset <= length.
void set_arc_block(NETWORK* network, std::uint8_t* block, std::int32_t length,
                   std::int32_t start_offset);

// Appends `arc` to the arcs of `state`, raising the network's arity to the label's and
// clearing the deterministic bits (state; network with minimized) that an EPSILON label or a
// repeated label disproves; an EPSILON label also clears the network's epsilon_free bit.
// Takes constant time, however many arcs the state has (state_labels.h), when the state's
// arcs were all added by add_arc or make_state. Out of memory is fatal ("add_arc").
void add_arc(ARC* arc, STATE* state, NETWORK* network);

// The network's sigma, made on first use: from `labels` (converted to a label list) when the
// network has them, else from the labels of its arcs after the warning "NET_labels
// unspecified" ("SIGMA").
ALPHABET* SIGMA(NETWORK* network);

// Gives every arc and state of the network's state list back to "Arcs" and "States"; the
// network keeps no states and no start state.
void free_states_and_arcs(NETWORK* network);

// Gives back the network cell with its alphabets, properties, parse tries, range maps and arc
// table. States, arcs, the arc block, `arc_labels` and a transition table are not touched.
void free_net_cell(NETWORK* network);

// Gives back a whole network by its arc storage: its transition table, or its arc block and
// `arc_labels`, or every arc and state; then free_net_cell. Null is ignored.
void free_network(NETWORK* network);

}  // namespace fst

#endif  // ZZ_LEMMATIZER_ENGINE_NETWORK_H_
