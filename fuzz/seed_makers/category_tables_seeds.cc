// Writes the seeds of category_tables_fuzz into a folder: each two category sources (lines
// "tag TAB label"), written as tables by the category table writer, as one input (the Basque
// table's length in two bytes, little-endian, the Basque table, the Spanish table); a source
// left over is the Basque table of an input with an empty Spanish table.
//
//   category_tables_seeds FOLDER SOURCE...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tools/category_tables/category_table_writer.h"

namespace {

std::string table_of(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::invalid_argument(std::string("cannot read ") + path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return category_tables::encode_table(category_tables::records_from_lines(text));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: category_tables_seeds FOLDER SOURCE...\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  try {
    for (int i = 2; i < argc; i += 2) {
      const std::string basque = table_of(argv[i]);
      const std::string spanish = i + 1 < argc ? table_of(argv[i + 1]) : std::string();
      std::string seed;
      seed += static_cast<char>(basque.size() & 0xFF);
      seed += static_cast<char>(basque.size() >> 8 & 0xFF);
      std::ofstream(folder / ("tables_" + std::to_string(i / 2)), std::ios::binary)
          << seed << basque << spanish;
    }
  } catch (const std::invalid_argument& error) {
    std::fprintf(stderr, "category_tables_seeds: %s\n", error.what());
    return 1;
  }
  return 0;
}
