/*
 * Turns a DOS program name and its argument text into a host path and argv. A DOS command
 * processor becomes a host shell, running one line after /c or else interactive. Any other name
 * must lead to an executable regular file, or errno tells why not; blank arguments are then looked
 * up in the environment entries. A host shell with a run switch gets the rest of the line unsplit,
 * while other programs get it split into words.
 */
#include "machine/runtime/host_command.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "machine/runtime/host_paths.h"

namespace runtime {
namespace {

constexpr const char* HOST_SHELLS[] = {"sh", "bash", "dash", "zsh", "ksh", "mksh", "ash"};

// "C:\DOS\COMMAND.COM" and "C:COMMAND.COM" both give "COMMAND.COM"; the second needs the colon as
// a separator.
std::string_view last_component(std::string_view name) {
  size_t at = name.find_last_of("\\/:");
  return at == std::string_view::npos ? name : name.substr(at + 1);
}

bool is_host_shell(std::string_view path) {
  for (const char* shell : HOST_SHELLS)
    if (last_component(path) == shell) return true;
  return false;
}

bool executable_file(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string interactive_shell() {
  const char* shell = getenv("SHELL");
  if (shell && *shell && executable_file(shell)) return shell;
  return "/bin/sh";
}

std::string_view without_leading_blanks(std::string_view text) {
  size_t start = text.find_first_not_of(" \t");
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// The line after a "/c" or "-c" switch (in either case for "/c"), whole.
bool run_switch(std::string_view text, bool dash_too, std::string_view& line) {
  text = without_leading_blanks(text);
  if (text.size() < 2 || (text[1] != 'c' && text[1] != 'C')) return false;
  if (text[0] != '/' && !(dash_too && text[0] == '-' && text[1] == 'c')) return false;
  // The switch must stand alone: "/c dir" gives "dir", "/cdir" is no switch, and a bare "/c" gives
  // an empty line.
  if (text.size() > 2 && text[2] != ' ' && text[2] != '\t') return false;
  line = without_leading_blanks(text.substr(2));
  return true;
}

const std::string* entry_value(const std::vector<std::string>& env, std::string_view name) {
  // The length test keeps the index in range, and the "=" test keeps "_argv1" from matching
  // "_argv10=x".
  for (const std::string& entry : env)
    if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
        entry[name.size()] == '=')
      return &entry;
  return nullptr;
}

// The arguments passed in the environment, after the program's own name.
std::string environment_arguments(const std::vector<std::string>& env) {
  const std::string* count_entry = entry_value(env, "_argc");
  if (!count_entry) return {};
  // The 6 skips "_argc="; text that is no number gives 0 and so no arguments.
  const int count = atoi(count_entry->c_str() + 6);
  std::string text;
  for (int i = 1; i < count; ++i) {
    const std::string name = "_argv" + std::to_string(i);
    const std::string* entry = entry_value(env, name);
    if (!entry) break;
    if (!text.empty()) text += ' ';
    text += entry->substr(name.size() + 1);
  }
  return text;
}

void shell_command(const std::string& shell, std::string_view line, HostCommand& out) {
  out.path = shell;
  // The line stays one argument so that the shell itself handles its quotes and pipes.
  out.argv = {shell, "-c", std::string(line)};
}

}  // namespace

bool is_command_processor(std::string_view name) {
  std::string_view last = last_component(name);
  return same_name_ignoring_case(last, "COMMAND.COM") || same_name_ignoring_case(last, "CMD.EXE");
}

bool is_program_file(const char* name) {
  // Command processors count without a file on disk, since host_command maps them to a shell.
  if (is_command_processor(name)) return true;
  std::string path;
  return host_path(name, path) && executable_file(path);
}

bool host_command(std::string_view program, std::string_view arguments,
                  const std::vector<std::string>& env, HostCommand& out) {
  std::string text(arguments);
  std::string_view line;
  if (is_command_processor(program)) {
    if (run_switch(text, false, line))
      shell_command("/bin/sh", line, out);
    else
      out = {interactive_shell(), {interactive_shell()}};
    return true;
  }
  std::string path;
  struct stat st;
  if (!host_path(program, path) || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    errno = ENOENT;
    return false;
  }
  if (!executable_file(path)) {
    errno = EACCES;
    return false;
  }
  // This precedes run_switch because line is a view into text, which a later assignment could
  // leave dangling.
  if (without_leading_blanks(text).empty()) text = environment_arguments(env);
  if (is_host_shell(path) && run_switch(text, true, line)) {
    shell_command(path, line, out);
    return true;
  }
  out.path = path;
  out.argv = {path};
  for (std::string& argument : split_command_line(text)) out.argv.push_back(std::move(argument));
  return true;
}

std::vector<std::string> split_command_line(std::string_view line) {
  std::vector<std::string> out;
  size_t i = 0;
  for (;;) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) return out;
    // Quotes may open inside a word: a"b c"d is one argument, ab cd, and "" is an empty one. A
    // backslash is dropped only before a quote, so C:\DIR stays as it is.
    std::string argument;
    bool quoted = false;
    for (; i < line.size(); ++i) {
      const char c = line[i];
      if (!quoted && (c == ' ' || c == '\t')) break;
      if (c == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
        argument += '"';
        ++i;
      } else if (c == '"') {
        quoted = !quoted;
      } else {
        argument += c;
      }
    }
    out.push_back(std::move(argument));
  }
}

std::string shell_quoted(std::string_view text) {
  std::string out = "'";
  for (char c : text) {
    // Nothing can be escaped inside single quotes, so each one closes the string, adds \' and
    // reopens it: it's becomes 'it'\''s'.
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

}  // namespace runtime
