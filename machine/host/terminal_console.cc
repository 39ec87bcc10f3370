// The console on a real terminal. Output is written by hand for
// xterm-compatible terminals, with terminfo (read through ncurses'
// low-level calls) for the key strings, colours and keypad modes: the screen
// is already a cell grid, so diffing two grids is simple, and doing it here
// keeps synchronized output, exact mouse press/release and the Escape
// timeout under our control.
//
// The mouse: modes 1000 (press/release), 1002 (drags) and 1006 (SGR
// coordinates) are switched on for a program with a mouse unless
// QW_NOMOUSE=1; a terminal without 1006 sends the X10 form, which the
// decoder reads too. While they are on, most terminals still select text
// with Shift held down (Shift-drag), so the terminal's own copy and paste
// stays reachable.
#include "machine/host/terminal_console.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

#include "machine/host/frame_writer.h"
#include "machine/host/input_decoder.h"
#include "machine/host/terminal_restore.h"
#include "machine/host/terminfo.h"
#include "machine/host/view.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int IN = 0;
constexpr int OUT = 1;
constexpr int DEFAULT_ESCAPE_DELAY_MS = 30;
// How long to wait for the terminal's answers to the start-up queries.
constexpr int QUERY_TIMEOUT_MS = 300;
// A program presents while it is still drawing (a row, then a look at the
// keyboard, then the next row); its frames are drawn when it waits for
// input, or once one has waited this long, so the terminal gets one
// picture per change rather than one per row.
constexpr int FRAME_DELAY_MS = 30;

// Sequences, each switched off again in reverse order.
constexpr const char* ALT_SCREEN_ON = "\x1b[?1049h";
constexpr const char* ALT_SCREEN_OFF = "\x1b[?1049l";
constexpr const char* PASTE_ON = "\x1b[?2004h";
constexpr const char* PASTE_OFF = "\x1b[?2004l";
constexpr const char* MOUSE_ON = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr const char* MOUSE_OFF = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";
// xterm's modifyOtherKeys level 1: keys such as Ctrl-Tab and Ctrl-Enter,
// which otherwise send what the plain key sends, arrive as CSI 27;m;c~.
// The Linux console would read it as an SGR, so it is not sent there.
constexpr const char* MODIFY_KEYS_ON = "\x1b[>4;1m";
constexpr const char* MODIFY_KEYS_OFF = "\x1b[>4;0m";
constexpr const char* SYNC_QUERY = "\x1b[?2026$p\x1b[c";  // DECRQM, then DA1
constexpr const char* FINAL_RESET = "\x1b[?2026l\x1b[0m\x1b[?25h";

bool env_is(const char* name, const char* value) {
  const char* v = std::getenv(name);
  return v && std::strcmp(v, value) == 0;
}

int escape_delay_ms() {
  const char* v = std::getenv("QW_ESCDELAY");
  if (!v || !*v) return DEFAULT_ESCAPE_DELAY_MS;
  char* end = nullptr;
  const long ms = std::strtol(v, &end, 10);
  return *end == '\0' && ms >= 0 && ms <= 10000 ? int(ms) : DEFAULT_ESCAPE_DELAY_MS;
}

bool locale_is_utf8() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* v = std::getenv(name);
    if (v && *v) {
      const std::string s(v);
      return s.find("UTF-8") != std::string::npos || s.find("utf8") != std::string::npos ||
             s.find("utf-8") != std::string::npos || s.find("UTF8") != std::string::npos;
    }
  }
  return false;
}

void (*hangup_action)() = nullptr;

// Runs in normal context, where the action may write files and allocate.
// The action is taken first, so it runs once even if it waits for input.
[[noreturn]] void end_by_hangup(int sig) {
  if (void (*action)() = std::exchange(hangup_action, nullptr)) action();
  die_of_signal(sig);
}

