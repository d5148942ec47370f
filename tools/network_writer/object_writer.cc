// Writes objects, sequences, properties and the label alphabet of a network record.
#include "tools/network_writer/object_writer.h"

#include <string>

namespace network_writer {
namespace {

void put_character(Bytes& out, char16_t c) {
  out.push_back(static_cast<uint8_t>(c >> 8));
  out.push_back(static_cast<uint8_t>(c & 0xFF));
}

// The size comes first as a number so that the reader knows where the raw bytes end.
void put_byte_block(Bytes& out, const Bytes& bytes) {
  put_number(out, static_cast<int64_t>(bytes.size()));
  out.insert(out.end(), bytes.begin(), bytes.end());
}

bool is_sequence_type(int32_t type) { return type == 4 || type == 5; }

// The value of an object of type 0 to 6, without its type number.
void write_value(Bytes& out, const Object& object) {
  switch (object.type) {
    case 0:
      put_number(out, object.integer);
      break;
    case 1:
      put_character(out, object.character);
      break;
    case 2:
      put_string(out, object.text);
      break;
    case 3:
      put_string(out, object.package);
      put_string(out, object.text);
      break;
    case 4:
    case 5:
      write_sequence(out, object);
      break;
    case 6:
      put_byte_block(out, object.bytes);
      break;
    default:
      // A type outside 0 to 6 appends object.bytes as they are, with no length in front.
      out.insert(out.end(), object.bytes.begin(), object.bytes.end());
      break;
  }
}

// Element type -3 asks for symbols (type 3), and element type 4 or 5 accepts either sequence type,
// so a type 5 item passes in a sequence of element type 4; any other element type must equal the
// item's type.
void check_element(const Object& item, size_t index, int32_t element_type) {
  const bool matches = element_type == -3               ? item.type == 3
                       : is_sequence_type(element_type) ? is_sequence_type(item.type)
                                                        : item.type == element_type;
  if (!matches) {
    throw WriteError("element " + std::to_string(index) + " of a sequence of element type " +
                     std::to_string(element_type) + " is an object of type " +
                     std::to_string(item.type));
  }
}

void write_one_package_symbols(Bytes& out, const std::vector<Object>& items) {
  // The package comes from the first item; the only caller, write_sequence, returns earlier on an
  // empty sequence, so front() has an element.
  const std::u16string& package = items.front().package;
  put_string(out, package);
  for (size_t i = 0; i < items.size(); ++i) {
    // The type check runs before the package check, so a non-symbol reports its type rather than a
    // package mismatch.
    check_element(items[i], i, -3);
    if (items[i].package != package) {
      throw WriteError("element " + std::to_string(i) +
                       " of a sequence of element type -3 has another package");
    }
    put_string(out, items[i].text);
  }
}

}  // namespace

void write_object(Bytes& out, const Object& object) {
  put_number(out, object.type);
  write_value(out, object);
}

void write_sequence(Bytes& out, const Object& sequence) {
  const std::vector<Object>& items = sequence.items;
  const int32_t element_type = sequence.element_type;
  // The count and the element type are written even for an empty sequence, which then ends with no
  // package and no elements.
  put_number(out, static_cast<int64_t>(items.size()));
  put_number(out, element_type);
  if (items.empty()) return;
  if (element_type == -3) {
    write_one_package_symbols(out, items);
    return;
  }
  if (element_type == -1) {
    // Element type -1 allows mixed elements: each one is a full object with its own type number
    // and is not checked.
    for (const Object& item : items) write_object(out, item);
    return;
  }
  if (element_type < 0 || element_type > 6) return;  // no encoding of such elements exists
  for (size_t i = 0; i < items.size(); ++i) {
    check_element(items[i], i, element_type);
    // Each element carries only its value; the element type written once above stands for all of
    // them.
    write_value(out, items[i]);
  }
}

void write_properties(Bytes& out, const std::vector<Property>& properties) {
  put_number(out, static_cast<int64_t>(properties.size()));
  for (const Property& property : properties) {
    // The value is a full object, so its type number is written too.
    put_string(out, property.name);
    write_object(out, property.value);
  }
}

void write_alphabet(Bytes& out, const Alphabet& alphabet) {
  write_sequence(out, alphabet.atoms);
  put_number(out, static_cast<int64_t>(alphabet.labels.size()));
  put_number(out, alphabet.arity);
  // A negative arity or arity 0 gives 0 components, and any other arity n gives n; with arity 3,
  // each label must hold exactly three atom indexes.
  const size_t components = alphabet.arity == 1 ? 1 : alphabet.arity < 0 ? 0 : alphabet.arity;
  for (size_t i = 0; i < alphabet.labels.size(); ++i) {
    const std::vector<int32_t>& label = alphabet.labels[i];
    if (label.size() != components) {
      throw WriteError("label " + std::to_string(i) + " has " + std::to_string(label.size()) +
                       " components, the arity asks for " + std::to_string(components));
    }
    // Atom indexes follow one another with no separator, since the arity fixes how many each label
    // has.
    for (int32_t atom : label) put_number(out, atom);
  }
}

}  // namespace network_writer
