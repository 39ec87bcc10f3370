#pragma once
// Line numbers as the undo history counts them: from the first line of the
// whole buffer, lines that narrowing hides above the ring included. The
// history keeps one line whose number it knows, so that a change near the
// last one finds its number in a few steps.
#include <cstdint>

struct Buffer;
struct Line;
struct UndoHistory;

// The number of the ring's first line: 1 and the lines hidden above it.
int32_t undo_first_number(UndoHistory& h, Buffer* bp);
// The number of lp (the header counts as the line after the last), found
// by walking out from the known line and down from the top at once; -1 when
// lp is not in bp's ring. lp becomes the known line.
int32_t undo_number_of(UndoHistory& h, Buffer* bp, Line* lp);
// The line of that number (the header for the one after the last), or
// none outside the ring. It becomes the known line.
Line* undo_line_numbered(UndoHistory& h, Buffer* bp, int32_t number);
// The lines in bp's ring.
int32_t undo_ring_lines(Buffer* bp);
