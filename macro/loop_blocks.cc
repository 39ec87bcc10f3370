/*
 * Pairs the loop directives of a buffer in one pass over its lines. scan_loops pushes a block for
 * each !while and !break onto an open stack, and an !endwhile moves blocks from there to the
 * finished list until its own !while has gone across. On success the caller owns that list,
 * searches it by line and hands it back to free_loop_blocks; on an error both lists are freed and
 * the caller's pointer is not assigned.
 */
#include "macro/loop_blocks.h"

#include <cstring>

#include "core/buffer.h"
#include "core/line.h"
#include "core/memory.h"
#include "macro/macro_line.h"

namespace {

bool begins_with(const uint8_t* text, int length, const char* word) {
  size_t n = std::strlen(word);
  // The length is tested first, so memcmp never reads beyond the bytes the line holds.
  return size_t(length) >= n && std::memcmp(text, word, n) == 0;
}

void free_chain(LoopBlock* block) {
  while (block) {
    LoopBlock* next = block->next;
    model_delete(block);
    block = next;
  }
}

// The open blocks form a stack through their links; a closed one moves to
// the finished list.
struct Scan {
  LoopBlock* open = nullptr;
  LoopBlock* finished = nullptr;

  int fail(const char* message, Buffer* bp, Line* lp) {
    report_macro_error(message, bp, lp);
    free_chain(open);
    free_chain(finished);
    open = finished = nullptr;
    return FALSE;
  }

  bool push(Line* lp, LoopBlockKind kind) {
    LoopBlock* block = model_new<LoopBlock>();
    if (!block) return false;
    *block = {lp, nullptr, kind, open};
    open = block;
    return true;
  }

  // Every block open inside the loop (its !breaks) gets the loop's end too.
  void close_loop(Line* end) {
    for (;;) {
      LoopBlock* block = open;
      open = block->next;
      block->end = end;
      block->next = finished;
      finished = block;
      if (block->kind == LB_WHILE) return;
    }
  }
};

}  // namespace

int scan_loops(Buffer* bp, LoopBlock*& blocks) {
  Scan scan;
  for (Line* lp = bp->header->next; lp != bp->header; lp = lp->next) {
    const uint8_t* text = lp->text();
    int length = lp->used;
    while (length > 0 && (*text == ' ' || *text == '\t')) ++text, --length;
    if (length <= 1) continue;
    if (begins_with(text, length, "!wh")) {
      if (!scan.push(lp, LB_WHILE)) return scan.fail("%%Out of memory during while scan", bp, lp);
    } else if (begins_with(text, length, "!br")) {
      if (!scan.open) return scan.fail("%%!BREAK outside of any !WHILE loop", bp, lp);
      if (!scan.push(lp, LB_BREAK)) return scan.fail("%%Out of memory during while scan", bp, lp);
    } else if (begins_with(text, length, "!endw")) {
      if (!scan.open) return scan.fail("%%!ENDWHILE with no preceding !WHILE", bp, lp);
      scan.close_loop(lp);
    }
  }
  if (scan.open) return scan.fail("%%!WHILE with no matching !ENDWHILE", bp, bp->header);
  blocks = scan.finished;
  return TRUE;
}

void free_loop_blocks(LoopBlock* blocks) { free_chain(blocks); }

LoopBlock* block_beginning_at(LoopBlock* blocks, const Line* lp, LoopBlockKind kind) {
  for (LoopBlock* block = blocks; block; block = block->next)
    if (block->begin == lp && block->kind == kind) return block;
  return nullptr;
}

LoopBlock* while_block_ending_at(LoopBlock* blocks, const Line* lp) {
  // A !break has the same end line as its loop, so the line alone does not pick out the !while.
  for (LoopBlock* block = blocks; block; block = block->next)
    if (block->end == lp && block->kind == LB_WHILE) return block;
  return nullptr;
}
