// Tests of damaged network files: every fatal error of the reader with its exact line, the
// bounds the reader checks on the way, and files cut at every length.
#include <gtest/gtest.h>

#include <memory>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"
#include "lemmatizer_library/reader/network_reader.h"
#include "lemmatizer_library/reader/object_reader.h"
#include "lemmatizer_library/reader/sigma_recovery.h"
#include "lemmatizer_library/reader/tests/reader_testing.h"
#include "tools/network_writer/byte_encoding.h"

namespace fst {
namespace {

namespace nw = network_writer;
using testing::Bytes;
using testing::fatal_line;
using testing::file_of;
using testing::file_of_records;
using testing::LoadedFile;
using testing::network_of;
using testing::raw_record;
using testing::warning_line;

// One damaged file: a label for failure messages, the bytes to load, and the exact text the error
// stream must hold.
struct Case {
  const char* what;
  Bytes file;
  std::string errors;
};

// Loads each case on its own and requires both a failed load and an error stream equal, character
// for character, to the expected text.
void expect_failures(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    LoadedFile loaded(c.file);
    EXPECT_TRUE(loaded.failed()) << c.what;
    EXPECT_EQ(loaded.errors(), c.errors) << c.what;
  }
}

// The small network that the other builders below start from and then change in one place.
nw::Network two_labels() { return network_of({u"a", u"b"}, {{2}, {3}}); }

// Replaces the whole property list with a single property, named "P" unless a name is given, so
// that each value is the only one the reader meets.
nw::Network with_property(nw::Object value, std::u16string name = u"P") {
  nw::Network network = two_labels();
  network.properties = {{std::move(name), std::move(value)}};
  return network;
}

// Clears the labels so that the given atom sequence is what the reader's alphabet code checks.
nw::Network with_atoms(nw::Object atoms) {
  nw::Network network = two_labels();
  network.alphabet.atoms = std::move(atoms);
  network.alphabet.labels = {};
  return network;
}

// Encodes each value with the writer's own number encoding, so hand-built records use the same
// bytes get_number reads.
Bytes numbers(std::initializer_list<int64_t> values) {
  Bytes out;
  for (int64_t value : values) nw::put_number(out, value);
  return out;
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// An arc header as the writer encodes it, for hand-built arc streams.
Bytes arc(uint32_t label, bool last, bool final = false) {
  Bytes out;
  nw::put_arc_header(out, label, last, final);
  return out;
}

// The start of a record up to its label count: counts, flags, no properties, no atoms.
Bytes record_start(uint32_t flags = 0) { return numbers({1, 0, flags, 0, 0, 2}); }

// The innermost value is an empty sequence of type 0, and each further level wraps the one before
// in a sequence of type 5. A depth of kMaxSequenceNesting + 1 therefore makes the reader nest 101
// get_sequence calls, and the innermost one is refused with 101.
nw::Object nested_sequences(int depth) {
  nw::Object object = nw::make_sequence(0, {});
  for (int i = 1; i < depth; ++i) object = nw::make_sequence(5, {object});
  return object;
}

// A sequence of `count` integer objects, each 0, used to ask for an alphabet larger than the
// engine allows.
nw::Object many_integer_atoms(int count) {
  std::vector<nw::Object> atoms(static_cast<std::size_t>(count), nw::make_integer(0));
  return nw::make_sequence(0, std::move(atoms));
}

// Each case is a file the writer would otherwise make correctly, with one value wrong. The
// expected line names the failing routine and the value it reports, such as object type 7, just
// past the last legal type 6.
TEST(DamagedFileTest, TheFatalErrorsOfTheFailureTable) {
  expect_failures({
      {"object type", file_of({with_property(nw::make_raw_object(7, {}))}),
       fatal_line("Illegal object type", "get_object", 7)},
      {"sequence type", file_of({with_property(nw::make_sequence(9, {}))}),
       fatal_line("Illegal sequence type", "get_sequence", 9)},
      {"atom element type", file_of({with_atoms(nw::make_sequence(6, {}))}),
       fatal_line("Illegal symbol type", "get_atoms", 6)},
      {"atom object type", file_of({with_atoms(nw::make_sequence(-1, {nw::make_byte_block({1})}))}),
       fatal_line("Unimplemented object type", "get_atoms", 6)},
      {"negative component", file_of({network_of({u"a"}, {{2, -2}}, 2)}),
       fatal_line("Illegal negative label", "GET_ALPHABET", -2)},
      {"negative component after one beyond the atoms", file_of({network_of({u"a"}, {{5, -2}}, 2)}),
       fatal_line("Illegal negative label", "GET_ALPHABET", -2)},
      {"two epsilons", file_of({network_of({u"a"}, {{0}, {2}, {0}})}),
       fatal_line("Two epsilons?", "REMOVE_EPSILON", 0)},
      {"SAVED-SIGMA integer", file_of({with_property(nw::make_integer(3), u"SAVED-SIGMA")}),
       fatal_line("Unexpected type of SAVED-SIGMA", "RECOVER_SIGMA", 0)},
      {"SAVED-SIGMA of byte blocks",
       file_of({with_property(nw::make_sequence(6, {nw::make_byte_block({})}), u"SAVED-SIGMA")}),
       fatal_line("Illegal symbol type", "PROP_VAL_TO_ALPH", 6)},
      {"SAVED-SIGMA object",
       file_of({with_property(nw::make_sequence(-1, {nw::make_byte_block({})}), u"SAVED-SIGMA")}),
       fatal_line("Illegal object type", "OBJ_TO_SYMBOL_ID", 6)},
      {"SAVED-SIGMA pair of strings",
       file_of(
           {with_property(nw::make_sequence(-1, {nw::make_sequence(2, {nw::make_string(u"x")}, 4)}),
                          u"SAVED-SIGMA")}),
       fatal_line("Wrong type of array", "OBJ_TO_TUPLE_ID", 2)},
      {"arc block cut short",
       file_of_records({numbers({1, 0, nw::stored_flag::kCompacted, 0, 0, 2, 0, 1, 1, 10, 0, 1})}),
       fatal_line("Read error", "GET_ARC_BLOCK", 0)},
      {"no state at loc",
       file_of_records({raw_record(10, 1, 0, two_labels(), arc(0, true) + numbers({5}))}),
       fatal_line("no state at loc", "get_arc", 5)},
  });
}

// Calls the converter directly with a zeroed object of type 0, since the reader only passes it
// sequences. The capture starts before the call so that the fatal line is recorded.
TEST(DamagedFileTest, AnAlphabetPropertyThatIsNoSequenceIsFatal) {
  INIT_GLOBALS();
  OBJECT integer{};
  integer.type = kIntegerObject;
  testing::DiagnosticsCapture capture;
  EXPECT_THROW(PROP_VAL_TO_ALPH(&integer, 0), FatalError);
  EXPECT_EQ(capture.errors(),
            fatal_line("Unexpected type of alphabet property", "PROP_VAL_TO_ALPH", 0));
}

// The table file loses its last three bytes. The byte-block record declares an object of type 6
// with length 10 but holds only five bytes. It gives the warning with 5, then the plain
// end-of-file line when the next byte is read.
TEST(DamagedFileTest, ShortReadsOfByteBlocksAndTables) {
  nw::Network tabular = two_labels();
  tabular.table = nw::TransitionTable{};
  tabular.table->alphabet = {{1, "a", ""}};
  tabular.table->state_words_1 = {1, 2};
  tabular.table->state_words_2 = {3, 4};
  Bytes table_cut = file_of({tabular});
  table_cut.resize(table_cut.size() - 3);
  expect_failures({
      {"byte block",
       file_of_records(
           {numbers({1, 0, 0, 1}) + Bytes{1, 'B', 0} + numbers({6, 10}) + Bytes{1, 2, 3, 4, 5}}),
       warning_line("Read error", "GET_BYTE_BLOCK", 5) + "Unexpected end-of-file\n"},
      {"transition table", table_cut, fatal_line("Read failed.\n", "NTT_read_table", 0)},
  });
}

// Each case breaks one bound that a reader checks before it indexes or allocates: counts, arities,
// atom and label indexes, state numbers, string, sequence and block lengths, nesting depth and the
// compacted arc block's start offset.
TEST(DamagedFileTest, BoundsThatTheFileBreaksAreFatalErrorsOfTheirReaders) {
  nw::Network compacted_far = two_labels();
  compacted_far.compacted = nw::CompactedArcs{};
  compacted_far.overrides.block_start = 100;
  nw::Network compacted_empty = two_labels();
  compacted_empty.compacted = nw::CompactedArcs{};
  compacted_empty.overrides.block_start = 0;
  compacted_empty.overrides.block_length = 0;
  expect_failures({
      {"more atoms than an alphabet holds", file_of({with_atoms(many_integer_atoms(40000))}),
       fatal_line("Cannot allocate alphabet larger than MAX_LABEL", "MAKE_ALPH", 40002)},
      {"atom index", file_of_records({record_start() + numbers({1, 1, 3})}),
       fatal_line("Atom index out of range", "GET_ALPHABET", 3)},
      {"atom index -1 of arity 1", file_of_records({record_start() + numbers({1, 1, -1})}),
       fatal_line("Atom index out of range", "GET_ALPHABET", -1)},
      {"tuple component", file_of_records({record_start() + numbers({1, 2, 0, 5})}),
       fatal_line("Atom index out of range", "GET_ALPHABET", 5)},
      {"negative label count", file_of_records({record_start() + numbers({-1, 1})}),
       fatal_line("Negative label count", "GET_ALPHABET", -1)},
      {"arity 0", file_of_records({record_start() + numbers({1, 0})}),
       fatal_line("Bad arity", "GET_ALPHABET", 0)},
      {"negative arity", file_of_records({record_start() + numbers({1, -2})}),
       fatal_line("Bad arity", "GET_ALPHABET", -2)},
      {"arity beyond 16 bits", file_of_records({record_start() + numbers({0, 40000})}),
       fatal_line("Bad arity", "GET_ALPHABET", 40000)},
      {"negative string length", file_of_records({numbers({1, 0, 0, 1, -1})}),
       fatal_line("Negative string length", "GET_FAT_STR", -1)},
      {"negative sequence length",
       file_of_records({numbers({1, 0, 0, 1, 1}) + Bytes{0, 'P'} + numbers({5, -2, 0})}),
       fatal_line("Negative sequence length", "get_sequence", -2)},
      {"negative byte block length",
       file_of_records({numbers({1, 0, 0, 1, 1}) + Bytes{0, 'P'} + numbers({6, -3})}),
       fatal_line("Negative byte block length", "GET_BYTE_BLOCK", -3)},
      {"nesting", file_of({with_property(nested_sequences(kMaxSequenceNesting + 1))}),
       fatal_line("Sequences nested too deeply", "get_sequence", kMaxSequenceNesting + 1)},
      {"FSTPAIR of one symbol",
       file_of({with_property(
           nw::make_sequence(-1, {nw::make_sequence(-1, {nw::make_string(u"x")}, 4)}),
           u"SAVED-SIGMA")}),
       fatal_line("Bad FSTPAIR length", "OBJ_TO_TUPLE_ID", 1)},
      {"label index",
       file_of_records({raw_record(1, 1, 0, two_labels(), arc(2, true) + numbers({0}))}),
       fatal_line("Label index out of range", "get_arc", 2)},
      {"no arc header", file_of_records({raw_record(1, 1, 0, two_labels(), Bytes{0x20, 0x00})}),
       fatal_line("Arc header expected", "get_arc", 0x20)},
      {"no arc header after an arc",
       file_of_records(
           {raw_record(2, 2, 0, two_labels(), arc(0, false) + numbers({1}) + Bytes{0x01, 0x00})}),
       fatal_line("Arc header expected", "get_arc", 0x01)},
      {"state number",
       file_of_records({raw_record(2, 1, 0, two_labels(), arc(0, true) + numbers({7}))}),
       fatal_line("State number out of range", "get_arc", 7)},
      {"new state without arcs beyond the count",
       file_of_records({raw_record(1, 1, 0, two_labels(), arc(0, true) + numbers({1}))}),
       fatal_line("More states than the state count", "get_arc", 1)},
      {"new state with arcs beyond the count",
       file_of_records(
           {raw_record(1, 2, 0, two_labels(), arc(0, true) + arc(1, true) + numbers({0}))}),
       fatal_line("More states than the state count", "get_arc", 1)},
      {"start offset beyond the block", file_of({compacted_far}),
       fatal_line("Start offset outside the arc block", "GET_ARC_BLOCK", 100)},
      {"empty arc block", file_of({compacted_empty}),
       fatal_line("Start offset outside the arc block", "GET_ARC_BLOCK", 0)},
  });
}

// The whole file must load first, so that each failure below comes from the cut alone; every
// shorter prefix, from 0 bytes up, must fail.
TEST(DamagedFileTest, AFileCutAtAnyLengthFailsCleanly) {
  Bytes whole = testing::varied_file();
  ASSERT_FALSE(LoadedFile(whole).failed()) << LoadedFile(whole).errors();
  for (std::size_t length = 0; length < whole.size(); ++length) {
    Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    LoadedFile loaded(cut);
    EXPECT_TRUE(loaded.failed()) << length;
  }
}

TEST(DamagedFileTest, AnyByteFlippedNeverBreaksTheReader) {
  Bytes whole = testing::varied_file();
  for (std::size_t position = 0; position < whole.size(); ++position) {
    // At every byte, flips the lowest bit, two single high bits and then all bits.
    for (std::uint8_t mask : {0x01, 0x40, 0x80, 0xFF}) {
      Bytes flipped = whole;
      flipped[position] ^= mask;
      LoadedFile loaded(flipped);
      // Either the file still reads, giving networks, or the load fails and says why on the
      // error stream; it never reads outside its tables on the way.
      if (loaded.failed()) {
        EXPECT_FALSE(loaded.errors().empty()) << "byte " << position << " ^ " << int(mask);
      } else {
        EXPECT_NE(loaded.networks(), nullptr) << "byte " << position << " ^ " << int(mask);
      }
    }
  }
}

// The allocation-failure scope gets the pass count `successes`, which grows by one on each pass
// until a load completes. Every failed load must report running out of memory, and the loop gives
// up after 10000 passes.
TEST(DamagedFileTest, MemoryRunningOutAnywhereEndsTheLoadCleanly) {
  Bytes file = testing::varied_file();
  INIT_GLOBALS();
  LoadedFile warm_up(file);  // interns the labels first, so that later loads ask for less
  for (long successes = 0;; ++successes) {
    std::unique_ptr<LoadedFile> loaded;
    {
      testing::AllocationFailure failure(successes);
      loaded = std::make_unique<LoadedFile>(file);
    }
    if (!loaded->failed()) {
      EXPECT_GT(successes, 20);  // the load asks for memory many times
      break;
    }
    EXPECT_TRUE(loaded->errors().find("Out of memory") != std::string::npos ||
                loaded->errors().find("Not enough memory") != std::string::npos)
        << successes << loaded->errors();
    ASSERT_LT(successes, 10000);
  }
}

}  // namespace
}  // namespace fst
