#pragma once
// The int 21h DOS services the program uses: break checking, direct console
// output, interrupt vectors and the input status of handle 0. Other
// functions fail with carry set and error 1 (invalid function).
#include <cstdint>

#include "machine/host/console.h"
#include "machine/pc/machine.h"

namespace pc {

class DosServices {
 public:
  explicit DosServices(Machine& machine) : machine_(machine) {}

  void int21(Registers& r);

 private:
  void ioctl(Registers& r);
  static void fail(Registers& r, uint16_t error);

  Machine& machine_;
  bool break_checking_ = true;
};

}  // namespace pc
