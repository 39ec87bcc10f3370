#pragma once
// The state of the emulated OS/2 session that the service calls share.
#include <optional>
#include <vector>

#include "machine/host/console.h"
#include "machine/os2/os2_types.h"
#include "machine/os2/vio.h"

namespace os2 {

struct Session {
  host::Console* console = nullptr;
  int max_rows = 25;  // the display: console size at attach, capped
  int max_cols = 80;
  VIOMODEINFO mode;
  // The logical video buffer, allocated once at the largest size so that
  // its address never changes; `shown` is what VioShowBuf made visible.
  std::vector<BYTE> buffer = std::vector<BYTE>(MAX_VIO_ROWS * MAX_VIO_COLS * 2);
  std::vector<host::Cell> shown = std::vector<host::Cell>(MAX_VIO_ROWS * MAX_VIO_COLS);
  int cursor_row = 0;
  int cursor_col = 0;
  bool blink = true;
  KBDINFO keyboard;
  std::optional<host::KeyEvent> peeked;  // taken from the console by KbdPeek
  USHORT signal_actions[8] = {};
  PFNSIGHANDLER signal_handlers[8] = {};

  int rows() const { return mode.row; }
  int cols() const { return mode.col; }
  int cells() const { return rows() * cols(); }
  void present();
  // When the console's size changed, the display takes it (capped), in a
  // text mode of that size with a blank buffer; true when it did.
  bool follow_console();
};

// A text mode of rows x cols with the resolution of a VGA's 9x16 cells.
VIOMODEINFO text_mode(int rows, int cols);

// The session of the last attach(); callers check it is attached.
Session* session();

}  // namespace os2
