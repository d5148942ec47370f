// category_table_writer INPUT OUTPUT: writes the category table file OUTPUT from INPUT, a text
// file of lines "tag TAB label" in Windows-1252.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/category_tables/category_table_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: category_table_writer INPUT OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "category_table_writer: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    category_tables::write_table(argv[2], category_tables::records_from_lines(text.str()));
  } catch (const std::exception& error) {
    std::cerr << "category_table_writer: " << argv[1] << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
