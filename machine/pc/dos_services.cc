/*
 * Dispatches int 21h on AH and answers in the caller's registers, using the machine's keyboard,
 * video and memory. Carry is cleared on entry and set by fail() along with an error code in AX, so
 * a case that just breaks reports success. Console input comes from the same ring as int 16h, so
 * keys read either way keep one order.
 */
#include "machine/pc/dos_services.h"

#include "machine/pc/keyboard_bios.h"
#include "machine/pc/video.h"

namespace pc {
namespace {

constexpr uint16_t ERROR_INVALID_FUNCTION = 1;
constexpr uint16_t ERROR_INVALID_HANDLE = 6;

}  // namespace

void DosServices::fail(Registers& r, uint16_t error) {
  r.ax = error;
  r.set_cflag(true);
}

void DosServices::int21(Registers& r) {
  r.set_cflag(false);
  switch (r.ah()) {
    case 0x06:  // direct console I/O: DL=FFh reads, anything else is output
      if (r.dl() == 0xFF) {
        uint16_t key = 0;
        const bool ready = machine_.keyboard().fill();
        // fill() has found a key in the ring, so this int 16h read returns without waiting.
        if (ready) {
          Registers read;
          read.set_ah(0x10);
          machine_.keyboard().int16(read);
          key = read.al();
        }
        // No key shows as the zero flag set and AL = 0.
        r.set_zflag(!ready);
        r.set_al(uint8_t(key));
      } else {
        machine_.video().teletype(r.dl());
        r.set_al(r.dl());
      }
      break;
    case 0x25: machine_.memory().set_vector(r.al(), {r.ds, r.dx}); break;
    case 0x33:
      if (r.al() == 0x00) {
        r.set_dl(break_checking_ ? 1 : 0);
      } else if (r.al() == 0x01) {
        break_checking_ = r.dl() != 0;
      } else {
        // An unknown subfunction is reported by AL = FFh alone; carry stays clear.
        r.set_al(0xFF);
      }
      break;
    case 0x35: {
      const FarPtr v = machine_.memory().vector(r.al());
      r.es = v.seg;
      r.bx = v.off;
      break;
    }
    case 0x44: ioctl(r); break;
    default: fail(r, ERROR_INVALID_FUNCTION); break;
  }
}

void DosServices::ioctl(Registers& r) {
  if (r.al() != 0x06) return fail(r, ERROR_INVALID_FUNCTION);
  if (r.bx == 0) {
    r.set_al(machine_.keyboard().fill() ? 0xFF : 0x00);
  } else if (r.bx <= 4) {
    r.set_al(0xFF);  // the other standard devices are always ready
  } else {
    fail(r, ERROR_INVALID_HANDLE);
  }
}

}  // namespace pc
