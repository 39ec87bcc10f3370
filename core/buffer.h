#pragma once
// Named buffers: a ring of lines with a file name, modes and saved positions.
#include <cstdint>

#include "core/status.h"

struct Line;
struct UndoHistory;

inline constexpr int NUM_MARKS = 10;
inline constexpr int MAX_FILE_NAME = 80;
inline constexpr int MAX_BUFFER_NAME = 32;
inline constexpr int MAX_CRYPT_KEY = 128;

// Buffer flags.
inline constexpr uint8_t BF_INVISIBLE = 0x01;
inline constexpr uint8_t BF_CHANGED = 0x02;
inline constexpr uint8_t BF_TRUNCATED = 0x04;
inline constexpr uint8_t BF_NARROWED = 0x08;

// Mode bits; bit i has the i-th name of the mode name table.
inline constexpr uint16_t MD_WRAP = 0x0001;
inline constexpr uint16_t MD_CMODE = 0x0002;
inline constexpr uint16_t MD_SPELL = 0x0004;
inline constexpr uint16_t MD_EXACT = 0x0008;
inline constexpr uint16_t MD_VIEW = 0x0010;
inline constexpr uint16_t MD_OVER = 0x0020;
inline constexpr uint16_t MD_MAGIC = 0x0040;
inline constexpr uint16_t MD_CRYPT = 0x0080;
inline constexpr uint16_t MD_ASAVE = 0x0100;
inline constexpr uint16_t MD_REP = 0x0200;
inline constexpr int NUM_MODES = 10;

// The buffer's file as the editor last read or wrote it, so that a save
// can tell when another program has changed it since.
struct FileStamp {
  bool known;     // the file was read or written under the buffer's name
  int64_t size;   // bytes
  int64_t mtime;  // modification time, nanoseconds since the epoch
};

struct Buffer {
  Buffer* next;                    // next buffer in buffer_list
  Line* dot_line;                  // saved dot while no window shows the buffer
  int16_t dot_offset;              // saved dot offset
  Line* mark_line[NUM_MARKS];      // saved marks (none = unset)
  int16_t mark_offset[NUM_MARKS];  // saved mark offsets
  int16_t first_column;            // saved horizontal scroll
  Line* header;                    // header line of the ring; never changes
  Line* narrow_top;                // first line hidden above a narrowed region
  Line* narrow_bottom;             // first line hidden below a narrowed region
  uint8_t active;                  // TRUE once the file has been read (or none is due)
  // Windows, on all screens, showing the buffer. Wider than 8 bits: a
  // macro can make hundreds of screens on one buffer, and a count that
  // wrapped to 0 would let the shown buffer be deleted.
  uint32_t window_count;
  uint8_t exec_level;              // nonzero while the buffer runs as a macro
  uint8_t flags;                   // BF_ bits
  uint16_t modes;                  // MD_ bits
  char file_name[MAX_FILE_NAME];   // empty when none
  char name[MAX_BUFFER_NAME];      // unique, at most 31 bytes
  char crypt_key[MAX_CRYPT_KEY];   // enciphered key, empty when none
  // Read from a file whose first line ended with a bare line feed: the
  // buffer is written back the same way, so a Unix file stays one.
  bool lf_line_ends;
  FileStamp disk;
  UndoHistory* undo_history;       // its changes for undo and redo; none until the first
};

Buffer* buffer_find(const char* name, bool create, uint8_t flags);
int buffer_clear(Buffer* bp);
// Gives the buffer new modes. Turning CRYPT on or off changes what a save
// writes, so the buffer then counts as changed (and its mode lines show it).
void buffer_set_modes(Buffer* bp, uint16_t modes);
// A buffer running as a macro keeps its lines until the run ends, so the
// runner never meets a freed or changed line: buffer_clear and every text
// primitive ask this first. FALSE after "%Can not change an executing
// buffer" while bp runs, else TRUE.
int allow_text_change(const Buffer* bp);
int buffer_switch(Buffer* bp);
int buffer_delete(Buffer* bp);
Buffer* buffer_default_next();
int any_buffer_changed();
int buffer_list_build(bool show_hidden);
