/*
 * Builds the text, dot, remembered pattern and key recording that the search tests start from, all
 * on the global editor ed, so start_test_editor() must have run first.
 */
#include "tests/search/search_fixture.h"

#include "core/buffer.h"
#include "core/line.h"
#include "core/string_copy.h"
#include "core/window.h"
#include "search/magic_pattern.h"
#include "search/plain_scan.h"

namespace {

SearchTest* recording_test = nullptr;
int (*recorded_get_char)() = nullptr;

// The Terminal holds a plain function, so the recorder finds its fixture
// through a pointer.
int recording_get_char() {
  recording_test->moments.push_back({ed->last_message, recording_test->dot()});
  return recorded_get_char();
}

}  // namespace

void SearchTest::record_moments() {
  // Call this once per started editor: a second call would save the recorder as the function to
  // hand on to, and it would call itself without end.
  recording_test = this;
  recorded_get_char = ed->term.get_char;
  ed->term.get_char = recording_get_char;
}

void SearchTest::next_command() {
  ed->last_command_flags = ed->this_command_flags;
  ed->this_command_flags = 0;
}

void SearchTest::load(const std::string& text, uint16_t modes) {
  Buffer* bp = ed->current_buffer;
  size_t from = 0;
  for (;;) {
    size_t end = text.find('\n', from);
    // c_str() ends the line at a zero byte.
    buffer_append_line(bp, text.substr(from, end - from).c_str());
    if (end == std::string::npos) break;
    from = end + 1;
  }
  bp->modes |= modes;
  put_dot(0, 0);
}

void SearchTest::put_dot(int line, int offset) {
  Line* lp = ed->current_buffer->header->next;
  while (line-- > 0) lp = lp->next;
  ed->current_window->dot_line = lp;
  ed->current_window->dot_offset = static_cast<int16_t>(offset);
}

Dot SearchTest::dot() const {
  int line = 0;
  const Line* header = ed->current_buffer->header;
  const Line* lp = header->next;
  // A dot on the header gives the number of lines as its index.
  for (; lp != ed->current_window->dot_line && lp != header; lp = lp->next) ++line;
  return {line, ed->current_window->dot_offset};
}

void SearchTest::remember(const char* pattern) {
  copy_bounded(ed->search_pattern, pattern, PATTERN_SIZE - 1);
  // The tables must be built after the copy, from the new pattern.
  build_skip_tables();
  clear_magic_pattern();
}
