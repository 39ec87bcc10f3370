/*
 * Turns console mouse events into the position, button and wheel values that int 33h hands back.
 * An AX=3 call takes one event, follow() scales its cell to pixels and clips it to the current
 * limits, and the registers are filled from the stored state. Limits, position and wheel setting
 * last until another call or a reset changes them.
 */
#include "machine/pc/mouse_driver.h"

#include <algorithm>

#include "machine/pc/keyboard_bios.h"

namespace pc {

MouseDriver::MouseDriver(host::Console& console, KeyboardBios& keyboard, Video& video)
    : console_(console), keyboard_(keyboard), video_(video) {
  reset();
}

// In the 40-column modes the driver's virtual screen is still 640 wide.
int MouseDriver::pixels_per_column() const { return video_.cols() == 40 ? 16 : 8; }

void MouseDriver::reset() {
  min_x_ = 0;
  max_x_ = 639;
  min_y_ = 0;
  // Takes the row count in force at the reset: 25 rows give 199, 50 rows give 399.
  max_y_ = video_.rows() * 8 - 1;
  x_ = 320;
  y_ = (max_y_ + 1) / 2;
  buttons_ = 0;
  wheel_enabled_ = false;
  wheel_ = 0;
  hide_count_ = 1;
}

void MouseDriver::clip() {
  // std::clamp needs min <= max, which the range calls keep by sorting their two limits.
  x_ = std::clamp(x_, min_x_, max_x_);
  y_ = std::clamp(y_, min_y_, max_y_);
}

void MouseDriver::follow(const host::MouseEvent& event) {
  // A report can name any cell a number holds: taken as the far edge before
  // it is counted in pixels, where it would overflow.
  constexpr int FAR_CELL = 4096;
  x_ = std::min(event.col, FAR_CELL) * pixels_per_column();
  y_ = std::min(event.row, FAR_CELL) * 8;
  clip();
  buttons_ = event.buttons;
}

void MouseDriver::take_event() {
  host::MouseEvent event;
  if (!console_.next_mouse(event)) {
    // Polls without waiting, and only when nothing is queued; with no event the old position and
    // buttons stand.
    console_.poll(0);
    if (!console_.next_mouse(event)) return;
  }
  follow(event);
  wheel_ = std::clamp(wheel_ + event.wheel, -128, 127);
  keyboard_.set_shift_flags(event.shift);
}

// Goes through follow() alone, so dropped events leave the wheel count and shift state untouched.
void MouseDriver::drop_events() {
  host::MouseEvent event;
  while (console_.next_mouse(event)) follow(event);
}

void MouseDriver::int33(Registers& r) {
  switch (r.ax) {
    case 0x00:
      reset();
      r.ax = 0xFFFF;
      r.bx = MOUSE_BUTTON_COUNT;
      break;
    case 0x01:
      if (hide_count_ > 0) --hide_count_;
      break;
    case 0x02: ++hide_count_; break;
    case 0x03:
      take_event();
      r.bx = buttons_;
      if (wheel_enabled_) r.set_bh(uint8_t(int8_t(wheel_)));
      // Cleared even while the wheel is disabled, so earlier notches don't surface once it is
      // enabled.
      wheel_ = 0;
      r.cx = uint16_t(x_);
      r.dx = uint16_t(y_);
      break;
    case 0x04:
      x_ = int16_t(r.cx);
      y_ = int16_t(r.dx);
      clip();
      break;
    case 0x07:
      min_x_ = std::min<int16_t>(int16_t(r.cx), int16_t(r.dx));
      max_x_ = std::max<int16_t>(int16_t(r.cx), int16_t(r.dx));
      clip();
      break;
    case 0x08:
      min_y_ = std::min<int16_t>(int16_t(r.cx), int16_t(r.dx));
      max_y_ = std::max<int16_t>(int16_t(r.cx), int16_t(r.dx));
      clip();
      break;
    case 0x11:
      wheel_enabled_ = true;
      r.ax = 0x574D;
      r.bx = 0;
      r.cx = 0x0001;  // a wheel
      break;
    default: break;
  }
}

}  // namespace pc
