/*
 * Hands out the text model's storage under a byte limit. Small requests reuse a released piece of
 * the same class or are cut from the newest block; larger ones use malloc. Released small pieces
 * go back on their list, and blocks stay until the ModelMemory is destroyed.
 */
#include "core/memory.h"

#include <cstdlib>

#include "core/editor.h"

namespace {

// Sizes 0 to 8 give 8, and 9 gives 16. Zero must not reach the class index, which subtracts one.
size_t rounded(size_t bytes) {
  if (bytes == 0) bytes = 1;
  return (bytes + MEMORY_GRAIN - 1) / MEMORY_GRAIN * MEMORY_GRAIN;
}

// A fresh block keeps its first word for the chain of blocks.
bool open_block(ModelMemory& m) {
  void* block = m.supply.take();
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
  // Opening a block gives up the rest of the old one, which is too short for this request.
  if (m.carve_left < bytes && !open_block(m)) return nullptr;
  void* p = m.carve_next;
  m.carve_next += bytes;
  m.carve_left -= bytes;
  return p;
}

}  // namespace

void* ModelMemory::alloc(size_t bytes) {
  bytes = rounded(bytes);
  // Subtracting from limit avoids the overflow that in_use + bytes could have.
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

void ModelMemory::expect(size_t bytes) {
  if (bytes <= carve_left) return;
  constexpr size_t CARVED = MEMORY_BLOCK_SIZE - MEMORY_GRAIN;
  // Rounds up: a single byte beyond what is left asks for one block.
  supply.expect((bytes - carve_left + CARVED - 1) / CARVED);
}

void* model_alloc(size_t bytes) { return ed->memory.alloc(bytes); }
void model_expect(size_t bytes) { ed->memory.expect(bytes); }
void model_release(void* p, size_t bytes) { ed->memory.release(p, bytes); }

ModelMemory::~ModelMemory() {
  while (blocks) {
    // The link lies inside the block, so it is read before the block is released.
    void* next = *static_cast<void**>(blocks);
    BlockSupply::release(blocks);
    blocks = next;
  }
}
