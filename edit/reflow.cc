#include "edit/reflow.h"

void reflow(uint8_t* text, int32_t length, int fill_column) {
  int32_t column = 0;
  int32_t break_at = 0;  // just after the last blank passed
  for (int32_t i = 0; i < length;) {
    uint8_t c = text[i];
    if (c == ' ' || c == '\t') {
      column = c == '\t' ? (column + 8) / 8 * 8 : column + 1;
      if (column > fill_column) {
        text[i] = 13;
        column = 0;
      }
      break_at = i + 1;
    } else if (++column > fill_column && break_at != 0 && text[break_at - 1] != 13) {
      // The word crossed the fill column: break before it and walk it again.
      text[break_at - 1] = 13;
      i = break_at;
      column = 0;
      continue;
    }
    ++i;
  }
}
