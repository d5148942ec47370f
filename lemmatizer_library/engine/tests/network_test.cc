// Networks, states and arcs: creation, the flag rules of add_arc, the sigma.
#include "lemmatizer_library/engine/network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lemmatizer_library/engine/release.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/engine/state_labels.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"
#include "lemmatizer_library/engine/testing/network_dump.h"

namespace fst {
namespace {

using testing::DiagnosticsCapture;
using testing::dump_network;

// Each test puts the network it makes in network_, and TearDown gives it back with
// release_loaded_file and no network vector. Tests that release their own networks in a loop set
// network_ to nullptr afterwards so that TearDown does not release the last one a second time.
class NetworkTest : public ::testing::Test {
 protected:
  void TearDown() override { release_loaded_file(network_, nullptr); }

  // A network marked as the reader marks a deterministic, minimized, epsilon-free file.
  NETWORK* make_marked_network() {
    network_ = MAKE_NETWORK();
    // The flags are set by hand on a network that has no states yet, so the add_arc tests can
    // watch exactly which of these three bits each new arc clears.
    network_->flags = kNetDeterministic | kNetMinimized | kNetEpsilonFree;
    return network_;
  }

  NETWORK* network_ = nullptr;
  // Both symbols are interned when the fixture is built, before any test body runs. Later checks
  // compare arc labels and sigma entries against these ids.
  LabelId a_ = INTERN_SYMBOL("a");
  LabelId b_ = INTERN_SYMBOL("b");
};

// A bare network from MAKE_NETWORK has no flags, no labels and no states. Its arity is 1, and its
// arcs are kept as state cells (kStateCells).
TEST_F(NetworkTest, MakeNetworkSetsEveryField) {
  network_ = MAKE_NETWORK();
  EXPECT_EQ(network_->flags, 0);
  EXPECT_EQ(network_->arity, 1);
  EXPECT_EQ(network_->labels, nullptr);
  EXPECT_EQ(network_->states.first, nullptr);
  EXPECT_EQ(network_->arc_storage, kStateCells);
  EXPECT_EQ(network_->state_count, 0);
}

// make_empty_network, unlike MAKE_NETWORK, gives a network with one start state that is not final.
// It sets all five structural bits and has an empty label list and a binary-vector sigma.
TEST_F(NetworkTest, EmptyNetworkHasOneNonFinalState) {
  network_ = make_empty_network();
  EXPECT_EQ(network_->state_count, 1);
  EXPECT_EQ(network_->start.state, network_->states.first);
  EXPECT_EQ(network_->start.state->flags & kStateFinal, 0);
  EXPECT_EQ(network_->flags,
            kNetDeterministic | kNetPruned | kNetMinimized | kNetEpsilonFree | kNetLoopFree);
  EXPECT_EQ(network_->labels->type, kLabelList);
  EXPECT_EQ(network_->labels->len, 0);
  EXPECT_EQ(network_->sigma->type, kBinaryVector);
}

// make_state marks a state deterministic only when it has zero or one arc. The two-arc state stays
// unmarked even though its labels a and b differ. New states go to the head of the list, so the
// order is both, one, none.
TEST_F(NetworkTest, MakeStateIsDeterministicWithAtMostOneArc) {
  network_ = MAKE_NETWORK();
  STATE* none = make_state(nullptr, network_);
  STATE* one = make_state(ARC_ALLOC(a_, none), network_);
  ARC* two = ARC_ALLOC(a_, none);
  two->next = ARC_ALLOC(b_, none);
  STATE* both = make_state(two, network_);
  EXPECT_NE(none->flags & kStateDeterministic, 0);
  EXPECT_NE(one->flags & kStateDeterministic, 0);
  EXPECT_EQ(both->flags & kStateDeterministic, 0);
  EXPECT_EQ(network_->states.first, both);  // newest first
  EXPECT_EQ(both->next, one);
  EXPECT_EQ(network_->state_count, 3);
}

// Both cases add a, then b, then a third arc. A repeated a clears the state's mark and the
// network's deterministic and minimized bits, but keeps kNetEpsilonFree. An EPSILON arc clears all
// three bits, leaving 0.
TEST_F(NetworkTest, AddArcKeepsTheOrderAndClearsTheBitsThatItDisproves) {
  struct Case {
    const char* what;
    bool epsilon;  // the second arc carries EPSILON instead of a repeated label
    std::uint16_t flags_after;
  } cases[] = {
      {"repeated label", false, kNetEpsilonFree},
      {"epsilon", true, 0},
  };
  for (const Case& c : cases) {
    make_marked_network();
    STATE* target = make_state(nullptr, network_);
    STATE* state = make_state(nullptr, network_);
    // add_arc appends at the tail, so the arcs read a, b, third, which is the opposite of how
    // make_state orders states.
    add_arc(make_arc(a_, target, network_), state, network_);
    add_arc(make_arc(b_, target, network_), state, network_);
    EXPECT_NE(state->flags & kStateDeterministic, 0) << c.what;
    EXPECT_EQ(network_->flags, kNetDeterministic | kNetMinimized | kNetEpsilonFree) << c.what;
    add_arc(make_arc(c.epsilon ? EPSILON : a_, target, network_), state, network_);
    EXPECT_EQ(state->flags & kStateDeterministic, 0) << c.what;
    EXPECT_EQ(network_->flags, c.flags_after) << c.what;
    std::vector<LabelId> order;
    for (ARC* arc = state->arcs; arc != nullptr; arc = arc->next) order.push_back(arc->label);
    EXPECT_EQ(order, (std::vector<LabelId>{a_, b_, c.epsilon ? EPSILON : a_})) << c.what;
    // The count is 3 in each pass because each pass starts from a fresh network made by
    // make_marked_network.
    EXPECT_EQ(network_->arc_count, 3);
    release_loaded_file(network_, nullptr);
  }
  network_ = nullptr;
}

// The rule of add_arc for a state that keeps its deterministic mark while it grows: a repeat
// is told however many arcs stand before it, also after a long state has been interrupted
// by another, after an EPSILON arc, and in a cell that a noted state gave back.
class LongStateTest : public NetworkTest {
 protected:
  // nth(k) interns the name "l" followed by k, so nth(3) is the symbol "l3". The label checks call
  // nth again and expect the same id back.
  static LabelId nth(int k) { return INTERN_SYMBOL(("l" + std::to_string(k)).c_str()); }

