#pragma once
// The int 33h mouse driver: present only when the console has a mouse;
// positions in pixels, 8 per cell; one console mouse event is taken per
// position read, so the program sees every press and release. The pointer
// itself is the terminal's own: drawing a text cursor into the cells as
// well would add output to every frame and show two pointers, so the
// show/hide count is kept and the text-cursor masks are accepted unused.
#include <cstdint>

#include "machine/host/console.h"
#include "machine/pc/machine.h"
#include "machine/pc/video.h"

namespace pc {

inline constexpr int MOUSE_BUTTON_COUNT = 3;

class MouseDriver {
 public:
  MouseDriver(host::Console& console, KeyboardBios& keyboard, Video& video);

  void int33(Registers& r);
  bool installed() const { return console_.mouse_present(); }
  bool cursor_shown() const { return hide_count_ == 0; }

 private:
  void reset();
  void take_event();
  void clip();
  int pixels_per_column() const;

  host::Console& console_;
  KeyboardBios& keyboard_;
  Video& video_;
  int x_ = 0;  // pixels
  int y_ = 0;
  uint8_t buttons_ = 0;
  int hide_count_ = 1;  // hides not yet undone by shows; visible at 0
  int min_x_ = 0, max_x_ = 639;
  int min_y_ = 0, max_y_ = 199;
};

}  // namespace pc
