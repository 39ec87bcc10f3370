/*
 * Gives a program a cell buffer to write in and copies the parts it names to the visible cells.
 * VioGetBuf hands out the buffer, the program puts character and attribute bytes there, and
 * VioShowBuf moves a byte range into `shown` and presents it. Cursor, blink and mode changes
 * present at once without copying the buffer. Session and arguments are checked before any state
 * changes.
 */
#include "machine/os2/vio.h"

#include <algorithm>
#include <cstring>

#include "machine/os2/session.h"

namespace os2 {
namespace {

// The part of a mode record that `cb` covers (at least its length field).
constexpr USHORT MIN_MODE_LENGTH = 3;

}  // namespace

USHORT VioGetMode(VIOMODEINFO* mode, HVIO) {
  Session* s = session();
  if (!s || !mode) return ERROR_VIO_INVALID_PARMS;
  if (mode->cb < MIN_MODE_LENGTH) return ERROR_VIO_INVALID_LENGTH;
  const USHORT cb = std::min<USHORT>(mode->cb, sizeof(VIOMODEINFO));
  // Copying starts after cb, so the caller's length stays as it was, and anything past byte 34 of
  // a longer record is left alone.
  std::memcpy(reinterpret_cast<BYTE*>(mode) + 2, reinterpret_cast<const BYTE*>(&s->mode) + 2, cb - 2);
  return NO_ERROR;
}

USHORT VioSetMode(VIOMODEINFO* mode, HVIO) {
  Session* s = session();
  if (!s || !mode) return ERROR_VIO_INVALID_PARMS;
  if (mode->cb < MIN_MODE_LENGTH) return ERROR_VIO_INVALID_LENGTH;
  // Starting from the current mode lets a short record change part of it: cb = 8 reaches through
  // row, and the later fields keep their values.
  VIOMODEINFO next = s->mode;
  const USHORT cb = std::min<USHORT>(mode->cb, sizeof(VIOMODEINFO));
  std::memcpy(reinterpret_cast<BYTE*>(&next) + 2, reinterpret_cast<const BYTE*>(mode) + 2, cb - 2);
  const int rows = next.row;
  const int cols = next.col;
  // Text modes only, of a size the display can show.
  if ((next.fbType & VGMT_GRAPHICS) || rows < 1 || rows > s->max_rows || cols < 1 ||
      cols > s->max_cols) {
    return ERROR_VIO_MODE;
  }
  next.cb = sizeof(VIOMODEINFO);
  // Worked out here rather than taken from the caller, so the lengths agree with the rows and
  // columns.
  next.buf_length = next.full_length = next.partial_length = ULONG(rows * cols * 2);
  s->mode = next;
  for (int i = 0; i < s->cells(); ++i) {
    s->buffer[2 * i] = ' ';
    s->buffer[2 * i + 1] = 0x07;
    s->shown[i] = {};
  }
  s->cursor_row = s->cursor_col = 0;
  s->present();
  return NO_ERROR;
}

// The length follows the current mode, so it changes with VioSetMode; the largest, 128 * 140 * 2 =
// 35840, still fits a USHORT.
USHORT VioGetBuf(PBYTE* buffer, PUSHORT length, HVIO) {
  Session* s = session();
  if (!s || !buffer || !length) return ERROR_VIO_INVALID_PARMS;
  *buffer = s->buffer.data();
  *length = USHORT(s->cells() * 2);
  return NO_ERROR;
}

USHORT VioShowBuf(USHORT offset, USHORT length, HVIO) {
  Session* s = session();
  if (!s) return ERROR_VIO_INVALID_PARMS;
  const int bytes = s->cells() * 2;
  if (offset >= bytes) return ERROR_VIO_INVALID_PARMS;
  const int first = offset / 2;
  const int last = std::min(offset + length, bytes);  // one past, in bytes
  // Whole cells are copied even from an odd offset: offset 3 with length 2 gives first 1 and last
  // 5, so cells 1 and 2.
  for (int i = first; i * 2 < last; ++i) s->shown[i] = {s->buffer[2 * i], s->buffer[2 * i + 1]};
  s->present();
  return NO_ERROR;
}

USHORT VioSetCurPos(USHORT row, USHORT col, HVIO) {
  Session* s = session();
  if (!s) return ERROR_VIO_INVALID_PARMS;
  if (row >= s->rows()) return ERROR_VIO_ROW;
  if (col >= s->cols()) return ERROR_VIO_COL;
  s->cursor_row = row;
  s->cursor_col = col;
  s->present();
  return NO_ERROR;
}

USHORT VioGetCurPos(PUSHORT row, PUSHORT col, HVIO) {
  Session* s = session();
  if (!s || !row || !col) return ERROR_VIO_INVALID_PARMS;
  *row = USHORT(s->cursor_row);
  *col = USHORT(s->cursor_col);
  return NO_ERROR;
}

USHORT VioSetState(void* state, HVIO) {
  Session* s = session();
  if (!s || !state) return ERROR_VIO_INVALID_PARMS;
  VIOINTENSITY request;
  std::memcpy(&request, state, sizeof request);
  if (request.cb != sizeof(VIOINTENSITY) || request.type != 2 || request.fs > 1) {
    return ERROR_VIO_INVALID_PARMS;
  }
  s->blink = request.fs == 0;
  s->present();
  return NO_ERROR;
}

}  // namespace os2
