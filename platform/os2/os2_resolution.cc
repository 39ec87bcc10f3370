/*
 * Changes the number of text rows and keeps the editor's screen size in step with the display. A
 * requested row count is tried with the cell height of the mode saved at open, then with a
 * standard layout. After success os2_adopt_mode reads back the mode in force instead of relying on
 * the request, and os2_follow_display uses the same step when the display's size has changed.
 */
#include <charconv>
#include <cstdio>
#include <cstring>

#include "core/editor.h"
#include "core/window_commands.h"
#include "display/resize_redraw.h"
#include "machine/os2/vio.h"
#include "platform/os2/os2_driver.h"

namespace {

// Tried in order when the mode's own cell height gives no mode.
constexpr Os2ScanLayout fallback_layouts[] = {
    {480, 16}, {480, 14}, {480, 8}, {400, 16}, {400, 14},
    {400, 8},  {350, 16}, {350, 14}, {350, 8},
};

// The whole text must be a number: "43" passes, while "", "+43" and "43x" fail.
bool parse_rows(const char* text, int& rows) {
  const char* end = text + std::strlen(text);
  auto [next, error] = std::from_chars(text, end, rows);
  return error == std::errc() && next == end && end != text;
}

// A saved mode of 400 scan lines and 25 rows has 16-line cells, so 28 rows ask for 448 scan lines.
bool try_same_cell_height(int rows) {
  os2::VIOMODEINFO mode = os2_driver().saved_mode;
  int cell_height = mode.row ? mode.vres / mode.row : 0;
  mode.row = uint16_t(rows);
  mode.vres = uint16_t(cell_height * rows);
  return os2::VioSetMode(&mode, 0) == os2::NO_ERROR;
}

bool try_fallback_layout(int rows) {
  const Os2ScanLayout* layout = os2_fallback_layout(rows);
  if (!layout) return false;
  os2::VIOMODEINFO mode = os2_driver().saved_mode;
  mode.row = uint16_t(rows);
  mode.vres = uint16_t(layout->vres);
  mode.hres = layout->vres == 350 ? 640 : 720;
  return os2::VioSetMode(&mode, 0) == os2::NO_ERROR;
}

}  // namespace

const Os2ScanLayout* os2_fallback_layout(int rows) {
  // For 43 rows only {350, 8} fits: 43 * 8 = 344 is within 350, and a 44th row would need 352.
  for (const Os2ScanLayout& layout : fallback_layouts)
    if (rows * layout.cell_height <= layout.vres && layout.vres < (rows + 1) * layout.cell_height)
      return &layout;
  return nullptr;
}

void os2_adopt_mode() {
  Os2Driver& d = os2_driver();
  os2::VIOMODEINFO mode;
  os2::VioGetMode(&mode, 0);
  d.display_rows = mode.row;
  d.display_cols = mode.col;
  // The buffer's length is the mode's: a mode with more cells has more.
  os2::PBYTE buffer = nullptr;
  os2::USHORT length = 0;
  os2::VioGetBuf(&buffer, &length, 0);
  d.screen_buffer = buffer;
  d.screen_buffer_length = length;
  change_screen_width(TRUE, int16_t(mode.col));
  change_screen_size(TRUE, int16_t(mode.row));
  std::snprintf(ed->sres, sizeof ed->sres, "%d", mode.row);
}

void os2_follow_display() {
  const Os2Driver& d = os2_driver();
  os2::VIOMODEINFO mode;
  os2::VioGetMode(&mode, 0);
  // Compared with the size last adopted, so an unchanged display costs one query for each wait for
  // a key.
  if (mode.row != d.display_rows || mode.col != d.display_cols) redraw_resized(os2_adopt_mode);
}

bool os2_set_resolution(const char* text) {
  int rows = 0;
  if (!parse_rows(text, rows) || rows < 16 || rows > 127) return false;
  if (!try_same_cell_height(rows) && !try_fallback_layout(rows)) return false;
  os2_adopt_mode();
  return true;
}
