/*
 * Keeps copies of the last match and its groups, so that they outlast changes to the lines they
 * came from. save_match reads the positions and lengths a scan has left in ed, so these must be
 * set first. The accessors return pointers into the copies, which the next save_match replaces.
 */
#include "search/saved_match.h"

#include <memory>
#include <new>

#include "core/editor.h"
#include "core/status.h"
#include "display/message_line.h"
#include "edit/region.h"

// A fresh copy of `length` characters from (line, offset), or none when
// memory runs out.
static std::unique_ptr<char[]> copy_stretch(Line* line, int16_t offset, int32_t length) {
  // The extra byte is for the terminator.
  std::unique_ptr<char[]> text(new (std::nothrow) char[length + 1]);
  if (text) region_to_string(text.get(), Region{line, offset, length});
  return text;
}

int save_match() {
  ed->match_text = copy_stretch(ed->match_start_line, ed->match_start_offset, ed->match_length);
  ed->match_text_length = ed->match_length;
  bool ok = ed->match_text != nullptr;
  for (int g = 1; ok && g <= ed->group_count; ++g) {
    const GroupRegion& r = ed->group_region[g];
    ed->group_text[g] = copy_stretch(r.start_line, r.start_offset, r.length);
    ed->group_text_length[g] = r.length;
    ok = ed->group_text[g] != nullptr;
  }
  if (ok) return TRUE;
  ml_write("%%Out of memory");
  return ABORT;
}

const char* saved_match_text() { return ed->match_text ? ed->match_text.get() : ""; }

const char* saved_group_text(int group) {
  if (group == 0) return saved_match_text();
  return ed->group_text[group] ? ed->group_text[group].get() : "";
}

// Tests the pointer because match_text_length is set even when the copy failed.
int32_t saved_match_length() { return ed->match_text ? ed->match_text_length : 0; }

int32_t saved_group_length(int group) {
  if (group == 0) return saved_match_length();
  return ed->group_text[group] ? ed->group_text_length[group] : 0;
}
