// Reading and writing a large file through the file commands, on the
// recording terminal: 2 million lines of 20 to 100 characters (about 100 MB).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <random>

#include "core/editor.h"
#include "file/file_commands.h"
#include "tests/support/test_editor.h"

namespace {

const char* big_file() {
  static char path[64];
  if (path[0]) return path;
  snprintf(path, sizeof path, "/tmp/qw-bench-%d.txt", int(getpid()));
  {
    FILE* f = fopen(path, "wb");
    std::mt19937 random(5);
    std::string line;
    for (int i = 0; i < 2000000; ++i) {
      // Mostly short lines, a few long ones: about 50 characters on average.
      int length = 20 + int(std::min(random() % 81, random() % 81) + random() % 7);
      line.assign(size_t(length), 'a');
      for (char& c : line) c = char('a' + random() % 26);
      line += '\n';
      fwrite(line.data(), 1, line.size(), f);
    }
    fclose(f);
  }
  return path;
}

void BM_ReadFile(benchmark::State& state) {
  big_file();
  for (auto _ : state) {
    state.PauseTiming();
    start_test_editor();
    state.ResumeTiming();
    benchmark::DoNotOptimize(read_file_into_buffer(big_file(), false));
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * 100000000);
}
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument 1: the safe save, which writes a temporary file and renames it
// over the old one; 0: the file is rewritten in place.
void BM_SaveFile(benchmark::State& state) {
  start_test_editor();
  read_file_into_buffer(big_file(), false);
  ed->ssave = state.range(0) != 0;
  char copy[80];
  snprintf(copy, sizeof copy, "%s.saved", big_file());
  write_buffer_to_file(copy, "w");
  for (auto _ : state) benchmark::DoNotOptimize(write_buffer_to_file(copy, "w"));
  unlink(copy);
  state.SetBytesProcessed(int64_t(state.iterations()) * 100000000);
}
BENCHMARK(BM_SaveFile)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  unlink(big_file());
  return 0;
}
