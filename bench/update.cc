#include <benchmark/benchmark.h>

#include <string>

#include "core/line.h"
#include "display/update.h"
#include "tests/support/test_editor.h"

namespace {

constexpr int ROWS = 50;
constexpr int COLS = 80;

void start_with_text(int lines) {
  start_test_editor(ROWS, COLS);
  std::string text(60, 'x');
  for (int i = 0; i < lines; ++i) buffer_append_line(ed->current_buffer, text.c_str());
  Window* wp = ed->current_window;
  wp->top_line = wp->dot_line = ed->current_buffer->header->next;
  wp->flags |= WF_HARD | WF_MODE;
  for (int i = 0; i < 10; ++i) wp->dot_line = wp->dot_line->next;
  wp->dot_offset = 30;
  update(true);
}

// Typing in the middle of a line: the update renders and writes one row.
// The insert alternates with a delete so that the line keeps its length.
void BM_UpdateAfterOneCharacterInsert(benchmark::State& state) {
  start_with_text(1000);
  bool insert = true;
  for (auto _ : state) {
    if (insert)
      line_insert(1, 'a');
    else
      line_delete(-1, false);
    insert = !insert;
    update(false);
  }
}
BENCHMARK(BM_UpdateAfterOneCharacterInsert);

// A page motion as next-page makes it: the dot a window further down and
// every row to be redrawn.
void BM_UpdateAfterPageMotion(benchmark::State& state) {
  start_with_text(100000);
  Window* wp = ed->current_window;
  Line* header = ed->current_buffer->header;
  for (auto _ : state) {
    for (int i = 0; i < wp->rows && wp->dot_line != header; ++i) wp->dot_line = wp->dot_line->next;
    if (wp->dot_line == header) wp->dot_line = header->next;
    wp->top_line = wp->dot_line;
    wp->flags |= WF_HARD | WF_MOVE;
    update(false);
  }
}
BENCHMARK(BM_UpdateAfterPageMotion);

}  // namespace

BENCHMARK_MAIN();
