#pragma once
// The gestures on whole screens that the mouse commands share: resizing the
// current screen to the pointer, moving its corner there, making a new
// screen and taking the current one off.

// Makes the current screen reach the pointer: its last column and message
// line go to $xpos/$ypos. The screens are repainted when it shrank.
int resize_screen_to_mouse();
// Puts the current screen's top-left corner at the pointer and repaints.
int move_screen_to_mouse();
// A new screen on the current buffer at its dot, named SCREEN and the next
// free number, made current.
int new_screen_from_mouse();
// Takes the current screen off (the next one comes to the front); with
// only one screen the editor is left instead.
int remove_screen_by_mouse();
