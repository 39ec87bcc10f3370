/*
 * Keeps the word characters as flags indexed by byte, used only while wchars_on is set.
 */
#include "edit/word_chars.h"

#include "core/editor.h"
#include "edit/char_class.h"

void set_word_chars(const char* text) {
  for (bool& member : ed->wchars_set) member = false;
  // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
  for (const char* p = text; *p; ++p) ed->wchars_set[uint8_t(*p)] = true;
  ed->wchars_on = *text != '\0';
}

const char* word_chars_text(char* out) {
  char* p = out;
  if (ed->wchars_on)
    for (int c = 1; c < 256; ++c)
      if (ed->wchars_set[c]) *p++ = char(c);
  *p = '\0';
  return out;
}

bool is_word_char(int c) {
  if (ed->wchars_on) return ed->wchars_set[uint8_t(c)];
  return is_letter(c) || (c >= '0' && c <= '9') || c == '_';
}
