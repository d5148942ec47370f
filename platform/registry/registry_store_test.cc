// Tests of the registry store in memory: caseless keys, implicit keys, deleting trees.
#include "platform/registry/registry_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform::registry {
namespace {

using testing::ElementsAre;

constexpr char16_t kAddins[] = u"HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Word\\Addins";
constexpr char16_t kConnect[] =
    u"HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Word\\Addins\\TrbZUZU06.Connect";

TEST(RegistryStore, KeysAndValueNamesIgnoreLetterCase) {
  RegistryStore store;
  // The same key and name in another case, so the number 16 is replaced by 3 rather than added
  // beside it.
  store.set_value(kConnect, u"LoadBehavior", uint32_t{16});
  store.set_value(
      u"hkey_current_user\\software\\microsoft\\office\\word\\addins\\trbzuzu06.connect",
      u"loadbehavior", uint32_t{3});
  EXPECT_EQ(store.number_value(kConnect, u"LOADBEHAVIOR"), 3u);
  // Both spellings name one stored key.
  ASSERT_EQ(store.keys().size(), 1u);
  EXPECT_EQ(store.keys().begin()->second.path, kConnect);                // the first spelling stays
  EXPECT_EQ(store.text_value(kConnect, u"LoadBehavior"), std::nullopt);  // a number, not a text
}

TEST(RegistryStore, KeysAboveASetKeyExistUntilItGoes) {
  RegistryStore store;
  store.set_value(kConnect, u"", Text(u"default"));
  // "Software" is not stored; it exists only because the key set below it does.
  EXPECT_TRUE(store.key_exists(u"HKEY_CURRENT_USER\\Software"));
  // "Soft" is only a prefix of a key name, not a whole name, so nothing lies below it.
  EXPECT_FALSE(store.key_exists(u"HKEY_CURRENT_USER\\Soft"));
  EXPECT_THAT(store.subkey_names(u"HKEY_CURRENT_USER\\Software\\Microsoft\\Office"),
              ElementsAre(u"Word"));
  // Deleting the only stored key removes every implicit key above it too.
  store.delete_tree(kConnect);
  EXPECT_FALSE(store.key_exists(u"HKEY_CURRENT_USER"));
  EXPECT_TRUE(store.keys().empty());
}

TEST(RegistryStore, DeleteTreeRemovesTheKeyAndEverythingBelowOnly) {
  RegistryStore store;
  // Created on its own, so kAddins is stored and outlives the keys below it.
  store.create_key(kAddins);
  store.set_value(kConnect, u"LoadBehavior", uint32_t{16});
  store.set_value(std::u16string(kConnect) + u"\\Below", u"", Text(u"x"));
  store.set_value(std::u16string(kAddins) + u"\\Other.Connect", u"LoadBehavior", uint32_t{3});
  // Shares kConnect as a prefix, but the next character is not a separator, so it is a sibling and
  // survives the delete_tree below.
  store.set_value(std::u16string(kConnect) + u"Longer", u"", Text(u"y"));  // a sibling, not below
  EXPECT_THAT(store.subkey_names(kAddins),
              ElementsAre(u"Other.Connect", u"TrbZUZU06.Connect", u"TrbZUZU06.ConnectLonger"));
  // A different case still finds the key, and the tree below it goes too.
  store.delete_tree(
      u"hkey_current_user\\software\\microsoft\\office\\word\\addins\\TRBZUZU06.CONNECT");
  EXPECT_THAT(store.subkey_names(kAddins),
              ElementsAre(u"Other.Connect", u"TrbZUZU06.ConnectLonger"));
  EXPECT_TRUE(store.key_exists(kAddins));  // created on its own, so it stays
  // The name matches without regard to case; the second delete finds nothing left and returns
  // false.
  EXPECT_TRUE(store.delete_value(std::u16string(kAddins) + u"\\Other.Connect", u"loadbehavior"));
  EXPECT_FALSE(store.delete_value(std::u16string(kAddins) + u"\\Other.Connect", u"LoadBehavior"));
}

TEST(RegistryStore, RejectsMalformedKeyPathsAndValueNames) {
  RegistryStore store;
  // In order: empty, a leading, trailing or doubled separator, a line feed, DEL, and a lone high
  // surrogate.
  for (std::u16string key : {std::u16string(u""), std::u16string(u"\\A"), std::u16string(u"A\\"),
                             std::u16string(u"A\\\\B"), std::u16string(u"A\nB"),
                             std::u16string(u"A\x7F"), std::u16string(1, char16_t{0xD800})}) {
    EXPECT_THROW(store.create_key(key), RegistryError) << platform::to_utf8(key);
  }
  // A lone low surrogate in the value name is refused before key "A" is created.
  EXPECT_THROW(store.set_value(u"A", std::u16string(1, char16_t{0xDC00}), uint32_t{1}),
               RegistryError);
  // No check let anything into the store, since each runs before any insertion.
  EXPECT_TRUE(store.keys().empty());
}

}  // namespace
}  // namespace platform::registry
