// Writes the seed inputs of the index library's fuzz target into a folder: dictionaries made
// by the dictionary writer and a few damaged ones, in the target's input layout (two bytes of
// index length, one byte of highest record number, the index file, the data file).
//
//   make_fuzz_seeds FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/dictionary/dictionary_writer.h"

namespace {

std::string seed(const dictionary_writer::DictionaryFiles& files, int highest) {
  std::string bytes;
  bytes += static_cast<char>(files.index.size() & 0xFF);
  bytes += static_cast<char>(files.index.size() >> 8 & 0xFF);
  bytes += static_cast<char>(highest);
  return bytes + files.index + files.data;
}

dictionary_writer::DictionaryFiles built() {
  dictionary_writer::DictionaryFiles files;
  std::string error;
  dictionary_writer::build_dictionary({{"ama", "ama\t<H><A>iz.<KAT>madre<AEO><AMS>\t"},
                                       {"etxe", "etxe\tcasa\t"},
                                       {"katu", "katu\tgato\t"},
                                       {"katu", "katu\tgato 2\t"},
                                       {"mendi", ""},
                                       {"9bilbo", "\xAC"}},
                                      0, &files, &error);
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  };
  write("built", seed(built(), 5));
  write("highest_past_the_end", seed(built(), 100));
  write("highest_negative", seed(built(), -3));

  dictionary_writer::DictionaryFiles damaged;
  damaged.data = "abc\r\ndef\x1Aghi";
  dictionary_writer::append_index_record(&damaged.index, "a", 0, 3);
  dictionary_writer::append_index_record(&damaged.index, "b", 2, 9);
  dictionary_writer::append_index_record(&damaged.index, "c", 9, 4);
  dictionary_writer::append_index_record(&damaged.index, std::string(60, 'd'), 0, 5000);
  dictionary_writer::append_index_record(&damaged.index, "e", -1, 2);
  write("damaged", seed(damaged, 4));
  return 0;
}
