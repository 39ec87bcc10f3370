/*
 * Formats local time with localtime_r and strftime into a caller's buffer, so no static storage is
 * shared.
 */
#include "machine/runtime/clock.h"

namespace runtime {

void calendar_text(time_t when, char (&out)[CALENDAR_TEXT_SIZE]) {
  tm local;
  localtime_r(&when, &local);
  strftime(out, sizeof out, "%a %b %e %H:%M:%S %Y", &local);
}

void calendar_time_text(char (&out)[CALENDAR_TEXT_SIZE]) { calendar_text(time(nullptr), out); }

}  // namespace runtime
