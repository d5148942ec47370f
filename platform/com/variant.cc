// Typed reads of a Variant.
#include "platform/com/variant.h"

#include "platform/errors/runtime_error.h"

namespace platform::com {
namespace {

template <class T, class Value>
const T& held(const Value& value) {
  // get_if gives the stored alternative or nullptr. The returned reference points into the
  // Variant, so it stays valid only while that Variant is unchanged.
  if (const T* found = std::get_if<T>(&value)) return *found;
  // Any other kind gives error 13, including an empty Variant.
  throw platform::RuntimeError(13, u"Variant", u"Type mismatch");
}

}  // namespace

bool Variant::as_bool() const { return held<bool>(value_); }
int32_t Variant::as_int32() const { return held<int32_t>(value_); }
const Text& Variant::as_text() const { return held<Text>(value_); }
const Ptr<Unknown>& Variant::as_object() const { return held<Ptr<Unknown>>(value_); }

}  // namespace platform::com
