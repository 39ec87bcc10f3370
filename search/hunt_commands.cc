/*
 * Turns the search commands into scans in either direction. The search commands ask for a pattern
 * and then join the hunt commands, which reuse the remembered one; the shared hunt compiles a
 * MAGIC pattern when none is ready and chooses the magic or the plain scan.
 */
#include "search/hunt_commands.h"

#include <cstdint>

#include "command/command_loop.h"
#include "core/buffer.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "search/magic_pattern.h"
#include "search/magic_scan.h"
#include "search/pattern_prompt.h"
#include "search/plain_scan.h"

namespace {

// The opposite argument; the most negative one turns into the largest.
int16_t opposite(int16_t n) { return n == INT16_MIN ? INT16_MAX : static_cast<int16_t>(-n); }

int hunt(int direction, int16_t n) {
  bool forward = direction == FORWARD;
  if ((forward ? ed->search_pattern : ed->reversed_pattern)[0] == '\0') {
    ml_write("No pattern set");
    return FALSE;
  }
  bool magic_mode = (ed->current_buffer->modes & MD_MAGIC) != 0;
  if (magic_mode && (forward ? ed->magic_pattern : ed->reversed_magic_pattern).empty() &&
      compile_magic_pattern() != TRUE)
    return FALSE;

  // $searchpnt may leave the dot at the near end of the match; right after
  // a search the dot then sits on a match, which must not count.
  bool at_near_end = ed->searchpnt == (forward ? 1 : 2);
  // With $searchpnt at 1 the dot ends at the start of the match in both directions, with 2 at its
  // end, and otherwise at the far end in the direction of travel.
  Placement placement = (forward != at_near_end) ? POINT_AT_END : POINT_AT_START;
  int count = n == 0 ? 1 : n;
  // One more match is requested to pass over the present one: 1 becomes 2, and 3 becomes 4.
  if (at_near_end && (ed->last_command_flags & CF_SEARCH)) count = n <= 1 ? 2 : n + 1;

  int status = ed->pattern_is_magic && magic_mode ? magic_scan(direction, placement, count)
                                                   : plain_scan(direction, placement, count);
  if (status == FALSE) ml_write("Not found");
  ed->this_command_flags |= CF_SEARCH;
  return status;
}

int search(int direction, const char* word, int f, int16_t n) {
  int status = read_pattern(word, ed->search_pattern, true);
  if (status != TRUE) return status;
  return direction == FORWARD ? hunt_forward(f, n) : hunt_backward(f, n);
}

}  // namespace

int search_forward(int f, int16_t n) {
  // The opposite of a negative argument is positive, so the two functions hand over at most once.
  if (n < 0) return search_reverse(f, opposite(n));
  return search(FORWARD, "Search", f, n);
}

int search_reverse(int f, int16_t n) {
  if (n < 0) return search_forward(f, opposite(n));
  return search(REVERSE, "Reverse search", f, n);
}

int hunt_forward(int f, int16_t n) {
  if (n < 0) return hunt_backward(f, opposite(n));
  return hunt(FORWARD, n);
}

int hunt_backward(int f, int16_t n) {
  if (n < 0) return hunt_forward(f, opposite(n));
  return hunt(REVERSE, n);
}
