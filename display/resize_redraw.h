#pragma once
// Redrawing after the display changed size under the editor (the host
// terminal was resized), possibly while a prompt waits for its reply.

// Runs `take_new_size` (the driver's resizing of the editor's screen), then
// redraws every screen and puts back what the message line showed (a
// message, or a prompt and the reply typed so far) with the cursor where it
// stood: on the message line during a prompt, else at the dot.
void redraw_resized(void (*take_new_size)());
