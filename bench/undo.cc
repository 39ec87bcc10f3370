#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/buffer.h"
#include "core/line.h"
#include "core/undo_history.h"
#include "core/window.h"
#include "core/window_commands.h"
#include "edit/motion_commands.h"
#include "edit/undo_commands.h"
#include "search/replace_commands.h"
#include "tests/support/test_editor.h"

namespace {

// The prose of bench/search.cc: about 1.4 "the" per line, 48 bytes a line.
std::string prose_line(int64_t i) {
  static const char* const lines[] = {
      "the quick brown fox jumps over the lazy dog now",
      "a stitch in time saves nine, or so they say ok",
      "then there was the other one, further on the way",
      "nothing to see here but plain words and commas",
      "the end of one thing is the start of another",
  };
  return lines[i % 5];
}

void fill_buffer(int64_t lines) {
  Buffer* bp = ed->current_buffer;
  bp->flags &= uint8_t(~BF_CHANGED);
  buffer_clear(bp);
  for (int64_t i = 0; i < lines; ++i) buffer_append_line(bp, prose_line(i).c_str());
  Window* wp = ed->current_window;
  wp->top_line = wp->dot_line = bp->header->next;
  wp->dot_offset = 0;
}

// A replace-string of every "the" in `lines` lines (480,000 replacements
// in 200,000 lines, a 9.6 MB text) as one command; false when it failed.
bool replace_every_the(int64_t lines) {
  fill_buffer(lines);
  test_type("the\x1b" "that\x1b");
  undo_next_command();
  bool replaced = replace_string(FALSE, 1) == TRUE;
  undo_next_command();
  return replaced;
}

// Undo of that whole replace-all.
void BM_UndoReplaceEveryThe(benchmark::State& state) {
  start_test_editor();
  for (auto _ : state) {
    state.PauseTiming();
    if (!replace_every_the(state.range(0))) {
      state.SkipWithError("replace failed");
      break;
    }
    state.ResumeTiming();
    if (undo(FALSE, 1) != TRUE) {
      state.SkipWithError("undo failed");
      break;
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UndoReplaceEveryThe)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// And its redo.
void BM_RedoReplaceEveryThe(benchmark::State& state) {
  start_test_editor();
  for (auto _ : state) {
    state.PauseTiming();
    if (!replace_every_the(state.range(0)) || undo(FALSE, 1) != TRUE) {
      state.SkipWithError("replace or undo failed");
      break;
    }
    undo_next_command();
    state.ResumeTiming();
    if (redo(FALSE, 1) != TRUE) {
      state.SkipWithError("redo failed");
      break;
    }
  }
}
BENCHMARK(BM_RedoReplaceEveryThe)->Arg(200000)->Unit(benchmark::kMillisecond);

// bench/text_model.cc's insert and delete of a character, but each as a
// command of its own, as typing makes them: every one leaves a step, and
// the history keeps dropping its oldest once full.
void BM_InsertDeleteCharacterAsCommands(benchmark::State& state) {
  start_test_editor(25, 80);
  const int lines = int(state.range(0));
  Buffer* bp = ed->current_buffer;
  for (int i = 0; i < lines; ++i) {
    std::string text = "line " + std::to_string(i) + " of the benchmark text";
    buffer_append_line(bp, text.c_str());
  }
  Window* wp = ed->current_window;
  wp->top_line = wp->dot_line = bp->header->next;
  split_current_window(FALSE, 1);
  split_current_window(FALSE, 1);
  wp = ed->current_window;
  wp->dot_line = lines_forward(bp->header->next, bp->header, lines / 2);
  wp->dot_offset = 5;
  for (auto _ : state) {
    undo_next_command();
    line_insert(1, 'x');
    undo_next_command();
    line_delete(-1, false);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_InsertDeleteCharacterAsCommands)->Arg(1000)->Arg(1000000);

}  // namespace

BENCHMARK_MAIN();
