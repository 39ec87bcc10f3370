#pragma once
// A tags file read line by line, with the file offset of every line, so
// that a lookup can start at an indexed line and a repeated lookup can go
// on from where the last one stopped. The file stays open for the whole
// run, like the tags files of every directory visited.
#include <cstdint>

#include "machine/runtime/files.h"

inline constexpr int TAG_LINE_SIZE = 256;  // 255 characters and the terminator
inline constexpr int TAGS_READ_SIZE = 8192;

struct TagsReader {
  runtime::FileHandle file;
  char buffer[TAGS_READ_SIZE];
  int next = 0;                // first unread byte of buffer
  int end = 0;                 // bytes held in buffer
  int64_t buffer_offset = 0;   // file offset of buffer[0]
  bool at_end = false;         // the file is exhausted (or failed to read)
};

// False when the file cannot be opened for reading.
bool tags_open(TagsReader& reader, const char* name);

// The next line into line (TAG_LINE_SIZE bytes), without its line feed or a
// carriage return before it; a longer line is cut and its rest skipped.
// start gets the offset of the line. False at the end of the file.
bool tags_read_line(TagsReader& reader, char* line, int64_t& start);

// The next line read starts at offset.
bool tags_seek(TagsReader& reader, int64_t offset);
