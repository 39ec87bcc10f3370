/*
 * Plays typed keys through complete editor sessions and checks the screen at chosen moments, the
 * exit status and the final buffer text. type() and snapshot() only build a script, in order, and
 * run() carries it out; a snapshot therefore shows the effect of the keys queued before it. A
 * session that wants more keys than were queued reports itself as starved, which is how a question
 * nobody expected would show up.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/editor.h"
#include "core/line.h"
#include "platform/dos/pc_platform.h"
#include "tests/support/e2e/e2e_session.h"

namespace {

const e2e::Edition QW{"qw", pc_platform_attach, pc_terminal};

const std::string ESC = "\x1b";  // a chunk of its own: the Escape key, ^[
const std::string CTRL_U = "\x15";
const std::string QUIT = "\x18\x03";

std::string trimmed(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// The length comes from the used count, as the text is not read up to a terminator. Call it after
// run(), when ed holds the session's final buffer.
std::string first_line_text() {
  const Line* lp = ed->current_buffer->header->next;
  return std::string(reinterpret_cast<const char*>(lp->text()), size_t(lp->used));
}

TEST(QwSession, StartsOnMainAndTakesTypedText) {
  e2e::Session qw(QW, 25, 80);
  // The third snapshot falls between the quit keys and the answer, so it catches the question on
  // the message line.
  qw.snapshot().type("hello").snapshot().type(QUIT).snapshot().type("y");
  EXPECT_EQ(qw.run(), 0);
  ASSERT_FALSE(qw.starved());
  const auto& shots = qw.snapshots();
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(trimmed(shots[0].rows[0]), "");
  // The text takes 32 columns and the fill the other 48.
  EXPECT_EQ(shots[0].rows[23], "==== Quenwick 3.11 () == main ==" + std::string(48, '='));
  EXPECT_EQ(trimmed(shots[1].rows[0]), "hello");
  EXPECT_EQ(shots[1].rows[23].substr(0, 4), "=*==");
  EXPECT_EQ(shots[1].cursor_row, 0);
  EXPECT_EQ(shots[1].cursor_col, 5);
  EXPECT_EQ(trimmed(shots[2].rows[24]), "Modified buffers exist. Leave anyway [y/n]?");
}

TEST(QwSession, ModifiedBufferQuestionAnsweredNoKeepsEditing) {
  e2e::Session qw(QW, 25, 80);
  // After the "n" typing goes on in the same buffer. The second quit has an argument of 0, so it
  // leaves without asking although the buffer is still changed.
  qw.type("a").type(QUIT).type("n").type("b").snapshot().type(ESC).type("0").type(QUIT);
  EXPECT_EQ(qw.run(), 0);
  ASSERT_FALSE(qw.starved());
  EXPECT_EQ(trimmed(qw.last_snapshot().rows[0]), "ab");
}

TEST(QwSession, ArgumentBecomesTheExitStatus) {
  e2e::Session qw(QW, 25, 80);
  // The buffer is changed, yet no answer is queued: the argument skips the question and becomes
  // the status that run() returns.
  qw.type("changed").type(ESC).type("3").type(QUIT);
  EXPECT_EQ(qw.run(), 3);
  EXPECT_FALSE(qw.starved());
}

TEST(QwSession, UniversalArgumentChainsToTheOverflow) {
  e2e::Session qw(QW, 25, 80);
  for (int i = 0; i < 8; ++i) qw.type(CTRL_U).snapshot();
  qw.type("x").snapshot().type(ESC).type("0").type(QUIT).type("y");
  EXPECT_EQ(qw.run(), 0);
  ASSERT_FALSE(qw.starved());
  // Each ^U multiplies by 4, from 4 up to 16384. The eighth would make 65536, which is too much
  // for 16 bits, and the argument falls back to 1.
  const char* shown[] = {"Arg: 4",    "Arg: 16",    "Arg: 64",    "Arg: 256",
                         "Arg: 1024", "Arg: 4096", "Arg: 16384", "Arg: 1"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(trimmed(qw.snapshots()[size_t(i)].rows[24]), shown[i]);
  // The x goes in once, so the argument of 1 is what the command really gets, not just what is
  // shown.
  EXPECT_EQ(trimmed(qw.snapshots()[8].rows[0]), "x");
}

TEST(QwSession, SecondMinusEndsTheArgument) {
  e2e::Session qw(QW, 25, 80);
  // The first minus belongs to the argument and makes it -1. The second cannot extend it, so it is
  // run as an ordinary key.
  qw.type(CTRL_U).type("-").snapshot().type("-").snapshot().type(ESC).type("0").type(QUIT);
  EXPECT_EQ(qw.run(), 0);
  EXPECT_EQ(trimmed(qw.snapshots()[0].rows[24]), "Arg: -1");
  EXPECT_EQ(trimmed(qw.snapshots()[1].rows[0]), "");  // "-" run with -1 inserts nothing
}

TEST(QwSession, MetaDigitsCollectAnArgument) {
  e2e::Session qw(QW, 25, 80);
  qw.type(ESC).type("5").type("3").snapshot().type("x").snapshot();
  // The y ends the digits and is inserted five times. The earlier 53 is used up by then and does
  // not carry over.
  qw.type(ESC).type("5").type("y").snapshot().type(ESC).type("0").type(QUIT);
  EXPECT_EQ(qw.run(), 0);
  ASSERT_FALSE(qw.starved());
  EXPECT_EQ(trimmed(qw.snapshots()[0].rows[24]), "Arg: 53");
  EXPECT_EQ(trimmed(qw.snapshots()[1].rows[0]), std::string(53, 'x'));
  EXPECT_EQ(trimmed(qw.snapshots()[2].rows[0]), std::string(53, 'x') + "yyyyy");
}

TEST(QwSession, LongRecordingKeeps255KeysAndBeeps) {
  e2e::Session qw(QW, 25, 80);
  qw.type("\x18(").type(std::string(300, 'a')).snapshot();
  // The literal is split because "\x18e" would be read as one longer hex escape that takes in the
  // e.
  qw.type("\x18)").snapshot().type("\r\x18" "e").type(ESC).type("0").type(QUIT);
  EXPECT_EQ(qw.run(), 0);
  ASSERT_FALSE(qw.starved());
  EXPECT_EQ(qw.console().beeps(), 1);
  // The recording had already ended when it was full, so the closing ^X) finds no macro to close.
  EXPECT_EQ(trimmed(qw.snapshots()[1].rows[24]), "%Macro not active");
  // The replay ran the 255 recorded keys on a new line.
  const Line* second = ed->current_buffer->header->next->next;
  // Typing itself is not cut: the full 300 characters reach the first line, and only the recording
  // stops at 255.
  EXPECT_EQ(first_line_text(), std::string(300, 'a'));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(second->text()), size_t(second->used)),
            std::string(255, 'a'));
}

}  // namespace
