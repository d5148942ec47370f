// Calling members by name.
#include "platform/com/dispatch.h"

#include "platform/errors/runtime_error.h"

namespace platform::com {

// Compares the lengths first, so names of different lengths are rejected without lowering either
// one; equal lengths then compare letter for letter after lowering both.
bool same_member_name(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && platform::to_lower(a) == platform::to_lower(b);
}

void throw_unknown_member(std::u16string_view name) {
  throw platform::RuntimeError(438, Text(name), u"Object doesn't support this property or method");
}

// The error's source is the member's name as the table spells it, not as the caller wrote it.
void check_argument_count(std::u16string_view name, size_t expected, size_t given) {
  if (given != expected) {
    throw platform::RuntimeError(450, Text(name),
                                 u"Wrong number of arguments or invalid property assignment");
  }
}

// The checks run in a fixed order: a value of any other kind (Empty, text, number) gives 424; an
// object-kind value without a reference gives 91; an object without Dispatch gives 438.
Variant invoke(const Variant& object, std::u16string_view name, std::vector<Variant> args) {
  if (object.kind() != Variant::Kind::kObject) {
    throw platform::RuntimeError(424, Text(name), u"Object required");
  }
  // Nothing is an object-kind value that holds no reference, so it passes the kind check and is
  // caught only here.
  if (object.is_nothing()) {
    throw platform::RuntimeError(91, Text(name), u"Object variable or With block variable not set");
  }
  Ptr<Dispatch> dispatch = query<Dispatch>(object.as_object());
  // query returns an empty Ptr when the object lacks Dispatch, and throw_unknown_member never
  // returns, so the call below always has an interface.
  if (!dispatch) throw_unknown_member(name);
  return dispatch->Invoke(name, args);
}

}  // namespace platform::com
