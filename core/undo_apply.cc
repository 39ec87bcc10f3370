#include "core/undo_apply.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/editor.h"
#include "core/line.h"
#include "core/position_fixup.h"
#include "core/undo_history.h"
#include "core/undo_lines.h"

namespace {

const uint8_t* text_begin(const UndoStep& s, size_t i) {
  return reinterpret_cast<const uint8_t*>(s.text.data()) + s.records[i].text_start;
}

const uint8_t* text_end(const UndoStep& s, size_t i) {
  size_t end = i + 1 < s.records.size() ? size_t(s.records[i + 1].text_start) : s.text.size();
  return reinterpret_cast<const uint8_t*>(s.text.data()) + end;
}

// The line breaks in a record's text and the bytes after the last one.
struct Extent {
  int32_t breaks = 0;
  int32_t tail = 0;
};

Extent extent_of(const uint8_t* p, const uint8_t* end) {
  Extent e;
  while (p < end) {
    if (*p == UNDO_BREAK) {
      ++e.breaks;
      e.tail = 0;
    } else {
      if (*p == UNDO_ESCAPE) ++p;
      ++e.tail;
    }
    ++p;
  }
  return e;
}

// Text that, put in at the start of a line, makes whole lines of its own.
bool whole_lines(const Extent& e) { return e.breaks > 0 && e.tail == 0; }

// The bytes and line breaks a record's text stands for.
int32_t units_of(const uint8_t* p, const uint8_t* end) {
  int32_t units = 0;
  for (; p < end; ++p, ++units)
    if (*p == UNDO_ESCAPE) ++p;
  return units;
}

// Whether reverting the step, newest change first, stays within the lines
// narrowing left in the ring. `end` is the number of the header: the
// position there is the start of the first line hidden below, where only
// whole lines can come and go.
bool fits_narrowing(UndoHistory& h, Buffer* bp, const UndoStep& s) {
  int32_t first = undo_first_number(h, bp);
  int32_t end = first + undo_ring_lines(bp);
  for (size_t i = s.records.size(); i-- > 0;) {
    const UndoRecord& r = s.records[i];
    if (text_begin(s, i) == text_end(s, i)) continue;
    if (r.line < first) return false;
    if (r.kind == UNDO_CHANGE) {
      if (r.line >= end) return false;
      continue;
    }
    Extent e = extent_of(text_begin(s, i), text_end(s, i));
    bool lines = r.offset == 0 && whole_lines(e);
    if (r.kind == UNDO_INSERT) {
      int32_t last = r.line + e.breaks;
      if (last > end || (last == end && !lines)) return false;
      end -= e.breaks;
    } else {
      if (r.line > end || (r.line == end && !lines)) return false;
      end += e.breaks;
    }
  }
  return true;
}

// Whether the text from offset of lp on reads as the record's text.
bool text_matches(Buffer* bp, Line* lp, int offset, const uint8_t* p, const uint8_t* end) {
  while (p < end) {
    if (lp == bp->header) return false;
    uint8_t c = *p++;
    if (c == UNDO_BREAK) {
      if (offset != lp->used) return false;
      lp = lp->next;
      offset = 0;
      continue;
    }
    if (c == UNDO_ESCAPE) c = *p++;
    if (offset >= lp->used || lp->text()[offset] != c) return false;
    ++offset;
  }
  return true;
}

// The runs of bytes between the line breaks of a record's text, escapes
// taken out: one more than its line breaks.
std::vector<std::string> runs_of(const uint8_t* p, const uint8_t* end) {
  std::vector<std::string> runs(1);
  for (; p < end; ++p) {
    if (*p == UNDO_BREAK) {
      runs.emplace_back();
      continue;
    }
    if (*p == UNDO_ESCAPE) ++p;
    runs.back() += char(*p);
  }
  return runs;
}

int insert_run(const std::string& run) {
  if (run.empty()) return TRUE;
  return line_insert_bytes(reinterpret_cast<const uint8_t*>(run.data()), int(run.size()));
}

// Inserts the record's text at the dot. At the end of the buffer each run
// of bytes makes a line of its own, line break included. Elsewhere the line
// is split first and the last run goes in front of the text after the
// dot, the first after the text before it: each line then stays as long as
// a line the text had, where inserting the first run whole before the
// split could pass the longest a line can be.
int put_back(Buffer* bp, const uint8_t* p, const uint8_t* end) {
  Window* wp = ed->current_window;
  if (std::find_if(p, end, [](uint8_t c) { return c == UNDO_BREAK || c == UNDO_ESCAPE; }) == end)
    return end == p ? TRUE : line_insert_bytes(p, int(end - p));  // the usual case: no copy
  std::vector<std::string> runs = runs_of(p, end);
  if (runs.size() == 1) return insert_run(runs[0]);
  if (wp->dot_line == bp->header) {
    for (size_t i = 0; i + 1 < runs.size(); ++i) {
      if (runs[i].empty()) {
        if (line_newline() != TRUE) return FALSE;
      } else {
        if (insert_run(runs[i]) != TRUE) return FALSE;
        wp->dot_line = bp->header;
        wp->dot_offset = 0;
      }
    }
    return TRUE;
  }
  if (line_newline() != TRUE || insert_run(runs.back()) != TRUE) return FALSE;
  wp->dot_line = wp->dot_line->prev;
  wp->dot_offset = wp->dot_line->used;
  if (insert_run(runs.front()) != TRUE) return FALSE;
  for (size_t i = 1; i + 1 < runs.size(); ++i)
    if (line_newline() != TRUE || insert_run(runs[i]) != TRUE) return FALSE;
  return TRUE;
}

// Deletes the record's text from the dot on. The bytes a line break leads
// to go before the break itself: joining the lines then makes them no
// longer than the line the text went into, where deleting in text order
// could join two long lines into one too long to be.
int take_out(const uint8_t* p, const uint8_t* end) {
  Window* wp = ed->current_window;
  const uint8_t* run = p;
  while (p < end && *p != UNDO_BREAK) p += *p == UNDO_ESCAPE ? 2 : 1;
  if (line_delete(units_of(run, p), false) != TRUE) return FALSE;
  while (p < end) {
    run = ++p;  // past the line break
    while (p < end && *p != UNDO_BREAK) p += *p == UNDO_ESCAPE ? 2 : 1;
    Line* lp = wp->dot_line;
    int offset = wp->dot_offset;
    if (int32_t n = units_of(run, p); n > 0) {
      wp->dot_line = lp->next;
      wp->dot_offset = 0;
      if (line_delete(n, false) != TRUE) return FALSE;
      wp->dot_line = lp;
      wp->dot_offset = int16_t(offset);
    }
    if (line_delete(1, false) != TRUE) return FALSE;
  }
  return TRUE;
}

UndoOutcome revert(UndoHistory& h, Buffer* bp, const UndoStep& s, size_t i) {
  const UndoRecord& r = s.records[i];
  const uint8_t* text = text_begin(s, i);
  const uint8_t* end = text_end(s, i);
  if (text == end) return UNDO_DONE;  // typed and taken back within the step
  Line* lp = undo_line_numbered(h, bp, r.line);
  if (!lp || r.offset > lp->used) return UNDO_LOST;
  Window* wp = ed->current_window;
  wp->dot_line = lp;
  wp->dot_offset = r.offset;
  switch (r.kind) {
    case UNDO_INSERT:
      if (!text_matches(bp, lp, r.offset, text, end)) return UNDO_LOST;
      return take_out(text, end) == TRUE ? UNDO_DONE : UNDO_FAILED;
    case UNDO_DELETE:
      if (lp == bp->header && !whole_lines(extent_of(text, end))) return UNDO_LOST;
      return put_back(bp, text, end) == TRUE ? UNDO_DONE : UNDO_FAILED;
    case UNDO_CHANGE: {
      int32_t pairs = int32_t(end - text) / 2;
      if (lp == bp->header || r.offset + pairs > lp->used) return UNDO_LOST;
      for (int32_t k = 0; k < pairs; ++k)
        if (lp->text()[r.offset + k] != text[2 * k + 1]) return UNDO_LOST;
      line_changed(WF_EDIT);
      for (int32_t k = 0; k < pairs; ++k) line_set_byte(lp, r.offset + k, text[2 * k]);
      return UNDO_DONE;
    }
  }
  return UNDO_LOST;
}

void count_as_unchanged(Buffer* bp) {
  if (!(bp->flags & BF_CHANGED)) return;
  bp->flags &= uint8_t(~BF_CHANGED);
  for_each_window([bp](Window* wp) {
    if (wp->buffer == bp) wp->flags |= WF_MODE;
  });
}

}  // namespace

