/*
 * Reads and sets the variables that concern the display and need more than a plain load or store
 * of a setting. A setter converts its text and stores the result or passes it to the terminal;
 * where the change affects text already drawn, it also marks windows or redraws the screens.
 * Getters write their text into a buffer of MACRO_VALUE_SIZE bytes.
 */
#include "core/editor.h"
#include "core/screen.h"
#include "core/string_copy.h"
#include "display/terminal.h"
#include "display/update.h"
#include "edit/char_class.h"
#include "edit/color_names.h"
#include "edit/editing_commands.h"
#include "macro/values.h"
#include "macro/variable_accessors.h"

void read_deskcolor(char* out) {
  int color = ed->desk_color;
  // A color outside the table reads as an empty text.
  const char* name = color >= 0 && color < int(COLOR_NAMES.size()) ? COLOR_NAMES[size_t(color)].data() : "";
  copy_bounded(out, name, MACRO_VALUE_SIZE - 1);
}

int write_deskcolor(const char* value) {
  char name[MACRO_VALUE_SIZE];
  copy_bounded(name, value, MACRO_VALUE_SIZE - 1);
  for (char* p = name; *p != '\0'; ++p) upper_in_place(*p);
  int color = color_index(name);
  // An unknown name leaves the color as it was, yet still returns TRUE.
  if (color < 0) return TRUE;
  ed->desk_color = int16_t(color);
  redraw_screens(ed->screen_list);
  return TRUE;
}

int write_disphigh(const char* value) {
  bool on = string_to_logical(value);
  // Compared before the store, so setting the same value again marks no window.
  if (on != ed->disphigh) mark_all_windows();
  ed->disphigh = on;
  return TRUE;
}

// A tab width below 1 would leave no tab stops; the setter refuses it.
int write_hardtab(const char* value) {
  int status = set_hard_tab(string_to_int(value));
  mark_all_windows();
  return status;
}

int write_hscroll(const char* value) {
  ed->hscroll = string_to_logical(value);
  // Reset whether scrolling is switched on or off, so no earlier bound carries over.
  ed->left_bound = 0;
  ed->current_window->flags |= WF_HARD;
  return TRUE;
}

void read_lastmesg(char* out) { copy_bounded(out, ed->last_message, MACRO_VALUE_SIZE - 1); }

int write_lastmesg(const char* value) {
  copy_bounded(ed->last_message, value, LAST_MESSAGE_SIZE - 1);
  return TRUE;
}

int write_modeflag(const char* value) {
  ed->modeflag = string_to_logical(value);
  mark_all_windows();
  return TRUE;
}

int write_palette(const char* value) {
  copy_bounded(ed->palette, value, sizeof ed->palette - 1);
  set_palette(ed->palette);
  return TRUE;
}

void read_pending(char* out) { copy_bounded(out, logical_to_string(type_ahead()), MACRO_VALUE_SIZE - 1); }

int write_softtab(const char* value) {
  ed->softtab = string_to_int(value);
  mark_all_windows();
  return TRUE;
}

int write_sres(const char* value) {
  // A terminal that supplies no such function refuses every value.
  if (!ed->term.set_resolution) return FALSE;
  return ed->term.set_resolution(value) ? TRUE : FALSE;
}

void read_tpause(char* out) { int_to_string(ed->term.fence_pause, out); }

int write_tpause(const char* value) {
  ed->term.fence_pause = string_to_int(value);
  return TRUE;
}
