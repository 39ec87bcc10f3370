#pragma once
// int 21h 4B00h, load and execute: the child is a host program (see
// runtime/host_command.h), started with the command tail and environment
// block the parameter block names. DOS gives it an environment copy and
// the largest free block, whose first 256 bytes become its PSP and the rest
// its image (zeroed, as a loaded program overwrites it); the console is
// handed to it while it runs; afterwards every block it owned is freed.
// A Ctrl-C that reached the program while the child ran raises int 23h.
#include <cstdint>

#include "machine/host/console.h"
#include "machine/pc/dos_memory.h"
#include "machine/pc/registers.h"

namespace pc {

class Machine;
struct ExecRequest;

// The least memory a child needs: without it, "insufficient memory".
inline constexpr uint16_t CHILD_MIN_PARAGRAPHS = 0x1000;

class DosExec {
 public:
  DosExec(Machine& machine, DosMemory& memory, host::Console& console)
      : machine_(machine), memory_(memory), console_(console) {}

  // DS:DX the program's name, ES:BX the parameter block (environment
  // segment, command tail, two FCBs). `psp` is the current PSP, the
  // child's while it runs.
  void exec(Registers& r, uint16_t& psp);
  // int 21h 4Dh: the child's exit code in AL and how it ended in AH (0
  // normally, 1 by Ctrl-C); read once.
  uint16_t take_return_code();

 private:
  uint16_t give_memory(const ExecRequest& request, uint16_t parent, uint16_t& child);

  Machine& machine_;
  DosMemory& memory_;
  host::Console& console_;
  uint16_t return_code_ = 0;
};

}  // namespace pc
