#include <cstring>

#include "command/prompt.h"
#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "display/update.h"
#include "display/virtual_screen.h"

namespace {

// Drawn after the last line to mark the end of the listing; it is never
// added to the buffer, which may be a file's.
constexpr char CLOSING_LINE[] = "------------------------------------------";
static_assert(sizeof CLOSING_LINE - 1 == 42);

void draw_row(int row, const uint8_t* text, int length) {
  vt_move(row, 0);
  for (int i = 0; i < length; ++i) vt_putc(text[i]);
  vt_erase_eol();
  VideoRow& v = virtual_row(row);
  v.req_fore = ed->global_fore;
  v.req_back = ed->global_back;
  v.flags = uint16_t((v.flags | VF_CHANGED) & ~VF_REVREQ);
}

// Shows the page and reads one key; true when it is a space. Any other key
// is handed back, so that it runs as the next command.
bool page_shown_and_continued() {
  update_rows(false);
  ed->term.flush();
  KeyCode key = next_raw_key();
  if (key == ' ') return true;
  ed->pushed_back_key = key;
  ed->pushed_back_present = true;
  return false;
}

struct Listing {
  int page_rows;
  int row = 0;

  // Draws one line; false when the listing ends here.
  bool add(const uint8_t* text, int length) {
    draw_row(row++, text, length);
    if (row < page_rows) return true;
    ml_write("--- more ---");
    if (!page_shown_and_continued()) return false;
    row = 0;
    return true;
  }
};

}  // namespace

int pop_up_list(Buffer* bp) {
  ml_erase();
  Listing listing{ed->term.last_row - 1};
  bool going = true;
  for (Line* lp = bp->header->next; going && lp != bp->header; lp = lp->next)
    going = listing.add(lp->text(), lp->used);
  if (going) going = listing.add(reinterpret_cast<const uint8_t*>(CLOSING_LINE),
                                 int(std::strlen(CLOSING_LINE)));
  // A page that no "--- more ---" has answered still waits to be read.
  if (going && listing.row > 0) page_shown_and_continued();
  mark_all_windows();
  return TRUE;
}
