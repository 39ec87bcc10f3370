// The tools that read their arguments from a response file named on their
// command tail: link, lib and the zip tools.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "machine/runtime/files.h"
#include "machine/runtime/temp_files.h"
#include "platform/dos/swap/resident_core.h"
#include "platform/dos/swap/spawn_arguments.h"

namespace {

constexpr size_t MAX_RESPONSE_LINE = 50;

bool write_all(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// The response file, written whole and closed for the tool to open; false
// after the tool's message on standard error.
bool write_response(SpawnArguments& out, const char* prefix, const char* message,
                    const std::string& text) {
  if (out.response.create(prefix) && write_all(out.response.fd(), text)) {
    out.response.close();
    return true;
  }
  const int error = errno;
  std::string name;
  runtime::temp_directory(name);
  name += std::string("/") + prefix + "XXXXXX";
  if (out.response.made()) name = out.response.path();
  out.response.remove();
  write_standard_error(std::string(message) + name + ": " + std::strerror(error) + "\r\n");
  return false;
}

bool starts_with(const std::string& s, char c) { return !s.empty() && s[0] == c; }

std::string_view last_component(std::string_view name) {
  const size_t at = name.find_last_of("\\/:");
  return at == std::string_view::npos ? name : name.substr(at + 1);
}

// Whether lib is to be told "y": make the library, which does not exist.
bool library_is_new(const std::string& library) {
  return !runtime::entry_exists(library.c_str()) && last_component(library) != "lib" &&
         !runtime::entry_exists((library + ".lib").c_str());
}

}  // namespace

bool prepare_link(const std::vector<std::string>& args, SpawnArguments& out) {
  std::string text;
  size_t line = 0;
  for (size_t i = 1; i < args.size(); ++i) {
    if (line > 0 && line + args[i].size() > MAX_RESPONSE_LINE) {
      text += "+\n";
      line = 0;
    }
    for (char c : args[i]) {
      if (c == ',') {
        text += '\n';
        line = 0;
      } else {
        text += c;
        ++line;
      }
    }
    text += ' ';
    ++line;
  }
  text += "\n\n\n";
  out.environment = build_environment(nullptr, {});
  if (!write_response(out, "lk", "can't open link respond file: ", text)) return false;
  out.tail = "/batch @" + out.response.path();
  return true;
}

bool prepare_lib(const std::vector<std::string>& args, SpawnArguments& out) {
  std::string text;
  size_t i = 1;
  auto switches = [&] {
    for (; i < args.size() && starts_with(args[i], '/'); ++i) text += args[i] + " ";
  };
  switches();
  std::string library;
  if (i < args.size()) {
    library = args[i++];
    text += library + " ";
  }
  switches();
  text += "\n";
  if (!library.empty() && library_is_new(library)) text += "y\n";
  std::string prefix = "-+";  // replace the module
  size_t line = 0;
  for (; i < args.size(); ++i) {
    std::string arg = args[i];
    size_t taken = 0;
    while (taken < 2 && taken < arg.size() && std::strchr("+-*", arg[taken])) ++taken;
    if (taken > 0) {
      prefix = arg.substr(0, taken);
      arg.erase(0, taken);
    }
    if (line > 0 && line + prefix.size() + arg.size() > MAX_RESPONSE_LINE) {
      text += "&\n";
      line = 0;
    }
    if (!starts_with(arg, ',') && !starts_with(arg, ';')) {
      text += prefix;
      line += prefix.size();
    }
    for (char c : arg) {
      if (c == ',') {
        text += '\n';
        line = 0;
        prefix.clear();
      } else {
        text += c;
        ++line;
      }
    }
    text += ' ';
    ++line;
  }
  text += "\n\n\n";
  out.environment = build_environment(nullptr, {});
  if (!write_response(out, "lb", "can't open lib respond_file: ", text)) return false;
  out.tail = "/nologo @" + out.response.path();
  return true;
}

bool prepare_zip(const std::vector<std::string>& args, SpawnArguments& out) {
  out.environment = build_environment(nullptr, {});
  size_t i = 1;
  for (; i < args.size() && starts_with(args[i], '-'); ++i) out.tail += args[i] + " ";
  if (out.tail.size() > MAX_COMMAND_TAIL || i >= args.size()) {
    out.tail = TAIL_TOO_LONG;
    return false;
  }
  const std::string archive = args[i++];
  std::string text;
  for (; i < args.size(); ++i) text += args[i] + "\n";
  text += "\n";
  if (!write_response(out, "zi", "can't open zip respond file: ", text)) return false;
  const std::string tail = out.tail + archive + " @" + out.response.path();
  if (tail.size() >= MAX_COMMAND_TAIL - 1) {
    out.tail = TAIL_TOO_LONG;
    return false;
  }
  out.tail = tail;
  return true;
}