UndoOutcome undo_apply(bool redo) {
  Buffer* bp = ed->current_buffer;
  if (!bp->undo_history) return UNDO_NOTHING;
  UndoHistory& h = *bp->undo_history;
  std::deque<UndoStep>& from = redo ? h.redo : h.undo;
  std::deque<UndoStep>& to = redo ? h.undo : h.redo;
  if (from.empty()) return UNDO_NOTHING;
  UndoStep& step = from.back();
  h.open = nullptr;  // the steps are about to move
  if ((bp->flags & BF_NARROWED) && !fits_narrowing(h, bp, step)) return UNDO_OUTSIDE_NARROWING;

  // The way back leads to the state this step left.
  UndoStep inverse;
  inverse.id = step.id;
  h.bytes += inverse.bytes();
  h.applying = &inverse;
  UndoOutcome outcome = UNDO_DONE;
  int32_t dot_line = 0;
  int dot_offset = 0;
  for (size_t i = step.records.size(); i-- > 0 && outcome == UNDO_DONE;) {
    outcome = revert(h, bp, step, i);
    dot_line = step.records[i].line;
    dot_offset = step.records[i].offset;
  }
  h.applying = nullptr;
  if (outcome != UNDO_DONE) {
    undo_clear(h);
    h.known_line = nullptr;
    return outcome;
  }
  bool moved = !step.records.empty();
  h.bytes -= step.bytes();
  from.pop_back();
  to.push_back(std::move(inverse));
  undo_trim(h, 0);

  Window* wp = ed->current_window;
  if (moved) {
    Line* lp = undo_line_numbered(h, bp, dot_line);
    if (lp) {
      wp->dot_line = lp;
      wp->dot_offset = int16_t(std::min<int>(dot_offset, lp->used));
    }
    wp->flags |= WF_MOVE;
  }
  if (undo_state(h) == h.saved_id) count_as_unchanged(bp);
  return UNDO_DONE;
}
