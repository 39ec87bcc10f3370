#pragma once
// The host console: shows an emulated machine's text cells and cursor on the
// user's terminal (or on a headless screen for tests) and turns the
// terminal's input into PC keyboard and mouse events.
#include <cstdint>
#include <memory>

namespace host {

// One text cell as video memory holds it: code page 437 byte, PC attribute.
struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
};

// A key as the BIOS extended keyboard read gives it.
struct KeyEvent {
  uint8_t ascii = 0;
  uint8_t scan = 0;
};

// BIOS shift-state bits (the keyboard flag byte at 0040:0017).
inline constexpr uint8_t SHIFT_RIGHT = 0x01;
inline constexpr uint8_t SHIFT_LEFT = 0x02;
inline constexpr uint8_t SHIFT_CTRL = 0x04;
inline constexpr uint8_t SHIFT_ALT = 0x08;

// Mouse buttons as the mouse driver reports them.
inline constexpr uint8_t MOUSE_LEFT = 0x01;
inline constexpr uint8_t MOUSE_RIGHT = 0x02;
inline constexpr uint8_t MOUSE_MIDDLE = 0x04;

struct MouseState {
  int col = 0;          // cell column of the pointer
  int row = 0;          // cell row
  uint8_t buttons = 0;  // MOUSE_ bits held down
};

class Console {
 public:
  virtual ~Console() = default;

  // Size of the host display in cells.
  virtual int rows() const = 0;
  virtual int cols() const = 0;

  // Show a frame: rows x cols cells, row-major. `blink` says whether
  // attribute bit 7 means blink (true) or bright background (false).
  virtual void present(const Cell* cells, int rows, int cols, int cursor_row,
                       int cursor_col, bool cursor_visible, bool blink) = 0;

  // Gather waiting input; waits up to timeout_ms (0: don't wait, < 0: until
  // input arrives). True when a key is queued.
  virtual bool poll(int timeout_ms) = 0;
  // Removes the oldest queued key; false when none is queued.
  virtual bool next_key(KeyEvent& key) = 0;
  // True when a key is queued, without removing it.
  virtual bool key_waiting() const = 0;
  virtual uint8_t shift_state() const = 0;

  // Whether a mouse is present (the terminal reports it and it is enabled).
  virtual bool mouse_present() const = 0;
  virtual MouseState mouse() const = 0;

  virtual void beep() = 0;

  // Give the terminal back (before a child program runs, on exit) and take
  // it again afterwards.
  virtual void suspend() = 0;
  virtual void resume() = 0;
};

}  // namespace host
