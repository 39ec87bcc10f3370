#pragma once
// The loops of a buffer run, found once before its first line runs: each
// !while and each !break is paired with the !endwhile that closes its loop,
// so the directives jump without searching the text.
#include "core/status.h"

struct Buffer;
struct Line;

enum LoopBlockKind : int { LB_WHILE = 1, LB_BREAK = 2 };

struct LoopBlock {
  Line* begin;  // the !while or !break line
  Line* end;    // the !endwhile of its loop
  LoopBlockKind kind;
  LoopBlock* next;
};

// Pairs every loop line of bp into blocks (none when the buffer has no
// loops). An unpaired line is reported at its line (a !while left open at
// the end of the buffer) and gives FALSE with no blocks.
int scan_loops(Buffer* bp, LoopBlock*& blocks);
void free_loop_blocks(LoopBlock* blocks);
// The block of the kind that begins at lp, or ends at it; none if none.
LoopBlock* block_beginning_at(LoopBlock* blocks, const Line* lp, LoopBlockKind kind);
LoopBlock* while_block_ending_at(LoopBlock* blocks, const Line* lp);
