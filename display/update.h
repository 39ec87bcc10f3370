#pragma once
// The display entry points that commands use.
#include <cstdint>

// Brings the screen up to date; with force, even when keys are waiting or a
// keyboard macro plays. Always TRUE.
int update(bool force);
void update_mode_lines();   // WF_MODE on every window of the current screen
void mark_all_windows();    // WF_MODE and WF_HARD on every window of the current screen
// Takes the current screen's saved origin and size into the Terminal; true
// (and a full redraw due) when any of them differed.
bool adopt_screen_geometry();
// Writes the virtual rows marked changed; without force it stops as soon as
// a key is waiting, leaving the rest for the next update.
void update_rows(bool force);

int update_screen(int f, int16_t n);  // update-screen
