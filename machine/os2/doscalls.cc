#include "machine/os2/doscalls.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "machine/os2/session.h"

namespace os2 {
namespace {

constexpr USHORT MIN_FREQUENCY = 37;
constexpr USHORT MAX_FREQUENCY = 32767;
constexpr BYTE TEXT_ATTRIBUTE = 0x07;

void put_cell(Session& s, int row, int col, BYTE ch, BYTE attr) {
  const int i = row * s.cols() + col;
  s.buffer[2 * i] = ch;
  s.buffer[2 * i + 1] = attr;
  s.shown[i] = {ch, attr};
}

void scroll_up(Session& s) {
  for (int row = 1; row < s.rows(); ++row)
    for (int col = 0; col < s.cols(); ++col) {
      const int from = row * s.cols() + col;
      put_cell(s, row - 1, col, s.buffer[2 * from], s.buffer[2 * from + 1]);
    }
  for (int col = 0; col < s.cols(); ++col) put_cell(s, s.rows() - 1, col, ' ', TEXT_ATTRIBUTE);
}

// Standard output goes to the session's screen at the cursor, as a
// teletype writes it: a carriage return, a line feed (which scrolls at
// the bottom), a backspace and the bell are controls.
void write_teletype(Session& s, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '\a': s.console->beep(); continue;
      case '\b': s.cursor_col = std::max(s.cursor_col - 1, 0); continue;
      case '\r': s.cursor_col = 0; continue;
      case '\n': ++s.cursor_row; break;
      default:
        put_cell(s, s.cursor_row, s.cursor_col, BYTE(c), TEXT_ATTRIBUTE);
        if (++s.cursor_col < s.cols()) continue;
        s.cursor_col = 0;
        ++s.cursor_row;
        break;
    }
    if (s.cursor_row < s.rows()) continue;
    scroll_up(s);
    s.cursor_row = s.rows() - 1;
  }
  s.present();
}

}  // namespace

USHORT DosBeep(USHORT frequency, USHORT) {
  Session* s = session();
  if (!s) return ERROR_INVALID_PARAMETER;
  if (frequency < MIN_FREQUENCY || frequency > MAX_FREQUENCY) return ERROR_INVALID_PARAMETER;
  s->console->beep();
  return NO_ERROR;
}

USHORT DosSetSigHandler(PFNSIGHANDLER handler, PFNSIGHANDLER* previous, PUSHORT previous_action,
                        USHORT action, USHORT signal) {
  Session* s = session();
  if (!s) return ERROR_INVALID_PARAMETER;
  if (signal < SIG_CTRLC || signal >= std::size(s->signal_actions)) {
    return ERROR_INVALID_SIGNAL_NUMBER;
  }
  if (action > SIGA_ACKNOWLEDGE || (action == SIGA_ACCEPT && !handler)) {
    return ERROR_INVALID_FUNCTION;
  }
  // The old pair goes out before the new one is stored; SIGA_ACKNOWLEDGE stores nothing but still
  // reports it.
  if (previous) *previous = s->signal_handlers[signal];
  if (previous_action) *previous_action = s->signal_actions[signal];
  if (action != SIGA_ACKNOWLEDGE) {
    s->signal_actions[signal] = action;
    // Storing any action but SIGA_ACCEPT clears the handler, so no stale pointer stays behind.
    s->signal_handlers[signal] = action == SIGA_ACCEPT ? handler : nullptr;
  }
  return NO_ERROR;
}

USHORT DosWrite(HFILE file, const void* bytes, USHORT length, PUSHORT written) {
  Session* s = session();
  if (!s) return ERROR_INVALID_PARAMETER;
  if (file != 1 && file != 2) return ERROR_INVALID_HANDLE;
  const std::string_view text(static_cast<const char*>(bytes), length);
  // First the console, so that a child's output in sight is held there
  // rather than replaced by the frame the screen's change presents.
  s->console->write_text(text);
  write_teletype(*s, text);
  if (written) *written = length;
  return NO_ERROR;
}

}  // namespace os2
