#include "machine/runtime/clock.h"

#include <cstring>
#include <ctime>

namespace runtime {

void calendar_time_text(char (&out)[CALENDAR_TEXT_SIZE]) {
  time_t now = time(nullptr);
  tm local;
  localtime_r(&now, &local);
  strftime(out, sizeof out, "%a %b %d %H:%M:%S %Y", &local);
}

}  // namespace runtime
