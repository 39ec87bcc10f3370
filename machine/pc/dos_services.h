#pragma once
// The int 21h DOS services the program uses: break checking, console
// output (also written to the handles of standard output and error), the
// interrupt vectors, the input status of handle 0, file name parsing into an
// FCB, memory blocks, the current PSP, and running a program. Other
// functions fail with carry set and error 1 (invalid function).
#include <cstdint>
#include <string_view>

#include "machine/host/console.h"
#include "machine/pc/dos_exec.h"
#include "machine/pc/dos_memory.h"
#include "machine/pc/machine.h"

namespace pc {

class DosServices {
 public:
  DosServices(Machine& machine, host::Console& console)
      : machine_(machine), console_(console), memory_(machine.memory()),
        exec_(machine, memory_, console) {}

  void int21(Registers& r);
  DosMemory& memory() { return memory_; }
  uint16_t current_psp() const { return psp_; }

 private:
  void ioctl(Registers& r);
  void memory_service(Registers& r);
  void write_handle(Registers& r);
  // Text for the console device: on the screen at the BIOS cursor, and
  // below a child's output while that is in sight.
  void console_output(std::string_view text);
  static void fail(Registers& r, uint16_t error);

  Machine& machine_;
  host::Console& console_;
  DosMemory memory_;
  DosExec exec_;
  uint16_t psp_ = PROGRAM_PSP;
  bool break_checking_ = true;
};

}  // namespace pc
