// Late-bound calls: Dispatch lets a caller reach a member of an object by its name, as the
// template's macros reach `Global.AddIn` and the add-in's entry points. A dual interface extends
// Dispatch, so its members can be called both through its slots and by name.
//
// Member names compare without regard to letter case, as the macro language compares them.
// Failures are run-time errors: 438 "Object doesn't support this property or method" for an
// unknown name, 450 "Wrong number of arguments or invalid property assignment" for a wrong
// count of arguments, 91 "Object variable or With block variable not set" for a call on
// Nothing; a member's own failures pass through with their number, source and text.
#ifndef ZZ_PLATFORM_COM_DISPATCH_H_
#define ZZ_PLATFORM_COM_DISPATCH_H_

#include <span>
#include <string_view>
#include <vector>

#include "platform/com/guid.h"
#include "platform/com/unknown.h"
#include "platform/com/variant.h"

namespace platform::com {

class Dispatch : public Unknown {
 public:
  static constexpr Guid kIid = make_guid("{00020400-0000-0000-C000-000000000046}");
  using Base = Unknown;

  // Calls the method, or reads the property, called `name` with `args` and returns its result
  // (empty for a method without one).
  virtual Variant Invoke(std::u16string_view name, std::span<const Variant> args) = 0;

 protected:
  ~Dispatch() = default;
};

// Returns the result of the member `name` of `object` called with `args`. Throws 91 when
// `object` is Nothing, 424 "Object required" when it holds no object reference, 438 when the object
// takes no late-bound calls or lacks the member.
Variant invoke(const Variant& object, std::u16string_view name, std::vector<Variant> args = {});

// One member of a class's late-bound table: its name, its count of arguments, and the call on
// the object (args.size() == arity is checked before).
template <class T>
struct DispatchMember {
  std::u16string_view name;
  size_t arity;
  Variant (*call)(T& self, std::span<const Variant> args);
};

// Returns whether two member names are the same name (letter case does not count).
bool same_member_name(std::u16string_view a, std::u16string_view b);

// Throws RuntimeError 438 for the member `name` that the object lacks.
[[noreturn]] void throw_unknown_member(std::u16string_view name);

// Throws RuntimeError 450 unless `given` == `expected`.
void check_argument_count(std::u16string_view name, size_t expected, size_t given);

// Implements Invoke from a table of members:
//   Variant Invoke(std::u16string_view name, std::span<const Variant> args) override {
//     return platform::com::dispatch_by_name(*this, kMembers, name, args);
//   }
template <class T, size_t N>
Variant dispatch_by_name(T& self, const DispatchMember<T> (&members)[N], std::u16string_view name,
                         std::span<const Variant> args) {
  for (const DispatchMember<T>& member : members) {
    if (!same_member_name(member.name, name)) continue;
    check_argument_count(member.name, member.arity, args.size());
    return member.call(self, args);
  }
  throw_unknown_member(name);
}

}  // namespace platform::com

#endif  // ZZ_PLATFORM_COM_DISPATCH_H_
