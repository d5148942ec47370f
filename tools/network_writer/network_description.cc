// Constructors of the typed values of a network description.
#include "tools/network_writer/network_description.h"

#include <utility>

namespace network_writer {

// Each make_ function sets the type and only the fields of that type, leaving the rest at their
// defaults.
Object make_integer(int32_t value) {
  Object object;
  object.type = 0;
  object.integer = value;
  return object;
}

Object make_character(char16_t value) {
  Object object;
  object.type = 1;
  object.character = value;
  return object;
}

Object make_string(std::u16string text) {
  Object object;
  object.type = 2;
  object.text = std::move(text);
  return object;
}

Object make_symbol(std::u16string package, std::u16string name) {
  Object object;
  object.type = 3;
  object.package = std::move(package);
  object.text = std::move(name);
  return object;
}

// `type` defaults to 5 in the declaration; 4 is the other sequence type.
Object make_sequence(int32_t element_type, std::vector<Object> items, int32_t type) {
  Object object;
  object.type = type;
  object.element_type = element_type;
  object.items = std::move(items);
  return object;
}

Object make_byte_block(Bytes bytes) {
  Object object;
  object.type = 6;
  object.bytes = std::move(bytes);
  return object;
}

// The type is stored as given; nothing here checks that it lies outside 0 to 6.
Object make_raw_object(int32_t type, Bytes bytes) {
  Object object;
  object.type = type;
  object.bytes = std::move(bytes);
  return object;
}

Object make_string_sequence(const std::vector<std::u16string>& texts) {
  std::vector<Object> items;
  for (const std::u16string& text : texts) items.push_back(make_string(text));
  // Element type 2 means each element is a string object.
  return make_sequence(2, std::move(items));
}

Object make_symbol_sequence(std::u16string package, const std::vector<std::u16string>& names) {
  std::vector<Object> items;
  for (const std::u16string& name : names) items.push_back(make_symbol(package, name));
  // Every symbol gets the same package, as element type -3 requires.
  return make_sequence(-3, std::move(items));
}

Object make_lisp_nil() { return make_symbol(u"LISP", u"NIL"); }

}  // namespace network_writer
