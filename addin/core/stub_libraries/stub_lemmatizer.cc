// A stand-in of a lemmatizer with a few fixed analyses, built once with the prefix eus_ and
// once with gaz_ (STUB_PREFIX), for the add-in's tests of its bindings and LemakLortu.
#include <cstring>
#include <string>

#include "addin/core/stub_libraries/stub_log.h"
#include "platform/automation_string/automation_string.h"

#define STUB_JOIN2(a, b) a##b
#define STUB_JOIN(a, b) STUB_JOIN2(a, b)
#define STUB_EXPORT(name) STUB_JOIN(STUB_PREFIX, name)
#define STUB_STRING2(a) #a
#define STUB_STRING(a) STUB_STRING2(a)

namespace {

// Analyses by word in lemmatizer notation; "Ez du lema aurkitu" for any other word.
std::string analyses(const std::string& word) {
  if (word == "etxe") return "IZE/etxe";
  if (word == "9etxe") return "IZE/9etxe,ADJ/etxe";
  if (word == "pi8a")
    return "IZE/pi\xF1"
           "a";  // the Basque lemmatizer answers ñ, not 8
  return "Ez du lema aurkitu";
}

}  // namespace

extern "C" {

ZZ_EXPORT int32_t STDCALL STUB_EXPORT(hasieratu)(const char* path) {
  stub::note(std::string(STUB_STRING(STUB_PREFIX)) + "hasieratu(" + path + ")");
  return stub::initialise_answer;
}

// The result is a counted string whose count includes its NUL; the word "zero" gets a string
// of count 0, which breaks that contract.
ZZ_EXPORT char* STDCALL STUB_EXPORT(lema_lortu)(const char* word) {
  stub::note(std::string(STUB_STRING(STUB_PREFIX)) + "lema_lortu(" + word + ")");
  if (std::strcmp(word, "zero") == 0) return platform::automation::alloc_string(nullptr, 0);
  const std::string text = analyses(word);
  return platform::automation::alloc_string(text.c_str(), static_cast<uint32_t>(text.size() + 1));
}

ZZ_EXPORT int32_t STDCALL STUB_EXPORT(berreskuratu)() {
  stub::note(std::string(STUB_STRING(STUB_PREFIX)) + "berreskuratu()");
  return stub::release_answer;
}

}  // extern "C"
