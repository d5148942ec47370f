// sample_coverage_check: checks that the sample data of one language holds together.
//
//   sample_coverage_check WORDS DICTIONARY CATEGORIES LANGUAGE_ID DOCUMENT
//
// Every analysis "TAG/lemma" of the word list WORDS must have its lemma among the headwords of
// the dictionary source DICTIONARY, its tag among the tags of the category table source
// CATEGORIES, and the tag's label must select at least one sense of the lemma's entry (so
// that the popup shows something for it). Every word of the paragraphs of DOCUMENT that stand under
// "lang LANGUAGE_ID" (and every hyphenated compound of them) must be in the word list, in lower
// case or capitalised, in lemmatizer notation, as the add-in sends it. Prints each miss and the
// counts; exits with 1 when anything is missing.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "addin/core/entry_markup.h"
#include "addin/core/notation.h"
#include "addin/core/sense_selection.h"
#include "platform/text/text.h"

namespace {

std::vector<std::string> read_lines(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "sample_coverage_check: cannot read %s\n", path);
    std::exit(2);
  }
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::string first_field(const std::string& line) { return line.substr(0, line.find('\t')); }

std::string after_tab(const std::string& line) {
  const size_t tab = line.find('\t');
  return tab == std::string::npos ? std::string() : line.substr(tab + 1);
}

// A letter of Windows-1252 text: an ASCII letter or one of the accented letters from 0xC0 on
// (but the signs × and ÷).
bool is_letter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// Returns the words of `paragraph`, and the compounds that a hyphen between two letters makes.
std::vector<std::string> words_of(const std::string& paragraph) {
  std::vector<std::string> words;
  std::string word;
  std::string compound;
  for (size_t i = 0; i <= paragraph.size(); ++i) {
    const unsigned char c = i < paragraph.size() ? paragraph[i] : ' ';
    if (is_letter(c)) {
      word += static_cast<char>(c);
      compound += static_cast<char>(c);
      continue;
    }
    if (!word.empty()) words.push_back(word);
    word.clear();
    const bool joins =
        c == '-' && !compound.empty() && i + 1 < paragraph.size() && is_letter(paragraph[i + 1]);
    if (joins) {
      compound += '-';
    } else {
      if (compound.find('-') != std::string::npos) words.push_back(compound);
      compound.clear();
    }
  }
  return words;
}

// Returns the entry text of a dictionary source line: headword, TAB, the entry record, whose
// second field is the entry text.
std::string entry_text_of(const std::string& line) {
  const std::string record = after_tab(line);
  const std::string text = after_tab(record);
  return text.substr(0, text.find('\t'));
}

bool selects_a_sense(const std::string& entry_text, const std::string& label) {
  for (addin::Sense& sense : addin::read_senses(platform::from_ansi(entry_text))) {
    if (addin::sense_applies(addin::EuskalkiMarkakZuzendu(sense.label),
                             platform::from_ansi(label))) {
      return true;
    }
  }
  return false;
}

std::string notation_of_lower(const std::string& word) {
  return platform::to_ansi(addin::Kodetu(platform::to_lower(platform::from_ansi(word))));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: sample_coverage_check WORDS DICTIONARY CATEGORIES LANGUAGE_ID DOCUMENT\n",
               stderr);
    return 2;
  }
  std::map<std::string, std::string> entries;  // headword -> entry text
  for (const std::string& line : read_lines(argv[2]))
    entries[first_field(line)] = entry_text_of(line);
  std::map<std::string, std::string> labels;  // tag -> label
  for (const std::string& line : read_lines(argv[3])) labels[first_field(line)] = after_tab(line);

  int misses = 0;
  std::set<std::string> surfaces;
  const std::vector<std::string> analyses = read_lines(argv[1]);
  for (const std::string& line : analyses) {
    surfaces.insert(first_field(line));
    const std::string analysis = after_tab(line);
    const size_t slash = analysis.find('/');
    const std::string tag = analysis.substr(0, slash);
    const std::string lemma = slash == std::string::npos ? "" : analysis.substr(slash + 1);
    const auto entry = entries.find(lemma);
    const auto label = labels.find(tag);
    if (entry == entries.end()) {
      std::printf("lemma not in the dictionary: %s\n", line.c_str());
      ++misses;
    }
    if (label == labels.end()) {
      std::printf("tag not in the category table: %s\n", line.c_str());
      ++misses;
    }
    if (entry != entries.end() && label != labels.end() &&
        !selects_a_sense(entry->second, label->second)) {
      std::printf("no sense of the entry for this tag's label: %s\n", line.c_str());
      ++misses;
    }
  }

  const std::string language_line = std::string("lang ") + argv[4];
  bool in_language = false;
  int document_words = 0;
  for (const std::string& line : read_lines(argv[5])) {
    if (line.rfind("lang ", 0) == 0) {
      in_language = line == language_line;
      continue;
    }
    if (!in_language) continue;
    for (const std::string& word : words_of(line)) {
      ++document_words;
      const std::string lower = notation_of_lower(word);
      if (surfaces.count(lower) == 0 && surfaces.count("9" + lower) == 0) {
        std::printf("document word not in the word list: %s\n", word.c_str());
        ++misses;
      }
    }
  }
  std::printf("%zu analyses, %zu forms, %zu headwords, %zu tags, %d document words, %d misses\n",
              analyses.size(), surfaces.size(), entries.size(), labels.size(), document_words,
              misses);
  return misses == 0 ? 0 : 1;
}
