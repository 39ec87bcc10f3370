/*
 * Serves int 21h by dispatching on AH to the console, vectors, memory blocks and EXEC, with
 * operands and results in the caller's registers. Carry is cleared on entry and fail() sets it, so
 * a handler that just returns reports success. psp_ ties the services together: allocations are
 * charged to it, the PSP queries return it, and exec() changes it while a child runs.
 */
#include "machine/pc/dos_services.h"

#include <string>

#include "machine/pc/dos_fcb.h"
#include "machine/pc/keyboard_bios.h"
#include "machine/pc/video.h"

namespace pc {

void DosServices::fail(Registers& r, uint16_t error) {
  r.ax = error;
  r.set_cflag(true);
}

void DosServices::console_output(std::string_view text) {
  for (char c : text) machine_.video().teletype(uint8_t(c));
  console_.write_text(text);
}

void DosServices::int21(Registers& r) {
  r.set_cflag(false);
  switch (r.ah()) {
    case 0x06:  // direct console I/O: DL=FFh reads, anything else is output
      if (r.dl() == 0xFF) {
        uint16_t key = 0;
        const bool ready = machine_.keyboard().fill();
        if (ready) {
          // A separate register set keeps this nested read from changing the caller's AX. It does
          // not wait, since fill() has just found a key.
          Registers read;
          read.set_ah(0x10);
          machine_.keyboard().int16(read);
          key = read.al();
        }
        r.set_zflag(!ready);
        r.set_al(uint8_t(key));
      } else {
        const char c = char(r.dl());
        console_output(std::string_view(&c, 1));
        r.set_al(r.dl());
      }
      break;
    case 0x25: machine_.memory().set_vector(r.al(), {r.ds, r.dx}); break;
    case 0x29: {
      FarPtr text{r.ds, r.si};
      r.set_al(parse_fcb_name(machine_.memory(), text, {r.es, r.di}, r.al()));
      // The parser has moved the pointer past the name, so a second call can go on with the next
      // one.
      r.si = text.off;
      break;
    }
    case 0x33:
      if (r.al() == 0x00) {
        r.set_dl(break_checking_ ? 1 : 0);
      } else if (r.al() == 0x01) {
        break_checking_ = r.dl() != 0;
      } else {
        r.set_al(0xFF);
      }
      break;
    case 0x35: {
      const FarPtr v = machine_.memory().vector(r.al());
      r.es = v.seg;
      r.bx = v.off;
      break;
    }
    case 0x40: write_handle(r); break;
    case 0x44: ioctl(r); break;
    case 0x48: case 0x49: case 0x4A: memory_service(r); break;
    case 0x4B: exec_.exec(r, psp_); break;
    case 0x4D: r.ax = exec_.take_return_code(); break;
    case 0x51: case 0x62: r.bx = psp_; break;
    default: fail(r, DOS_INVALID_FUNCTION); break;
  }
}

void DosServices::ioctl(Registers& r) {
  if (r.al() != 0x06) return fail(r, DOS_INVALID_FUNCTION);
  if (r.bx == 0) {
    // fill() also takes waiting keys from the console into the ring, so the status covers keys not
    // yet transferred.
    r.set_al(machine_.keyboard().fill() ? 0xFF : 0x00);
  } else if (r.bx <= 4) {
    r.set_al(0xFF);  // the other standard devices are always ready
  } else {
    fail(r, DOS_INVALID_HANDLE);
  }
}

// Standard output and error are the console device; there are no files.
void DosServices::write_handle(Registers& r) {
  if (r.bx != 1 && r.bx != 2) return fail(r, DOS_INVALID_HANDLE);
  std::string text;
  // The offset wraps within the segment, and a count of 0 gives an empty text and AX = 0.
  for (uint16_t i = 0; i < r.cx; ++i) text += char(machine_.memory().byte(r.ds, uint16_t(r.dx + i)));
  console_output(text);
  r.ax = r.cx;
}

void DosServices::memory_service(Registers& r) {
  uint16_t error = 0, largest = 0, segment = 0;
  switch (r.ah()) {
    case 0x48:
      error = memory_.allocate(r.bx, psp_, segment, largest);
      if (!error) r.ax = segment;
      break;
    case 0x49: error = memory_.release(r.es); break;
    default: error = memory_.resize(r.es, r.bx, largest); break;
  }
  if (!error) return;
  // BX carries an answer for this error alone; for the others it keeps what the caller passed.
  if (error == DOS_NO_MEMORY) r.bx = largest;
  fail(r, error);
}

}  // namespace pc
