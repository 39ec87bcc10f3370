#pragma once
// Where the text model's blocks come from: private mappings of
// MEMORY_BLOCK_SIZE bytes whose pages are made present when mapped. Reading
// a large file takes many blocks in a row; told how many are coming, the
// supply maps them ahead on a helper thread, so that the system's work of
// providing the pages (as long as the reading itself) overlaps the reading.
// The helper keeps at most a few blocks ahead of those taken, so a file too
// large for memory runs out of it no sooner than without the helper, and
// touches nothing but the supply's own list of ready blocks.
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

class BlockSupply {
 public:
  BlockSupply() = default;
  BlockSupply(const BlockSupply&) = delete;
  BlockSupply& operator=(const BlockSupply&) = delete;
  ~BlockSupply();  // stops the helper and unmaps the blocks never taken

  // A fresh block, ready or mapped now; none when the system has no memory.
  void* take();
  // About `blocks` more blocks will be taken soon.
  void expect(size_t blocks);
  static void release(void* block);

 private:
  void map_ahead();

  std::mutex lock_;
  std::condition_variable taken_;  // a block was taken, or the supply ends
  std::vector<void*> ready_;  // mapped ahead, not yet taken
  size_t wanted_ = 0;         // blocks still to map ahead
  bool running_ = false;      // the helper is mapping
  std::thread helper_;
};
