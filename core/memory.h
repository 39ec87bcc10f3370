#pragma once
// Where the text model's records come from. Lines are carved from large
// blocks and recycled through free lists by size class, so a file of
// millions of lines costs a few hundred heap calls rather than millions.
// Every allocation counts toward `limit`; tests lower it to reach the
// out-of-memory paths, which the editor must survive without losing text.
#include <cstddef>
#include <cstdint>
#include <new>

#include "core/block_supply.h"

inline constexpr size_t MEMORY_GRAIN = 8;          // size-class step and alignment
inline constexpr size_t MEMORY_SMALL_LIMIT = 1024; // larger requests go to the heap
inline constexpr size_t MEMORY_BLOCK_SIZE = 4 << 20;
inline constexpr size_t MEMORY_CLASSES = MEMORY_SMALL_LIMIT / MEMORY_GRAIN;

struct ModelMemory {
  size_t limit = SIZE_MAX;  // bytes the model may hold at once
  size_t in_use = 0;        // bytes held now (requested sizes, rounded to the grain)

  void* blocks = nullptr;        // chain of carved blocks, linked through their first word
  char* carve_next = nullptr;    // unused rest of the newest block
  size_t carve_left = 0;
  void* free_lists[MEMORY_CLASSES] = {};  // class i holds pieces of (i + 1) * grain bytes
  BlockSupply supply;                     // where new blocks come from

  void* alloc(size_t bytes);
  void release(void* p, size_t bytes);
  // About `bytes` more will be allocated soon (a file is being read).
  void expect(size_t bytes);

  ModelMemory() = default;
  ModelMemory(const ModelMemory&) = delete;
  ModelMemory& operator=(const ModelMemory&) = delete;
  ~ModelMemory();  // returns every block to the system
};

// Storage of `bytes` bytes from the live editor's memory, aligned for any
// record, or none when the limit or the heap says no. The caller passes the
// same size back on release.
void* model_alloc(size_t bytes);
void model_release(void* p, size_t bytes);
// Tells the live editor's memory that about `bytes` will be allocated soon,
// so that it gets the blocks ready ahead of the allocations.
void model_expect(size_t bytes);

// A value-initialised record from model_alloc, or none.
template <typename T>
T* model_new() {
  void* p = model_alloc(sizeof(T));
  return p ? new (p) T{} : nullptr;
}

template <typename T>
void model_delete(T* p) {
  if (!p) return;
  p->~T();
  model_release(p, sizeof(T));
}
