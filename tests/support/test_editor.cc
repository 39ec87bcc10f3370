#include "tests/support/test_editor.h"

#include "core/line.h"
#include "core/text_model_init.h"
#include "display/virtual_screen.h"
#include "macro/macro_init.h"

void start_test_editor(int rows, int cols) {
  editor_new(test_terminal(rows, cols));
  vt_init();
  text_model_init();
  macro_init();
}

std::string buffer_text(Buffer* bp) {
  if (!bp) bp = ed->current_buffer;
  std::string s;
  for (Line* lp = bp->header->next; lp != bp->header; lp = lp->next) {
    if (lp != bp->header->next) s += '\n';
    s.append(reinterpret_cast<const char*>(lp->text()), size_t(lp->used));
  }
  return s;
}
