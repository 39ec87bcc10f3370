#include <cstring>

#include "core/editor.h"
#include "display/row_writer.h"
#include "display/terminal.h"
#include "display/virtual_screen.h"

// Output goes through put_char, so each changed row is compared with a copy
// of what the display shows and only the differing span is sent.

namespace {

// An erase is worth its own call only when it replaces more blanks than this.
constexpr int ERASE_THRESHOLD = 3;

void send(int row, int col, const uint8_t* text, int count, uint8_t* shown) {
  set_output_pos(row, col);
  ed->term_row = row;
  ed->term_col = col;
  for (int i = 0; i < count; ++i) {
    ed->term.put_char(text[i]);
    shown[col + i] = text[i];
    ++ed->term_col;
  }
}

// Colours or reverse video changed: every cell must be written again.
void rewrite_whole(int row, VideoRow& v, VideoRow& p, bool reverse) {
  if (reverse) ed->term.set_reverse(true);
  send(row, 0, v.text, ed->term.cols, p.text);
  if (reverse) ed->term.set_reverse(false);
  v.flags = uint16_t(reverse ? v.flags | VF_REVERSED : v.flags & ~VF_REVERSED);
  v.fore = v.req_fore;
  v.back = v.req_back;
}

void rewrite_span(int row, VideoRow& v, VideoRow& p, bool reverse) {
  int cols = ed->term.cols;
  int start = 0;
  while (start < cols && v.text[start] == p.text[start]) ++start;
  if (start == cols) return;
  int end = cols;
  bool suffix_blank = true;
  while (end > start && v.text[end - 1] == p.text[end - 1]) {
    if (v.text[end - 1] != ' ') suffix_blank = false;
    --end;
  }
  int erase_from = cols;
  if (suffix_blank && !reverse) {
    int blank = end;
    while (blank > start && v.text[blank - 1] == ' ') --blank;
    if (end - blank > ERASE_THRESHOLD) {
      end = blank;
      erase_from = blank;
    }
  }
  if (reverse) ed->term.set_reverse(true);
  send(row, start, v.text + start, end - start, p.text);
  if (erase_from < cols) {
    ed->term.erase_eol();
    std::memset(p.text + erase_from, ' ', size_t(cols - erase_from));
  }
  if (reverse) ed->term.set_reverse(false);
}

}  // namespace

bool row_writer_init() {
  ed->physical_rows = video_rows_new();
  return ed->physical_rows != nullptr;
}

void row_writer_forget(int row) {
  std::memset(ed->physical_rows[row].text, ' ', size_t(ed->term.cols));
}

void row_writer_write(int row) {
  VideoRow& v = ed->virtual_rows[row];
  VideoRow& p = ed->physical_rows[row];
  ed->term.set_fore(v.req_fore);
  ed->term.set_back(v.req_back);
  bool reverse = v.flags & VF_REVREQ;
  bool shown_reverse = v.flags & VF_REVERSED;
  if (reverse != shown_reverse || v.fore != v.req_fore || v.back != v.req_back)
    rewrite_whole(row, v, p, reverse);
  else
    rewrite_span(row, v, p, reverse);
  v.flags &= ~VF_CHANGED;
}
