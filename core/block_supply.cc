#include "core/block_supply.h"

#include <sys/mman.h>

#include <csignal>

#include "core/memory.h"

#if defined(__SANITIZE_ADDRESS__)
#define QW_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QW_LEAK_CHECKED 1
#endif
#endif
#if defined(QW_LEAK_CHECKED)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// How far the helper may get ahead of the blocks taken.
constexpr size_t MOST_READY = 8;

// Blocks hold the only pointers to lines too long for them, which come
// from the heap: the leak checker is told to look inside the blocks, as it
// does inside the heap.
void watch_for_pointers(void* block) {
#if defined(QW_LEAK_CHECKED)
  __lsan_register_root_region(block, MEMORY_BLOCK_SIZE);
#else
  (void)block;
#endif
}

void stop_watching(void* block) {
#if defined(QW_LEAK_CHECKED)
  __lsan_unregister_root_region(block, MEMORY_BLOCK_SIZE);
#else
  (void)block;
#endif
}

// The pages are made present in one call rather than a fault each, and are
// small pages. Huge pages would cost fewer faults, but each takes a whole
// free 2 MB run from the system, and on a virtual machine such runs are the
// memory the host has taken back since the last large process freed it:
// faulting them in costs ten times as much, so a load's time would depend
// on what ran before it.
void* map_block() {
  int flags = MAP_PRIVATE | MAP_ANONYMOUS;
#if defined(MAP_POPULATE)
  flags |= MAP_POPULATE;
#endif
  void* block = mmap(nullptr, MEMORY_BLOCK_SIZE, PROT_READ | PROT_WRITE, flags, -1, 0);
  if (block == MAP_FAILED) return nullptr;
  watch_for_pointers(block);
  return block;
}

}  // namespace

BlockSupply::~BlockSupply() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    wanted_ = 0;
  }
  taken_.notify_one();
  if (helper_.joinable()) helper_.join();
  for (void* block : ready_) release(block);
}

void BlockSupply::release(void* block) {
  stop_watching(block);
  munmap(block, MEMORY_BLOCK_SIZE);
}

void* BlockSupply::take() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (!ready_.empty()) {
      void* block = ready_.back();
      ready_.pop_back();
      taken_.notify_one();
      return block;
    }
    // The helper is behind: this block is one of those it would map.
    if (wanted_ > 0) --wanted_;
  }
  return map_block();
}

void BlockSupply::expect(size_t blocks) {
  std::lock_guard<std::mutex> hold(lock_);
  const size_t covered = ready_.size() + wanted_;
  if (blocks <= covered) return;
  wanted_ += blocks - covered;
  if (running_) return;
  if (helper_.joinable()) helper_.join();  // finished, with its lock released
  running_ = true;
  // Signals are the editor's to handle: the helper starts with all blocked.
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  helper_ = std::thread([this] { map_ahead(); });
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void BlockSupply::map_ahead() {
  for (;;) {
    {
      std::unique_lock<std::mutex> hold(lock_);
      taken_.wait(hold, [this] { return wanted_ == 0 || ready_.size() < MOST_READY; });
      if (wanted_ == 0) {
        running_ = false;
        return;
      }
      --wanted_;
    }
    void* block = map_block();
    std::lock_guard<std::mutex> hold(lock_);
    if (!block) {  // out of memory: the reader meets it itself
      wanted_ = 0;
      running_ = false;
      return;
    }
    ready_.push_back(block);
  }
}
