#pragma once
// Keeping every stored position valid through a text change: the top line,
// dot and marks of every window on every screen, and the saved dot and marks
// of buffers no window shows. Each rule touches only positions on the
// changed lines, and costs one pass over the windows (and, for a freed line,
// the buffers), never over the text.
#include "core/editor.h"

// Calls f(window) for every window of every screen.
template <typename F>
void for_each_window(F f) {
  for (Screen* sp = ed->screen_list; sp; sp = sp->next) {
    Window* first = sp == ed->screen_list ? ed->window_list : sp->first_window;
    for (Window* wp = first; wp; wp = wp->next) f(wp);
  }
}

// n bytes went in at offset p of `from`, which may now be the larger copy
// `to`. The current window's dot moves even when it sits exactly at p.
void fixup_insert(Line* from, Line* to, int p, int n);
// `from` was split at p: `front` now holds its bytes 0..p-1.
void fixup_split(Line* from, Line* front, int p);
// c bytes from offset p of lp were removed.
void fixup_delete(Line* lp, int p, int c);
// first (of first_used bytes) and second were joined into result.
void fixup_join(Line* first, Line* second, Line* result, int first_used);
// lp is about to leave its ring: positions on it go to lp->next, offset 0.
void fixup_free(Line* lp);
