#pragma once
// The host console: shows an emulated machine's text cells and cursor on the
// user's terminal (or on a headless screen for tests) and turns the
// terminal's input into PC keyboard and mouse events.
#include <cstdint>
#include <string_view>

namespace host {

// One text cell as video memory holds it: code page 437 byte, PC attribute.
struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// BIOS shift-state bits (the keyboard flag byte at 0040:0017).
inline constexpr uint8_t SHIFT_RIGHT = 0x01;
inline constexpr uint8_t SHIFT_LEFT = 0x02;
inline constexpr uint8_t SHIFT_CTRL = 0x04;
inline constexpr uint8_t SHIFT_ALT = 0x08;

// A key as the BIOS extended keyboard read gives it, with the shift state
// that was in force when it was typed.
struct KeyEvent {
  uint8_t ascii = 0;
  uint8_t scan = 0;
  uint8_t shift = 0;
  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// Mouse buttons as the mouse driver reports them.
inline constexpr uint8_t MOUSE_LEFT = 0x01;
inline constexpr uint8_t MOUSE_RIGHT = 0x02;
inline constexpr uint8_t MOUSE_MIDDLE = 0x04;

// The pointer after one mouse report: every press, release, drag and wheel
// notch is one event, so a click shorter than the program's polling
// interval is not lost.
struct MouseEvent {
  int col = 0;          // cell column of the pointer
  int row = 0;          // cell row
  uint8_t buttons = 0;  // MOUSE_ bits held down
  uint8_t shift = 0;    // SHIFT_ bits held with it
  int wheel = 0;        // notches turned: -1 up (away from the user), 1 down
  friend bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

// What one presented frame shows: rows x cols cells, row-major.
struct Frame {
  const Cell* cells = nullptr;
  int rows = 0;
  int cols = 0;
  int cursor_row = 0;
  int cursor_col = 0;
  bool cursor_visible = true;
  // Attribute bit 7: blink (true) or bright background (false).
  bool blink = true;
};

class Console {
 public:
  virtual ~Console() = default;

  // Size of the host display in cells (it may change while running).
  virtual int rows() const = 0;
  virtual int cols() const = 0;

  // Show a frame; the console keeps it for redraws after resizes.
  virtual void present(const Frame& frame) = 0;

  // Gather waiting input; waits up to timeout_ms (0: don't wait, < 0: until
  // input arrives). A change of the terminal's size also ends the wait, so
  // that the program can draw for the new size. True when a key or a mouse
  // event is queued.
  virtual bool poll(int timeout_ms) = 0;
  // Removes the oldest queued key; false when none is queued.
  virtual bool next_key(KeyEvent& key) = 0;
  virtual bool key_waiting() const = 0;

  // Whether a mouse is present (the terminal reports it and it is enabled).
  virtual bool mouse_present() const = 0;
  // Removes the oldest queued mouse event; false when none is queued.
  virtual bool next_mouse(MouseEvent& event) = 0;
  virtual bool mouse_waiting() const = 0;

  virtual void beep() = 0;

  // Give the terminal to a child program (the user's own screen, modes and
  // cursor) and take it back once the child has ended. Input is the
  // program's again at resume, but the child's output stays in sight until
  // the next frame is drawn, which redraws everything.
  virtual void suspend() = 0;
  virtual void resume() = 0;
  // Text the program writes to its standard output or error while a child
  // has the terminal or after it, such as "press a key": shown below the
  // child's output, which (when written after the child) then stays in
  // sight until a key has been read. Nothing is shown once the program's
  // own screen is back, where the emulated display shows what it writes.
  virtual void write_text(std::string_view text) = 0;
};

}  // namespace host
