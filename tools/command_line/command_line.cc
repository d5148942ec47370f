// Parses command lines and runs a tool's body under the shared exit-status convention.
#include "tools/command_line/command_line.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <new>

#include "platform/output_files/temporary_files.h"

namespace tools {
namespace {

// Linear search; the first rule with the name wins, and nullptr means the option is unknown.
const OptionRule* find_rule(const std::vector<OptionRule>& rules, std::string_view name) {
  const auto it = std::find_if(rules.begin(), rules.end(),
                               [name](const OptionRule& rule) { return rule.name == name; });
  return it == rules.end() ? nullptr : &*it;
}

}  // namespace

CommandLine::CommandLine(const std::vector<std::string>& args,
                         const std::vector<OptionRule>& rules) {
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Any argument not starting with "--", such as "-" or "-x", is an operand, and so is
    // everything after "--".
    if (options_ended || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      operands_.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    // The name is the text between "--" and the first "=", so "--highest=5" gives "highest" and
    // "--highest=" gives an empty value.
    const std::string name =
        arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    // Only a bare "--help" sets help; "--help=x" goes on to the rule lookup and is refused as an
    // unknown option unless a rule names it.
    if (name == "help" && equals == std::string::npos) {
      help_ = true;
      continue;
    }
    const OptionRule* rule = find_rule(rules, name);
    if (rule == nullptr) throw UsageError("unknown option --" + name);
    // The repeat is caught before the value is read.
    if (options_.count(name) > 0) throw UsageError("option --" + name + " given twice");
    std::string value;
    if (!rule->takes_value) {
      if (equals != std::string::npos) throw UsageError("option --" + name + " takes no value");
    } else if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is taken as the value even when it starts with "--".
      value = args[++i];
    } else {
      throw UsageError("option --" + name + " needs a value");
    }
    // A flag is stored with an empty value, so has() sees it.
    options_[name] = value;
  }
}

std::optional<std::string> CommandLine::value(std::string_view name) const {
  const auto it = options_.find(std::string(name));
  if (it == options_.end()) return std::nullopt;
  return it->second;
}

void CommandLine::expect_operands(std::size_t least, std::size_t most) const {
  if (operands_.size() < least) throw UsageError("too few operands");
  // Names the first extra operand: with "a", "b", "c" and most 2, the message is "unexpected
  // operand c".
  if (operands_.size() > most) throw UsageError("unexpected operand " + operands_[most]);
}

void warn(std::string_view tool, std::string_view message) {
  // %.*s prints the string_view by length, since its data need not end in a NUL.
  std::fprintf(stderr, "%.*s: warning: %.*s\n", static_cast<int>(tool.size()), tool.data(),
               static_cast<int>(message.size()), message.data());
}

int run_tool(int argc, char** argv, const ToolSpec& rule,
             const std::function<void(const CommandLine&)>& body) {
  // These run before parsing and before body, so every write of the tool is covered.
  std::signal(SIGXFSZ, SIG_IGN);
  platform::remove_temporary_files_on_signals();
  const auto report = [&rule](std::string_view message) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(rule.name.size()), rule.name.data(),
                 static_cast<int>(message.size()), message.data());
  };
  try {
    // Skips argv[0]; when argc is 0, min gives an empty vector instead of reading past the end.
    const CommandLine command_line(std::vector<std::string>(argv + std::min(argc, 1), argv + argc),
                                   rule.options);
    // Help is checked before body runs, so the operand counts are never checked on a help run.
    if (command_line.help()) {
      std::fwrite(rule.synopsis.data(), 1, rule.synopsis.size(), stdout);
      std::fwrite(rule.description.data(), 1, rule.description.size(), stdout);
      // A failed flush of the usage text gives exit 1.
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
    body(command_line);
    return 0;
  } catch (const UsageError& error) {
    report(error.what());
    std::fwrite(rule.synopsis.data(), 1, rule.synopsis.size(), stderr);
    return 2;
  } catch (const ToolError& error) {
    report(error.what());
    return 1;
  } catch (const std::bad_alloc&) {
    // A fixed message replaces the library's text for bad_alloc.
    report("out of memory");
    return 1;
  } catch (const std::exception& error) {
    report(error.what());
    return 1;
  }
}

}  // namespace tools
