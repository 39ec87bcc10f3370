#include "machine/pc/machine.h"

#include <cstdlib>
#include <cstring>

#include "machine/pc/dos_services.h"
#include "machine/pc/keyboard_bios.h"
#include "machine/pc/mouse_driver.h"
#include "machine/pc/video.h"
#include "machine/pc/xms_driver.h"
#include "machine/runtime/environment.h"

namespace pc {
namespace {

// Where the vectors point: an IRET in the BIOS for every interrupt, and a
// far jump at the mouse driver's entry when one is installed.
constexpr FarPtr IRET_STUB{0xF000, 0xFF53};
constexpr FarPtr MOUSE_ENTRY{0xC800, 0x0000};
constexpr uint8_t IRET = 0xCF;
constexpr uint8_t JMP_FAR = 0xEA;

std::unique_ptr<Machine> the_machine;

}  // namespace

Options options_from_environment() {
  Options options;
  const char* mono = std::getenv("QW_MONO");
  options.mono = mono && std::strcmp(mono, "1") == 0;
  if (const char* xms = std::getenv("QW_XMS_KB"); xms && *xms) {
    char* end = nullptr;
    const unsigned long kilobytes = std::strtoul(xms, &end, 10);
    if (*end == '\0' && kilobytes <= 65535) options.xms_kilobytes = uint32_t(kilobytes);
  }
  return options;
}

Machine::Machine(host::Console& console, Options options)
    : console_(console),
      video_(std::make_unique<Video>(memory_, console, options)),
      keyboard_(std::make_unique<KeyboardBios>(memory_, console)),
      mouse_(std::make_unique<MouseDriver>(console, *keyboard_, *video_)),
      xms_(std::make_unique<XmsDriver>(memory_, options.xms_kilobytes)),
      dos_(std::make_unique<DosServices>(*this, console)) {
  *memory_.at(IRET_STUB) = IRET;
  for (int i = 0; i < 256; ++i) memory_.set_vector(uint8_t(i), IRET_STUB);
  if (mouse_->installed()) {
    *memory_.at(MOUSE_ENTRY) = JMP_FAR;
    memory_.set_vector(0x33, MOUSE_ENTRY);
  }
}

// Defaulted here because unique_ptr needs the complete device classes to delete them, and the
// header only declares them.
Machine::~Machine() = default;

void Machine::present() { video_->show(); }

namespace {

enum class CallKind {
  WORK,            // anything that does something
  KEY_QUESTION,    // is a key waiting?
  MOUSE_QUESTION,  // where is the mouse, which buttons are down?
  NEUTRAL,         // the shift state: asks nothing new, does nothing
};

CallKind kind_of(uint8_t number, const Registers& r) {
  switch (number) {
    case 0x16:
      if (r.ah() == 0x01 || r.ah() == 0x11) return CallKind::KEY_QUESTION;
      if (r.ah() == 0x02 || r.ah() == 0x12) return CallKind::NEUTRAL;
      return CallKind::WORK;
    case 0x21:
      if (r.ax == 0x4406 && r.bx == 0) return CallKind::KEY_QUESTION;
      if (r.ah() == 0x06 && r.dl() == 0xFF) return CallKind::KEY_QUESTION;
      return CallKind::WORK;
    case 0x33: return r.ax == 0x0003 ? CallKind::MOUSE_QUESTION : CallKind::WORK;
    default: return CallKind::WORK;
  }
}

}  // namespace

void Machine::before_input_question(bool mouse) {
  if (idle_.questions == 0) idle_.asked_mouse = false;
  const bool input_queued =
      keyboard_->has_key() || console_.key_waiting() || console_.mouse_waiting();
  if (idle_.questions >= 2 && idle_.asked_mouse && !input_queued) {
    present();
    const int rows = console_.rows(), cols = console_.cols();
    console_.poll(IDLE_WAIT_MS);
    // A new terminal size ends the wait too; the program gets its questions
    // free again, to notice the size before it asks for input once more.
    if (console_.rows() != rows || console_.cols() != cols) {
      idle_ = IdleRun{};
      return;
    }
  }
  if (idle_.questions < 2) ++idle_.questions;
  idle_.asked_mouse = idle_.asked_mouse || mouse;
}

void Machine::int86(uint8_t number, Registers& r) {
  switch (kind_of(number, r)) {
    case CallKind::WORK: note_work(); break;
    case CallKind::KEY_QUESTION: before_input_question(false); break;
    case CallKind::MOUSE_QUESTION:
      if (mouse_->installed()) before_input_question(true);
      break;
    case CallKind::NEUTRAL: break;
  }
  switch (number) {
    case 0x10: video_->int10(r); break;
    case 0x11: r.ax = video_->equipment(); break;
    case 0x16:
      present();
      keyboard_->int16(r);
      break;
    case 0x21:
      if (r.ax == 0x4406) present();
      dos_->int21(r);
      break;
    case 0x2F:
      if (r.ax == 0x1680) {  // release the time slice: idle until input
        present();
        if (!keyboard_->fill()) console_.poll(-1);
        // A program that idles here waits for keys alone: it is not using
        // the mouse, so mouse events are not kept for it to read later
        // (they would also end every wait at once).
        if (mouse_->installed()) mouse_->drop_events();
        r.set_al(0);
      } else if (r.ah() == 0x43) {
        xms_->int2f(r);
      }
      break;
    case 0x33:
      if (mouse_->installed()) mouse_->int33(r);
      break;
    default: break;
  }
}

void Machine::far_call(FarPtr entry, Registers& r) {
  if (entry == XMS_ENTRY && xms_->installed()) return xms_->call(r);
  auto routine = routines_.find(entry.linear());
  if (routine != routines_.end()) routine->second(r);
}

void Machine::set_routine(FarPtr at, std::function<void(Registers&)> routine) {
  routines_[at.linear()] = std::move(routine);
}

void Machine::clear_routine(FarPtr at) { routines_.erase(at.linear()); }

void Machine::raise(uint8_t number) {
  auto routine = routines_.find(memory_.vector(number).linear());
  if (routine == routines_.end()) return;
  Registers r;
  routine->second(r);
}

// A port the video adapter does not have reads as FFh, and writes to it are dropped.
uint8_t Machine::inp(uint16_t port) { return video_->has_port(port) ? video_->inp(port) : 0xFF; }

void Machine::outp(uint16_t port, uint8_t value) {
  if (video_->has_port(port)) video_->outp(port, value);
}

Machine& attach(host::Console& console, Options options) {
  the_machine.reset();
  the_machine = std::make_unique<Machine>(console, options);
  runtime::set_system_variable("COMSPEC", "C:\\COMMAND.COM");
  return *the_machine;
}

void detach() { the_machine.reset(); }

Machine& machine() { return *the_machine; }

void int86(uint8_t number, Registers& r) { the_machine->int86(number, r); }
uint8_t inp(uint16_t port) {
  the_machine->note_work();
  return the_machine->inp(port);
}
void outp(uint16_t port, uint8_t value) {
  the_machine->note_work();
  the_machine->outp(port, value);
}
void far_call(FarPtr entry, Registers& r) {
  the_machine->note_work();
  the_machine->far_call(entry, r);
}
uint8_t* far_pointer(FarPtr p) {
  the_machine->note_work();
  return the_machine->memory().at(p);
}
uint8_t* far_pointer(uint16_t seg, uint16_t off) {
  the_machine->note_work();
  return the_machine->memory().at(seg, off);
}

DisplaySize host_display_size() { return {the_machine->host_rows(), the_machine->host_cols()}; }
void use_display_area(int rows, int cols) { the_machine->video().set_shown_area(rows, cols); }

}  // namespace pc
