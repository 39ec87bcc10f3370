#pragma once
// The steps of a lookup the tag commands share.
#include "tags/tags_state.h"

// Makes current the record of the current buffer's directory, opening its
// tags file the first time. False when there is none (the current record
// stays), after "[OUT OF MEMORY]" when a record could not be made.
bool select_tags_file();

// Points each index slot of the current record at the first line of its
// character, reading the file from its present position.
void index_tags_file();

// Reads on from the current record's position to the line of its
// tag_word; false, with the position after the line that showed the word
// is not there, when there is none.
bool find_tag_line(char* line);

// Reads the next line of the word and jumps to the definition it names;
// message (with the word for its "%s") reports that there is none. With
// repeat off a jump within the buffer first sets mark 0 and a failure
// returns through it. TRUE when the dot reached the name.
int tag_search(const char* message, bool repeat);
