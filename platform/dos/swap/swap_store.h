#pragma once
// Where the arena goes while a child runs: a block of extended memory
// through the XMS driver, or a temporary disk file.
#include <cstdint>
#include <memory>

#include "platform/dos/swap/memory_chain.h"

// The medium SWAPPING asks for, matched exactly: "xms" (and any other
// text, or none) extended memory, "ems" and "disk" a disk file, "none" no
// swapping at all.
enum class SwapMedium { XMS, DISK, NONE };
SwapMedium swap_medium(const char* swapping);

class SwapStore {
 public:
  virtual ~SwapStore() = default;  // gives the medium back
  virtual bool save(const Arena& arena) = 0;
  virtual bool restore(const Arena& arena) = 0;
};

// Room for the arena's bytes: extended memory when asked for and it can be
// had, else a disk file on a file system with room for them; none when
// neither is there.
std::unique_ptr<SwapStore> open_swap_store(SwapMedium medium, uint32_t bytes);
