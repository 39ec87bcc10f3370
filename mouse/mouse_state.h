#pragma once
// The mouse subsystem's part of the one editor state object (core/editor.h):
// what one mouse command leaves for the next, so that a release knows its
// press and a press in place knows it follows a click there.

// Which pair of commands handled the last mouse event.
inline constexpr int MOUSE_PAIR_NONE = 0;
inline constexpr int MOUSE_PAIR_MOVE = 1;    // the left button
inline constexpr int MOUSE_PAIR_REGION = 2;  // the right button

struct MouseState {
  // Where the last event was, relative to the current screen's corner; far
  // outside every screen at first, so the first press counts as a new place.
  int last_mouse_row = 1000;
  int last_mouse_col = 1000;
  int last_mouse_command = MOUSE_PAIR_NONE;
  // Events of the same pair in a row at one place, presses and releases both.
  int mouse_clicks = 0;
  int new_screen_number = 0;  // names the screens the mouse makes: SCREEN0, SCREEN1, ...
};
