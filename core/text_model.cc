#include "core/text_model.h"

#include "core/line.h"

// Lines and records live in `memory`, whose blocks go back to the heap when
// it is destroyed right after this; only what went to the heap directly
// (lines too long for a block) must be released one by one.
TextModel::~TextModel() {
  for (Buffer* bp = buffer_list; bp; bp = bp->next) {
    Line* header = bp->header;
    for (Line* lp = header->next; lp != header;) {
      Line* next = lp->next;
      if (line_bytes(lp->size) > MEMORY_SMALL_LIMIT) memory.release(lp, line_bytes(lp->size));
      lp = next;
    }
  }
}
