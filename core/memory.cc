#include "core/memory.h"

#include <sys/mman.h>

#include <cstdlib>

#include "core/editor.h"

namespace {

size_t rounded(size_t bytes) {
  if (bytes == 0) bytes = 1;
  return (bytes + MEMORY_GRAIN - 1) / MEMORY_GRAIN * MEMORY_GRAIN;
}

// Blocks are mapped with their pages made present at once (one call rather
// than a fault per page), in small pages. Huge pages would cost fewer
// faults, but each takes a whole free 2 MB run from the system, and on a
// virtual machine such runs are the memory the host has taken back since
// the last large process freed it: faulting them in costs ten times as
// much, so a load's time would depend on what ran before it.
void* map_block() {
  int flags = MAP_PRIVATE | MAP_ANONYMOUS;
#if defined(MAP_POPULATE)
  flags |= MAP_POPULATE;
#endif
  void* block = mmap(nullptr, MEMORY_BLOCK_SIZE, PROT_READ | PROT_WRITE, flags, -1, 0);
  return block == MAP_FAILED ? nullptr : block;
}

// A fresh block keeps its first word for the chain of blocks.
bool open_block(ModelMemory& m) {
  void* block = map_block();
  if (!block) return false;
  *static_cast<void**>(block) = m.blocks;
  m.blocks = block;
  m.carve_next = static_cast<char*>(block) + MEMORY_GRAIN;
  m.carve_left = MEMORY_BLOCK_SIZE - MEMORY_GRAIN;
  return true;
}

void* small_alloc(ModelMemory& m, size_t bytes) {
  void*& head = m.free_lists[bytes / MEMORY_GRAIN - 1];
  if (head) {
    void* p = head;
    head = *static_cast<void**>(p);
    return p;
  }
  if (m.carve_left < bytes && !open_block(m)) return nullptr;
  void* p = m.carve_next;
  m.carve_next += bytes;
  m.carve_left -= bytes;
  return p;
}

}  // namespace

void* ModelMemory::alloc(size_t bytes) {
  bytes = rounded(bytes);
  if (bytes > limit || in_use > limit - bytes) return nullptr;
  void* p = bytes <= MEMORY_SMALL_LIMIT ? small_alloc(*this, bytes) : std::malloc(bytes);
  if (p) in_use += bytes;
  return p;
}

void ModelMemory::release(void* p, size_t bytes) {
  if (!p) return;
  bytes = rounded(bytes);
  in_use -= bytes;
  if (bytes > MEMORY_SMALL_LIMIT) {
    std::free(p);
    return;
  }
  void*& head = free_lists[bytes / MEMORY_GRAIN - 1];
  *static_cast<void**>(p) = head;
  head = p;
}

void* model_alloc(size_t bytes) { return ed->memory.alloc(bytes); }
void model_release(void* p, size_t bytes) { ed->memory.release(p, bytes); }

ModelMemory::~ModelMemory() {
  while (blocks) {
    void* next = *static_cast<void**>(blocks);
    munmap(blocks, MEMORY_BLOCK_SIZE);
    blocks = next;
  }
}
