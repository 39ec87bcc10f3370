/*
 * Stores killed text in a chunk chain that grows at both ends. kill_used counts the bytes filled
 * in the last chunk, kill_skip the bytes still free at the front of the first.
 */
#include "core/kill_buffer.h"

#include "core/editor.h"
#include "core/memory.h"

void kill_clear() {
  while (ed->kill_head) {
    KillChunk* next = ed->kill_head->next;
    model_delete(ed->kill_head);
    ed->kill_head = next;
  }
  ed->kill_tail = nullptr;
  ed->kill_skip = 0;
  // Counting the absent tail as full makes the first append allocate a chunk.
  ed->kill_used = KILL_CHUNK_SIZE;
}

namespace {

int kill_append(uint8_t c) {
  if (ed->kill_used >= KILL_CHUNK_SIZE) {
    KillChunk* kp = model_new<KillChunk>();
    if (!kp) return FALSE;
    if (ed->kill_tail)
      ed->kill_tail->next = kp;
    else
      ed->kill_head = kp;
    ed->kill_tail = kp;
    ed->kill_used = 0;
  }
  ed->kill_tail->bytes[ed->kill_used++] = c;
  return TRUE;
}

int kill_prepend(uint8_t c) {
  if (ed->kill_skip == 0) {
    KillChunk* kp = model_new<KillChunk>();
    if (!kp) return FALSE;
    if (!ed->kill_head) {
      ed->kill_tail = kp;
      // This chunk fills backwards from byte 249, so as the tail it counts as full and a later
      // append starts another chunk behind it.
      ed->kill_used = KILL_CHUNK_SIZE;
    } else {
      kp->next = ed->kill_head;
    }
    ed->kill_head = kp;
    ed->kill_skip = KILL_CHUNK_SIZE;
  }
  ed->kill_head->bytes[--ed->kill_skip] = c;
  return TRUE;
}

}  // namespace

int kill_insert(KillDirection direction, int c) {
  return direction == KILL_APPEND ? kill_append(uint8_t(c)) : kill_prepend(uint8_t(c));
}
