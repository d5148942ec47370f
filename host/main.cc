// The word processor's command line: starts the in-memory word processor with the add-ins of
// the registry file, opens a document, places the cursor, runs the template's macros of the
// lookup popups, prints the popups, the message boxes and the status-bar texts, and shuts down.
//
//   word_host [--registry FILE] [--register LIBRARY]... --script FILE
//   word_host [--registry FILE] [--register LIBRARY]... (--text TEXT | --file PATH)
//             [--language ID] [--span START:END:ID]... [--cursor N | --select START:END]
//             [--popup bar|menu|both]
//
// Without --registry, the registry file is named by ZZ_REGISTRY_FILE.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/script.h"

namespace {

constexpr char kUsage[] =
    "usage: word_host [--registry FILE] [--register LIBRARY]... --script FILE\n"
    "       word_host [--registry FILE] [--register LIBRARY]... (--text TEXT | --file PATH)\n"
    "                 [--language ID] [--span START:END:ID]... [--cursor N | --select START:END]\n"
    "                 [--popup bar|menu|both]\n";

// Returns `text` as a quoted word of the script.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (c == '\r') {
      out += "\\r";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

std::string colons_to_spaces(std::string text) {
  for (char& c : text) {
    if (c == ':') c = ' ';
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  std::string registry_file, script_file, registrations, document, placement, popup = "both";
  std::string language = "1069";
  std::vector<std::string> spans;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    const std::string value = argv[++i];
    if (option == "--registry") {
      registry_file = value;
    } else if (option == "--register") {
      registrations += "register " + quoted(value) + "\n";
    } else if (option == "--script") {
      script_file = value;
    } else if (option == "--text") {
      document = "open " + quoted(value);
    } else if (option == "--file") {
      document = "open-file " + quoted(value);
    } else if (option == "--language") {
      language = value;
    } else if (option == "--span") {
      spans.push_back("language " + colons_to_spaces(value) + "\n");
    } else if (option == "--cursor") {
      placement = "cursor " + value + "\n";
    } else if (option == "--select") {
      placement = "select " + colons_to_spaces(value) + "\n";
    } else if (option == "--popup") {
      popup = value;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  std::string script = registrations;
  if (!script_file.empty()) {
    std::ifstream file(script_file, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "word_host: cannot read %s\n", script_file.c_str());
      return 2;
    }
    std::ostringstream text;
    text << file.rdbuf();
    script += text.str();
  } else if (!document.empty()) {
    script += document + " " + language + "\n";
    for (const std::string& span : spans) script += span;
    script += placement;
    if (popup == "bar" || popup == "both") script += "refresh bar\n";
    if (popup == "menu" || popup == "both") script += "refresh menu\n";
  } else {
    std::fputs(kUsage, stderr);
    return 2;
  }
  return host::run_script(script, registry_file);
}
