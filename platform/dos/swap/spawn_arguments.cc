#include "platform/dos/swap/spawn_arguments.h"

#include <cctype>
#include <string_view>

#include "machine/runtime/environment.h"
#include "platform/dos/swap/resident_core.h"

namespace {

// The tools that read their options from a variable of their own name.
struct OptionVariable {
  const char* tool;
  const char* entry;  // the entry up to its first argument
};
constexpr OptionVariable OPTION_VARIABLES[] = {
    {"cl", "CL=-nologo"}, {"fl", "FL=-nologo"}, {"masm", "MASM="}};

bool passes_arguments_in_environment(const std::string& name) {
  std::string_view list = ENVIRONMENT_ARGUMENT_PROGRAMS;
  while (!list.empty()) {
    const size_t end = list.find(':');
    if (list.substr(0, end) == name) return true;
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return false;
}

// "_argc=" and "_argv" followed by digits and "=".
bool old_argument_entry(const std::string& entry) {
  if (entry.rfind("_argc=", 0) == 0) return true;
  if (entry.rfind("_argv", 0) != 0) return false;
  size_t i = 5;
  while (i < entry.size() && std::isdigit(static_cast<unsigned char>(entry[i]))) ++i;
  return i > 5 && i < entry.size() && entry[i] == '=';
}

}  // namespace

std::vector<std::string> build_environment(const std::vector<std::string>* passed,
                                           const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  if (passed) {
    for (size_t i = 0; i < passed->size(); ++i)
      env.push_back("_argv" + std::to_string(i) + "=" + (*passed)[i]);
    env.push_back("_argc=" + std::to_string(passed->size()));
  }
  env.insert(env.end(), extra.begin(), extra.end());
  for (std::string& entry : runtime::environment_entries())
    if (!old_argument_entry(entry)) env.push_back(std::move(entry));
  return env;
}

bool append_tail(std::string& tail, const std::vector<std::string>& args, size_t first) {
  for (size_t i = first; i < args.size(); ++i) {
    const size_t added = (tail.empty() ? 0 : 1) + args[i].size();
    if (tail.size() + added > MAX_COMMAND_TAIL) {
      tail = TAIL_TOO_LONG;
      return false;
    }
    if (!tail.empty()) tail += ' ';
    tail += args[i];
  }
  return true;
}

bool prepare_arguments(const std::vector<std::string>& args, SpawnArguments& out) {
  const std::string name = args.empty() ? "" : args[0];
  for (const OptionVariable& tool : OPTION_VARIABLES) {
    if (name != tool.tool) continue;
    std::string entry = tool.entry;
    for (size_t i = 1; i < args.size(); ++i) entry += " " + args[i];
    out.environment = build_environment(nullptr, {entry});
    return true;
  }
  if (name == "link") return prepare_link(args, out);
  if (name == "lib") return prepare_lib(args, out);
  if (name == "pkzip" || name == "pkunzip") return prepare_zip(args, out);
  if (passes_arguments_in_environment(name)) {
    out.environment = build_environment(&args, {});
    return true;
  }
  out.environment = build_environment(nullptr, {});
  return append_tail(out.tail, args, 1);
}
