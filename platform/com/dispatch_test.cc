// Tests of late-bound calls by member name.
#include "platform/com/dispatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/com/class_factory.h"
#include "platform/com/object.h"
#include "platform/errors/runtime_error_matchers.h"

namespace platform::com {
namespace {

using platform::RaisesRuntimeError;

// A test class whose Invoke runs on the table kGreeterMembers.
class Greeter final : public Object<Dispatch> {
 public:
  Variant Invoke(std::u16string_view name, std::span<const Variant> args) override;
  platform::Text greet(const platform::Text& who) const { return u"Kaixo, " + who; }
};

// Agurtu takes one argument and Bera none; Bera returns the object itself, so calls can be chained
// on its result.
constexpr DispatchMember<Greeter> kGreeterMembers[] = {
    {u"Agurtu", 1,
     [](Greeter& self, std::span<const Variant> args) -> Variant {
       // as_text raises 13 for an argument that is not text; the error passes through dispatch
       // unchanged.
       return self.greet(args[0].as_text());
     }},
    {u"Bera", 0,
     [](Greeter& self, std::span<const Variant>) -> Variant {
       // share adds a reference, because the returned Variant holds its own reference to the
       // object.
       return Ptr<Dispatch>::share(&self);
     }},
};

Variant Greeter::Invoke(std::u16string_view name, std::span<const Variant> args) {
  return dispatch_by_name(*this, kGreeterMembers, name, args);
}

TEST(Dispatch, CallsMembersByNameInAnyLetterCase) {
  Variant greeter(make_object<Greeter>());
  EXPECT_EQ(invoke(greeter, u"Agurtu", {u"Miren"}), Variant(u"Kaixo, Miren"));
  EXPECT_EQ(invoke(greeter, u"AGURTU", {u"Jon"}), Variant(u"Kaixo, Jon"));
  // "bera" matches "Bera" regardless of case, and its result is called again, so the object
  // returned must take late-bound calls too.
  EXPECT_EQ(invoke(invoke(greeter, u"bera"), u"Agurtu", {u"Ane"}), Variant(u"Kaixo, Ane"));
}

TEST(Dispatch, FailsWithTheMacroLanguagesNumbers) {
  Variant greeter(make_object<Greeter>());
  // A prefix ("Agur") and a longer name ("Agurtuz") both give 438, because names must match in
  // full.
  EXPECT_THAT([&] { invoke(greeter, u"Agur", {u"x"}); }, RaisesRuntimeError(438));
  EXPECT_THAT([&] { invoke(greeter, u"Agurtuz", {u"x"}); }, RaisesRuntimeError(438));
  // The count is checked before the member runs, so args[0] is never read from an empty span.
  EXPECT_THAT([&] { invoke(greeter, u"Agurtu"); }, RaisesRuntimeError(450));
  EXPECT_THAT([&] { invoke(greeter, u"Agurtu", {u"x", u"y"}); }, RaisesRuntimeError(450));
  // The count is right but the argument is a number, so the 13 comes from inside the member.
  EXPECT_THAT([&] { invoke(greeter, u"Agurtu", {int32_t{1}}); }, RaisesRuntimeError(13));
  EXPECT_THAT([&] { invoke(Variant::nothing(), u"Agurtu", {u"x"}); }, RaisesRuntimeError(91));
  // Empty and text values are not objects at all, so they give 424 rather than 91.
  EXPECT_THAT([&] { invoke(Variant(), u"Agurtu", {u"x"}); }, RaisesRuntimeError(424));
  EXPECT_THAT([&] { invoke(Variant(u"text"), u"Agurtu", {u"x"}); }, RaisesRuntimeError(424));
  // A class factory object does not implement Dispatch, so the query in invoke fails and gives
  // 438.
  Variant no_dispatch(Ptr<ClassFactory>(make_object<FunctionClassFactory>(nullptr)));
  EXPECT_THAT([&] { invoke(no_dispatch, u"Agurtu", {u"x"}); }, RaisesRuntimeError(438));
}

}  // namespace
}  // namespace platform::com
