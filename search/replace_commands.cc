#include "search/replace_commands.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "command/command_loop.h"
#include "command/prompt.h"
#include "core/buffer.h"
#include "core/editor.h"
#include "core/line.h"
#include "core/window.h"
#include "display/message_line.h"
#include "display/update.h"
#include "search/magic_scan.h"
#include "search/pattern_prompt.h"
#include "search/plain_scan.h"
#include "search/replacement.h"
#include "search/saved_match.h"

namespace {

constexpr int QUESTION_ROOM = 42;
constexpr const char* QUERY_HELP =
    "(Y)es, (N)o, (!)Do rest, (U)ndo last, (^G)Abort, (.)Abort back, (?)Help: ";

enum Answer { REPLACE, REPLACE_REST, SKIP, UNDO, ABORT_BACK, ABORT_HERE };

// The dot where the command began. Replacements happen only after it, so
// the line before it is never touched and always leads back to it, however
// often its own line is rebuilt.
struct StartPoint {
  Line* line_before;
  int offset;

  ScanPosition position() const {
    Line* lp = line_before->next;
    return {lp, offset < lp->used ? offset : lp->used};
  }
};

// What query-replace keeps to take back its last replacement.
struct UndoStep {
  bool possible = false;
  ScanPosition end;  // the dot after the replacement
};

std::string question_text() {
  char pattern[printable_size(QUESTION_ROOM)];
  char replacement[printable_size(QUESTION_ROOM)];
  expand_for_display(ed->search_pattern, pattern, QUESTION_ROOM);
  expand_for_display(ed->replace_pattern, replacement, QUESTION_ROOM);
  return std::string("Replace '") + pattern + "' with '" + replacement + "'? ";
}

bool is_abort_key(KeyCode key) { return key == 7 || key == (KF_CONTROL | 'G'); }

// Asks about the match at the dot until a valid answer comes; "u" with
// nothing to undo beeps and asks again. Keys are read whole, so that a
// cursor key (which the driver sends as several codes) is one wrong answer
// instead of ending on a letter that answers for it.
Answer ask(const std::string& question, const UndoStep& undo) {
  ml_write(question.c_str());
  for (;;) {
    update(false);
    KeyCode key = read_key();
    ml_erase();
    switch (key) {
      case 'y': case 'Y': case ' ':
        return REPLACE;
      case 'n': case 'N':
        return SKIP;
      case '!':
        return REPLACE_REST;
      case 'u': case 'U':
        if (undo.possible) return UNDO;
        ed->term.beep();
        ml_write(question.c_str());
        continue;
      case '.':
        return ABORT_BACK;
      case '?':
        break;
      default:
        if (is_abort_key(key)) return ABORT_HERE;
        ed->term.beep();
        break;
    }
    ml_write(QUERY_HELP);
  }
}

// Puts the text the last replacement removed back in its place and leaves
// the dot at its start, so that the next search finds it again.
int undo_replacement(UndoStep& undo) {
  const Line* header = ed->current_buffer->header;
  ScanPosition pos = undo.end;
  retreat_position(pos, ed->last_insert_length, header);
  set_dot(pos);
  int32_t restored = ed->undo_old_length;
  int status =
      delete_and_insert(ed->last_insert_length, std::string_view(ed->undo_old_text.get(), restored), false);
  if (status != TRUE) return status;
  pos = dot_position();
  retreat_position(pos, restored, header);
  set_dot(pos);
  ed->match_length = restored;
  ed->match_start_line = pos.line;
  ed->match_start_offset = static_cast<int16_t>(pos.offset);
  undo.possible = false;
  return TRUE;
}

// Keeps what a replacement removed, for "u".
int remember_for_undo(UndoStep& undo) {
  int32_t length = saved_match_length();
  ed->undo_old_text.reset(new (std::nothrow) char[length + 1]);
  if (!ed->undo_old_text) {
    ml_write("%%Out of memory");
    return ABORT;
  }
  memcpy(ed->undo_old_text.get(), saved_match_text(), size_t(length) + 1);
  ed->undo_old_length = length;
  undo = {true, dot_position()};
  return TRUE;
}

void step_over_match() {
  ScanPosition pos = dot_position();
  if (pos.line != ed->current_buffer->header) next_char(pos, FORWARD);
  set_dot(pos);
}

int replace(int f, int16_t n, bool query) {
  if (ed->current_buffer->modes & MD_VIEW) return refuse_in_view_mode();
  if (f && n < 0) return FALSE;
  int status = read_pattern(query ? "Query replace" : "Replace", ed->search_pattern, true);
  if (status != TRUE) return status;
  status = read_pattern("with", ed->replace_pattern, false);
  if (status == ABORT) return status;

  size_t length = strlen(ed->search_pattern);
  bool ends_with_line_end = length > 0 && ed->search_pattern[length - 1] == '\r';
  bool use_magic = ed->pattern_is_magic && (ed->current_buffer->modes & MD_MAGIC);
  const std::string question = query ? question_text() : std::string();
  const CaseFold cf = current_case_fold();
  const Line* header = ed->current_buffer->header;
  const StartPoint start{ed->current_window->dot_line->prev, ed->current_window->dot_offset};
  UndoStep undo;
  bool asking = query;
  int matches = 0;
  int substitutions = 0;
  bool last_on_last_line = false;

  while ((!f || matches < n) && !(ends_with_line_end && last_on_last_line)) {
    status = use_magic ? magic_scan(FORWARD, POINT_AT_START, 1)
                       : plain_scan_folded(FORWARD, POINT_AT_START, 1, cf);
    if (status == FALSE) break;
    if (status != TRUE) return status;
    ++matches;
    last_on_last_line = ed->current_window->dot_line->next == header;

    if (asking) {
      switch (ask(question, undo)) {
        case SKIP:
          step_over_match();
          continue;
        case UNDO:
          status = undo_replacement(undo);
          if (status != TRUE) return status;
          --substitutions;
          continue;
        case ABORT_BACK:
          set_dot(start.position());
          ml_write("Aborted!");
          return FALSE;
        case ABORT_HERE:
          ml_write("Aborted!");
          return FALSE;
        case REPLACE_REST:
          asking = false;
          break;
        case REPLACE:
          break;
      }
    }

    status = delete_and_insert(ed->match_length, ed->replace_pattern, ed->replacement_is_magic);
    if (status != TRUE) return status;
    ++substitutions;
    if (asking) {
      status = remember_for_undo(undo);
      if (status != TRUE) return status;
    } else if (ed->match_length == 0) {
      ml_write("Empty string replaced, stopping.");
      return FALSE;
    }
  }
  // A long buffer can take more substitutions than a 16-bit count holds.
  ml_write("%D substitutions", static_cast<int32_t>(substitutions));
  return TRUE;
}

}  // namespace

int replace_string(int f, int16_t n) { return replace(f, n, false); }

int query_replace_string(int f, int16_t n) { return replace(f, n, true); }
