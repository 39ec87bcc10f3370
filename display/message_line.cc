#include "display/message_line.h"

#include <cstdarg>

#include "core/editor.h"
#include "display/virtual_screen.h"

namespace {

constexpr char DIGITS[] = "0123456789ABCDEF";

// Keeps the first LAST_MESSAGE_SIZE - 1 characters; past that only the count
// grows, so a backspace after an overlong message removes an uncounted one.
void remember(int c) {
  int& length = ed->last_message_length;
  if (c == '\b') {
    if (length > 0) --length;
  } else {
    if (length < LAST_MESSAGE_SIZE - 1) ed->last_message[length] = char(c);
    ++length;
  }
  ed->last_message[length < LAST_MESSAGE_SIZE - 1 ? length : LAST_MESSAGE_SIZE - 1] = '\0';
}

// Wider than the argument, so the most negative value has a magnitude.
void put_magnitude(int64_t i, int radix) {
  if (i / radix != 0) put_magnitude(i / radix, radix);
  ml_out(DIGITS[i % radix]);
}

void put_signed(int64_t i, int radix) {
  if (i < 0) {
    ml_out('-');
    i = -i;
  }
  put_magnitude(i, radix);
}

// Without arguments (ap null) every directive is written as its own letter.
void write_message(const char* format, va_list* ap) {
  ed->term.set_fore(7);
  ed->term.set_back(ed->global_back);
  move_cursor(ed->term.last_row, 0);
  ed->last_message_length = 0;
  ed->last_message[0] = '\0';
  for (const char* p = format; *p; ++p) {
    if (*p != '%') {
      ml_out(uint8_t(*p));
      continue;
    }
    uint8_t d = uint8_t(*++p);
    if (d == '\0') {  // a lone "%" ends the format
      ml_out('%');
      break;
    }
    if (!ap) {
      ml_out(d);
      continue;
    }
    switch (d) {
      case 'd': ml_puti(int16_t(va_arg(*ap, int)), 10); break;
      case 'o': ml_puti(int16_t(va_arg(*ap, int)), 8); break;
      case 'x': ml_puti(int16_t(va_arg(*ap, int)), 16); break;
      case 'D': ml_putli(va_arg(*ap, int32_t), 10); break;
      case 's': ml_puts(va_arg(*ap, const char*)); break;
      case 'f': ml_putf(int16_t(va_arg(*ap, int))); break;
      default: ml_out(d); break;
    }
  }
  ed->term.erase_eol();
  ed->term.flush();
  ed->message_present = true;
}

}  // namespace

// The terminal's cursor stands at term_col, or in the last column while
// term_col counts past it; a backspace only moves it back from a real column.
void ml_out(int c) {
  if (c == '\b') {
    if (ed->term_col > 0 && ed->term_col < ed->term.cols) ed->term.put_char(c);
    if (ed->term_col > 0) --ed->term_col;
  } else {
    if (ed->term_col + 1 < ed->term.cols) ed->term.put_char(c);
    ++ed->term_col;
  }
  remember(c);
}

void ml_puts(const char* s) {
  if (!s) return;
  while (*s) ml_out(uint8_t(*s++));
}

void ml_puti(int16_t i, int radix) { put_signed(i, radix); }

void ml_putli(int32_t i, int radix) { put_signed(i, radix); }

void ml_putf(int16_t hundredths) {
  int magnitude = hundredths < 0 ? -hundredths : hundredths;
  if (hundredths < 0) ml_out('-');
  put_magnitude(magnitude / 100, 10);
  ml_out('.');
  ml_out(DIGITS[magnitude % 100 / 10]);
  ml_out(DIGITS[magnitude % 10]);
}

void ml_write(const char* format, ...) {
  if (!ed->discmd) return;
  va_list ap;
  va_start(ap, format);
  write_message(format, &ap);
  va_end(ap);
}

void ml_force(const char* text) { write_message(text, nullptr); }

void ml_erase() {
  move_cursor(ed->term.last_row, 0);
  if (!ed->discmd) return;
  ed->term.set_fore(7);
  ed->term.set_back(ed->global_back);
  ed->term.erase_eol();
  ed->term.flush();
  ed->message_present = false;
}

void ml_erase_forced() {
  bool saved = ed->discmd;
  ed->discmd = true;
  ml_erase();
  ed->discmd = saved;
}
