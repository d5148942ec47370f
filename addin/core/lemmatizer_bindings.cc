// The lemmatizers' six functions, each bound at its own first call.
#include "addin/core/lemmatizer_bindings.h"

#include <string>
#include <string_view>

#include "platform/automation_string/automation_string.h"
#include "platform/dynload/late_binding.h"

namespace addin {

using platform::LateBoundFunction;
using platform::Text;

namespace {

using Initialise = LateBoundFunction<int32_t(const char*)>;
using Lemmatize = LateBoundFunction<char*(const char*)>;
using Release = LateBoundFunction<int32_t()>;

// There are three bindings for each library, of three shared function types; each one binds
// independently at its first call, so a failing export does not block the others.
Initialise eus_hasieratu_export("morfeu03.dll", "eus_hasieratu");
Lemmatize eus_lema_lortu_export("morfeu03.dll", "eus_lema_lortu");
Release eus_berreskuratu_export("morfeu03.dll", "eus_berreskuratu");
Initialise gaz_hasieratu_export("morfes03.dll", "gaz_hasieratu");
Lemmatize gaz_lema_lortu_export("morfes03.dll", "gaz_lema_lortu");
Release gaz_berreskuratu_export("morfes03.dll", "gaz_berreskuratu");

// Calls a lemmatizer and takes its result over: all counted bytes converted, the string given
// back to the allocator.
Text lemmatizer_result(Lemmatize& lemmatize, const Text& word) {
  // The argument is kept in a named string so that its c_str pointer stays valid while the library
  // reads it.
  const std::string argument = platform::to_ansi(word);
  char* result = lemmatize(argument.c_str());
  // The length comes from the string's own count, not from a search for a NUL, so a counted
  // trailing NUL is kept in the text; a null result is read as empty.
  const Text text = platform::from_ansi(std::string_view(
      result == nullptr ? "" : result, platform::automation::string_length(result)));
  // The conversion copies the bytes first, so the string can be given back here; freeing it before
  // the conversion would read released memory.
  platform::automation::free_string(result);
  return text;
}

}  // namespace

// The path goes as a temporary Windows-1252 copy, alive until the call returns.
int32_t eus_hasieratu(const Text& path) {
  return eus_hasieratu_export(platform::to_ansi(path).c_str());
}

int32_t gaz_hasieratu(const Text& path) {
  return gaz_hasieratu_export(platform::to_ansi(path).c_str());
}

// Both lemma functions share one conversion path and differ only in the binding that they pass.
Text eus_lema_lortu(const Text& word) { return lemmatizer_result(eus_lema_lortu_export, word); }

Text gaz_lema_lortu(const Text& word) { return lemmatizer_result(gaz_lema_lortu_export, word); }

int32_t eus_berreskuratu() { return eus_berreskuratu_export(); }

int32_t gaz_berreskuratu() { return gaz_berreskuratu_export(); }

}  // namespace addin
