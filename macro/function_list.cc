/*
 * Fills a buffer with the names of all macro functions, one "&name" to a line in table order, and
 * pops it up.
 */
#include <string>

#include "core/editor.h"
#include "core/line.h"
#include "core/window.h"
#include "display/message_line.h"
#include "macro/macro_functions.h"

int describe_functions(int, int16_t) {
  Buffer* bp = buffer_find("Function list", true, 0);
  // An existing list is emptied first, so a second call does not double it.
  if (!bp || buffer_clear(bp) != TRUE) {
    ml_write("Can not display function list");
    return FALSE;
  }
  ml_write("[Building function list]");
  for (const MacroFunction& function : macro_functions())
    if (buffer_append_line(bp, (std::string("&") + function.name).c_str()) != TRUE) return FALSE;
  if (buffer_append_line(bp, "") != TRUE) return FALSE;
  window_popup(bp);
  ml_erase();
  return TRUE;
}
