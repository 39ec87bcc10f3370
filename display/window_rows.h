#pragma once
// Rendering windows into the virtual screen, the steps of update.
struct Line;
struct Window;

// Text rows of a window: without mode lines it also has the mode line's row.
int window_text_rows(const Window* wp);
// Screen row of the window's dot line, or -1 when it is not in the window.
int dot_screen_row(const Window* wp);
// Renders line lp (none: a row past the end of the text) on `row`, shifted
// left by the window's first column.
void render_line(int row, const Line* lp, const Window* wp);

void reframe(Window* wp);    // brings the dot line into view
void update_one(Window* wp); // redraws only the dot line
void update_all(Window* wp); // redraws every text row
// Finds the cursor, scrolling the current window (or only its cursor row)
// sideways to keep it in view, and undoes sideways views no longer needed.
void update_position();
void update_de_extend();
