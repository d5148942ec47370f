// Properties and the freeing of typed values. Leaks show under the sanitizer build.
#include "lemmatizer_library/engine/property.h"

#include <gtest/gtest.h>

#include <cstring>

#include "lemmatizer_library/engine/memory.h"
#include "lemmatizer_library/engine/network.h"
#include "lemmatizer_library/engine/release.h"
#include "lemmatizer_library/engine/startup.h"

namespace fst {
namespace {

// The helpers use the engine's allocate, so free_props and free_sequence can give back everything
// they build. Each string value owns a copy made by THIN_TO_FAT.
OBJECT* integer_object(std::int32_t value) {
  auto* object = static_cast<OBJECT*>(allocate(sizeof(OBJECT)));
  object->type = kIntegerObject;
  object->value.integer = value;
  return object;
}

OBJECT* string_object(const char* text) {
  auto* object = static_cast<OBJECT*>(allocate(sizeof(OBJECT)));
  object->type = kStringObject;
  object->value.string = THIN_TO_FAT(text);
  return object;
}

BYTE_BLOCK* byte_block(std::int32_t length) {
  auto* block = static_cast<BYTE_BLOCK*>(allocate(sizeof(BYTE_BLOCK)));
  block->length = length;
  block->bytes = static_cast<std::uint8_t*>(allocate_zeroed(length, 1));
  return block;
}

// The item array holds length elements of item_size bytes, zero-filled. The tests then fill it
// through whichever typed view of items fits element_type.
SEQUENCE* sequence_of(std::int32_t element_type, std::int32_t length, std::size_t item_size) {
  auto* sequence = static_cast<SEQUENCE*>(allocate(sizeof(SEQUENCE)));
  sequence->length = length;
  sequence->element_type = element_type;
  sequence->items.any = allocate_zeroed(length, item_size);
  return sequence;
}

// This reads value.integer of each property in list order, so it fits only networks whose property
// values are all integer objects.
std::vector<std::int32_t> property_values(const NETWORK* network) {
  std::vector<std::int32_t> values;
  for (const PROP* p = network->props; p != nullptr; p = p->next)
    values.push_back(p->value->value.integer);
  return values;
}

class PropertyTest : public ::testing::Test {
 protected:
  void TearDown() override { release_loaded_file(network_, nullptr); }
  NETWORK* network_ = MAKE_NETWORK();
};

// Giving FIRST again replaces its value where it stands, so the values read 3, 2, 4 and not 2, 3,
// 4. remove_prop unlinks the property and returns it with next cleared; the caller frees it. A
// second removal of the same name finds nothing and returns null.
TEST_F(PropertyTest, AddPropReplacesInPlaceAndAppendsNewNames) {
  ADD_PROP(network_, THIN_TO_FAT("FIRST"), integer_object(1));
  ADD_PROP(network_, THIN_TO_FAT("SECOND"), integer_object(2));
  ADD_PROP(network_, THIN_TO_FAT("FIRST"), integer_object(3));
  ADD_PROP(network_, THIN_TO_FAT("THIRD"), integer_object(4));
  EXPECT_EQ(property_values(network_), (std::vector<std::int32_t>{3, 2, 4}));

  FatChar* second = THIN_TO_TEMP_FAT("SECOND");
  EXPECT_EQ(get_prop(network_, second)->value.integer, 2);
  PROP* removed = remove_prop(network_, second);
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(removed->next, nullptr);
  free_prop(removed);
  EXPECT_EQ(get_prop(network_, THIN_TO_TEMP_FAT("SECOND")), nullptr);
  EXPECT_EQ(remove_prop(network_, THIN_TO_TEMP_FAT("SECOND")), nullptr);
  EXPECT_EQ(property_values(network_), (std::vector<std::int32_t>{3, 4}));
}

// free_name leaves names that a keyword or an interned symbol label shares, so both can still be
// found afterwards. Passing it nullptr does nothing.
TEST_F(PropertyTest, SharedNamesAreNotFreed) {
  // A keyword and the name stored in a symbol label survive free_name; a copy does not leak.
  FatChar* keyword_name = keyword(kSavedSigma);
  free_name(keyword_name);
  EXPECT_EQ(keyword(kSavedSigma)[0], 'S');
  LabelId symbol = INTERN_SYMBOL("shared symbol name");
  FatChar* label_name = id_to_label(symbol)->data.atomic->name;
  free_name(label_name);
  EXPECT_EQ(FIND_ATOMIC_LABEL(THIN_TO_TEMP_FAT("shared symbol name"), nullptr, kSymbolLabel),
            symbol);
  free_name(THIN_TO_FAT("shared symbol name"));
  free_name(nullptr);
  // A property may name itself by a keyword: freeing the network leaves the keyword alone.
  ADD_PROP(network_, keyword(kNetworkName), string_object("net"));
}

// This builds one nested sequence holding four kinds of element sequences, plus a symbol value and
// a byte block value. free_props must give back each of these down to its strings, byte arrays and
// name arrays, while the shared keywords stay readable.
TEST_F(PropertyTest, EveryKindOfValueIsFreedWithWhatItHolds) {
  SEQUENCE* blocks = sequence_of(kByteBlockObject, 2, sizeof(BYTE_BLOCK*));
  blocks->items.byte_blocks[0] = byte_block(3);
  blocks->items.byte_blocks[1] = byte_block(0);

  SEQUENCE* symbols = sequence_of(kSymbolObject, 1, sizeof(IO_SYMBOL));
  symbols->items.symbols[0] = IO_SYMBOL{THIN_TO_FAT("PKG"), THIN_TO_FAT("sym")};

  SEQUENCE* package_symbols = sequence_of(kPackageSymbolElements, 1, sizeof(PACKAGE_SYMBOLS));
  package_symbols->length = 2;
  auto* names = static_cast<FatChar**>(allocate_zeroed(2, sizeof(FatChar*)));
  names[0] = THIN_TO_FAT("x");
  names[1] = THIN_TO_FAT("y");
  *package_symbols->items.package_symbols = PACKAGE_SYMBOLS{THIN_TO_FAT("PKG"), names};

  SEQUENCE* objects = sequence_of(kObjectElements, 2, sizeof(OBJECT*));
  objects->items.objects[0] = string_object("s");
  objects->items.objects[1] = integer_object(5);

  SEQUENCE* nested = sequence_of(kSequenceObject, 4, sizeof(SEQUENCE*));
  nested->items.sequences[0] = blocks;
  nested->items.sequences[1] = symbols;
  nested->items.sequences[2] = package_symbols;
  nested->items.sequences[3] = objects;

  auto* value = static_cast<OBJECT*>(allocate(sizeof(OBJECT)));
  value->type = kSequenceObject;
  value->value.sequence = nested;
  ADD_PROP(network_, THIN_TO_FAT("SEQUENCES"), value);

  auto* symbol = static_cast<OBJECT*>(allocate(sizeof(OBJECT)));
  symbol->type = kSymbolObject;
  symbol->value.symbol = static_cast<IO_SYMBOL*>(allocate(sizeof(IO_SYMBOL)));
  *symbol->value.symbol = IO_SYMBOL{keyword(kLisp), keyword(kNil)};  // shared: kept
  ADD_PROP(network_, THIN_TO_FAT("SYMBOL"), symbol);

  auto* block = static_cast<OBJECT*>(allocate(sizeof(OBJECT)));
  block->type = kByteBlockObject;
  block->value.byte_block = byte_block(4);
  ADD_PROP(network_, THIN_TO_FAT("BLOCK"), block);

  // A sequence whose items were never read has no item array.
  SEQUENCE* unread = sequence_of(kStringObject, 0, sizeof(FatChar*));
  release(unread->items.any);
  unread->items.any = nullptr;
  unread->length = 3;
  free_sequence(unread);

  free_props(network_);
  EXPECT_EQ(network_->props, nullptr);
  EXPECT_EQ(keyword(kLisp)[0], 'L');
}

}  // namespace
}  // namespace fst
