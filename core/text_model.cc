#include "core/text_model.h"

#include "core/line.h"

namespace {

// Releases the lines of a chain that went to the heap directly; the rest
// live in blocks.
void release_large_lines(ModelMemory& memory, Line* lp, const Line* end) {
  while (lp != end) {
    Line* next = lp->next;
    if (line_bytes(lp->size) > MEMORY_SMALL_LIMIT) memory.release(lp, line_bytes(lp->size));
    lp = next;
  }
}

}  // namespace

// Lines and records live in `memory`, whose blocks go back to the heap when
// it is destroyed right after this; only lines too long for a block must be
// released one by one: the ring, and the chains narrowing hides (which end
// in none).
TextModel::~TextModel() {
  for (Buffer* bp = buffer_list; bp; bp = bp->next) {
    release_large_lines(memory, bp->header->next, bp->header);
    release_large_lines(memory, bp->narrow_top, nullptr);
    release_large_lines(memory, bp->narrow_bottom, nullptr);
    undo_release(bp);
  }
}
