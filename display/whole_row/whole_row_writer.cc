#include "core/editor.h"
#include "display/row_writer.h"
#include "display/terminal.h"

// Video memory is written directly, so there is no copy of the physical
// screen to keep: every changed row is sent whole.

bool row_writer_init() { return true; }

void row_writer_forget(int) {}

void row_writer_write(int row) {
  VideoRow& v = ed->virtual_rows[row];
  bool reverse = v.flags & VF_REVREQ;
  if (reverse) ed->term.set_reverse(true);
  write_row(row, v.text, v.req_fore, v.req_back);
  v.fore = v.req_fore;
  v.back = v.req_back;
  if (reverse) ed->term.set_reverse(false);
  v.flags &= ~VF_CHANGED;
}
