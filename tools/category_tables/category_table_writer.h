// Writes category table files, the scrambled tag-to-label tables that the add-in reads at
// load time (format in addin/core/category_scrambling.h), from plain records "tag TAB label".
#ifndef ZZ_TOOLS_CATEGORY_TABLES_CATEGORY_TABLE_WRITER_H_
#define ZZ_TOOLS_CATEGORY_TABLES_CATEGORY_TABLE_WRITER_H_

#include <string>
#include <string_view>
#include <vector>

namespace category_tables {

// Returns the plain records of `text`: its lines (LF or CR LF ends a line), empty lines left
// out. Throws std::invalid_argument naming and quoting the line when a line holds no TAB, a NUL
// byte, an empty tag or an empty label (the text up to a second TAB, if any), or a tag that an
// earlier line has (the add-in keeps the first and drops it).
std::vector<std::string> records_from_lines(std::string_view text);

// Returns one stored record: the 4-digit length of `plain` and `plain` scrambled. Any bytes are
// accepted, so tests can also store damaged records. Throws std::invalid_argument when `plain`
// is longer than 9999 bytes.
std::string encode_record(std::string_view plain);

// Returns the bytes of a category table file holding `records` in order.
std::string encode_table(const std::vector<std::string>& records);

// Writes encode_table(records) as the whole output `path` (platform/output_files). Throws
// platform::OutputFileError naming the file and the reason when it cannot be written.
void write_table(const std::string& path, const std::vector<std::string>& records);

}  // namespace category_tables

#endif  // ZZ_TOOLS_CATEGORY_TABLES_CATEGORY_TABLE_WRITER_H_
