#pragma once
// What the program-running tests of both editions share: a scratch
// directory as the current one (TMP inside it), a buffer's text set and
// read back, replies typed ahead for the prompts.
#include <string>

#include "core/buffer.h"
#include "core/editor.h"
#include "core/line.h"
#include "core/window.h"
#include "machine/host/headless_console.h"
#include "tests/support/scratch_directory.h"

// The current buffer's text replaced by the lines (joined by "\n").
inline void set_text(const std::string& text) {
  Buffer* bp = ed->current_buffer;
  buffer_clear(bp);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    buffer_append_bytes(bp, text.data() + start, int(end - start));
    start = end + 1;
  }
  for (Window* wp = ed->window_list; wp; wp = wp->next)
    if (wp->buffer == bp) wp->top_line = wp->dot_line = bp->header->next;
}

inline std::string text_of(const Buffer* bp) {
  std::string text;
  for (Line* lp = bp->header->next; lp != bp->header; lp = lp->next) {
    if (lp != bp->header->next) text += '\n';
    text.append(reinterpret_cast<const char*>(lp->text()), size_t(lp->used));
  }
  return text;
}

inline int window_count() {
  int n = 0;
  for (Window* wp = ed->window_list; wp; wp = wp->next) ++n;
  return n;
}

// The first window of the current screen on another buffer, or none.
inline Window* window_not_on(const Buffer* bp) {
  for (Window* wp = ed->window_list; wp; wp = wp->next)
    if (wp->buffer != bp) return wp;
  return nullptr;
}

inline std::string last_message() { return ed->last_message; }

// A reply for the next prompt, ended by Enter.
inline void type_reply(host::HeadlessConsole& console, const std::string& reply) {
  console.type_bytes(reply + "\r");
}
