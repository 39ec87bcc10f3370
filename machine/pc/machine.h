#pragma once
// The emulated PC that `qw` runs on: a 1 MiB memory image, a VGA adapter in
// text mode, the BIOS video, equipment and keyboard services, the mouse
// driver, an XMS driver and the DOS services the program uses, all shown on
// and fed by a host console. Services are called with a register record,
// one call per interrupt number, as a real-mode program calls them.
//
// The console shows what video memory holds no later than the program's
// next keyboard poll (int 16h read or status, int 21h AX=4406h).
//
// A program that does nothing but ask whether input is waiting is waiting
// for it: once it has asked about both the keyboard and the mouse (int 16h
// or int 21h status, int 33h AX=3) with no other call between, each further
// such question sleeps in the console until input arrives, for at most
// IDLE_WAIT_MS, instead of spinning. Two questions in a row stay free, so
// a screen update that looks at the keyboard before it draws and again
// before its first row never waits, and neither does a program that only
// looks at the keyboard now and then. A new host terminal size ends the
// sleep and makes the next two questions free again, so the program sees
// the size before it sleeps once more.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "machine/host/console.h"
#include "machine/pc/memory.h"
#include "machine/pc/registers.h"

namespace pc {

// The longest sleep of one input question; input ends it at once.
inline constexpr int IDLE_WAIT_MS = 1000;

struct Options {
  bool mono = false;  // a monochrome adapter (equipment list, mode 7)
  uint32_t xms_kilobytes = 16384;  // extended memory; 0: no XMS driver
};

// QW_MONO=1 chooses the monochrome adapter; QW_XMS_KB the kilobytes of
// extended memory (0 for none).
Options options_from_environment();

class Video;
class KeyboardBios;
class MouseDriver;
class DosServices;
class XmsDriver;

class Machine {
 public:
  Machine(host::Console& console, Options options);
  ~Machine();

  // One software interrupt. Interrupts without a service here return as an
  // IRET would, leaving the registers as they were.
  void int86(uint8_t number, Registers& r);
  uint8_t inp(uint16_t port);
  void outp(uint16_t port, uint8_t value);
  // A far call: the XMS driver's entry, or a routine of the program.
  void far_call(FarPtr entry, Registers& r);

  // Routines of the program at far addresses: a vector or a far call that
  // leads to one runs it. The program is native code, so this is how it
  // hooks an interrupt such as the Ctrl-Break vector.
  void set_routine(FarPtr at, std::function<void(Registers&)> routine);
  void clear_routine(FarPtr at);
  // What DOS does on the interrupt's vector: runs the program's routine
  // there, if any.
  void raise(uint8_t number);

  Memory& memory() { return memory_; }
  Video& video() { return *video_; }
  KeyboardBios& keyboard() { return *keyboard_; }
  MouseDriver& mouse() { return *mouse_; }
  DosServices& dos() { return *dos_; }

  // Shows video memory on the console if it changed since last shown.
  void present();
  // The program did something besides asking for input (a service call,
  // a port, a pointer into memory it may write through).
  void note_work() { idle_.questions = 0; }

  // The host terminal's size in cells.
  int host_rows() const { return console_.rows(); }
  int host_cols() const { return console_.cols(); }

 private:
  // The run of input questions with nothing else between them.
  struct IdleRun {
    int questions = 0;
    bool asked_mouse = false;
  };
  void before_input_question(bool mouse);

  host::Console& console_;
  IdleRun idle_;
  Memory memory_;
  std::unique_ptr<Video> video_;
  std::unique_ptr<KeyboardBios> keyboard_;
  std::unique_ptr<MouseDriver> mouse_;
  std::unique_ptr<XmsDriver> xms_;
  std::unique_ptr<DosServices> dos_;
  std::map<uint32_t, std::function<void(Registers&)>> routines_;  // by linear address
};

// The one machine a program runs on. attach() builds a fresh machine on the
// console (dropping any earlier one), so each test starts clean. The DOS
// environment holds COMSPEC=C:\COMMAND.COM unless the user's sets it.
Machine& attach(host::Console& console, Options options = {});
void detach();
Machine& machine();

// The program's view of the machine, as a DOS compiler's library gives it.
void int86(uint8_t number, Registers& r);
uint8_t inp(uint16_t port);
void outp(uint16_t port, uint8_t value);
void far_call(FarPtr entry, Registers& r);
uint8_t* far_pointer(FarPtr p);
uint8_t* far_pointer(uint16_t seg, uint16_t off);

// Two calls of the emulation itself, with no BIOS counterpart, for a program
// that knows its monitor is the host's terminal: the terminal's size in
// cells, and how much of the display (rows and columns from the top left)
// the program uses, which is then all that is shown. The idle call (int 2Fh
// AX=1680h, release the time slice, AL=0 on return) waits until a key, a
// mouse event or a new terminal size arrives.
struct DisplaySize {
  int rows = 0;
  int cols = 0;
  friend bool operator==(const DisplaySize&, const DisplaySize&) = default;
};
DisplaySize host_display_size();
void use_display_area(int rows, int cols);

}  // namespace pc
