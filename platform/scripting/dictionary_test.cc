// Tests of the string-keyed dictionary.
#include "platform/scripting/dictionary.h"

#include <gtest/gtest.h>

#include "platform/errors/runtime_error_matchers.h"

namespace platform {
namespace {

// Checks the dictionary's rules through its public methods. The cases cover the order of
// enumeration: replacing an item keeps its key's place, and a removed key that is added again goes
// to the end. Keys compare exactly, so a change of case, a leading digit or a trailing space makes
// a different key. An absent key reads as empty without being entered, and the empty key works
// like any other. Errors carry the numbers 457 and 32811, and a failed Add keeps the old item. A
// copy keeps its entries when the original is cleared.
TEST(Dictionary, KeysKeepTheOrderFirstEntered) {
  Dictionary map;
  map.Add(u"zuri", u"1");
  map.Add(u"beltz", u"2");
  map.SetItem(u"argi", u"3");
  map.SetItem(u"zuri", u"4");  // replacing keeps the place
  EXPECT_EQ(map.Keys(), (std::vector<Text>{u"zuri", u"beltz", u"argi"}));
  EXPECT_EQ(map.Items(), (std::vector<Text>{u"4", u"2", u"3"}));
  EXPECT_EQ(map.Count(), 3);
}

TEST(Dictionary, KeysCompareByExactCharacterCodes) {
  Dictionary map;
  map.Add(u"etxe", u"a");
  map.Add(u"9etxe", u"b");
  map.Add(u"Etxe", u"c");
  EXPECT_EQ(map.Count(), 3);
  EXPECT_EQ(map.Item(u"Etxe"), u"c");
  EXPECT_FALSE(map.Exists(u"ETXE"));
  EXPECT_FALSE(map.Exists(u"etxe "));
}

TEST(Dictionary, AbsentKeyReadsAsEmptyAndIsNotEntered) {
  Dictionary map;
  map.Add(u"", u"empty key");
  EXPECT_EQ(map.Item(u"absent"), u"");
  EXPECT_FALSE(map.Exists(u"absent"));
  EXPECT_EQ(map.Count(), 1);
  EXPECT_EQ(map.Item(u""), u"empty key");
}

TEST(Dictionary, ErrorsOfTheScriptingRuntime) {
  Dictionary map;
  map.Add(u"a", u"1");
  EXPECT_THAT([&] { map.Add(u"a", u"2"); }, RaisesRuntimeError(457));
  EXPECT_EQ(map.Item(u"a"), u"1");
  EXPECT_THAT([&] { map.Remove(u"b"); }, RaisesRuntimeError(32811));
}

TEST(Dictionary, RemoveKeepsTheOrderOfTheOthers) {
  Dictionary map;
  for (const char16_t* key : {u"a", u"b", u"c", u"d"}) map.Add(key, key);
  map.Remove(u"b");
  EXPECT_EQ(map.Keys(), (std::vector<Text>{u"a", u"c", u"d"}));
  EXPECT_EQ(map.Item(u"d"), u"d");
  map.Add(u"b", u"again");  // a removed key comes back at the end
  EXPECT_EQ(map.Keys(), (std::vector<Text>{u"a", u"c", u"d", u"b"}));
  Dictionary copy = map;
  map.RemoveAll();
  EXPECT_EQ(map.Count(), 0);
  EXPECT_FALSE(map.Exists(u"a"));
  EXPECT_EQ(copy.Item(u"b"), u"again");
}

}  // namespace
}  // namespace platform
