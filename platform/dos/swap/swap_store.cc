#include "platform/dos/swap/swap_store.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "machine/pc/machine.h"
#include "machine/runtime/temp_files.h"
#include "platform/dos/swap/resident_core.h"

namespace {

// Disk transfers go in pieces no larger than one DOS read or write takes.
constexpr size_t DISK_PIECE = 32768;

class XmsStore final : public SwapStore {
 public:
  XmsStore(pc::FarPtr entry, uint16_t handle) : entry_(entry), handle_(handle) {}
  ~XmsStore() override {
    pc::Registers r;
    r.ax = 0x0A00;
    r.dx = handle_;
    pc::far_call(entry_, r);
  }
  bool save(const Arena& arena) override { return move(arena, 0, segment_offset(arena), handle_, 0); }
  bool restore(const Arena& arena) override { return move(arena, handle_, 0, 0, segment_offset(arena)); }

 private:
  static uint32_t segment_offset(const Arena& arena) { return uint32_t(arena.start) << 16; }

  // One XMS move of the whole arena, described in the core's move record.
  bool move(const Arena& arena, uint16_t from, uint32_t from_offset, uint16_t to, uint32_t to_offset) {
    const uint16_t psp = arena.psp;
    uint8_t* record = pc::far_pointer(psp, CORE_XMS_MOVE);
    const uint32_t length = arena.bytes();
    std::memcpy(record, &length, 4);
    std::memcpy(record + 4, &from, 2);
    std::memcpy(record + 6, &from_offset, 4);
    std::memcpy(record + 10, &to, 2);
    std::memcpy(record + 12, &to_offset, 4);
    pc::Registers r;
    r.ax = 0x0B00;
    r.ds = psp;
    r.si = CORE_XMS_MOVE;
    pc::far_call(entry_, r);
    return r.ax == 1;
  }

  pc::FarPtr entry_;
  uint16_t handle_;
};

class DiskStore final : public SwapStore {
 public:
  bool create() { return file_.create("vm"); }
  bool save(const Arena& arena) override {
    const uint8_t* p = pc::far_pointer(arena.start, 0);
    for (size_t done = 0, n; done < arena.bytes(); done += n) {
      n = std::min(DISK_PIECE, arena.bytes() - done);
      if (!transfer(write, const_cast<uint8_t*>(p + done), n)) return false;
    }
    return true;
  }
  bool restore(const Arena& arena) override {
    if (lseek(file_.fd(), 0, SEEK_SET) != 0) return false;
    uint8_t* p = pc::far_pointer(arena.start, 0);
    for (size_t done = 0, n; done < arena.bytes(); done += n) {
      n = std::min(DISK_PIECE, arena.bytes() - done);
      if (!transfer(read_into, p + done, n)) return false;
    }
    return true;
  }

 private:
  static ssize_t read_into(int fd, void* p, size_t n) { return ::read(fd, p, n); }
  static ssize_t write(int fd, const void* p, size_t n) { return ::write(fd, p, n); }

  template <typename Call>
  bool transfer(Call call, uint8_t* p, size_t n) {
    while (n > 0) {
      const ssize_t done = call(file_.fd(), p, n);
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) return false;
      p += done;
      n -= size_t(done);
    }
    return true;
  }

  runtime::TempFile file_;
};

std::unique_ptr<SwapStore> open_xms(uint32_t bytes) {
  pc::Registers r;
  r.ax = 0x4300;
  pc::int86(0x2F, r);
  if (r.al() != 0x80) return nullptr;
  r.ax = 0x4310;
  pc::int86(0x2F, r);
  const pc::FarPtr entry{r.es, r.bx};
  pc::Registers allocate;
  allocate.ax = 0x0900;
  allocate.dx = uint16_t((bytes + 1023) / 1024);
  pc::far_call(entry, allocate);
  if (allocate.ax != 1) return nullptr;
  return std::make_unique<XmsStore>(entry, allocate.dx);
}

std::unique_ptr<SwapStore> open_disk(uint32_t bytes) {
  uint64_t free_bytes = 0;
  if (!runtime::temp_directory_free_bytes(free_bytes) || free_bytes < bytes) return nullptr;
  auto disk = std::make_unique<DiskStore>();
  if (!disk->create()) return nullptr;
  return disk;
}

}  // namespace

SwapMedium swap_medium(const char* swapping) {
  if (!swapping) return SwapMedium::XMS;
  if (std::strcmp(swapping, "none") == 0) return SwapMedium::NONE;
  if (std::strcmp(swapping, "disk") == 0 || std::strcmp(swapping, "ems") == 0) return SwapMedium::DISK;
  return SwapMedium::XMS;
}

std::unique_ptr<SwapStore> open_swap_store(SwapMedium medium, uint32_t bytes) {
  if (medium == SwapMedium::NONE) return nullptr;
  if (medium == SwapMedium::XMS)
    if (std::unique_ptr<SwapStore> xms = open_xms(bytes)) return xms;
  return open_disk(bytes);
}
