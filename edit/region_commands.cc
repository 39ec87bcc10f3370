/*
 * Kills, copies, recases and indents the text between the dot and mark 0. Kill, copy and case work
 * on region_get's start and byte count, where a line break counts as one; indent and undent go
 * line by line through for_each_region_line. The commands that alter text refuse in view mode,
 * while copying is allowed there.
 */
#include "edit/region_commands.h"

#include "command/command_loop.h"
#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "edit/char_class.h"
#include "edit/kill_rule.h"
#include "edit/motion_commands.h"
#include "edit/region.h"

namespace {

bool in_view_mode() { return ed->current_buffer->modes & MD_VIEW; }

int change_region_case(bool upper) {
  if (in_view_mode()) return refuse_in_view_mode();
  Region r;
  int status = region_get(&r);
  if (status != TRUE) return status;
  line_changed(WF_HARD);
  Line* lp = r.start_line;
  int offset = r.start_offset;
  for (int32_t i = 0; i < r.size; ++i) {
    // A line break uses up one count of r.size but has no byte to change, so the walk just steps
    // to the next line.
    if (offset == lp->used) {
      lp = lp->next;
      offset = 0;
      continue;
    }
    int c = lp->text()[offset];
    int changed = upper ? to_upper(c) : to_lower(c);
    if (changed != c) line_set_byte(lp, offset, changed);
    ++offset;
  }
  return TRUE;
}

// Runs per_line(count) on each line of the region from the first down,
// leaving the dot at the start of the line after it. No mark: FALSE.
template <typename PerLine>
int for_each_region_line(PerLine per_line) {
  int32_t lines;
  // Besides counting, this moves the dot to the region's start, where the loop must begin.
  int status = count_region_lines(&lines);
  if (status != TRUE) return status;
  Window* wp = ed->current_window;
  for (int32_t i = 0; i < lines; ++i) {
    wp->dot_offset = 0;
    per_line(wp->dot_line);
    next_line(TRUE, 1);
  }
  wp->dot_offset = 0;
  // Without this, a following vertical move would take the goal column left from the next_line
  // calls instead of the dot's present column.
  ed->this_command_flags &= uint16_t(~CF_VMOVE);
  line_changed(WF_EDIT);
  return TRUE;
}

}  // namespace

int kill_region(int, int16_t) {
  if (in_view_mode()) return refuse_in_view_mode();
  Region r;
  int status = region_get(&r);
  if (status != TRUE) return status;
  // Comes after region_get, so a missing mark leaves the kill buffer as it was.
  begin_kill();
  Window* wp = ed->current_window;
  // line_delete counts forward from the dot, which may stand at the region's far end.
  wp->dot_line = r.start_line;
  wp->dot_offset = r.start_offset;
  wp->flags |= WF_MOVE;
  return line_delete(r.size, true);
}

int copy_region(int, int16_t) {
  Region r;
  int status = region_get(&r);
  if (status != TRUE) return status;
  begin_kill();
  status = region_walk(r, [](uint8_t* byte) { return kill_insert(KILL_APPEND, byte ? *byte : 13); });
  if (status != TRUE) return status;
  ml_write("[region copied]");
  return TRUE;
}

int case_region_lower(int, int16_t) { return change_region_case(false); }
int case_region_upper(int, int16_t) { return change_region_case(true); }

int indent_region(int f, int16_t n) {
  if (in_view_mode()) return refuse_in_view_mode();
  int tabs = f ? n : 1;
  bool cmode = ed->current_buffer->modes & MD_CMODE;
  return for_each_region_line([tabs, cmode](Line* lp) {
    // In CMODE a line with "#" in column 0 stays there.
    bool directive = cmode && lp->used > 0 && lp->text()[0] == '#';
    if (!directive) line_insert(tabs, '\t');
  });
}

int undent_region(int f, int16_t n) {
  if (in_view_mode()) return refuse_in_view_mode();
  int tabs = f ? n : 1;
  Window* wp = ed->current_window;
  return for_each_region_line([tabs, wp](Line*) {
    for (int i = 0; i < tabs; ++i) {
      wp->dot_offset = 0;
      Line* lp = wp->dot_line;
      // Only leading tabs go, not spaces: a count of 3 on a line with two tabs removes two and
      // stops.
      if (lp->used == 0 || lp->text()[0] != '\t') break;
      line_delete(1, false);
    }
  });
}
