#include <benchmark/benchmark.h>

#include <string>

#include "core/line.h"
#include "core/window_commands.h"
#include "edit/motion_commands.h"
#include "tests/support/test_editor.h"

namespace {

// An editor with a buffer of `lines` lines shown in three windows, built
// once per size: the cost of an edit must not depend on how much text there
// is, so each benchmark runs on a thousand lines and on a million.
void ensure_big_buffer(int lines) {
  static Editor* built = nullptr;
  static int built_lines = 0;
  if (built && built == ed && built_lines == lines) return;
  start_test_editor(25, 80);
  built = ed;
  built_lines = lines;
  Buffer* bp = ed->current_buffer;
  for (int i = 0; i < lines; ++i) {
    std::string text = "line " + std::to_string(i) + " of the benchmark text";
    buffer_append_line(bp, text.c_str());
  }
  ed->current_window->top_line = ed->current_window->dot_line = bp->header->next;
  split_current_window(FALSE, 1);
  split_current_window(FALSE, 1);
}

void put_dot_mid_buffer(int lines) {
  Window* wp = ed->current_window;
  wp->dot_line = lines_forward(wp->buffer->header->next, wp->buffer->header, lines / 2);
  wp->dot_offset = 5;
}

void BM_InsertDeleteCharacter(benchmark::State& state) {
  int lines = int(state.range(0));
  ensure_big_buffer(lines);
  put_dot_mid_buffer(lines);
  for (auto _ : state) {
    line_insert(1, 'x');
    line_delete(-1, false);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_InsertDeleteCharacter)->Arg(1000)->Arg(1000000);

void BM_SplitJoinLine(benchmark::State& state) {
  int lines = int(state.range(0));
  ensure_big_buffer(lines);
  put_dot_mid_buffer(lines);
  for (auto _ : state) {
    line_newline();
    line_delete(-1, false);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_SplitJoinLine)->Arg(1000)->Arg(1000000);

void BM_NextLine(benchmark::State& state) {
  ensure_big_buffer(int(state.range(0)));
  Window* wp = ed->current_window;
  wp->dot_line = wp->buffer->header->next;
  for (auto _ : state) {
    if (next_line(FALSE, 1) != TRUE) wp->dot_line = wp->buffer->header->next;
    ed->last_command_flags = ed->this_command_flags;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NextLine)->Arg(1000)->Arg(1000000);

// What reading a 100 MB file of two million lines costs the text model.
void BM_AppendTwoMillionLines(benchmark::State& state) {
  char text[64];
  for (int i = 0; i < 64; ++i) text[i] = char('a' + i % 26);
  for (auto _ : state) {
    start_test_editor(25, 80);
    Buffer* bp = ed->current_buffer;
    for (int i = 0; i < 2000000; ++i) buffer_append_bytes(bp, text, 47 + i % 3);
    state.counters["model_MB"] = double(ed->memory.in_use) / (1 << 20);
  }
  state.SetItemsProcessed(state.iterations() * 2000000);
}
BENCHMARK(BM_AppendTwoMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
