#pragma once
// Calendar time.

namespace runtime {

inline constexpr int CALENDAR_TEXT_SIZE = 26;

// The standard calendar text of the current local time, such as
// "Tue Dec 22 11:31:51 2026" (24 characters), without a newline.
void calendar_time_text(char (&out)[CALENDAR_TEXT_SIZE]);

}  // namespace runtime
