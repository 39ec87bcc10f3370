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
  Video(Memory& memory, Options options);

  void int10(Registers& r);
  uint16_t equipment() const;
  bool has_port(uint16_t port) const;
  uint8_t inp(uint16_t port);
  void outp(uint16_t port, uint8_t value);

  int mode() const { return mode_; }
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  bool blink() const { return blink_; }
  int scan_lines() const { return scan_lines_; }
  int char_height() const { return char_height_; }
  bool cursor_visible() const;
  int cursor_row() const;
  int cursor_col() const;

  // Whether the visible picture (cells, cursor) differs from the last frame
  // given to `show`; `overlay` changes one cell before showing (the mouse's
  // text cursor), or is ignored when its row is negative.
  struct Overlay {
    int row = -1;
    int col = 0;
    uint16_t screen_mask = 0xFFFF;
    uint16_t cursor_mask = 0;
  };
  void show(host::Console& console, const Overlay& overlay);

 private:
  void set_mode(uint8_t mode, bool clear);
  void load_font(int height);
  void adopt_geometry();
  void set_cursor(int row, int col);
  void set_cursor_shape(uint8_t start, uint8_t end);
  void scroll(Registers& r, bool up);
  void write_cells(Registers& r, bool with_attr);
  void teletype(uint8_t ch);
  void alternate_select(Registers& r);
  uint16_t segment() const;
  uint8_t* cell(int row, int col);

  Memory& memory_;
  Options options_;
  int mode_ = 3;
  int rows_ = 25;
  int cols_ = 80;
  int scan_lines_ = 400;       // of the mode in force
  int next_scan_lines_ = 400;  // chosen for the next mode set
  int char_height_ = 16;
  bool blink_ = true;
  uint8_t crtc_index_ = 0;
  uint8_t crtc_[0x19] = {};
  uint8_t status_ = 0;
  std::vector<host::Cell> frame_;
  host::Frame last_;
  bool shown_once_ = false;
};

}  // namespace pc
