#pragma once
// Asking for a pattern, and showing one.

// Room a shown pattern takes in the prompts.
inline constexpr int PATTERN_SHOW_ROOM = 64;

// The room for the old pattern in a prompt whose other text takes `around`
// columns: PATTERN_SHOW_ROOM, less where the screen is too narrow to keep
// room for the reply after the prompt.
int pattern_show_room(int around);

// Bytes a printable copy made with `room` places may need, terminator
// included: the last piece may end one place past the room, then "$".
constexpr int printable_size(int room) { return room + 2; }

// A printable copy of pattern in dest (printable_size(room) bytes): 13 as
// "<NL>", other control characters and 127 as a caret and the character
// with bit 64 flipped, "%" doubled so that the copy can be a message format;
// when fewer than 4 places of room remain, "$" ends the copy.
void expand_for_display(const char* pattern, char* dest, int room);

// Prompts "<word> [<old>]<terminator>: " and reads a reply ending on $sterm
// into dest (search_pattern or replace_pattern). An empty reply keeps a
// non-empty old text. Then compiles the MAGIC form (or clears both compiled
// forms outside MAGIC mode). TRUE, FALSE or ABORT.
int read_pattern(const char* word, char* dest, bool is_search_pattern);
