/*
 * Builds named macro buffers from lines, runs them and reads back the text they leave.
 */
#include "tests/macro/runner_fixture.h"

#include "core/line.h"
#include "macro/macro_line.h"

Buffer* macro_buffer(const char* name, std::initializer_list<const char*> lines) {
  Buffer* bp = buffer_find(name, true, BF_INVISIBLE);
  // The name may belong to an earlier buffer, whose lines must go.
  buffer_clear(bp);
  for (const char* line : lines) buffer_append_line(bp, line);
  return bp;
}

int run_lines(std::initializer_list<const char*> lines) {
  return run_macro_buffer(macro_buffer("[test]", lines));
}

std::string main_text() { return buffer_text(buffer_find("main", false, 0)); }
