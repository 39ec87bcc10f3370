#include "search/pattern_prompt.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "command/command_loop.h"
#include "command/key_names.h"
#include "command/prompt.h"
#include "core/buffer.h"
#include "core/editor.h"
#include "core/string_copy.h"
#include "search/magic_pattern.h"
#include "search/plain_scan.h"
#include "search/replacement.h"

namespace {

// Columns a pattern prompt leaves for the reply, so that what is typed is
// seen (a long old pattern would fill an 80-column line by itself).
constexpr int REPLY_ROOM = 16;

// The expansion of expand_for_display; the prompt reader shows its prompt
// as plain text, so there "%" stays single (and still takes two places, so
// both copies are cut at the same character).
void make_printable(const char* pattern, char* dest, int room, bool double_percent) {
  int left = room;
  for (const char* p = pattern; *p != '\0'; ++p) {
    // The widest piece takes 4 places, so stopping below 4 never cuts one in half. With room 5,
    // "abcd" gives "ab$": "a" leaves 4, "b" leaves 3, and the mark replaces the rest.
    if (left < 4) {
      *dest++ = '$';
      break;
    }
    int c = static_cast<unsigned char>(*p);
    if (c == '\r') {
      memcpy(dest, "<NL>", 4);
      dest += 4;
      left -= 4;
    } else if (c < 32 || c == 127) {
      *dest++ = '^';
      *dest++ = static_cast<char>(c ^ 64);
      left -= 2;
    } else if (c == '%') {
      *dest++ = '%';
      if (double_percent) *dest++ = '%';
      left -= 2;
    } else {
      *dest++ = static_cast<char>(c);
      left -= 1;
    }
  }
  *dest = '\0';
}

std::string terminator_name(KeyCode key) {
  if (key == (KF_CONTROL | 'M')) return "<NL>";
  if (key == (KF_CONTROL | '[')) return "<META>";
  char name[KEY_NAME_SIZE];
  return std::string("<") + key_code_to_name(key, name) + ">";
}

}  // namespace

void expand_for_display(const char* pattern, char* dest, int room) {
  make_printable(pattern, dest, room, true);
}

int pattern_show_room(int around) {
  return std::clamp(ed->term.cols - 1 - around - REPLY_ROOM, 0, PATTERN_SHOW_ROOM);
}

int read_pattern(const char* word, char* dest, bool is_search_pattern) {
  const std::string terminator = terminator_name(ed->sterm);
  char shown[printable_size(PATTERN_SHOW_ROOM)];
  const int around = int(strlen(word) + strlen(" []: ") + terminator.size());
  make_printable(dest, shown, pattern_show_room(around), false);
  std::string prompt = std::string(word) + " [" + shown + "]" + terminator + ": ";
  char reply[PATTERN_SIZE];
  int status = read_reply_until(prompt.c_str(), reply, PATTERN_SIZE, ed->sterm);
  if (status == TRUE) {
    ed->last_command_flags &= ~CF_SEARCH;
    copy_bounded(dest, reply, PATTERN_SIZE - 1);
    if (is_search_pattern) build_skip_tables();
  } else if (status == FALSE && dest[0] != '\0') {
    status = TRUE;
  }
  if (status != TRUE) return status;
  if (!(ed->current_buffer->modes & MD_MAGIC)) {
    clear_magic_pattern();
    clear_replacement();
    return TRUE;
  }
  return is_search_pattern ? compile_magic_pattern() : compile_replacement();
}
