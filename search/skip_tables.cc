/*
 * Prepares the plain scan from search_pattern: the reversed copy, the lengths and one skip table
 * per direction. A skip is the distance from a byte's last place in the pattern, as that direction
 * reads it, to the end, or the whole length for an absent byte.
 */
#include <cstring>

#include "core/editor.h"
#include "edit/char_class.h"
#include "search/plain_scan.h"

// Gives c and, for a letter, its other case the same skip.
static void set_skip(uint16_t* table, int c, uint16_t skip) {
  table[c] = skip;
  if (is_letter(c)) table[swap_case(c)] = skip;
}

void build_skip_tables() {
  const auto* pattern = reinterpret_cast<const uint8_t*>(ed->search_pattern);
  int length = static_cast<int>(strlen(ed->search_pattern));
  for (int i = 0; i < length; ++i) ed->reversed_pattern[i] = ed->search_pattern[length - 1 - i];
  ed->reversed_pattern[length] = '\0';
  const auto* reversed = reinterpret_cast<const uint8_t*>(ed->reversed_pattern);

  ed->match_length = length;
  ed->pattern_length_less_one = static_cast<int16_t>(length - 1);
  for (int c = 0; c < 256; ++c) {
    ed->forward_skip[c] = static_cast<uint16_t>(length);
    ed->backward_skip[c] = static_cast<uint16_t>(length);
  }
  if (length == 0) return;
  // Later places overwrite earlier ones, so a repeated byte keeps its smallest skip.
  for (int i = 0; i < length - 1; ++i) {
    set_skip(ed->forward_skip, pattern[i], static_cast<uint16_t>(length - 1 - i));
    set_skip(ed->backward_skip, reversed[i], static_cast<uint16_t>(length - 1 - i));
  }
  // Taken before the entry is zeroed below: in "abcb", b still has skip 2 here, giving 3 + 2 = 5.
  ed->forward_last_jump = static_cast<uint16_t>(length - 1 + ed->forward_skip[pattern[length - 1]]);
  ed->backward_last_jump = static_cast<uint16_t>(length - 1 + ed->backward_skip[pattern[0]]);
  set_skip(ed->forward_skip, pattern[length - 1], 0);
  set_skip(ed->backward_skip, pattern[0], 0);
}
