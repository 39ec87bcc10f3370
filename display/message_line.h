#pragma once
// The message line, mode lines and pop-up listings.
#include <cstdint>

struct Buffer;
struct Window;

// Writes a formatted message on the message line, unless $discmd is off.
// Directives: %d %o %x (int16_t, signed), %D (int32_t), %s (text; none shows
// nothing), %f (int16_t hundredths, "12.34"), and any other character after
// "%" stands for itself ("%%" writes "%"). There are no field widths.
// Never pass text from a user, a file or a macro as the format.
void ml_write(const char* format, ...);
// Writes text even when $discmd is off. The text is read as a format without
// arguments: "%%" shows "%", and a directive shows its own letter.
void ml_force(const char* text);
void ml_erase();         // blanks the message line; only moves there when $discmd is off
void ml_erase_forced();  // blanks it even when $discmd is off

// The pieces ml_write is made of, for prompts that echo at the message-line
// column ed->term_col. Each advances term_col per character sent (backspace
// moves it back) and never writes the last column; characters are added to
// $lastmesg, a backspace removes the last one.
void ml_out(int c);
void ml_puts(const char* s);
void ml_puti(int16_t i, int radix);
void ml_putli(int32_t i, int radix);
void ml_putf(int16_t hundredths);

void mode_line(Window* wp);
int pop_up_list(Buffer* bp);
