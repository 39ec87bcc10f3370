#include "platform/dos/swap/resident_core.h"

#include <algorithm>
#include <cstring>

#include "machine/pc/machine.h"

uint16_t program_psp() {
  pc::Registers r;
  r.ax = 0x6200;
  pc::int86(0x21, r);
  return r.bx;
}

void write_standard_error(std::string_view text) { write_standard_error(program_psp(), text); }

void write_standard_error(uint16_t psp, std::string_view text) {
  while (!text.empty()) {
    const size_t n = std::min<size_t>(text.size(), CORE_TEXT_SIZE);
    std::memcpy(pc::far_pointer(psp, CORE_TEXT), text.data(), n);
    pc::Registers r;
    r.ax = 0x4000;
    r.bx = 2;
    r.cx = uint16_t(n);
    r.ds = psp;
    r.dx = CORE_TEXT;
    pc::int86(0x21, r);
    text.remove_prefix(n);
  }
}
