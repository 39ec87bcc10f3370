/*
 * Builds the starting buffers and screen, then loads the screen's windows into the editor state
 * directly, because screen_select returns early for the head of the list.
 */
#include "core/text_model_init.h"

#include "core/editor.h"
#include "core/line.h"

int text_model_init() {
  Buffer* main_buffer = buffer_find("main", true, 0);
  ed->list_buffer = buffer_find("[List]", true, BF_INVISIBLE);
  ed->screens_buffer = buffer_find("[Screens]", true, BF_INVISIBLE);
  if (!main_buffer || !ed->list_buffer || !ed->screens_buffer) return FALSE;
  Screen* sp = screen_create("MAIN", main_buffer);
  if (!sp) return FALSE;
  ed->window_list = sp->first_window;
  ed->current_window = sp->current_window;
  ed->current_buffer = main_buffer;
  return TRUE;
}
