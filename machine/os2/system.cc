/*
 * Keeps the single emulated session that the service calls share. attach() replaces it with a new
 * one sized from the console, and follow_console() repeats the sizing once the console no longer
 * matches the display. Sizes are clamped to the largest mode, so the fixed buffers fit and
 * pointers into them stay good until the next attach() or detach(). signal_action() and
 * shown_cells() need an attached session.
 */
#include "machine/os2/system.h"

#include <algorithm>
#include <memory>

#include "machine/os2/session.h"
#include "machine/runtime/environment.h"

namespace os2 {
namespace {

std::unique_ptr<Session> the_session;

// Clears the whole allocation, so cells outside the current mode hold no old text.
void blank(Session& s) {
  for (size_t i = 0; i < s.shown.size(); ++i) {
    s.buffer[2 * i] = ' ';
    s.buffer[2 * i + 1] = 0x07;
    s.shown[i] = {};
  }
}

}  // namespace

VIOMODEINFO text_mode(int rows, int cols) {
  VIOMODEINFO mode;
  mode.fbType = VGMT_OTHER;
  mode.color = 4;
  mode.col = USHORT(cols);
  mode.row = USHORT(rows);
  mode.hres = USHORT(cols * 9);
  mode.vres = USHORT(rows * 16);
  mode.attrib = 1;
  mode.buf_addr = 0xB8000;
  mode.buf_length = mode.full_length = mode.partial_length = ULONG(rows * cols * 2);
  return mode;
}

void Session::present() {
  host::Frame frame{shown.data(), rows(), cols(), cursor_row, cursor_col, true, blink};
  console->present(frame);
}

bool Session::follow_console() {
  const int rows = std::clamp(console->rows(), 1, MAX_VIO_ROWS);
  const int cols = std::clamp(console->cols(), 1, MAX_VIO_COLS);
  // Compares with the display's size, not the mode's, so a mode of fewer rows is not taken for a
  // resize. A console going from 140 to 150 columns still clamps to 140 and changes nothing.
  if (rows == max_rows && cols == max_cols) return false;
  max_rows = rows;
  max_cols = cols;
  mode = text_mode(rows, cols);
  blank(*this);
  cursor_row = cursor_col = 0;
  present();
  return true;
}

Session* session() { return the_session.get(); }

void attach(host::Console& console) {
  the_session = std::make_unique<Session>();
  Session& s = *the_session;
  s.console = &console;
  s.max_rows = std::clamp(console.rows(), 1, MAX_VIO_ROWS);
  s.max_cols = std::clamp(console.cols(), 1, MAX_VIO_COLS);
  s.mode = text_mode(s.max_rows, s.max_cols);
  blank(s);
  s.keyboard.fsMask = KEYBOARD_ECHO_ON | KEYBOARD_ASCII_MODE;
  s.keyboard.chTurnAround = 0x0D;
  runtime::set_system_variable("COMSPEC", "C:\\OS2\\CMD.EXE");
}

void detach() { the_session.reset(); }

USHORT signal_action(USHORT signal) {
  return signal < std::size(the_session->signal_actions) ? the_session->signal_actions[signal]
                                                         : SIGA_KILL;
}

const host::Cell* shown_cells() { return the_session->shown.data(); }

}  // namespace os2
