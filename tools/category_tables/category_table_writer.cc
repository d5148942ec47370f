// Category table files from plain records.
#include "tools/category_tables/category_table_writer.h"

#include <cstdio>
#include <map>
#include <stdexcept>

#include "addin/core/category_scrambling.h"
#include "platform/output_files/output_file.h"
#include "platform/text/message_text.h"
#include "platform/text/text_lines.h"

namespace category_tables {

// Checks each line in a fixed order and throws at the first problem it finds: a missing TAB, then
// a NUL, then the length, then an empty tag or label, then a repeated tag. tag_lines maps each tag
// to the first line that used it. Tags compare byte for byte, so "IZE" and "ize" are different
// tags.
std::vector<std::string> records_from_lines(std::string_view text) {
  std::vector<std::string> records;
  std::map<std::string, std::size_t> tag_lines;
  platform::for_each_line(text, [&](size_t line_number, std::string_view line) {
    // fail always throws, so no check after a failing one runs. printable_ansi renders the line
    // for the message; the tests expect TAB and NUL shown as escapes and a long line cut short.
    const auto fail = [&](const std::string& problem) {
      throw std::invalid_argument("line " + std::to_string(line_number) + ": " + problem + ": \"" +
                                  platform::printable_ansi(line) + "\"");
    };
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) fail("no TAB between the tag and the label");
    if (line.find('\0') != std::string_view::npos) fail("a NUL byte");
    const std::string_view tag = line.substr(0, tab);
    // The label runs from the first TAB to the next TAB, or to the end of the line when there is
    // none, because substr clamps the oversized count. For "ADJ\tizond.\tx" the TABs are at 3 and
    // 10, so the label is the 6 bytes "izond.".
    const std::string_view label = line.substr(tab + 1, line.find('\t', tab + 1) - (tab + 1));
    if (line.size() > addin::kMaxCategoryRecordLength) {
      fail("a record of " + std::to_string(line.size()) + " bytes, and a record holds at most " +
           std::to_string(addin::kMaxCategoryRecordLength));
    }
    if (tag.empty()) fail("an empty tag");
    if (label.empty()) fail("an empty label");
    // On a repeat, emplace leaves the earlier entry in place, so first->second is the line number
    // of the first use.
    const auto [first, added] = tag_lines.emplace(tag, line_number);
    if (!added) {
      fail("the tag of line " + std::to_string(first->second) +
           " again, which the add-in would drop");
    }
    // The whole line is kept, including any text after a second TAB.
    records.emplace_back(line);
  });
  return records;
}

std::string encode_record(std::string_view plain) {
  if (plain.size() > addin::kMaxCategoryRecordLength) {
    throw std::invalid_argument("a category record is longer than 9999 bytes");
  }
  char length[addin::kCategoryLengthDigits + 1];
  // %04zu pads with zeros, so 7 bytes give "0007"; the size check above keeps the number to four
  // digits.
  std::snprintf(length, sizeof length, "%04zu", plain.size());
  std::string record(plain);
  addin::scramble_category_record(record);
  // Only the copy is scrambled; the length field stays plain and comes first.
  return length + record;
}

std::string encode_table(const std::vector<std::string>& records) {
  std::string table;
  // Each record is scrambled on its own, with no state carried between records; an empty list
  // gives an empty table.
  for (const std::string& record : records) table += encode_record(record);
  return table;
}

void write_table(const std::string& path, const std::vector<std::string>& records) {
  platform::write_output_file(path, encode_table(records));
}

}  // namespace category_tables
