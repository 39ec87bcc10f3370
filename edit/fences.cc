/*
 * The partner of a fence is found by stepping away from it and counting the depth of that one
 * pair; other kinds of fence are ignored. The flash looks backwards within the window and borrows
 * the dot for a moment, while the command searches the buffer in either direction and leaves the
 * dot on the match.
 */
#include "edit/fences.h"

#include "core/editor.h"
#include "display/update.h"

namespace {

struct FencePair {
  char open;
  char close;
};

constexpr FencePair FENCES[] = {{'(', ')'}, {'{', '}'}, {'[', ']'}};

const FencePair* pair_of(int c) {
  for (const FencePair& pair : FENCES)
    if (pair.open == c || pair.close == c) return &pair;
  return nullptr;
}

}  // namespace

bool find_fence_in_window(int c, TextCursor* match) {
  const FencePair* pair = pair_of(c);
  if (!pair) return false;
  TextCursor cursor = TextCursor::at_dot();
  if (!cursor.back()) return false;  // onto the fence just typed
  Line* above_window = ed->current_window->top_line->prev;
  int depth = 1;
  // Stepping back from the start of the top line lands on the line above, which ends the search.
  while (depth > 0 && cursor.line != above_window && cursor.back()) {
    int here = cursor.char_here();
    if (here == pair->close) ++depth;
    if (here == pair->open) --depth;
  }
  if (depth != 0) return false;
  *match = cursor;
  return true;
}

int flash_matching_fence(int c) {
  // Shows the fence just typed before the cursor leaves it.
  update(false);
  TextCursor match;
  if (find_fence_in_window(c, &match)) {
    TextCursor dot = TextCursor::at_dot();
    match.put_dot();
    // A waiting key makes each of these updates return at once, so typing on cuts the pause short.
    for (int i = 0; i < ed->term.fence_pause; ++i) update(false);
    dot.put_dot();
  }
  return TRUE;
}

int goto_matching_fence(int, int16_t) {
  TextCursor cursor = TextCursor::at_dot();
  int start = cursor.char_here();
  const FencePair* pair = pair_of(start);
  if (!pair) {
    ed->term.beep();
    return FALSE;
  }
  bool forward = start == pair->open;
  int depth = 1;
  while (depth > 0) {
    if (forward ? cursor.at_buffer_end() : cursor.at_buffer_start()) break;
    if (forward)
      cursor.forward();
    else
      cursor.back();
    int here = cursor.char_here();
    // From the first "(" of "(a(b))" the depth goes to 2, then 1, and reaches 0 at the last ")".
    if (here == start) ++depth;
    if (here == (forward ? pair->close : pair->open)) --depth;
  }
  if (depth != 0) {
    ed->term.beep();
    return FALSE;
  }
  cursor.put_dot();
  ed->current_window->flags |= WF_MOVE;
  return TRUE;
}
