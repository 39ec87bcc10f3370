// A program that only asks for input sleeps in the console instead of
// spinning; one that works between its questions never waits.
#include <gtest/gtest.h>

#include <vector>

#include "machine/host/headless_console.h"
#include "machine/pc/machine.h"

namespace {

// Remembers the timeout of every poll that may wait.
class WatchedConsole : public host::HeadlessConsole {
 public:
  WatchedConsole() : HeadlessConsole(25, 80) {}
  bool poll(int timeout_ms) override {
    if (timeout_ms != 0) {
      waits.push_back(timeout_ms);
      if (resize_in_wait) resize(24, 80);
      resize_in_wait = false;
    }
    return HeadlessConsole::poll(timeout_ms);
  }
  std::vector<int> waits;
  bool resize_in_wait = false;  // the terminal changes size during the next wait
};

class IdleTest : public testing::Test {
 protected:
  IdleTest() { pc::attach(console); }
  ~IdleTest() override { pc::detach(); }

  static void call(uint8_t number, uint16_t ax, uint16_t bx = 0, uint16_t dx = 0) {
    pc::Registers r;
    r.ax = ax;
    r.bx = bx;
    r.dx = dx;
    pc::int86(number, r);
  }
  static void key_question() { call(0x21, 0x4406, 0); }
  static void mouse_question() { call(0x33, 0x0003); }

  WatchedConsole console;
};

TEST_F(IdleTest, AskingForKeysAndTheMouseOverAndOverSleeps) {
  call(0x33, 0x0000);
  key_question();
  mouse_question();
  EXPECT_TRUE(console.waits.empty());  // two questions are free
  key_question();
  mouse_question();
  call(0x16, 0x1100);  // the other key questions count alike
  call(0x21, 0x0600, 0, 0x00FF);  // console input without waiting
  EXPECT_EQ(console.waits, (std::vector<int>(4, pc::IDLE_WAIT_MS)));
}

TEST_F(IdleTest, WorkBetweenQuestionsStartsTheCountAgain) {
  for (int i = 0; i < 10; ++i) {
    key_question();
    mouse_question();
    call(0x10, 0x0200);  // the cursor set, as a screen update does
  }
  for (int i = 0; i < 10; ++i) {
    key_question();
    mouse_question();
    *pc::far_pointer(0xB800, 0) = 'x';  // a row written into video memory
  }
  for (int i = 0; i < 10; ++i) {
    key_question();
    mouse_question();
    pc::inp(0x3DA);  // the retrace wait
  }
  EXPECT_TRUE(console.waits.empty());
}

TEST_F(IdleTest, ANewTerminalSizeGivesTheProgramTimeToNoticeIt) {
  key_question();
  mouse_question();
  console.resize_in_wait = true;
  key_question();  // waits, and the terminal shrinks meanwhile
  mouse_question();
  key_question();
  EXPECT_EQ(console.waits.size(), 1u);
  mouse_question();  // nothing noticed: idle again
  EXPECT_EQ(console.waits.size(), 2u);
}

TEST_F(IdleTest, OnlyKeyQuestionsNeverWait) {
  // A screen update, a macro testing for type-ahead: no mouse question,
  // no sleep, however often they ask.
  for (int i = 0; i < 50; ++i) key_question();
  EXPECT_TRUE(console.waits.empty());
}

TEST_F(IdleTest, InputAlreadyWaitingIsNotSlept) {
  key_question();
  mouse_question();
  console.type_key('a', 0x1E);
  key_question();  // the key moves into the BIOS ring
  console.waits.clear();
  mouse_question();
  key_question();
  call(0x16, 0x1000);  // the key read
  key_question();
  mouse_question();
  console.move_mouse(3, 4, host::MOUSE_LEFT);  // a mouse event waiting
  key_question();
  mouse_question();
  EXPECT_TRUE(console.waits.empty());
}

}  // namespace
