/*
 * Serves extended memory from host vectors, one per handle, while int2f tells a program whether
 * the driver exists and where to call it. A far call reaches call, which picks the function by AH
 * and leaves its answer in the registers. Allocating, freeing and moving work on the same handle
 * map, from which the free amount is computed rather than stored.
 */
#include "machine/pc/xms_driver.h"

#include <algorithm>
#include <cstring>

namespace pc {
namespace {

constexpr size_t MAX_HANDLES = 32;

// AX=0 marks the failure and BL holds the reason.
void fail(Registers& r, uint8_t error) {
  r.ax = 0;
  r.set_bl(error);
}

uint32_t dword(const Memory& memory, uint16_t seg, uint16_t off) {
  return memory.word(seg, off) | uint32_t(memory.word(seg, uint16_t(off + 2))) << 16;
}

}  // namespace

void XmsDriver::int2f(Registers& r) const {
  if (!installed()) return;
  if (r.ax == 0x4300) {
    r.set_al(0x80);
  } else if (r.ax == 0x4310) {
    r.es = XMS_ENTRY.seg;
    r.bx = XMS_ENTRY.off;
  }
}

uint32_t XmsDriver::free_kilobytes() const {
  uint32_t used = 0;
  for (const auto& [handle, bytes] : blocks_) used += uint32_t(bytes.size() / 1024);
  return kilobytes_ - used;
}

void XmsDriver::call(Registers& r) {
  switch (r.ah()) {
    case 0x00:
      r.ax = 0x0300;
      r.bx = 0x0300;
      r.dx = 0;  // no high memory area
      break;
    case 0x08: {
      // The total is 32 bits wide but the answer registers hold 16, so 70000 free KB is reported
      // as 65535.
      const uint32_t free = std::min<uint32_t>(free_kilobytes(), 0xFFFF);
      r.ax = uint16_t(free);
      r.dx = uint16_t(free);
      r.set_bl(0);
      break;
    }
    case 0x09: allocate(r); break;
    case 0x0A:
      if (blocks_.erase(r.dx) == 0) return fail(r, XMS_INVALID_HANDLE);
      r.ax = 1;
      break;
    case 0x0B: move(r); break;
    case 0x0E: {
      auto block = blocks_.find(r.dx);
      if (block == blocks_.end()) return fail(r, XMS_INVALID_HANDLE);
      r.ax = 1;
      r.set_bh(0);
      r.set_bl(uint8_t(MAX_HANDLES - blocks_.size()));
      r.dx = uint16_t(block->second.size() / 1024);
      break;
    }
    default: fail(r, XMS_NOT_IMPLEMENTED); break;
  }
}

void XmsDriver::allocate(Registers& r) {
  if (r.dx > free_kilobytes()) return fail(r, XMS_OUT_OF_MEMORY);
  if (blocks_.size() >= MAX_HANDLES) return fail(r, XMS_OUT_OF_HANDLES);
  while (next_handle_ == 0 || blocks_.count(next_handle_)) ++next_handle_;
  // Handle 0 stands for conventional memory in moves, so the search above skips it when the
  // counter wraps, as well as handles still in use.
  blocks_[next_handle_] = std::vector<uint8_t>(size_t(r.dx) * 1024);
  r.ax = 1;
  r.dx = next_handle_++;
}

uint8_t* XmsDriver::place(uint16_t handle, uint32_t offset, uint32_t length) {
  if (handle == 0) {
    // Conventional memory: the offset is a far address, segment high.
    const FarPtr at{uint16_t(offset >> 16), uint16_t(offset)};
    if (at.linear() + length > MEMORY_SIZE) return nullptr;
    return memory_.at(at);
  }
  auto block = blocks_.find(handle);
  // Subtracting after the offset check cannot wrap: in a 1024-byte block, offset 1000 leaves 24,
  // so a length of 0xFFFFFFF0 is refused, where a 32-bit offset + length would wrap to 984.
  if (block == blocks_.end() || offset > block->second.size() ||
      length > block->second.size() - offset)
    return nullptr;
  return block->second.data() + offset;
}

// The move record at DS:SI: length, source handle and offset, destination
// handle and offset.
void XmsDriver::move(Registers& r) {
  const uint32_t length = dword(memory_, r.ds, r.si);
  const uint16_t source = memory_.word(r.ds, uint16_t(r.si + 4));
  const uint16_t dest = memory_.word(r.ds, uint16_t(r.si + 10));
  if (length % 2 != 0) return fail(r, XMS_INVALID_LENGTH);
  // place returns null for an unknown handle too, so handles are checked first to get their own
  // error codes.
  if (source != 0 && !blocks_.count(source)) return fail(r, XMS_INVALID_SOURCE_HANDLE);
  if (dest != 0 && !blocks_.count(dest)) return fail(r, XMS_INVALID_DEST_HANDLE);
  const uint8_t* from = place(source, dword(memory_, r.ds, uint16_t(r.si + 6)), length);
  if (!from) return fail(r, XMS_INVALID_SOURCE_OFFSET);
  uint8_t* to = place(dest, dword(memory_, r.ds, uint16_t(r.si + 12)), length);
  if (!to) return fail(r, XMS_INVALID_DEST_OFFSET);
  // Both ranges may overlap within one block, which memmove allows.
  std::memmove(to, from, length);
  r.ax = 1;
}

}  // namespace pc
