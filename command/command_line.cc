#include "command/command_line.h"

#include <cctype>
#include <cstring>
#include <string>

#include "command/macro_hooks.h"
#include "command/startup_search.h"
#include "core/editor.h"
#include "core/string_copy.h"
#include "display/message_line.h"
#include "display/update.h"
#include "edit/motion_commands.h"
#include "file/command_line_key.h"
#include "file/file_commands.h"
#include "search/command_line_search.h"

namespace {

constexpr int SEARCH_ARGUMENT_SIZE = 129;
constexpr int VARIABLE_ARGUMENT_SIZE = 11;  // "-i" takes at most 10 characters of the name

struct Requests {
  bool view = false;
  bool crypt = false;
  bool go_to_line = false;
  int16_t line = 0;
  bool search = false;
  char pattern[SEARCH_ARGUMENT_SIZE] = "";
  Buffer* first_file = nullptr;
  bool run_error_file = false;  // -e
  bool startup_file_run = false;  // a startup file counted as run: no default one
  // A message that the start-up redraw would wipe, shown after it.
  std::string kept_message;
};

// Spaces and tabs, a "-", a "+", then digits with 16-bit wrap-around.
int16_t number_argument(const char* s) {
  while (*s == ' ' || *s == '\t') ++s;
  bool negative = *s == '-';
  if (negative) ++s;
  if (*s == '+') ++s;
  int16_t value = 0;
  for (; *s >= '0' && *s <= '9'; ++s) value = int16_t(uint16_t(value * 10 + (*s - '0')));
  return negative ? int16_t(uint16_t(-value)) : value;
}

void take_option(char* arg, Requests& requests) {
  if (arg[0] == '+') {
    requests.go_to_line = true;
    requests.line = number_argument(arg + 1);
    return;
  }
  switch (tolower(static_cast<unsigned char>(arg[1]))) {
    case 'c':
      requests.view = false;
      break;
    case 'e':
      requests.run_error_file = true;
      break;
    case 'g':
      requests.go_to_line = true;
      requests.line = number_argument(arg + 2);
      break;
    case 'k':
      set_command_line_key(arg + 2);
      requests.crypt = true;
      break;
    case 'r':
      ed->restricted_mode = true;
      break;
    case 's':
      requests.search = true;
      copy_bounded(requests.pattern, arg + 2, SEARCH_ARGUMENT_SIZE - 1);
      break;
    case 'v':
      requests.view = true;
      break;
    default:
      break;
  }
}

// "-i" and a variable's name, then its value as the next argument, which
// is taken only when the variable exists. The number of arguments used.
int take_variable(const char* option, const char* value, Requests& requests) {
  char name[VARIABLE_ARGUMENT_SIZE];
  copy_bounded(name, option + 2, VARIABLE_ARGUMENT_SIZE - 1);
  if (!value) return 1;  // nothing to set it to
  if (macro_set_variable(name, value)) return 2;
  requests.kept_message = std::string("%No such variable as '") + name + "'";
  ml_write("%s", requests.kept_message.c_str());
  return 1;
}

void take_file(const char* file_name, Requests& requests) {
  if (strlen(file_name) >= MAX_FILE_NAME) {
    requests.kept_message = "File name too long";
    return;
  }
  char name[MAX_BUFFER_NAME];
  buffer_name_from_file(name, file_name);
  make_buffer_name_unique(name);
  Buffer* bp = buffer_find(name, true, 0);
  if (!bp) return;
  copy_bounded(bp->file_name, file_name, MAX_FILE_NAME - 1);
  bp->active = FALSE;
  if (requests.view) bp->modes |= MD_VIEW;
  if (requests.crypt) apply_command_line_key(bp);
  if (!requests.first_file) requests.first_file = bp;
}

void show_first_file(Buffer* first_file) {
  Buffer* main_buffer = ed->current_buffer;
  if (!first_file || !(ed->gflags & 1)) {
    main_buffer->modes |= ed->global_modes;
    return;
  }
  buffer_switch(first_file);
  ed->current_buffer->modes |= ed->global_modes;
  ed->screen_garbage = true;
  if (first_file->flags & BF_TRUNCATED) {
    // The read failed or stopped early: its message stays in sight after the
    // start-up redraw, which would otherwise wipe it.
    std::string message = ed->last_message;
    update(true);
    ml_write("%s", message.c_str());
  } else {
    ml_erase();
  }
  if (ed->current_buffer != main_buffer) buffer_delete(main_buffer);
}

void go_where_asked(const Requests& requests) {
  if (requests.go_to_line && requests.search) {
    update(false);
    ml_write("[Can not search and goto at the same time!]");
  } else if (requests.go_to_line) {
    if (goto_line(TRUE, requests.line) != TRUE) {
      update(false);
      ml_write("[Bogus goto argument]");
    }
  } else if (requests.search) {
    // The start-up redraw would wipe the search's "Not found": done first,
    // forced so that keys typed ahead cannot put it off until after.
    update(true);
    if (command_line_search(requests.pattern) != TRUE) update(false);
  }
}

// The files named ("@name") run as asked; the ones the editor looks for by
// itself only when they can be trusted.
void run_startup_files(Requests& requests) {
  if (requests.run_error_file &&
      run_startup_file("error.cmd", StartupSearch::TRUSTED_ONLY) == TRUE)
    requests.startup_file_run = true;
  if (!requests.startup_file_run) run_startup_file("", StartupSearch::TRUSTED_ONLY);
  if (!ed->startup_skip_message.empty()) requests.kept_message = ed->startup_skip_message;
}

}  // namespace

void process_command_line(int argc, char** argv) {
  Requests requests;
  for (int i = 1; i < argc; ++i) {
    char* arg = argv[i];
    if (arg[0] == '@') {
      // Never a file to edit.
      if (run_startup_file(arg + 1, StartupSearch::AS_NAMED) == TRUE) requests.startup_file_run = true;
    } else if (arg[0] == '-' && tolower(static_cast<unsigned char>(arg[1])) == 'i') {
      i += take_variable(arg, i + 1 < argc ? argv[i + 1] : nullptr, requests) - 1;
    } else if (arg[0] == '-' || arg[0] == '+') {
      take_option(arg, requests);
    } else {
      take_file(arg, requests);
    }
  }
  run_startup_files(requests);
  show_first_file(requests.first_file);
  if (!requests.kept_message.empty()) {
    // Shown after the start-up redraw (forced, as above), which would wipe it.
    update(true);
    ml_write("%s", requests.kept_message.c_str());
  }
  go_where_asked(requests);
}
