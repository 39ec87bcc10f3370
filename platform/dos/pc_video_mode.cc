#include <algorithm>
#include <cstring>

#include "core/editor.h"
#include "core/window_commands.h"
#include "display/resize_redraw.h"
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

// The smallest screen the screen-size commands allow.
constexpr int MIN_SCREEN_ROWS = 3;
constexpr int MIN_SCREEN_COLS = 10;

// The mode cut to the host terminal where that is smaller, so that the mode
// line, the message line and the cursor are all in sight.
pc::DisplaySize fitted_size(const PcTextMode& mode) {
  const pc::DisplaySize host = pc::host_display_size();
  const auto fit = [](int mode_size, int host_size, int smallest) {
    return host_size > 0 ? std::max(smallest, std::min(mode_size, host_size)) : mode_size;
  };
  return {fit(mode.rows, host.rows, MIN_SCREEN_ROWS), fit(mode.cols, host.cols, MIN_SCREEN_COLS)};
}

// Whether the editor's screen has the driver's full size.
bool screen_is_full_size() {
  const PcDriver& d = pc_driver();
  return d.fit_rows == ed->term.last_row + 1 && d.fit_cols == ed->term.cols;
}

void take_full_size() {
  const PcDriver& d = pc_driver();
  change_screen_size(TRUE, int16_t(d.fit_rows));
  change_screen_width(TRUE, int16_t(d.fit_cols));
}

// The editor's screen follows the display when it had the full size; a
// screen the user made smaller keeps its size.
void adopt_mode_size(int old_type, int type) {
  PcDriver& d = pc_driver();
  const PcTextMode& mode = pc_text_modes[type];
  bool filled = old_type != -1 && screen_is_full_size();
  d.mode_rows = mode.rows;
  d.mode_cols = mode.cols;
  const pc::DisplaySize fit = fitted_size(mode);
  d.fit_rows = fit.rows;
  d.fit_cols = fit.cols;
  for (int i = 0; i < PC_MAX_MODE_ROWS; ++i)
    d.row_address[i] = {mode.video_segment, uint16_t(i * mode.cols * 2)};
  // The redraw below already writes in the new mode.
  d.display_type = type;
  if (old_type == -1 || filled) take_full_size();
  pc_show_used_area();
  redraw_screens(ed->screen_list);
}

// After the terminal shrank, a screen the user had made smaller still has
// to fit it.
void take_new_terminal_size() {
  const PcDriver& d = pc_driver();
  const Terminal& term = ed->term;
  if (term.row_origin + term.last_row + 1 > d.fit_rows)
    change_screen_size(TRUE, int16_t(std::max(MIN_SCREEN_ROWS, d.fit_rows - term.row_origin)));
  if (term.col_origin + term.cols > d.fit_cols)
    change_screen_width(TRUE, int16_t(std::max(MIN_SCREEN_COLS, d.fit_cols - term.col_origin)));
  pc_show_used_area();
}

void take_new_full_size() {
  take_full_size();
  pc_show_used_area();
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

bool pc_host_display_changed() {
  const PcDriver& d = pc_driver();
  return d.display_type >= 0 &&
         !(fitted_size(pc_text_modes[d.display_type]) == pc::DisplaySize{d.fit_rows, d.fit_cols});
}

void pc_follow_host_display() {
  if (!pc_host_display_changed()) return;
  PcDriver& d = pc_driver();
  const bool filled = screen_is_full_size();
  const pc::DisplaySize fit = fitted_size(pc_text_modes[d.display_type]);
  d.fit_rows = fit.rows;
  d.fit_cols = fit.cols;
  redraw_resized(filled ? take_new_full_size : take_new_terminal_size);
}

void pc_show_used_area() {
  const PcDriver& d = pc_driver();
  const Terminal& term = ed->term;
  pc::use_display_area(std::min(d.mode_rows, std::max(d.fit_rows, term.row_origin + term.last_row + 1)),
                       std::min(d.mode_cols, std::max(d.fit_cols, term.col_origin + term.cols)));
}

// A refused mode is a failed assignment of $sres, not a silent success.
bool pc_set_resolution(const char* text) {
  for (size_t i = 0; i < pc_text_modes.size(); ++i)
    if (std::strcmp(text, pc_text_modes[i].name) == 0) return pc_set_mode(int(i)) == TRUE;
  return false;
}
