// category_table_writer: writes a category table file from a text file of "tag TAB label" lines.
#include <string>

#include "tools/category_tables/category_table_writer.h"
#include "tools/command_line/command_line.h"
#include "tools/encoding/source_encoding.h"
#include "tools/files/distinct_files.h"
#include "tools/files/input_file.h"

namespace {

constexpr char kSynopsis[] = "usage: category_table_writer [--encoding ENCODING] INPUT OUTPUT\n";
constexpr char kDescription[] =
    "\n"
    "Writes the category table file OUTPUT, which the add-in reads to map a lemmatizer's\n"
    "category tags to the dictionary's category labels, from INPUT: one record a line, the\n"
    "tag, a TAB and the label.\n"
    "  --encoding ENCODING  the encoding of INPUT: windows-1252 (the default) or utf-8,\n"
    "                       converted to the Windows-1252 of the table\n"
    "OUTPUT is replaced only when it is written whole; a FIFO, a character device or standard\n"
    "output (\"-\") is written as a stream.\n";

// Reads the encoding option, then checks that exactly two operands follow. Every check, the
// conversion and the parse run before write_table, so a failure in any of them stops the run
// before anything is written to OUTPUT.
void write_table(const tools::CommandLine& command_line) {
  const tools::SourceEncoding encoding = tools::encoding_option(command_line.value("encoding"));
  command_line.expect_operands(2, 2);
  const std::string& input = command_line.operands()[0];
  const std::string& output = command_line.operands()[1];
  tools::check_distinct_files({input}, {output});
  // Messages from the conversion go to tools::warn under the tool's name.
  const std::string text = tools::to_windows_1252(
      tools::read_input_file(input), encoding, input,
      [](const std::string& message) { tools::warn("category_table_writer", message); });
  std::vector<std::string> records;
  // A parse error becomes a ToolError prefixed with the input's path, such as "in.txt: " followed
  // by the parser's message.
  try {
    records = category_tables::records_from_lines(text);
  } catch (const std::invalid_argument& error) {
    throw tools::ToolError(input + ": " + error.what());
  }
  // An input with no record is refused, so no empty table is written.
  if (records.empty()) throw tools::ToolError(input + ": holds no record");
  category_tables::write_table(output, records);
}

}  // namespace

// run_tool receives the tool's name, the usage texts and the encoding option, and calls
// write_table with the parsed command line; its result becomes the exit status.
int main(int argc, char** argv) {
  const tools::ToolSpec rule{
      "category_table_writer", kSynopsis, kDescription, {{"encoding", true}}};
  return tools::run_tool(argc, argv, rule, write_table);
}
