#include <benchmark/benchmark.h>

#include <string>

#include "core/line.h"
#include "macro/macro_line.h"
#include "macro/values.h"
#include "tests/support/test_editor.h"

namespace {

// 100,000 passes of a !while loop that counts a user variable up with &add
// and tests it with &les. Values are 16-bit, so the count is ten passes of
// an outer loop around 10,000 of the inner one. Target: under 0.1 s.
constexpr const char* COUNTING_LOOP[] = {
    "set %outer 0",
    "!while &les %outer 10",
    "  set %i 0",
    "  !while &les %i 10000",
    "    set %i &add %i 1",
    "  !endwhile",
    "  set %outer &add %outer 1",
    "!endwhile",
};

void BM_WhileLoop100000(benchmark::State& state) {
  start_test_editor(25, 80);
  Buffer* bp = buffer_find("[count]", true, BF_INVISIBLE);
  for (const char* line : COUNTING_LOOP) buffer_append_line(bp, line);
  for (auto _ : state) {
    if (run_macro_buffer(bp) != TRUE) state.SkipWithError("the loop failed");
  }
  char value[MACRO_VALUE_SIZE];
  user_variable_value("outer", value);
  if (std::string(value) != "10") state.SkipWithError("the loop did not count to 10");
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_WhileLoop100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
