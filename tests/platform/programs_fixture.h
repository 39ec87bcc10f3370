#pragma once
// What the program-running tests of both editions share: a scratch
// directory as the current one (TMP inside it), a buffer's text set and
// read back (tests/support/buffer_lines.h), replies typed ahead for the
// prompts.
#include <string>

#include "core/buffer.h"
#include "core/editor.h"
#include "core/line.h"
#include "core/window.h"
#include "machine/host/headless_console.h"
#include "tests/support/buffer_lines.h"
#include "tests/support/scratch_directory.h"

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