class RealTerminal final : public TerminalConsole {
 public:
  RealTerminal(const termios& saved, TerminalDescription description, bool linux_console,
               bool mouse)
      : saved_(saved), description_(std::move(description)) {
    mouse_ = mouse && description_.mouse && !env_is("QW_NOMOUSE", "1");
    escape_delay_ = escape_delay_ms();
    traits_.colors = description_.colors;
    traits_.bright_background = !linux_console;
    traits_.utf8 = locale_is_utf8();
    traits_.bce = description_.bce;
    traits_.shift_chars = description_.shift_chars;
    for (const auto& [bytes, key] : description_.keys) decoder_.add_key_string(bytes, key);
    raw_ = saved_;
    cfmakeraw(&raw_);
    raw_.c_cc[VMIN] = 0;
    raw_.c_cc[VTIME] = 0;
    const bool modify_keys = !linux_console;
    enter_ = std::string(ALT_SCREEN_ON) + description_.keypad_on + PASTE_ON +
             (mouse_ ? MOUSE_ON : "") + (modify_keys ? MODIFY_KEYS_ON : "");
    leave_ = std::string(modify_keys ? MODIFY_KEYS_OFF : "") + (mouse_ ? MOUSE_OFF : "") +
             PASTE_OFF + description_.keypad_off + ALT_SCREEN_OFF + FINAL_RESET;
    install_restore(IN, OUT, saved_, leave_);
    take();
    query_sync_output();
  }

  ~RealTerminal() override { restore_terminal(); }

  int rows() const override { return rows_; }
  int cols() const override { return cols_; }
  uint64_t bytes_written() const override { return bytes_; }

  void present(const Frame& frame) override {
    last_cells_.assign(frame.cells, frame.cells + size_t(frame.rows) * frame.cols);
    last_ = frame;
    last_.cells = last_cells_.data();
    has_frame_ = true;
    if (!pending_) pending_since_ = Clock::now();
    pending_ = true;
    if (!holding() && since(pending_since_) >= FRAME_DELAY_MS) draw();
  }

  bool poll(int timeout_ms) override {
    const auto start = Clock::now();
    if (pending_ && !holding() && (timeout_ms != 0 || since(pending_since_) >= FRAME_DELAY_MS))
      draw();
    for (;;) {
      const bool resized = handle_signals();
      read_input();
      if (decoder_.pending() && since(last_input_) >= escape_delay_) decoder_.flush();
      take_events();
      if (!keys_.empty() || !mice_.empty()) return true;
      if (resized) return false;
      int wait = timeout_ms < 0 ? -1 : timeout_ms - since(start);
      if (timeout_ms >= 0 && wait <= 0) return false;
      if (decoder_.pending()) {
        const int left = std::max(0, escape_delay_ - since(last_input_));
        wait = wait < 0 ? left : std::min(wait, left);
      }
      pollfd p[2] = {{IN, POLLIN, 0}, {signal_wake_fd(), POLLIN, 0}};
      ::poll(p, 2, wait);
    }
  }

  bool next_key(KeyEvent& key) override {
    if (keys_.empty()) return false;
    key = keys_.front();
    keys_.pop_front();
    text_after_child_ = false;
    return true;
  }
  bool key_waiting() const override { return !keys_.empty(); }
  bool mouse_present() const override { return mouse_; }
  bool mouse_waiting() const override { return !mice_.empty(); }
  bool next_mouse(MouseEvent& event) override {
    if (mice_.empty()) return false;
    event = mice_.front();
    mice_.pop_front();
    return true;
  }

  void beep() override {
    if (pending_ && !holding()) draw();
    send("\a");
  }

  void suspend() override {
    restore_terminal();
    suspended_ = true;
  }

  void resume() override {
    suspended_ = false;
    // A stop and continue while the child ran found the terminal the
    // child's, whose output is to stay in sight; the modes are taken here.
    take_continue_flag();
    retake_terminal(raw_);
    child_screen_ = true;
    text_after_child_ = false;
  }

  void write_text(std::string_view text) override {
    if (!child_screen_ && !suspended_) return;
    send(std::string(text));
    if (child_screen_) text_after_child_ = true;
  }

 private:
  static int since(Clock::time_point t) {
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
  }

  // Raw mode and the terminal modes; then the whole frame again.
  void take() {
    retake_terminal(raw_);
    enter_screen();
    if (has_frame_) draw();
  }

  void enter_screen() {
    child_screen_ = false;
    send(enter_);
    update_size();
    writer_.invalidate();
  }

  // A child's output with text written after it stays until a key is read.
  bool holding() const { return child_screen_ && text_after_child_; }

