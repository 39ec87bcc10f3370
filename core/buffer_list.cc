/*
 * Writes a table of buffers as text into a hidden buffer that is reused from call to call. The old
 * listing is cleared, three heading lines are added, and one row for each listed buffer follows in
 * list order. A line that cannot be added ends the build with FALSE and leaves the rows written so
 * far.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "core/buffer.h"
#include "core/editor.h"
#include "core/line.h"

namespace {

// The letter at index i belongs to mode bit i, so modes 0x0021 print as "W....O....".
constexpr char MODE_LETTERS[] = "WCSEVOMYAR";
static_assert(sizeof(MODE_LETTERS) - 1 == NUM_MODES);

void append_modes(std::string& line, uint16_t modes) {
  for (int i = 0; i < NUM_MODES; ++i) line += (modes & (1u << i)) ? MODE_LETTERS[i] : '.';
}

// Bytes of the text, counting each line break as one.
int32_t buffer_size(const Buffer* bp) {
  int32_t size = 0;
  // Lines of 3 and 0 bytes count as 4 + 1 = 5. The header holds no text and is left out.
  for (const Line* lp = bp->header->next; lp != bp->header; lp = lp->next) size += lp->used + 1;
  return size;
}

std::string buffer_row(const Buffer* bp) {
  std::string line;
  line += bp->active ? '@' : ' ';
  line += (bp->flags & BF_CHANGED) ? '*' : ' ';
  line += (bp->flags & BF_TRUNCATED) ? '#' : ' ';
  line += ' ';
  append_modes(line, bp->modes);
  // Ten digits, two spaces and the terminator need 13 bytes, so any 32-bit size fits.
  char size[16];
  // Seven columns, widened by sizes of eight digits and more.
  std::snprintf(size, sizeof size, " %7ld ", long(buffer_size(bp)));
  line += size;
  line += bp->name;
  line += ' ';
  if (bp->file_name[0]) {
    // The name starts after 23 characters. A name of 5 with its space ends at 29 and is padded to
    // 38; a name of 15 or more pushes the file name further right.
    if (line.size() < 38) line.resize(38, ' ');
    line += bp->file_name;
  }
  return line;
}

}  // namespace

int buffer_list_build(bool show_hidden) {
  if (!ed->list_buffer) ed->list_buffer = buffer_find("[List]", true, BF_INVISIBLE);
  Buffer* list = ed->list_buffer;
  if (!list) return FALSE;
  // Without the changed flag, buffer_clear empties the old listing without asking.
  list->flags &= uint8_t(~BF_CHANGED);
  int status = buffer_clear(list);
  if (status != TRUE) return status;
  list->file_name[0] = '\0';
  std::string global = "    ";
  append_modes(global, ed->global_modes);
  global += "         Global Modes";
  const char* heading[] = {"ACT   Modes      Size Buffer          File",
                           "--- --------- ------- --------------- ----", global.c_str()};
  for (const char* line : heading)
    if (buffer_append_line(list, line) != TRUE) return FALSE;
  // With show_hidden the listing can include its own buffer, whose size then covers just the lines
  // added so far.
  for (Buffer* bp = ed->buffer_list; bp; bp = bp->next) {
    if ((bp->flags & BF_INVISIBLE) && !show_hidden) continue;
    if (buffer_append_line(list, buffer_row(bp).c_str()) != TRUE) return FALSE;
  }
  return TRUE;
}
