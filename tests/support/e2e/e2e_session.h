#pragma once
// Runs a whole program headless: its real driver on the emulated machine
// over a HeadlessConsole, the editor started in process with an argument
// list, a script of keys and screen snapshots played whenever the editor
// waits for a key, and the exit status collected.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/terminal.h"
#include "machine/host/console.h"
#include "machine/host/headless_console.h"

namespace e2e {

// What distinguishes the two programs: their platform's start and Terminal.
struct Edition {
  const char* program;  // argv[0]
  void (*attach)(host::Console& console);
  Terminal (*terminal)();
};

struct Snapshot {
  std::vector<std::string> rows;  // each row's characters as bytes
  int cursor_row = 0;
  int cursor_col = 0;
};

class Session {
 public:
  Session(const Edition& edition, int rows, int cols);
  ~Session();

  // The script, played in order each time the editor waits for a key.
  // Terminal bytes arrive as one chunk: ESC followed by a key the PC has an
  // Alt code for is Alt and that key, a lone ESC at the end of a chunk is
  // the Escape key.
  Session& type(std::string_view bytes);
  Session& key(uint8_t ascii, uint8_t scan);
  // Keeps the screen as it is when the editor next waits for a key.
  Session& snapshot();
  // The terminal takes a new size while the editor waits for a key.
  Session& resize(int rows, int cols);

  // Starts the editor with the arguments (the program's name is added) and
  // plays the script until the editor exits; the exit status.
  int run(const std::vector<std::string>& args = {});

  const std::vector<Snapshot>& snapshots() const { return snapshots_; }
  const Snapshot& last_snapshot() const { return snapshots_.back(); }
  // The editor waited for a key after the script had ended; it was then
  // made to quit.
  bool starved() const { return starved_ > 0; }
  host::HeadlessConsole& console();

 private:
  class ScriptConsole;
  struct Step {
    enum Kind { TYPE, KEY, SNAPSHOT, RESIZE } kind;
    std::string bytes;
    uint8_t ascii = 0, scan = 0;
    int rows = 0, cols = 0;
  };

  void on_idle();
  void take_snapshot();

  Edition edition_;
  std::unique_ptr<ScriptConsole> console_;
  std::vector<Step> steps_;
  size_t next_step_ = 0;
  std::vector<Snapshot> snapshots_;
  int starved_ = 0;
};

}  // namespace e2e
