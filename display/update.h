#pragma once
// The display entry points that commands use.

// Brings the screen up to date; with force, even when keys are waiting.
int update(bool force);
void update_mode_lines();   // WF_MODE on every window of the current screen
void mark_all_windows();    // WF_MODE and WF_HARD on every window of the current screen
