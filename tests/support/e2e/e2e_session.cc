#include "tests/support/e2e/e2e_session.h"

#include <cstdio>
#include <cstdlib>

#include "command/startup.h"
#include "core/editor.h"

namespace e2e {

// The editor waits for a key by polling with a timeout; that is when the
// next script step runs.
class Session::ScriptConsole : public host::HeadlessConsole {
 public:
  ScriptConsole(Session& session, int rows, int cols)
      : HeadlessConsole(rows, cols), session_(session) {}
  bool poll(int timeout_ms) override {
    // A zero timeout only peeks, so it leaves the script alone. Waiting for the queue to drain
    // means a snapshot sees the screen after earlier keys were read.
    if (timeout_ms != 0 && !key_waiting()) session_.on_idle();
    return HeadlessConsole::poll(timeout_ms);
  }

 private:
  Session& session_;
};

Session::Session(const Edition& edition, int rows, int cols)
    : edition_(edition), console_(std::make_unique<ScriptConsole>(*this, rows, cols)) {}

Session::~Session() = default;

host::HeadlessConsole& Session::console() { return *console_; }

Session& Session::type(std::string_view bytes) {
  steps_.push_back({Step::TYPE, std::string(bytes)});
  return *this;
}

Session& Session::key(uint8_t ascii, uint8_t scan) {
  steps_.push_back({Step::KEY, "", ascii, scan});
  return *this;
}

Session& Session::snapshot() {
  steps_.push_back({Step::SNAPSHOT, ""});
  return *this;
}

Session& Session::resize(int rows, int cols) {
  steps_.push_back({Step::RESIZE, "", 0, 0, rows, cols});
  return *this;
}

void Session::take_snapshot() {
  Snapshot shot;
  for (int r = 0; r < console_->rows(); ++r) shot.rows.push_back(console_->row_text(r));
  shot.cursor_row = console_->cursor_row();
  shot.cursor_col = console_->cursor_col();
  snapshots_.push_back(std::move(shot));
}

void Session::on_idle() {
  while (next_step_ < steps_.size()) {
    const Step& step = steps_[next_step_++];
    switch (step.kind) {
      case Step::SNAPSHOT:
        take_snapshot();
        continue;
      case Step::TYPE:
        console_->type_bytes(step.bytes);
        return;
      case Step::KEY:
        console_->type_key(step.ascii, step.scan);
        return;
      case Step::RESIZE:
        // The wait ends with no key, as a real terminal's does.
        console_->resize(step.rows, step.cols);
        return;
    }
  }
  // Out of script: abort whatever is pending and leave with status 99.
  if (++starved_ > 20) {
    fputs("e2e: the editor does not quit\n", stderr);
    std::_Exit(99);
  }
  for (auto [ascii, scan] : {std::pair{7, 0x22}, {7, 0x22}, {27, 0x01}, {'9', 0x0A},
                             {'9', 0x0A}, {24, 0x2D}, {3, 0x2E}})
    console_->type_key(uint8_t(ascii), uint8_t(scan));
}

int Session::run(const std::vector<std::string>& args) {
  // Mutable copies: the editor may wipe an argument (the encryption key).
  std::vector<std::string> storage{edition_.program};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // Pointers are taken only once storage has its final size, since growth could move the strings.
  for (std::string& arg : storage) argv.push_back(arg.data());
  argv.push_back(nullptr);
  edition_.attach(*console_);
  editor_new(edition_.terminal());
  return editor_main(int(storage.size()), argv.data());
}

}  // namespace e2e
