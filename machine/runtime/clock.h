#pragma once
// Calendar time.
#include <ctime>

namespace runtime {

inline constexpr int CALENDAR_TEXT_SIZE = 26;

// The standard calendar text of a local time, such as
// "Tue Dec 22 11:31:51 2026" or "Thu Jan  1 00:00:00 1970" (24 characters,
// the day of the month padded with a blank), without a newline.
void calendar_text(time_t when, char (&out)[CALENDAR_TEXT_SIZE]);
// The same for the current time.
void calendar_time_text(char (&out)[CALENDAR_TEXT_SIZE]);

}  // namespace runtime
