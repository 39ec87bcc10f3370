#include "machine/runtime/temp_names.h"

#include <sys/random.h>
#include <unistd.h>

#include <chrono>

#include "machine/runtime/files.h"

namespace runtime {

uint32_t random_number() {
  uint32_t value;
  if (getrandom(&value, sizeof value, GRND_NONBLOCK) == ssize_t(sizeof value)) return value;
  // Only a system without getrandom, or one whose pool is not filled yet
  // in early boot, gets here: the clock and process id still differ
  // between calls and processes.
  static uint32_t state = 0;
  auto ticks = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  state = state * 1664525u + 1013904223u + uint32_t(ticks ^ (ticks >> 32)) + uint32_t(getpid());
  return state;
}

bool make_unique_name(std::string& name) {
  static constexpr char TEMPLATE[] = "XXXXXX";
  static constexpr char DIGITS[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  constexpr size_t WIDTH = sizeof TEMPLATE - 1, BASE = sizeof DIGITS - 1;
  if (name.size() < WIDTH || name.compare(name.size() - WIDTH, WIDTH, TEMPLATE) != 0)
    return false;
  size_t start = name.size() - WIDTH;
  for (int tries = 0; tries < 100000; ++tries) {
    uint32_t value = random_number();
    for (size_t i = 0; i < WIDTH; ++i, value /= BASE) name[start + i] = DIGITS[value % BASE];
    if (!entry_exists(name.c_str())) return true;
  }
  name.replace(start, WIDTH, TEMPLATE);
  return false;
}

}  // namespace runtime
