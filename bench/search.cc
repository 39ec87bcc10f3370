/*
 * Times forward hunts, a whole-buffer replace and a closure-heavy MAGIC match. A benchmark fills
 * the current buffer, sets the pattern in the editor state or queues it as typed input, then calls
 * the command functions directly. Buffer, window and pattern all hang off the one global editor,
 * so each benchmark calls start_test_editor before touching them.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/buffer.h"
#include "core/line.h"
#include "core/window.h"
#include "search/hunt_commands.h"
#include "search/magic_pattern.h"
#include "search/plain_scan.h"
#include "search/replace_commands.h"
#include "tests/support/test_editor.h"

namespace {

// Text lines in the style of prose, with about 1.4 "the" per line.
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

// Replaces the buffer's text and puts the dot at its first character. An empty last_line adds no
// row: 7 lines are then the five samples followed by the first two again.
void fill_buffer(int64_t lines, const std::string& last_line) {
  Buffer* bp = ed->current_buffer;
  bp->flags &= uint8_t(~BF_CHANGED);
  buffer_clear(bp);
  for (int64_t i = 0; i < lines; ++i) buffer_append_line(bp, prose_line(i).c_str());
  if (!last_line.empty()) buffer_append_line(bp, last_line.c_str());
  Window* wp = ed->current_window;
  wp->top_line = wp->dot_line = bp->header->next;
  wp->dot_offset = 0;
}

void remember(const char* pattern) {
  strcpy(ed->search_pattern, pattern);
  build_skip_tables();
  clear_magic_pattern();
}

// A forward hunt over state.range(0) lines for a line at the very end.
void BM_HuntToTheLastLine(benchmark::State& state) {
  start_test_editor();
  const int64_t lines = state.range(0);
  fill_buffer(lines, "the very last line of the file");
  remember("very last line");
  Window* wp = ed->current_window;
  for (auto _ : state) {
    // Each pass begins at the top again, or it would not cross all the lines counted below.
    wp->dot_line = ed->current_buffer->header->next;
    wp->dot_offset = 0;
    if (hunt_forward(FALSE, 1) != TRUE) state.SkipWithError("not found");
  }
  // 48 is about one sample line with its line break: the first sample has 47 characters.
  state.SetBytesProcessed(int64_t(state.iterations()) * lines * 48);
  state.SetComplexityN(lines);
}
BENCHMARK(BM_HuntToTheLastLine)->Arg(200000)->Arg(2000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// replace-string of every "the" in state.range(0) lines.
void BM_ReplaceEveryThe(benchmark::State& state) {
  start_test_editor();
  const int64_t lines = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    // The replacement alters the text, so every pass needs fresh lines; the refill stays outside
    // the timing.
    fill_buffer(lines, "");
    test_type("the\x1b" "that\x1b");
    state.ResumeTiming();
    if (replace_string(FALSE, 1) != TRUE) state.SkipWithError("replace failed");
  }
  state.SetComplexityN(lines);
}
BENCHMARK(BM_ReplaceEveryThe)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A MAGIC pattern of three closures that fails on one long line.
void BM_MagicClosuresOnALongLine(benchmark::State& state) {
  start_test_editor();
  const int64_t length = state.range(0);
  Buffer* bp = ed->current_buffer;
  buffer_append_line(bp, std::string(size_t(length), 'a').c_str());
  bp->modes |= MD_MAGIC;
  // remember() clears the compiled pattern, so compiling has to follow it. The line holds only
  // 'a', so the closing x never matches.
  remember(".*.*.*x");
  compile_magic_pattern();
  Window* wp = ed->current_window;
  for (auto _ : state) {
    wp->dot_line = bp->header->next;
    wp->dot_offset = 0;
    benchmark::DoNotOptimize(hunt_forward(FALSE, 1));
  }
  state.SetComplexityN(length);
}
BENCHMARK(BM_MagicClosuresOnALongLine)->Arg(7500)->Arg(15000)->Arg(30000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
