#include "machine/runtime/temp_names.h"

#include <unistd.h>

#include "machine/runtime/files.h"

namespace runtime {

bool make_unique_name(std::string& name) {
  static constexpr char TEMPLATE[] = "XXXXXX";
  static constexpr char DIGITS[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  constexpr size_t WIDTH = sizeof TEMPLATE - 1, BASE = sizeof DIGITS - 1;
  if (name.size() < WIDTH || name.compare(name.size() - WIDTH, WIDTH, TEMPLATE) != 0)
    return false;
  size_t start = name.size() - WIDTH;
  // The process id makes names differ between processes; the count, kept
  // for the process as a C library's own would be, gives each call in it a
  // name never handed out before, even when the last one has been deleted.
  static unsigned long calls = 0;
  unsigned long seed = unsigned(getpid());
  for (unsigned long tries = 0; tries < 100000; ++tries) {
    unsigned long value = seed * 7919 + calls++;
    for (size_t i = 0; i < WIDTH; ++i, value /= BASE) name[start + i] = DIGITS[value % BASE];
    if (!entry_exists(name.c_str())) return true;
  }
  name.replace(start, WIDTH, TEMPLATE);
  return false;
}

}  // namespace runtime
