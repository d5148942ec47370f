// Category table files from plain records.
#include "tools/category_tables/category_table_writer.h"

#include <cstdio>
#include <stdexcept>

#include "addin/core/category_scrambling.h"
#include "platform/text/text_lines.h"
#include "tools/files/output_file.h"

namespace category_tables {

std::vector<std::string> records_from_lines(std::string_view text) {
  std::vector<std::string> records;
  platform::for_each_line(text, [&](size_t line_number, std::string_view line) {
    if (line.find('\t') == std::string_view::npos) {
      throw std::invalid_argument("line " + std::to_string(line_number) +
                                  ": no TAB between the tag and the label");
    }
    records.emplace_back(line);
  });
  return records;
}

std::string encode_record(std::string_view plain) {
  if (plain.size() > addin::kMaxCategoryRecordLength) {
    throw std::invalid_argument("a category record is longer than 9999 bytes");
  }
  char length[addin::kCategoryLengthDigits + 1];
  std::snprintf(length, sizeof length, "%04zu", plain.size());
  std::string record(plain);
  addin::scramble_category_record(record);
  return length + record;
}

std::string encode_table(const std::vector<std::string>& records) {
  std::string table;
  for (const std::string& record : records) table += encode_record(record);
  return table;
}

void write_table(const std::string& path, const std::vector<std::string>& records) {
  tools::write_output_file(path, encode_table(records));
}

}  // namespace category_tables
