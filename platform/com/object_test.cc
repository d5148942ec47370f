// Tests of reference-counted objects and their interfaces, and of Variant.
#include "platform/com/object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/com/class_factory.h"
#include "platform/com/dispatch.h"
#include "platform/com/variant.h"
#include "platform/errors/runtime_error_matchers.h"

namespace platform::com {
namespace {

using platform::RaisesRuntimeError;

// IFirst extends Unknown directly, while ISecond extends Dispatch, so Both answers IFirst,
// ISecond, Dispatch and Unknown.
class IFirst : public Unknown {
 public:
  static constexpr Guid kIid = make_guid("{11111111-0000-0000-0000-000000000001}");
  using Base = Unknown;
  virtual int32_t first() = 0;
};

class ISecond : public Dispatch {
 public:
  static constexpr Guid kIid = make_guid("{22222222-0000-0000-0000-000000000002}");
  using Base = Dispatch;
  virtual int32_t second() = 0;
};

class Both final : public Object<IFirst, ISecond> {
 public:
  // The flag lets the tests see exactly when the destructor runs.
  explicit Both(bool* destroyed) : destroyed_(destroyed) {}
  ~Both() override { *destroyed_ = true; }
  int32_t first() override { return 1; }
  int32_t second() override { return 2; }
  // Required because ISecond extends Dispatch; every name gives 438.
  Variant Invoke(std::u16string_view name, std::span<const Variant>) override {
    throw_unknown_member(name);
  }

 private:
  bool* destroyed_;
};

TEST(Object, AnswersItsInterfacesAndTheOnesTheyExtend) {
  bool destroyed = false;
  Ptr<Both> both = make_object<Both>(&destroyed);
  Ptr<IFirst> first = query<IFirst>(both);
  Ptr<ISecond> second = query<ISecond>(both);
  // Dispatch is reached from the IFirst pointer, because QueryInterface belongs to the whole
  // object and not to one interface.
  Ptr<Dispatch> dispatch = query<Dispatch>(first);
  ASSERT_TRUE(first && second && dispatch);
  EXPECT_EQ(first->first(), 1);
  EXPECT_EQ(second->second(), 2);
  // Only ISecond extends Dispatch, so the Dispatch part must be ISecond's base.
  EXPECT_EQ(dispatch.get(), static_cast<Dispatch*>(second.get()));
  // Unknown from either interface gives IFirst's part, the first listed, so both answers are the
  // same pointer.
  EXPECT_EQ(query<Unknown>(second), query<Unknown>(first));  // one identity
  EXPECT_FALSE(query<ClassFactory>(both));
  EXPECT_FALSE(query<IFirst>(Ptr<Unknown>()));
}

TEST(Object, IsDestroyedWhenTheLastReferenceGoes) {
  bool destroyed = false;
  // Count trace: make_object gives 1, the query adds 1 (2), and the temporary dies (1); the second
  // query makes 2, so AddRef answers 3 and Release answers 2.
  Ptr<IFirst> first = query<IFirst>(make_object<Both>(&destroyed));
  Ptr<ISecond> second = query<ISecond>(first);
  EXPECT_EQ(first->AddRef(), 3u);
  EXPECT_EQ(first->Release(), 2u);
  // The copy adds a reference (3), but the move does not; the reset brings it to 2 and assigning
  // nullptr to 1, so only the final reset destroys the object.
  Ptr<IFirst> copy = first;
  Ptr<IFirst> moved = std::move(copy);
  first.reset();
  second = nullptr;
  EXPECT_FALSE(destroyed);
  moved.reset();
  EXPECT_TRUE(destroyed);
}

TEST(Variant, HoldsEachKindAndRefusesTheOthers) {
  bool destroyed = false;
  Ptr<IFirst> object = query<IFirst>(make_object<Both>(&destroyed));
  // One value of each kind: Empty, boolean, 32-bit integer, text, object and Nothing.
  const Variant values[] = {Variant(),          Variant(true),   Variant(int32_t{-7}),
                            Variant(u"testua"), Variant(object), Variant::nothing()};
  EXPECT_TRUE(values[0].is_empty());
  EXPECT_EQ(values[1].as_bool(), true);
  EXPECT_EQ(values[2].as_int32(), -7);
  EXPECT_EQ(values[3].as_text(), u"testua");
  // as_object gives the same Unknown part that QueryInterface gives, since Ptr equality compares
  // pointers.
  EXPECT_EQ(values[4].as_object(), query<Unknown>(object));
  EXPECT_TRUE(values[5].is_nothing());
  EXPECT_FALSE(values[4].is_nothing());
  // Reading a value as the wrong kind raises 13, and that includes reading Empty.
  EXPECT_THAT([&] { values[0].as_text(); }, RaisesRuntimeError(13));
  EXPECT_THAT([&] { values[3].as_int32(); }, RaisesRuntimeError(13));
  EXPECT_THAT([&] { values[2].as_bool(); }, RaisesRuntimeError(13));
  EXPECT_EQ(Variant(u"a"), Variant(platform::Text(u"a")));
  // Equal-looking values of different kinds are unequal, so 1 and True differ, as do Empty and
  // Nothing.
  EXPECT_NE(Variant(int32_t{1}), Variant(true));
  EXPECT_NE(Variant(), Variant::nothing());
}

}  // namespace
}  // namespace platform::com
