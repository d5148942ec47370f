// Fuzz target: the input is an entry text in Windows-1252; reading it into senses and each
// sense text into fields must work for any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "addin/core/entry_markup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const platform::Text entry_text =
      platform::from_ansi(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const addin::Sense& sense : addin::read_senses(entry_text)) {
    addin::read_sense_fields(sense.text);
    platform::Text label = sense.label;
    addin::EuskalkiMarkakZuzendu(label);
  }
  for (platform::Text& text : addin::split_sense_texts(entry_text)) addin::EtiketakKendu(text);
  return 0;
}
