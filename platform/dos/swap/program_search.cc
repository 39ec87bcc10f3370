#include "platform/dos/swap/program_search.h"

#include <string_view>

#include "machine/runtime/environment.h"
#include "machine/runtime/host_command.h"
#include "machine/runtime/host_paths.h"

namespace {

std::string_view last_component(std::string_view name) {
  const size_t at = name.find_last_of("\\/:");
  return at == std::string_view::npos ? name : name.substr(at + 1);
}

bool file_test(std::string& name) {
  if (last_component(name).find('.') != std::string_view::npos)
    return runtime::is_program_file(name.c_str());
  for (const char* extension : {".sh", ".bat", ".exe", ".com"}) {
    if (runtime::is_program_file((name + extension).c_str())) {
      name += extension;
      return true;
    }
  }
  return runtime::is_program_file(name.c_str());
}

}  // namespace

bool find_spawn_program(const std::string& name, std::string& found) {
  found = name;
  if (file_test(found)) return true;
  if (name.empty() || (name.size() > 1 && name[1] == ':') || runtime::is_separator(name[0]))
    return false;
  const char* path = runtime::get_env("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    const size_t end = rest.find(';');
    const std::string_view directory = rest.substr(0, end);
    if (!directory.empty()) {
      found = std::string(directory) + "/" + name;
      if (file_test(found)) return true;
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return false;
}

void apply_interpreter(std::string& program, std::vector<std::string>& args) {
  const std::string_view last = last_component(program);
  const size_t dot = last.rfind('.');
  if (dot == std::string_view::npos) return;
  const std::string_view extension = last.substr(dot + 1);
  const char* variable = nullptr;
  const char* run_switch = nullptr;
  if (runtime::same_name_ignoring_case(extension, "bat")) {
    variable = "COMSPEC";
    run_switch = "/c";
  } else if (runtime::same_name_ignoring_case(extension, "sh")) {
    variable = "SHELL";
    run_switch = "-c";
  } else {
    return;
  }
  const char* interpreter = runtime::get_env(variable);
  if (!interpreter || !*interpreter) return;
  // The script's path keeps its separators: the interpreter is a host
  // shell, for which a backslash is no separator.
  std::vector<std::string> with_interpreter = {args.empty() ? program : args[0], run_switch, program};
  for (size_t i = 1; i < args.size(); ++i) with_interpreter.push_back(args[i]);
  args = std::move(with_interpreter);
  program = interpreter;
}
