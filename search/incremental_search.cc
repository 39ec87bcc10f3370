#include "search/incremental_search.h"

#include <cstring>
#include <optional>
#include <string>

#include "command/bindings.h"
#include "command/prompt.h"
#include "command/reply_echo.h"
#include "core/buffer.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "display/update.h"
#include "display/virtual_screen.h"
#include "edit/editing_commands.h"
#include "search/hunt_commands.h"
#include "search/magic_pattern.h"
#include "search/pattern_prompt.h"
#include "search/plain_scan.h"

namespace {

// One run of the search. Taking a key back restarts the run from its
// beginning and replays the keys before it, so every step is redone exactly
// as it was first made.
struct Isearch {
  ScanPosition start;
  int start_direction;
  int direction = FORWARD;
  int pattern_length = 0;  // characters typed into search_pattern
  std::optional<ReplyEcho> echo{};  // the pattern typed, after the prompt
  bool found = true;       // the last step found a match
};

// The next key: from the history while replaying, else typed (and kept).
KeyCode next_key() {
  if (ed->replay_position >= 0) {
    if (ed->replay_position < ed->key_history_count) return ed->key_history[ed->replay_position++];
    ed->replay_position = -1;
  }
  update(false);
  KeyCode key = read_key();
  if (ed->key_history_count >= KEY_HISTORY_SIZE - 1) {
    ml_write("? command too long");
    return ed->sterm;
  }
  ed->key_history[ed->key_history_count++] = key;
  ed->key_history[ed->key_history_count] = 0;
  return key;
}

void show_prompt(Isearch& is) {
  const std::string before = "ISearch:  [", after = "]<META>: ";
  char shown[printable_size(PATTERN_SHOW_ROOM)];
  expand_for_display(ed->search_pattern, shown, pattern_show_room(int(before.size() + after.size())));
  std::string prompt = before + shown + after;
  ml_write(prompt.c_str());
  is.echo.emplace(true, ReplyEcho::TAB_AS_NAME);
  is.pattern_length = 0;
  is.found = true;
}

// The update between keys moves the cursor into the text, so the echo goes
// on from where it ended.
void echo_pattern(Isearch& is) {
  move_cursor(ed->term.last_row, is.echo->end_column());
  is.echo->show(ed->search_pattern, is.pattern_length);
}

// One plain scan from the dot for the whole pattern typed.
bool search_further(int direction) {
  build_skip_tables();
  bool hit = plain_scan(direction, direction == FORWARD ? POINT_AT_END : POINT_AT_START, 1) == TRUE;
  if (!hit) ed->term.beep();
  return hit;
}

// Extends the present match by the character just typed, or looks further.
bool check_next(int c, int direction) {
  ScanPosition pos = dot_position();
  if (direction == FORWARD) {
    if (at_buffer_boundary(pos, FORWARD) || !chars_equal(char_at(pos), c)) return search_further(direction);
    next_char(pos, FORWARD);
    set_dot(pos);
    return true;
  }
  for (const char* p = ed->search_pattern; *p != '\0'; ++p) {
    if (at_buffer_boundary(pos, FORWARD) || !chars_equal(next_char(pos, FORWARD), *p))
      return search_further(direction);
  }
  return true;
}

enum Step { GO_ON, END_TRUE, END_FALSE, RESTART };

Step add_char(Isearch& is, int c) {
  if (is.pattern_length + 1 >= PATTERN_SIZE) {
    ml_write("? Search string too long");
    strcpy(ed->search_pattern, ed->saved_pattern);
    build_skip_tables();
    return END_FALSE;
  }
  ed->search_pattern[is.pattern_length++] = static_cast<char>(c);
  ed->search_pattern[is.pattern_length] = '\0';
  echo_pattern(is);
  if (!is.found)
    ed->term.beep();
  else
    is.found = check_next(c, is.direction);
  return GO_ON;
}

int search_direction_of(CommandFunction command) {
  if (command == search_forward || command == hunt_forward || command == incremental_search)
    return FORWARD;
  if (command == search_reverse || command == hunt_backward || command == reverse_incremental_search)
    return REVERSE;
  return -1;
}

Step command_key(Isearch& is, KeyCode key) {
  KeyBinding* binding = find_binding(key);
  CommandFunction command = binding && binding->kind == BIND_COMMAND ? binding->command : nullptr;
  int direction = search_direction_of(command);
  if (direction >= 0) {
    is.direction = direction;
    if (is.pattern_length == 0) {
      is.pattern_length = static_cast<int>(strlen(ed->search_pattern));
      echo_pattern(is);
    }
    is.found = search_further(direction);
    return GO_ON;
  }
  if (command == delete_previous_character) {
    if (ed->key_history_count <= 1) return END_TRUE;
    ed->key_history_count = static_cast<int16_t>(ed->key_history_count - 2);
    ed->key_history[ed->key_history_count] = 0;
    return RESTART;
  }
  ed->pushed_back_key = key;
  ed->pushed_back_present = true;
  return END_TRUE;
}

Step take_key(Isearch& is, KeyCode key) {
  if (key & KF_LITERAL) return add_char(is, key & 0xFF);  // text is pattern, never a command
  if (key == ed->sterm) return END_TRUE;
  if (key == ed->abort_key) {
    set_dot(is.start);
    update(false);
    return END_FALSE;
  }
  if (key == ed->quote_key) return add_char(is, key_to_char(next_key()) & 0xFF);
  int c = key_to_char(key);
  bool plain = key != 0 && key <= 0xFF;
  if (!plain && c != '\t' && c != '\r') return command_key(is, key);
  return add_char(is, c & 0xFF);
}

int run_isearch(int direction) {
  // The pattern typed replaces the one a MAGIC hunt compiled; the next hunt
  // compiles it again.
  clear_magic_pattern();
  ed->replay_position = -1;
  ed->key_history_count = 0;
  ed->key_history[0] = 0;
  strcpy(ed->saved_pattern, ed->search_pattern);
  Isearch is{dot_position(), direction};
  for (;;) {
    is.direction = is.start_direction;
    show_prompt(is);
    Step step = GO_ON;
    while (step == GO_ON) step = take_key(is, next_key());
    if (step != RESTART) {
      // Extending a match by one character skips the table rebuild, so the
      // tables may still be those of a shorter pattern; the hunts that go on
      // with the pattern typed need its own.
      build_skip_tables();
      return step == END_TRUE ? TRUE : FALSE;
    }
    set_dot(is.start);
    strcpy(ed->search_pattern, ed->saved_pattern);
    build_skip_tables();
    ed->replay_position = 0;
  }
}

int finish(int status) {
  if (status == FALSE)
    ml_write("[search failed]");
  else
    ml_erase();
  return status;
}

}  // namespace

int incremental_search(int, int16_t) { return finish(run_isearch(FORWARD)); }

int reverse_incremental_search(int, int16_t) {
  ScanPosition pos = dot_position();
  if (!at_buffer_boundary(pos, REVERSE)) {
    next_char(pos, REVERSE);
    set_dot(pos);
  }
  return finish(run_isearch(REVERSE));
}