  // Adds the arcs labelled nth(k) for k in `ks`; answers whether the state is still marked.
  bool add(STATE* state, const std::vector<int>& ks) {
    // A negative k adds an EPSILON arc instead. Every arc loops back to the state itself, and the
    // answer looks only at that state's own mark.
    for (int k : ks) add_arc(make_arc(k < 0 ? EPSILON : nth(k), state, network_), state, network_);
    return (state->flags & kStateDeterministic) != 0;
  }

  // The range is half-open, so range(0, 3) gives {0, 1, 2} and range(k, k) gives nothing.
  static std::vector<int> range(int from, int to) {
    std::vector<int> ks;
    for (int k = from; k < to; ++k) ks.push_back(k);
    return ks;
  }
};

// The repeat falls just before, at and well past kScannedArcs arcs. With distinct = kScannedArcs
// and then = kScannedArcs - 1, it repeats the newest label. Only the case adding label
// 3*kScannedArcs after labels 0 to 3*kScannedArcs-1 brings a new label and stays deterministic.
TEST_F(LongStateTest, ARepeatIsToldAmongAnyNumberOfArcs) {
  struct Case {
    int distinct;  // arcs of distinct labels first
    int then;      // the label of the last arc (-1 EPSILON)
    bool still_deterministic;
  } cases[] = {
      {kScannedArcs - 1, 0, false},
      {kScannedArcs, kScannedArcs - 1, false},
      {kScannedArcs + 1, 0, false},
      {kScannedArcs + 1, kScannedArcs, false},
      {3 * kScannedArcs, 2 * kScannedArcs, false},
      {3 * kScannedArcs, 3 * kScannedArcs, true},
      {3 * kScannedArcs, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.distinct << " then " << c.then);
    make_marked_network();
    STATE* state = make_state(nullptr, network_);
    // ASSERT is used because distinct labels alone must keep the mark; without it, the expectation
    // about the last arc would mean nothing.
    ASSERT_TRUE(add(state, range(0, c.distinct)));
    EXPECT_EQ(add(state, {c.then}), c.still_deterministic);
    EXPECT_EQ((network_->flags & kNetDeterministic) != 0, c.still_deterministic);
    int count = 0;
    // The arcs come out in the order they were added: nth(0) to nth(distinct-1), then the label of
    // the last arc.
    for (const ARC* arc = state->arcs; arc != nullptr; arc = arc->next, ++count) {
      EXPECT_EQ(arc->label, count < c.distinct ? nth(count) : (c.then < 0 ? EPSILON : nth(c.then)));
    }
    EXPECT_EQ(count, c.distinct + 1);
    release_loaded_file(network_, nullptr);
  }
  network_ = nullptr;
}

// With k = kScannedArcs, `one` holds 0 to 2k-1 plus 4k to 5k-1, and `other` holds 2k to 4k-1 plus
// 0 to k-1. So 4k+3 repeats within `one`. 5k is new to `other`, since the ranges are half-open,
// and 3k repeats within `other`.
TEST_F(LongStateTest, InterleavedLongStatesKeepTheirOwnLabels) {
  make_marked_network();
  STATE* one = make_state(nullptr, network_);
  STATE* other = make_state(nullptr, network_);
  EXPECT_TRUE(add(one, range(0, 2 * kScannedArcs)));
  EXPECT_TRUE(add(other, range(2 * kScannedArcs, 4 * kScannedArcs)));
  EXPECT_TRUE(add(one, range(4 * kScannedArcs, 5 * kScannedArcs)));  // labels new to `one`
  EXPECT_TRUE(add(other, range(0, kScannedArcs)));                   // and new to `other`
  EXPECT_FALSE(add(one, {4 * kScannedArcs + 3}));
  EXPECT_TRUE(add(other, {5 * kScannedArcs}));
  EXPECT_FALSE(add(other, {3 * kScannedArcs}));
}

// The freed state's cell comes back as the next state. Adding the old labels 0 to 2k-1 to it keeps
// the mark, so nothing of the earlier state's labels carries over to the new one.
TEST_F(LongStateTest, AGivenBackStateLeavesNothingToItsCell) {
  make_marked_network();
  STATE* first = make_state(nullptr, network_);
  network_->start.state = first;
  ASSERT_TRUE(add(first, range(0, 2 * kScannedArcs)));
  free_network(network_);
  make_marked_network();
  STATE* second = make_state(nullptr, network_);
  ASSERT_EQ(second, first);  // the same cell again
  EXPECT_TRUE(add(second, range(2 * kScannedArcs, 3 * kScannedArcs)));
  EXPECT_TRUE(add(second, range(0, 2 * kScannedArcs)));
}

// A single EPSILON arc is enough: the state loses its mark and the network loses all three bits,
// minimized included.
TEST_F(NetworkTest, AnEpsilonFirstArcAlsoClearsTheBits) {
  make_marked_network();
  STATE* state = make_state(nullptr, network_);
  add_arc(make_arc(EPSILON, state, network_), state, network_);
  EXPECT_EQ(state->flags & kStateDeterministic, 0);
  EXPECT_EQ(network_->flags, 0);
}

// A plain symbol leaves the arity at 1; the first pair label raises it to 2.
TEST_F(NetworkTest, AddArcRaisesTheArityToThatOfAPairLabel) {
  network_ = MAKE_NETWORK();
  STATE* state = make_state(nullptr, network_);
  add_arc(make_arc(a_, state, network_), state, network_);
  EXPECT_EQ(network_->arity, 1);
  add_arc(make_arc(INTERN_PAIR_LABEL(a_, b_), state, network_), state, network_);
  EXPECT_EQ(network_->arity, 2);
}

// The pair a:EPSILON adds only a to sigma, and c adds itself, so exactly those two entries are
// set. The vector's length is the larger id plus one. A second call to SIGMA returns the same
// alphabet instead of building a new one.
TEST_F(NetworkTest, SigmaFromTheLabelsTakesBothSidesWithoutEpsilon) {
  network_ = MAKE_NETWORK();
  LabelId c = INTERN_SYMBOL("c");
  const LabelId labels[] = {INTERN_PAIR_LABEL(a_, EPSILON), c};
  network_->labels = LABELS_TO_ALPH(labels, 2, kBinaryVector);  // converted to a list
  ALPHABET* sigma = SIGMA(network_);
  EXPECT_EQ(network_->labels->type, kLabelList);
  EXPECT_EQ(sigma->type, kBinaryVector);
  EXPECT_EQ(sigma->len, std::max(a_, c) + 1);
  for (LabelId id = 0; id < sigma->len; ++id) EXPECT_EQ(sigma->items[id], id == a_ || id == c);
  EXPECT_EQ(SIGMA(network_), sigma);  // made once
}

// With no labels set, SIGMA writes the warning and builds sigma from the arcs. The pair a:b gives
// both a and b, and the EPSILON arc gives nothing. The vector spans every interned label, so its
// length is label_count().
TEST_F(NetworkTest, SigmaWithoutLabelsComesFromTheArcsAfterAWarning) {
  network_ = MAKE_NETWORK();
  STATE* state = make_state(nullptr, network_);
  add_arc(make_arc(INTERN_PAIR_LABEL(a_, b_), state, network_), state, network_);
  add_arc(make_arc(EPSILON, state, network_), state, network_);
  DiagnosticsCapture capture;
  ALPHABET* sigma = SIGMA(network_);
  EXPECT_EQ(capture.errors(), "% Warning: NET_labels unspecified in 'SIGMA' (0)\n");
  EXPECT_EQ(sigma->len, label_count());
  for (LabelId id = 0; id < sigma->len; ++id) EXPECT_EQ(sigma->items[id], id == a_ || id == b_);
}

// Here the start state is s0 and the final state is s1, and the arcs are listed in the order they
// were added. The arity is 2 because of the pair arc. The labels line shows <a:b> whole, while
// sigma splits it into a and b.
TEST_F(NetworkTest, DumpShowsAStandardNetworkAsText) {
  make_marked_network();
  STATE* last = make_state(nullptr, network_);
  last->flags |= kStateFinal;
  STATE* start = make_state(nullptr, network_);
  network_->start.state = start;
  LabelId pair = INTERN_PAIR_LABEL(a_, b_);
  add_arc(make_arc(a_, last, network_), start, network_);
  add_arc(make_arc(pair, start, network_), start, network_);
  const LabelId labels[] = {a_, pair};
  network_->labels = LABELS_TO_ALPH(labels, 2, kLabelList);
  SIGMA(network_);
  EXPECT_EQ(dump_network(network_),
            "flags: deterministic minimized epsilon_free\n"
            "arity 2, states 2, arcs 2\n"
            "labels: a <a:b>\n"
            "sigma: a b\n"
            "s0 start: a -> s1, <a:b> -> s0\n"
            "s1 final:\n");
}

}  // namespace
}  // namespace fst
