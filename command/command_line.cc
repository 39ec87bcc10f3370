#include "command/command_line.h"

#include <cctype>
#include <cstring>
#include <string>

#include "command/command_loop.h"
#include "command/startup_search.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "display/update.h"
#include "edit/motion_commands.h"
#include "file/command_line_key.h"
#include "file/file_commands.h"
#include "search/command_line_search.h"

namespace {

constexpr int SEARCH_ARGUMENT_SIZE = 129;

struct Requests {
  bool view = false;
  bool crypt = false;
  bool go_to_line = false;
  int16_t line = 0;
  bool search = false;
  char pattern[SEARCH_ARGUMENT_SIZE] = "";
  Buffer* first_file = nullptr;
  bool name_refused = false;  // a file name too long to store, never cut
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

void take_file(const char* file_name, Requests& requests) {
  if (strlen(file_name) >= MAX_FILE_NAME) {
    requests.name_refused = true;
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

}  // namespace

void process_command_line(int argc, char** argv) {
  Requests requests;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '@') {
      run_startup_file(argv[i] + 1);  // never a file to edit
      continue;
    }
    if (argv[i][0] == '-' || argv[i][0] == '+')
      take_option(argv[i], requests);
    else
      take_file(argv[i], requests);
  }
  show_first_file(requests.first_file);
  if (requests.name_refused) {
    // Shown after the start-up redraw (forced, as above), which would wipe it.
    update(true);
    ml_write("File name too long");
  }
  go_where_asked(requests);
}
