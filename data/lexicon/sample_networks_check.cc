// sample_networks_check: checks the built sample networks through the lemmatizer libraries.
//
//   sample_networks_check BASQUE_WORDS BASQUE_NETWORK SPANISH_WORDS SPANISH_NETWORK
//
// Each network must load, give every form of its word list exactly the analyses that the list
// holds for it (in any order), and answer "Ez du lema aurkitu" for a form it does not hold.
// Prints each difference; exits with 1 when there is one.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "lemmatizer_library/morfes03/include/morfes03.h"
#include "lemmatizer_library/morfeu03/include/morfeu03.h"
#include "platform/automation_string/automation_string.h"

namespace {

using Analyses = std::map<std::string, std::set<std::string>>;  // form -> analyses

bool read_word_list(const char* path, Analyses* analyses) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) (*analyses)[line.substr(0, tab)].insert(line.substr(tab + 1));
  }
  return true;
}

std::set<std::string> split_at_commas(const std::string& text) {
  std::set<std::string> pieces;
  size_t start = 0;
  for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
    pieces.insert(text.substr(start, comma - start));
  }
  pieces.insert(text.substr(start));
  return pieces;
}

struct Lemmatizer {
  const char* name;
  int32_t (*load)(const char*);
  char* (*lemmatize)(const char*);
  int32_t (*release)();
};

// Returns the text of a lemmatizer result without its counted NUL, and frees the result.
std::string take_result(char* result) {
  const uint32_t counted = platform::automation::string_length(result);
  std::string text(result, counted > 0 ? counted - 1 : 0);
  platform::automation::free_string(result);
  return text;
}

int check(const Lemmatizer& lemmatizer, const char* words_path, const char* network_path) {
  Analyses expected;
  if (!read_word_list(words_path, &expected)) {
    std::printf("%s: cannot read %s\n", lemmatizer.name, words_path);
    return 1;
  }
  if (lemmatizer.load(network_path) == 0) {
    std::printf("%s: cannot load %s\n", lemmatizer.name, network_path);
    return 1;
  }
  int differences = 0;
  for (const auto& [form, analyses] : expected) {
    const std::string result = take_result(lemmatizer.lemmatize(form.c_str()));
    if (split_at_commas(result) != analyses) {
      std::printf("%s: %s gives %s\n", lemmatizer.name, form.c_str(), result.c_str());
      ++differences;
    }
  }
  const std::string miss = take_result(lemmatizer.lemmatize("zzzz"));
  if (miss != "Ez du lema aurkitu") {
    std::printf("%s: zzzz gives %s\n", lemmatizer.name, miss.c_str());
    ++differences;
  }
  lemmatizer.release();
  std::printf("%s: %zu forms, %d differences\n", lemmatizer.name, expected.size(), differences);
  return differences == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fputs(
        "usage: sample_networks_check BASQUE_WORDS BASQUE_NETWORK SPANISH_WORDS "
        "SPANISH_NETWORK\n",
        stderr);
    return 2;
  }
  const Lemmatizer basque{"morfeu03", eus_hasieratu, eus_lema_lortu, eus_berreskuratu};
  const Lemmatizer spanish{"morfes03", gaz_hasieratu, gaz_lema_lortu, gaz_berreskuratu};
  const int basque_failed = check(basque, argv[1], argv[2]);
  const int spanish_failed = check(spanish, argv[3], argv[4]);
  return basque_failed || spanish_failed ? 1 : 0;
}
