#include "tests/macro/macro_fixture.h"

#include "core/line.h"
#include "macro/tokens.h"
#include "macro/values.h"

std::string value_of(const std::string& line) {
  ed->current_line_rest = line.c_str();
  char out[MACRO_VALUE_SIZE];
  int status = macro_argument(out, sizeof out);
  ed->current_line_rest = nullptr;
  return status == TRUE ? std::string(out) : "<none>";
}

std::string variable(const char* name) {
  char out[MACRO_VALUE_SIZE];
  editor_variable_value(name, out);
  return out;
}

int assign(const char* name, const char* value) {
  VariableRef ref = find_variable(name);
  EXPECT_NE(ref.kind, VK_NONE) << name;
  return set_variable(ref, value);
}

void set_text(const std::string& text) {
  Buffer* bp = ed->current_buffer;
  buffer_clear(bp);
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    buffer_append_line(bp, text.substr(start, end - start).c_str());
    if (end == std::string::npos) break;
    start = end + 1;
  }
  Window* wp = ed->current_window;
  wp->top_line = wp->dot_line = bp->header->next;
  wp->dot_offset = 0;
  bp->flags &= uint8_t(~BF_CHANGED);
}
