// Parses command lines and runs a tool's body under the shared exit-status convention.
#include "tools/command_line/command_line.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <new>

namespace tools {
namespace {

const OptionSpec* find_spec(const std::vector<OptionSpec>& specs, std::string_view name) {
  const auto it = std::find_if(specs.begin(), specs.end(),
                               [name](const OptionSpec& spec) { return spec.name == name; });
  return it == specs.end() ? nullptr : &*it;
}

}  // namespace

CommandLine::CommandLine(const std::vector<std::string>& args,
                         const std::vector<OptionSpec>& specs) {
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options_ended || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      operands_.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string name =
        arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    if (name == "help" && equals == std::string::npos) {
      help_ = true;
      continue;
    }
    const OptionSpec* spec = find_spec(specs, name);
    if (spec == nullptr) throw UsageError("unknown option --" + name);
    if (options_.count(name) > 0) throw UsageError("option --" + name + " given twice");
    std::string value;
    if (!spec->takes_value) {
      if (equals != std::string::npos) throw UsageError("option --" + name + " takes no value");
    } else if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      throw UsageError("option --" + name + " needs a value");
    }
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
  if (operands_.size() > most) throw UsageError("unexpected operand " + operands_[most]);
}

void warn(std::string_view tool, std::string_view message) {
  std::fprintf(stderr, "%.*s: warning: %.*s\n", static_cast<int>(tool.size()), tool.data(),
               static_cast<int>(message.size()), message.data());
}

int run_tool(int argc, char** argv, const ToolSpec& spec,
             const std::function<void(const CommandLine&)>& body) {
  std::signal(SIGXFSZ, SIG_IGN);
  const auto report = [&spec](std::string_view message) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(spec.name.size()), spec.name.data(),
                 static_cast<int>(message.size()), message.data());
  };
  try {
    const CommandLine command_line(std::vector<std::string>(argv + std::min(argc, 1), argv + argc),
                                   spec.options);
    if (command_line.help()) {
      std::fwrite(spec.synopsis.data(), 1, spec.synopsis.size(), stdout);
      std::fwrite(spec.description.data(), 1, spec.description.size(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
    body(command_line);
    return 0;
  } catch (const UsageError& error) {
    report(error.what());
    std::fwrite(spec.synopsis.data(), 1, spec.synopsis.size(), stderr);
    return 2;
  } catch (const ToolError& error) {
    report(error.what());
    return 1;
  } catch (const std::bad_alloc&) {
    report("out of memory");
    return 1;
  } catch (const std::exception& error) {
    report(error.what());
    return 1;
  }
}

}  // namespace tools
