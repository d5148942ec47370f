// Alphabets: capacities, the two forms and their conversions, growth.
#include "lemmatizer_library/engine/alphabet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/startup.h"
#include "lemmatizer_library/engine/testing/diagnostics_capture.h"

namespace fst {
namespace {

using testing::DiagnosticsCapture;

// Copies only the first len items, not the whole capacity.
std::vector<LabelId> items_of(const ALPHABET* alphabet) {
  return std::vector<LabelId>(alphabet->items, alphabet->items + alphabet->len);
}

// Slot i nonzero makes label i a member; the length is the number of slots given.
ALPHABET* binary_vector(std::vector<LabelId> slots) {
  ALPHABET* alphabet = MAKE_ALPH(static_cast<std::int32_t>(slots.size()), kBinaryVector);
  for (std::size_t i = 0; i < slots.size(); ++i) alphabet->items[i] = slots[i];
  return alphabet;
}

ALPHABET* label_list(std::vector<LabelId> ids) {
  return LABELS_TO_ALPH(ids.data(), static_cast<std::int32_t>(ids.size()), kLabelList);
}

// Capacity rounds the length up to a power of two of at least 4: 5 gives 8, 9 gives 16, and 32768
// is the largest; a length of zero or less gives no items and max 0. Every slot up to max must be
// zero.
TEST(AlphabetTest, ItemCapacitiesArePowersOfTwoFromFour) {
  struct Case {
    std::int32_t len, max;
  } cases[] = {{1, 4}, {4, 4}, {5, 8}, {9, 16}, {32767, 32768}, {32768, 32768}, {0, 0}, {-1, 0}};
  for (const Case& c : cases) {
    std::int32_t max = -1;
    LabelId* items = MAKE_ALPH_ITEMS(c.len, &max);
    EXPECT_EQ(max, c.max) << c.len;
    EXPECT_EQ(items == nullptr, c.max == 0);
    for (std::int32_t i = 0; i < max; ++i) ASSERT_EQ(items[i], 0);
    // A local ALPHABET wraps the items so FREE_ALPH_ITEMS can give them back; it must also null
    // the pointer.
    ALPHABET holder{kLabelList, c.len, max, items};
    FREE_ALPH_ITEMS(&holder);
    EXPECT_EQ(holder.items, nullptr);
  }
}

// Three items round up to capacity 4, so the freed items are handed out again for a request of 4
// of the other type, zero filled despite the 9 written.
TEST(AlphabetTest, ItemsGivenBackAreTakenAgainZeroFilled) {
  ALPHABET* first = MAKE_ALPH(3, kLabelList);
  first->items[0] = 9;
  LabelId* items = first->items;
  free_alph(first);
  ALPHABET* second = MAKE_ALPH(4, kBinaryVector);
  EXPECT_EQ(second->items, items);
  EXPECT_EQ(second->items[0], 0);
  free_alph(second);
}

// Each misuse writes its error line and then throws; the capture keeps the lines in call order.
TEST(AlphabetTest, MakeAlphRefusesBadTypesAndLengths) {
  DiagnosticsCapture capture;
  EXPECT_THROW(MAKE_ALPH(32768, kBinaryVector), FatalError);
  EXPECT_THROW(MAKE_ALPH(1, 2), FatalError);
  EXPECT_THROW(adjust_alph_size(nullptr, 3), FatalError);
  // Items with max 0 are refused by their max, which is the number printed.
  ALPHABET broken{kLabelList, 1, 0, reinterpret_cast<LabelId*>(&capture)};
  EXPECT_THROW(FREE_ALPH_ITEMS(&broken), FatalError);
  EXPECT_EQ(capture.errors(),
            "** ERROR: Cannot allocate alphabet larger than MAX_LABEL in 'MAKE_ALPH' (32768) **\n"
            "** ERROR: Bad type in 'MAKE_ALPH' (2) **\n"
            "** ERROR: can't adjust null alph in 'adjust_alph_size' (0) **\n"
            "** ERROR: Illegal ALPH max in 'FREE_ALPH_ITEMS' (0) **\n");
}

TEST(AlphabetTest, ConversionsBetweenTheTwoForms) {
  // The nonzero slots {0,1,0,1} become the ascending list {1,3}.
  ALPHABET* vector = BINARY_TO_LABEL(binary_vector({0, 1, 0, 1}));
  EXPECT_EQ(vector->type, kLabelList);
  EXPECT_EQ(items_of(vector), (std::vector<LabelId>{1, 3}));
  free_alph(vector);

  // A vector with no member becomes an empty list with no items and no capacity.
  ALPHABET* zeros = BINARY_TO_LABEL(binary_vector({0, 0, 0}));
  EXPECT_EQ(zeros->len, 0);
  EXPECT_EQ(zeros->items, nullptr);
  EXPECT_EQ(zeros->max, 0);
  free_alph(zeros);

  // The list {3,1} becomes a vector of length 4, the highest id plus one.
  ALPHABET* list = LABEL_TO_BINARY(label_list({3, 1}));
  EXPECT_EQ(list->type, kBinaryVector);
  EXPECT_EQ(items_of(list), (std::vector<LabelId>{0, 1, 0, 1}));
  free_alph(list);

  ALPHABET* empty = LABEL_TO_BINARY(MAKE_ALPH(0, kLabelList));
  EXPECT_EQ(empty->type, kBinaryVector);
  EXPECT_EQ(empty->len, 0);
  free_alph(empty);

  EXPECT_EQ(BINARY_TO_LABEL(nullptr), nullptr);
}

TEST(AlphabetTest, LabelsToAlphMakesEitherFormAndRefusesUnknownIds) {
  const LabelId ids[] = {5, 2};
  ALPHABET* list = LABELS_TO_ALPH(ids, 2, kLabelList);
  EXPECT_EQ(items_of(list), (std::vector<LabelId>{5, 2}));
  ALPHABET* vector = LABELS_TO_ALPH(ids, 2, kBinaryVector);
  // Ids {5,2} give a vector of length 6 with slots 2 and 5 set.
  EXPECT_EQ(items_of(vector), (std::vector<LabelId>{0, 0, 1, 0, 0, 1}));
  ALPHABET* copy = copy_alph(vector);
  // The copy has its own items, equal in content.
  EXPECT_NE(copy->items, vector->items);
  EXPECT_EQ(items_of(copy), items_of(vector));
  for (ALPHABET* a : {list, vector, copy}) free_alph(a);

  DiagnosticsCapture capture;
  // label_count() is one past the highest id, so this id names no label.
  const LabelId unknown[] = {static_cast<LabelId>(label_count())};
  EXPECT_THROW(LABELS_TO_ALPH(unknown, 1, kLabelList), FatalError);
  EXPECT_EQ(capture.errors(), "** ERROR: Bad label id in 'LABELS_TO_ALPH' (" +
                                  std::to_string(label_count()) + ") **\n");
}

// The vector starts at length 3, capacity 4; adding 7 needs length 8 and capacity 8, adding 9
// needs length 10 and capacity 16, while EPSILON changes nothing.
TEST(AlphabetTest, SigmaAddGrowsByCapacityClass) {
  ALPHABET* sigma = binary_vector({0, 0, 1});
  EXPECT_EQ(sigma->max, 4);
  sigma_add(sigma, EPSILON);
  EXPECT_EQ(items_of(sigma), (std::vector<LabelId>{0, 0, 1}));
  sigma_add(sigma, 3);  // within the capacity: only the length moves
  EXPECT_EQ(sigma->len, 4);
  EXPECT_EQ(sigma->max, 4);
  sigma_add(sigma, 7);
  EXPECT_EQ(sigma->max, 8);
  sigma_add(sigma, 9);
  EXPECT_EQ(sigma->max, 16);
  EXPECT_EQ(sigma->len, 10);
  EXPECT_EQ(items_of(sigma), (std::vector<LabelId>{0, 0, 1, 1, 0, 0, 0, 1, 0, 1}));
  free_alph(sigma);

  ALPHABET* list = label_list({2});
  // After the conversion, adding 4 makes length 5 with slots 2 and 4 set.
  sigma_add(list, 4);  // a label list becomes a binary vector first
  EXPECT_EQ(list->type, kBinaryVector);
  EXPECT_EQ(items_of(list), (std::vector<LabelId>{0, 0, 1, 0, 1}));
  free_alph(list);
}

// Both sides of a pair become members, but the EPSILON side does not: only a and b are set.
TEST(AlphabetTest, SigmaAddLabelAddsBothSidesOfAPair) {
  LabelId a = INTERN_SYMBOL("a");
  LabelId b = INTERN_SYMBOL("b");
  ALPHABET* sigma = MAKE_ALPH(0, kBinaryVector);
  sigma_add_label(sigma, INTERN_PAIR_LABEL(a, b));
  sigma_add_label(sigma, INTERN_PAIR_LABEL(EPSILON, b));
  EXPECT_EQ(sigma->len, std::max(a, b) + 1);
  for (LabelId id = 0; id < sigma->len; ++id) {
    EXPECT_EQ(sigma->items[id], id == a || id == b) << id;
  }
  free_alph(sigma);
}

// Adding id 32767 grows an empty vector to length and capacity 32768, a size MAKE_ALPH refuses to
// make directly.
TEST(AlphabetTest, AVectorOverTheHighestIdIsMadeByGrowth) {
  ALPHABET* sigma = MAKE_ALPH(0, kBinaryVector);
  sigma_add(sigma, 32767);
  EXPECT_EQ(sigma->len, 32768);
  EXPECT_EQ(sigma->max, 32768);
  EXPECT_EQ(sigma->items[32767], 1);
  free_alph(sigma);
}

}  // namespace
}  // namespace fst
