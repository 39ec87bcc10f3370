#pragma once
// Turning byte offsets into display columns and back: a tab runs to the
// next $hardtab stop, a control byte (below 32, or 127) takes two columns,
// every other byte one.
#include <cstdint>

struct Buffer;
struct Line;

// The column after a byte shown from column `col`.
int column_after(int col, uint8_t c);
// The column of the dot; with leading_only, of the line's indentation (or
// of the dot when it is inside the indentation).
int current_column(bool leading_only);
// The offset in lp where the dot lands for goal_column: the byte covering
// that column, or the end of a line too short to reach it.
int goal_offset(const Line* lp);
// Puts the dot on the first offset at or past the column; FALSE when the
// line ends first.
int move_to_column(int column);
// 1 for the buffer's first line, and so on; the header (end of buffer) gets
// the number of lines plus one.
int32_t line_number(const Buffer* bp, const Line* lp);
