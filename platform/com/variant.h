// Variant: the one value type of late-bound calls. It is empty, a Boolean, a 32-bit integer, a
// text, or an object reference (which may be Nothing, the reference to no object).
// Reading a Variant as a type it does not hold throws RuntimeError 13 "Type mismatch".
#ifndef ZZ_PLATFORM_COM_VARIANT_H_
#define ZZ_PLATFORM_COM_VARIANT_H_

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "platform/com/ptr.h"
#include "platform/com/unknown.h"
#include "platform/text/text.h"

namespace platform::com {

using platform::Text;

class Variant {
 public:
  enum class Kind { kEmpty, kBool, kInt32, kText, kObject };

  Variant() = default;
  Variant(bool value) : value_(value) {}
  Variant(int32_t value) : value_(value) {}
  Variant(Text value) : value_(std::move(value)) {}
  Variant(const char16_t* value) : value_(Text(value)) {}
  Variant(Ptr<Unknown> object) : value_(std::move(object)) {}
  template <class I>
  requires(!std::is_same_v<I, Unknown> && std::convertible_to<I*, Unknown*>) Variant(Ptr<I> object)
      : value_(Ptr<Unknown>(std::move(object))) {}

  // Returns an object reference to no object.
  static Variant nothing() { return Variant(Ptr<Unknown>()); }

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  bool is_empty() const { return kind() == Kind::kEmpty; }
  bool is_nothing() const { return kind() == Kind::kObject && !std::get<Ptr<Unknown>>(value_); }

  // Return the value held; each throws RuntimeError 13 when the Variant holds another kind.
  bool as_bool() const;
  int32_t as_int32() const;
  const Text& as_text() const;
  const Ptr<Unknown>& as_object() const;

  // Equal kinds and values; objects are equal when they are the same reference.
  bool operator==(const Variant& other) const = default;

 private:
  std::variant<std::monostate, bool, int32_t, Text, Ptr<Unknown>> value_;
};

}  // namespace platform::com

#endif  // ZZ_PLATFORM_COM_VARIANT_H_
