#include <cstring>

#include "core/editor.h"
#include "core/window_commands.h"
#include "machine/pc/machine.h"
#include "platform/dos/pc_driver.h"

namespace {

constexpr uint8_t VIDEO = 0x10;
constexpr uint8_t EQUIPMENT = 0x11;
constexpr uint8_t MOUSE = 0x33;

pc::Registers video(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0) {
  pc::Registers r;
  r.ax = ax;
  r.bx = bx;
  r.cx = cx;
  pc::int86(VIDEO, r);
  return r;
}

// AH=12h BL=30h: the scan lines the next mode set uses (AL 0, 1, 2 for 200,
// 350, 400).
void select_scan_lines(uint8_t al) { video(0x1200 | al, 0x0030); }
void set_video_mode(uint8_t mode) { video(mode); }

int detect_display_type() {
  PcDriver& d = pc_driver();
  pc::Registers r;
  pc::int86(EQUIPMENT, r);
  int type = (r.ax & 0x30) == 0x30 ? PC_MONO : PC_CGA;
  if (video(0x0F00).al() == 1) type = PC_CGA40;
  d.startup_display_type = type;

  d.has_ega = (video(0x1200, 0xFF10).bx & 0xFEFC) == 0;
  d.has_vga = false;
  if (d.has_ega) {
    r = video(0x1A00);
    d.has_vga = r.al() == 0x1A && (r.bl() == 7 || r.bl() == 8);
  }
  return type;
}

void leave_mode(int type) {
  if (type == PC_EGA || type == PC_VGA || type == PC_VGA12) {
    select_scan_lines(2);
    set_video_mode(3);
  } else if (type == PC_CGA40) {
    set_video_mode(3);
  }
}

// The scan lines and font that make mode 3 show 43, 50 or 12 rows.
void enter_tall_text_mode(uint8_t scan_lines, uint16_t font) {
  select_scan_lines(scan_lines);
  set_video_mode(3);
  video(font, 0);
  video(0x1200, 0x0020);  // the print-screen routine that knows the row count
  video(0x0100, 0, 0x0607);
  pc::outp(0x3D4, 0x0A);
  pc::outp(0x3D5, 6);
}

void enter_mode(int type) {
  switch (type) {
    case PC_EGA: enter_tall_text_mode(1, 0x1112); break;
    case PC_VGA: enter_tall_text_mode(2, 0x1112); break;
    case PC_VGA12: enter_tall_text_mode(0, 0x1114); break;
    case PC_CGA40: set_video_mode(1); break;
    default: break;
  }
}

// The editor's screen follows the display when it filled the old mode; a
// screen the user made smaller keeps its size.
void adopt_mode_size(int old_type, int type) {
  PcDriver& d = pc_driver();
  const PcTextMode& mode = pc_text_modes[type];
  Terminal& term = ed->term;
  bool filled = old_type != -1 && pc_text_modes[old_type].rows == term.last_row + 1 &&
                pc_text_modes[old_type].cols == term.cols;
  d.mode_rows = mode.rows;
  d.mode_cols = mode.cols;
  for (int i = 0; i < PC_MAX_MODE_ROWS; ++i)
    d.row_address[i] = {mode.video_segment, uint16_t(i * mode.cols * 2)};
  // The redraw below already writes in the new mode.
  d.display_type = type;
  if (old_type == -1 || filled) {
    change_screen_size(TRUE, mode.rows);
    change_screen_width(TRUE, mode.cols);
  }
  redraw_screens(ed->screen_list);
}

}  // namespace

int pc_set_mode(int type) {
  PcDriver& d = pc_driver();
  if (type == PC_DETECT) type = detect_display_type();
  if (type < 0 || type >= int(pc_text_modes.size())) return FALSE;
  if (type == d.display_type) return TRUE;
  if ((type == PC_EGA && !d.has_ega) || (type == PC_VGA && !d.has_vga)) return FALSE;

  int old_type = d.display_type;
  leave_mode(old_type);
  const PcTextMode& mode = pc_text_modes[type];
  enter_mode(type);
  if (d.mouse_present) {
    pc::Registers r;
    r.ax = 8;
    r.dx = uint16_t((mode.rows - 1) * 8);
    pc::int86(MOUSE, r);
  }
  std::strcpy(ed->sres, mode.name);
  adopt_mode_size(old_type, type);
  return TRUE;
}

// A refused mode is a failed assignment of $sres, not a silent success.
bool pc_set_resolution(const char* text) {
  for (size_t i = 0; i < pc_text_modes.size(); ++i)
    if (std::strcmp(text, pc_text_modes[i].name) == 0) return pc_set_mode(int(i)) == TRUE;
  return false;
}
