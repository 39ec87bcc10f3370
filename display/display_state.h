#pragma once
// The display subsystem's part of the one editor state object
// (core/editor.h). The owner of display/ adds its remaining fields here.

struct DisplayState {
  bool screen_garbage = false;   // the next update redraws everything
  bool message_present = false;  // a message is shown on the message line
  char last_message[128] = "";   // text of the most recent message ($lastmesg)
  bool term_has_reverse = false; // set by the driver's open: reverse video works
};
