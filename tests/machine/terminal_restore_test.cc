// End-to-end checks of the terminal console in a real terminal (tmux): keys
// arrive as the BIOS pairs, and the terminal is given back after SIGTERM.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace {

std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  pclose(pipe);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

class TmuxTest : public testing::Test {
 protected:
  // qw-keys runs under a shell that stays, so the terminal's state can be
  // read after the program ends; its process id goes to a file.
  void SetUp() override {
    if (run("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
    // A server of its own per test: one being shut down is not reused.
    const std::string name = "qw-machine-" + std::to_string(getpid()) + "-" +
                             testing::UnitTest::GetInstance()->current_test_info()->name();
    // extended-keys passes modified keys on as the program asks for them.
    config_ = testing::TempDir() + name + ".conf";
    std::ofstream(config_) << "set -s extended-keys on\n";
    tmux_ = "tmux -L " + name + " -f " + config_ + " ";
    script_ = testing::TempDir() + name + ".sh";
    pid_file_ = testing::TempDir() + name + ".pid";
    std::ofstream(script_) << "sh -c 'echo $$ > " << pid_file_
                           << "; exec env TERM=xterm-256color " << env_ << " " << QW_KEYS_PROGRAM << "'\n"
                           << "echo \"exited $?\"\nsleep 60\n";
    run(tmux_ + "new-session -d -x 80 -y 25 'sh " + script_ + "'");
    ASSERT_TRUE(wait_for("#{alternate_on} #{mouse_any_flag}", "1 1"));
    ASSERT_TRUE(wait_until_shown("Ctrl-C or q quits"));
  }
  void TearDown() override {
    if (tmux_.empty()) return;
    run(tmux_ + "kill-server 2>/dev/null");
    std::remove(script_.c_str());
    std::remove(config_.c_str());
    std::remove(pid_file_.c_str());
  }

  std::string program_pid() {
    std::string pid;
    std::ifstream(pid_file_) >> pid;
    return pid;
  }
  std::string display(const std::string& format) { return run(tmux_ + "display -p '" + format + "'"); }
  std::string screen() { return run(tmux_ + "capture-pane -p"); }

  // A generous bound: under a loaded parallel test run tmux and the
  // program can take seconds to answer.
  template <typename Check>
  bool wait(Check check) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < give_up) {
      if (check()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return false;
  }
  bool wait_for(const std::string& format, const std::string& expected) {
    return wait([&] { return display(format) == expected; });
  }
  bool wait_until_shown(const std::string& text) {
    return wait([&] { return screen().find(text) != std::string::npos; });
  }

  std::string env_;  // more environment for qw-keys
  std::string tmux_;
  std::string config_;
  std::string script_;
  std::string pid_file_;
};

TEST_F(TmuxTest, KeysFromTheTerminalArriveAsBiosPairs) {
  run(tmux_ + "send-keys F1 C-Left");
  EXPECT_TRUE(wait_until_shown("ASCII 00h  scan 3Bh"));
  EXPECT_TRUE(wait_until_shown("ASCII E0h  scan 73h  shift 04h Ctrl"));
  run(tmux_ + "send-keys -H 1b 5b 3c 30 3b 35 3b 33 4d");  // SGR left press
  EXPECT_TRUE(wait_until_shown("mouse column 4 row 2  buttons 1h"));
  run(tmux_ + "send-keys C-Tab");  // only told apart with modifyOtherKeys
  EXPECT_TRUE(wait_until_shown("ASCII 00h  scan 94h  shift 04h Ctrl"));
  run(tmux_ + "send-keys -H 1b 62");  // ESC and a key together: Alt-B
  EXPECT_TRUE(wait_until_shown("ASCII 00h  scan 30h  shift 08h Alt"));
  run(tmux_ + "send-keys -H 1b");  // a lone ESC, after the short delay
  EXPECT_TRUE(wait_until_shown("ASCII 1Bh  scan 01h"));
}

class SlowEscapeTest : public TmuxTest {
 protected:
  SlowEscapeTest() { env_ = "QW_ESCDELAY=700"; }
};

TEST_F(SlowEscapeTest, EscapeDelayComesFromTheEnvironment) {
  run(tmux_ + "send-keys -H 1b");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(screen().find("ASCII 1Bh"), std::string::npos);
  EXPECT_TRUE(wait_until_shown("ASCII 1Bh  scan 01h"));
}

// What the program switched on is off again, and the cursor is visible.
constexpr const char* RESTORED = "#{alternate_on} #{mouse_any_flag} #{keypad_flag} #{cursor_flag}";

TEST_F(TmuxTest, TerminalIsGivenBackAfterSigterm) {
  const std::string pid = program_pid();
  ASSERT_FALSE(pid.empty());
  run("kill -TERM " + pid);
  EXPECT_TRUE(wait_until_shown("exited 143"));
  EXPECT_EQ(display(RESTORED), "0 0 0 1");
}

TEST_F(TmuxTest, TerminalIsGivenBackOnQuit) {
  run(tmux_ + "send-keys q");
  EXPECT_TRUE(wait_until_shown("exited 0"));
  EXPECT_EQ(display(RESTORED), "0 0 0 1");
}

TEST_F(TmuxTest, StopGivesTheTerminalBackAndContinueRedraws) {
  const std::string pid = program_pid();
  ASSERT_FALSE(pid.empty());
  run("kill -TSTP " + pid);
  EXPECT_TRUE(wait_for(RESTORED, "0 0 0 1"));
  run("kill -CONT " + pid);
  EXPECT_TRUE(wait_for("#{alternate_on} #{mouse_any_flag}", "1 1"));
  EXPECT_TRUE(wait_until_shown("Ctrl-C or q quits"));
}

TEST_F(TmuxTest, SmallerTerminalShowsTheSizeNeeded) {
  run(tmux_ + "resize-window -x 60 -y 20");
  EXPECT_TRUE(wait_until_shown("[80x25 needed]"));
  run(tmux_ + "send-keys z");  // the first key takes the notice away
  EXPECT_TRUE(wait([&] { return screen().find("needed]") == std::string::npos; }));
  run(tmux_ + "resize-window -x 70 -y 20");
  EXPECT_TRUE(wait_until_shown("[80x25 needed]"));
  run(tmux_ + "resize-window -x 80 -y 25");
  EXPECT_TRUE(wait([&] { return screen().find("needed]") == std::string::npos; }));
  EXPECT_TRUE(wait_until_shown("Ctrl-C or q quits"));
}

TEST(TerminalConsole, RefusesWithoutATerminal) {
  const std::string command =
      std::string(QW_KEYS_PROGRAM) + " </dev/null >/dev/null 2>&1; echo $?";
  EXPECT_EQ(run(command), "1");
  EXPECT_NE(run(std::string(QW_KEYS_PROGRAM) + " </dev/null 2>&1 >/dev/null").find("must be a terminal"),
            std::string::npos);
}

}  // namespace
