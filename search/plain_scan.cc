#include "search/plain_scan.h"

#include <cstring>

#include "core/buffer.h"
#include "core/editor.h"
#include "core/line.h"
#include "search/saved_match.h"

namespace {

struct Found {
  ScanPosition start;  // leftmost character of the match
  ScanPosition end;    // just after its last character
};

// One forward Horspool pass from `from`: the skip of the character under the
// pattern's last place decides the jump, and only a zero skip (that
// character is the pattern's last, in either case) is worth a compare, made
// from the last character back.
bool scan_forward(ScanPosition from, const CaseFold& cf, Found& found) {
  const Line* header = ed->current_buffer->header;
  const auto* pattern = reinterpret_cast<const uint8_t*>(ed->search_pattern);
  const int last = ed->pattern_length_less_one;
  const int mismatch_jump = ed->forward_last_jump - last;
  const uint16_t* skips = ed->forward_skip;
  ScanPosition pos = from;
  if (pos.line == header || !advance_position(pos, last, header)) return false;
  for (;;) {
    for (int skip; (skip = skips[char_at(pos)]) != 0;)
      if (!advance_position(pos, skip, header)) return false;
    ScanPosition probe = pos;
    int i = last;
    while (cf.fold[char_at(probe)] == cf.fold[pattern[i]]) {
      if (i == 0) {
        found.start = probe;
        found.end = pos;
        next_char(found.end, FORWARD);
        return true;
      }
      --i;
      retreat_position(probe, 1, header);
    }
    if (!advance_position(pos, mismatch_jump, header)) return false;
  }
}

// The mirror image: `pos` stands on the character under the pattern's first
// place, the text before `from` is searched, and compares run forward.
bool scan_backward(ScanPosition from, const CaseFold& cf, Found& found) {
  const Line* header = ed->current_buffer->header;
  const auto* pattern = reinterpret_cast<const uint8_t*>(ed->search_pattern);
  const int last = ed->pattern_length_less_one;
  const int mismatch_jump = ed->backward_last_jump - last;
  const uint16_t* skips = ed->backward_skip;
  ScanPosition pos = from;
  if (!retreat_position(pos, 1 + last, header)) return false;
  for (;;) {
    for (int skip; (skip = skips[char_at(pos)]) != 0;)
      if (!retreat_position(pos, skip, header)) return false;
    ScanPosition probe = pos;
    int i = 0;
    while (cf.fold[char_at(probe)] == cf.fold[pattern[i]]) {
      next_char(probe, FORWARD);
      if (i == last) {
        found.start = pos;
        found.end = probe;
        return true;
      }
      ++i;
    }
    if (!retreat_position(pos, mismatch_jump, header)) return false;
  }
}

}  // namespace

int plain_scan(int direction, Placement placement, int count) {
  return plain_scan_folded(direction, placement, count, current_case_fold());
}

int plain_scan_folded(int direction, Placement placement, int count, const CaseFold& cf) {
  if (ed->search_pattern[0] == '\0') return FALSE;
  ScanPosition from = dot_position();
  for (int matches = 0; matches < count; ++matches) {
    Found found;
    bool hit = direction == FORWARD ? scan_forward(from, cf, found) : scan_backward(from, cf, found);
    if (!hit) return FALSE;
    set_dot(placement == POINT_AT_END ? found.end : found.start);
    ed->match_start_line = found.start.line;
    ed->match_start_offset = static_cast<int16_t>(found.start.offset);
    ed->match_length = ed->pattern_length_less_one + 1;
    if (save_match() != TRUE) return ABORT;
    from = direction == FORWARD ? found.end : found.start;
  }
  return TRUE;
}
