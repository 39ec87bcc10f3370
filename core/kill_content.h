#pragma once
// Reading the kill buffer back in text order.
#include "core/editor.h"

// Calls f(byte) for the kill buffer's content in text order (13 for each
// line break); stops early, returning false, when f returns false.
template <typename F>
bool kill_for_each(F f) {
  for (KillChunk* kp = ed->kill_head; kp; kp = kp->next) {
    int start = kp == ed->kill_head ? ed->kill_skip : 0;
    int end = kp == ed->kill_tail ? ed->kill_used : KILL_CHUNK_SIZE;
    for (int i = start; i < end; ++i)
      if (!f(kp->bytes[i])) return false;
  }
  return true;
}
