#pragma once
// The program's memory as the DOS memory chain shows it: the area that is
// swapped out (from the end of the resident core to the end of the last
// block the program owns) and the blocks after the program's own block
// that are freed for the child and taken back afterwards.
#include <cstdint>
#include <vector>

struct Arena {
  uint16_t psp = 0;
  uint16_t program_paragraphs = 0;  // the program's own block before the spawn
  uint16_t start = 0;               // the first paragraph after the resident core
  uint16_t end = 0;                 // the paragraph after the program's last block
  uint8_t header_after[16] = {};    // the MCB at `end` as it was (none at the top)
  uint32_t bytes() const { return uint32_t(end - start) * 16; }
  uint16_t paragraphs() const { return uint16_t(end - start); }
};

// A block after the program's own: one the program owned (and freed), or a
// free one lying between them.
struct ReleasedBlock {
  uint16_t segment = 0;
  uint16_t paragraphs = 0;
  bool owned = false;
};

// At most this many of the program's blocks are freed for a child.
inline constexpr int MAX_RELEASED_BLOCKS = 25;

// The arena, found by walking the chain from the program's own block;
// false when the chain is damaged.
bool find_arena(uint16_t psp, Arena& arena);

// Frees the program's blocks after its own, recording them and the free
// blocks between them. False with the reason when a block cannot be freed
// or there are too many; what was freed is recorded all the same.
bool release_program_blocks(const Arena& arena, std::vector<ReleasedBlock>& released,
                            const char*& reason);

// Grows the program's block back and allocates the released blocks again
// (the free ones only for as long as it takes to put the others in their
// places); false when one does not come back at its own segment.
bool reclaim_program_blocks(const Arena& arena, const std::vector<ReleasedBlock>& released);

// Once the arena's bytes are back, the MCB after it is put back as well:
// the child may have used the memory it stood in.
void restore_header_after(const Arena& arena);
