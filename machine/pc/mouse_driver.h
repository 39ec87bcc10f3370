#pragma once
// The int 33h mouse driver: present only when the console has a mouse;
// positions in pixels, 8 per cell; one console mouse event is taken per
// position read, so the program sees every press and release (of the time
// it uses the mouse: the idle call drops what a program waiting for keys
// alone would otherwise find queued later).
//
// The wheel follows the wheel extension of later DOS mouse drivers: AX=11h
// answers 574Dh ("WM") with CX bit 0 set for a wheel, and from then on the
// position read (AX=3) gives in BH the notches turned since the last read
// (signed; positive towards the user). A program that never asks keeps BH 0,
// as older drivers have it, so a whole-BX button test still works. The pointer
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
  // Forgets the events no position read has taken: the pointer and the
  // buttons are where the last of them left them, as a driver that keeps
  // no queue would have them.
  void drop_events();
  bool installed() const { return console_.mouse_present(); }
  bool cursor_shown() const { return hide_count_ == 0; }

 private:
  void reset();
  void take_event();
  void follow(const host::MouseEvent& event);
  void clip();
  int pixels_per_column() const;

  host::Console& console_;
  KeyboardBios& keyboard_;
  Video& video_;
  int x_ = 0;  // pixels
  int y_ = 0;
  uint8_t buttons_ = 0;
  bool wheel_enabled_ = false;  // the program asked for the wheel (AX=11h)
  int wheel_ = 0;               // notches since the last position read
  int hide_count_ = 1;  // hides not yet undone by shows; visible at 0
  int min_x_ = 0, max_x_ = 639;
  int min_y_ = 0, max_y_ = 199;
};

}  // namespace pc