  void update_size() {
    view_.set_notice(true);
    winsize ws{};
    if (ioctl(OUT, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
      rows_ = ws.ws_row;
      cols_ = ws.ws_col;
    }
  }

  // True when the terminal's size changed.
  bool handle_signals() {
    clear_signal_wake();
    if (const int sig = pending_hangup()) end_by_hangup(sig);
    if (take_continue_flag() && !suspended_) take();
    if (!take_resize_flag()) return false;
    update_size();
    writer_.invalidate();
    if (has_frame_ && !holding()) draw();
    return true;
  }

  void query_sync_output() {
    send(SYNC_QUERY);
    const auto start = Clock::now();
    while (!decoder_.saw_device_attributes() && since(start) < QUERY_TIMEOUT_MS) {
      pollfd p{IN, POLLIN, 0};
      ::poll(&p, 1, QUERY_TIMEOUT_MS - since(start));
      read_input();
    }
  }

  void read_input() {
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(IN, buffer, sizeof buffer);
      if (n > 0) {
        decoder_.feed(std::string_view(buffer, size_t(n)));
        last_input_ = Clock::now();
        continue;
      }
      if (n == 0) {
        // In raw mode with VMIN 0 a read of nothing is no input; a terminal
        // that went away shows up as an error or a hang-up.
        pollfd p{IN, POLLIN, 0};
        if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR))) raise(SIGHUP);
        return;
      }
      if (errno == EINTR) continue;
      if (errno == EIO) raise(SIGHUP);
      return;
    }
  }

  void take_events() {
    KeyEvent key;
    while (decoder_.next_key(key)) {
      keys_.push_back(key);
      view_.set_notice(false);
    }
    MouseEvent event;
    while (decoder_.next_mouse(event)) {
      if (mouse_) mice_.push_back(event);
    }
    if (decoder_.take_refused() > 0) beep();
  }

  void draw() {
    // The first frame after a child takes the screen back.
    if (child_screen_) enter_screen();
    pending_ = false;
    // An answer to the start-up query that came after its wait still counts.
    traits_.sync_output = decoder_.sync_output_reply() == 1;
    writer_.set_traits(traits_);
    const Frame view = view_.fit(last_, rows_, cols_);
    send(writer_.render(view));
  }

  // One write per frame (repeated only if the terminal takes it in parts).
  void send(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = write(OUT, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) {  // a terminal left non-blocking
        pollfd p{OUT, POLLOUT, 0};
        ::poll(&p, 1, -1);
        continue;
      }
      if (n <= 0) break;
      done += size_t(n);
    }
    bytes_ += done;
  }

  termios saved_;
  termios raw_;
  TerminalDescription description_;
  TerminalTraits traits_;
  std::string enter_;
  std::string leave_;
  bool mouse_ = true;
  int escape_delay_ = DEFAULT_ESCAPE_DELAY_MS;
  int rows_ = 24;
  int cols_ = 80;
  uint64_t bytes_ = 0;
  FrameWriter writer_;
  View view_;
  InputDecoder decoder_;
  Clock::time_point last_input_ = Clock::now();
  std::deque<KeyEvent> keys_;
  std::deque<MouseEvent> mice_;
  std::vector<Cell> last_cells_;
  Frame last_;
  bool has_frame_ = false;
  bool pending_ = false;  // last_ is not drawn yet
  Clock::time_point pending_since_;
  bool suspended_ = false;  // the terminal is given back to a child program
  bool child_screen_ = false;      // after a child: its output is still in sight
  bool text_after_child_ = false;  // the program wrote below it and waits for a key
};

}  // namespace

void set_hangup_action(void (*action)()) {
  hangup_action = action;
  defer_hangup();
}

OpenResult open_terminal_console(bool mouse) {
  if (!isatty(IN) || !isatty(OUT)) return {nullptr, "standard input and output must be a terminal"};
  const char* term = std::getenv("TERM");
  if (!term || !*term) return {nullptr, "TERM is not set"};
  if (std::strcmp(term, "dumb") == 0) return {nullptr, "the terminal type \"dumb\" cannot show a full screen"};
  TerminalDescription description = describe_terminal(term, OUT);
  if (!description.cursor_addressing) {
    return {nullptr, std::string("the terminal type \"") + term + "\" has no cursor addressing"};
  }
  if (!description.found) description.colors = 16;  // the built-in xterm
  description.bce = description.bce || tmux_erases_with_background(term, std::getenv("TMUX"));
  termios saved;
  if (tcgetattr(IN, &saved) != 0) return {nullptr, std::string("cannot read the terminal mode: ") + std::strerror(errno)};
  const bool linux_console = std::strncmp(term, "linux", 5) == 0;
  return {std::make_unique<RealTerminal>(saved, std::move(description), linux_console, mouse),
          {}};
}

}  // namespace host
