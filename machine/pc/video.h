#pragma once
// The VGA adapter in text mode: the int 10h video service, the equipment
// list of int 11h, the CRT controller and status ports, and the picture the
// console shows.
#include <cstdint>
#include <vector>

#include "machine/host/console.h"
#include "machine/pc/machine.h"

namespace pc {

// CRT controller registers the BIOS and programs touch.
inline constexpr uint8_t CRTC_CURSOR_START = 0x0A;  // bit 5: cursor off
inline constexpr uint8_t CRTC_CURSOR_END = 0x0B;
inline constexpr uint8_t CRTC_CURSOR_HIGH = 0x0E;
inline constexpr uint8_t CRTC_CURSOR_LOW = 0x0F;
inline constexpr uint8_t STATUS_RETRACE = 0x08;     // port 3DAh bit 3

class Video {
 public:
  Video(Memory& memory, host::Console& console, Options options);

  void int10(Registers& r);
  uint16_t equipment() const;
  bool has_port(uint16_t port) const;
  uint8_t inp(uint16_t port);
  void outp(uint16_t port, uint8_t value);

  int rows() const { return rows_; }
  int cols() const { return cols_; }

  // Presents the visible picture (the active page and the cursor as the CRT
  // controller shows it) when it differs from the last one presented.
  void show();
  // Only the top left rows x cols of the display are shown from now on (0:
  // the whole mode): the part a program sized to a smaller host terminal
  // uses.
  void set_shown_area(int rows, int cols);
  // DOS console output and int 10h AH=0Eh: the bell beeps, CR, LF and
  // backspace move, anything else is written and the cursor advances.
  void teletype(uint8_t ch);

 private:
  void set_mode(uint8_t mode, bool clear);
  void load_font(int height);
  void adopt_geometry();
  void set_cursor(int row, int col);
  void set_cursor_shape(uint8_t start, uint8_t end);
  void scroll(Registers& r, bool up);
  void write_cells(Registers& r, bool with_attr);
  void alternate_select(Registers& r);
  uint16_t segment() const;
  bool cursor_visible() const;
  // Page 0's cursor in the BIOS data area, which the int 10h services use.
  int bios_cursor_row() const;
  int bios_cursor_col() const;
  // The cursor the CRT controller shows.
  int cursor_row() const;
  int cursor_col() const;
  uint8_t* cell(int row, int col);

  Memory& memory_;
  host::Console& console_;
  Options options_;
  int mode_ = 3;
  int rows_ = 25;
  int cols_ = 80;
  int scan_lines_ = 400;       // of the mode in force
  int next_scan_lines_ = 400;  // chosen for the next mode set
  int char_height_ = 16;
  bool blink_ = true;
  int shown_rows_ = 0;  // the area set_shown_area chose; 0: the mode's
  int shown_cols_ = 0;
  uint8_t crtc_index_ = 0;
  uint8_t crtc_[0x19] = {};
  uint8_t status_ = 0;
  std::vector<host::Cell> building_;
  std::vector<host::Cell> shown_;  // cells of the last frame presented
  host::Frame last_;               // its cursor and blink setting
  bool shown_once_ = false;
};

}  // namespace pc
