#pragma once
// The message line, mode lines and pop-up listings.
#include <cstdint>

struct Buffer;
struct Window;

// Writes a formatted message on the message line. Directives: %d %o %x
// (16-bit), %D (32-bit), %s, %f (16-bit value times 100), %% for "%".
// Never pass text from a user, a file or a macro as the format.
void ml_write(const char* format, ...);
void ml_force(const char* text);  // plain text, shown even when $discmd is off
void ml_erase();
void ml_erase_forced();
void ml_out(int c);
void ml_puts(const char* s);
void mode_line(Window* wp);
int pop_up_list(Buffer* bp);
