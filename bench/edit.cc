#include <benchmark/benchmark.h>

#include <string>

#include "core/line.h"
#include "core/line_commands.h"
#include "edit/region_commands.h"
#include "edit/word_commands.h"
#include "tests/support/test_editor.h"

namespace {

// A buffer of `lines` copies of `text`, with the dot at its start and mark 0
// at its end.
void fill_buffer(int64_t lines, const std::string& text) {
  Buffer* bp = ed->current_buffer;
  bp->flags &= uint8_t(~BF_CHANGED);
  buffer_clear(bp);
  for (int64_t i = 0; i < lines; ++i) buffer_append_line(bp, text.c_str());
  Window* wp = ed->current_window;
  wp->top_line = wp->dot_line = bp->header->next;
  wp->dot_offset = 0;
  wp->mark_line[0] = bp->header;
  wp->mark_offset[0] = 0;
}

// One paragraph of state.range(0) words, ten to a line, filled at column 72.
void BM_FillParagraph(benchmark::State& state) {
  start_test_editor();
  ed->fillcol = 72;
  const int64_t words = state.range(0);
  std::string line;
  for (int i = 0; i < 10; ++i) line += (i ? " word" : "word") + std::to_string(i);
  for (auto _ : state) {
    state.PauseTiming();
    fill_buffer(words / 10, line);
    state.ResumeTiming();
    benchmark::DoNotOptimize(fill_paragraph(FALSE, 1));
  }
  state.SetComplexityN(words);
}
BENCHMARK(BM_FillParagraph)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Complexity(benchmark::oN);

// Killing a region of state.range(0) bytes and yanking it back.
void BM_KillRegionAndYank(benchmark::State& state) {
  start_test_editor();
  const std::string line(79, 'x');  // 80 bytes with the line break
  const int64_t lines = state.range(0) / 80;
  for (auto _ : state) {
    state.PauseTiming();
    fill_buffer(lines, line);
    ed->last_command_flags = 0;
    state.ResumeTiming();
    benchmark::DoNotOptimize(kill_region(FALSE, 1));
    benchmark::DoNotOptimize(yank(FALSE, 1));
  }
  state.SetComplexityN(lines * 80);
  state.SetBytesProcessed(int64_t(state.iterations()) * lines * 80);
}
BENCHMARK(BM_KillRegionAndYank)
    ->Arg(10 << 17)
    ->Arg(10 << 18)
    ->Arg(10 << 19)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
