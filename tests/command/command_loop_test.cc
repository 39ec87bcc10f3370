/*
 * Drives the command loop with queued keys and checks what ran, with which argument, and what
 * reached the buffer. Small commands bound to test keys store what they were given in file-level
 * variables, which outlive a test and so are reset before use. Nearly all runs end with the QUIT
 * keys, since the loop returns only when an exit command succeeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "command/bindings.h"
#include "command/command_loop.h"
#include "command/key_names.h"
#include "tests/support/test_editor.h"

namespace {

// Ends the loop with status 0 without asking: M-0 ^X^C.
const std::string QUIT = "\x1b" "0\x18\x03";

struct Call {
  int f = -1;
  int n = -1;
  int count = 0;
  std::string shown;  // the message line when the command ran
};
Call recorded;

// The old count is read before the assignment replaces the record, so it keeps rising over several
// calls.
int record_argument(int f, int16_t n) {
  recorded = {f, n, recorded.count + 1, ed->last_message};
  return TRUE;
}

int nop_command_for_test(int, int16_t) { return TRUE; }

class CommandLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    start_test_editor();
    recorded = Call{};
  }
  // Runs the loop on the keys and then QUIT; the loop's status.
  int run(const std::string& keys) {
    // If a command swallowed part of QUIT, the loop would ask for more keys than were queued,
    // which shows as starved.
    test_type(keys + QUIT);
    int status = command_loop();
    EXPECT_FALSE(test_screen().starved) << "the loop read past the keys";
    return status;
  }
};

TEST_F(CommandLoop, NumericArguments) {
  struct Case {
    std::string keys;
    int f, n;
    const char* shown;
  };
  const std::string U = "\x15";
  // Each ^U multiplies by 4 in 16 bits: seven give 16384, the eighth overflows and gives 1
  // instead, and the ninth makes 4 again. Digits replace the starting 4, but a ^U after them
  // multiplies, so 5 becomes 20. 99999 wraps to 99999 - 131072 = -31073. A lone minus means -1
  // after ^U but 0 after META.
  const Case cases[] = {
      {"x", FALSE, 1, ""},
      {U + "x", TRUE, 4, "Arg: 4"},
      {U + U + "x", TRUE, 16, "Arg: 16"},
      {U + U + U + U + U + U + U + "x", TRUE, 16384, "Arg: 16384"},
      {U + U + U + U + U + U + U + U + "x", TRUE, 1, "Arg: 1"},
      {U + U + U + U + U + U + U + U + U + "x", TRUE, 4, "Arg: 4"},
      {U + "5x", TRUE, 5, "Arg: 5"},
      {U + "-x", TRUE, -1, "Arg: -1"},
      {U + "-5x", TRUE, -5, "Arg: -5"},
      {U + "5" + U + "x", TRUE, 20, "Arg: 20"},
      {U + "--", TRUE, -1, "Arg: -1"},
      {U + "99999x", TRUE, -31073, "Arg: -31073"},
      {"\x1b" "53x", TRUE, 53, "Arg: 53"},
      {"\x1b" "-x", TRUE, 0, "Arg:"},
      {"\x1b" "-7x", TRUE, -7, "Arg: -7"},
      {U + "\x1bx", TRUE, 4, nullptr},
      {"\x1b" "5\x18" "x", TRUE, 5, nullptr},
  };
  for (const Case& c : cases) {
    start_test_editor();
    recorded = Call{};
    // The minus is bound because in "^U--" the first one belongs to the argument and the second
    // runs the command. M-X and ^XX show that an argument survives a prefix key.
    for (const char* name : {"x", "-", "M-X", "^XX"}) set_binding(key_name_to_code(name), record_argument, nullptr);
    EXPECT_EQ(run(c.keys), 0);
    EXPECT_EQ(recorded.count, 1) << c.keys;
    EXPECT_EQ(recorded.f, c.f) << c.keys;
    EXPECT_EQ(recorded.n, c.n) << c.keys;
    // Rows with a prefix key after the argument leave the message unchecked.
    if (c.shown) {
      EXPECT_EQ(recorded.shown, c.shown) << c.keys;
    }
  }
}

TEST_F(CommandLoop, MetaDigitThatIsBoundRunsItsCommand) {
  set_binding(key("M-5"), record_argument, nullptr);
  // With a binding of its own, M-5 no longer starts an argument, so n stays at the default 1.
  EXPECT_EQ(run("\x1b" "5"), 0);
  EXPECT_EQ(recorded.count, 1);
  EXPECT_EQ(recorded.n, 1);
}

// Two recorders tell the META binding and the Alt binding apart.
Call meta_call, alt_call;
int record_meta(int f, int16_t n) {
  meta_call = {f, n, meta_call.count + 1, ""};
  return TRUE;
}
int record_alt(int f, int16_t n) {
  alt_call = {f, n, alt_call.count + 1, ""};
  return TRUE;
}

// An Alt letter or digit without a binding of its own runs what the key
// does after META; with one, or any other Alt key, it is itself.
TEST_F(CommandLoop, AltLetterOrDigitWithoutABindingRunsItsMetaBinding) {
  const std::string ALT_X("\0\x40" "X", 3), ALT_F("\0\x40" "F", 3), ALT_5("\0\x40" "5", 3),
      ALT_SEMICOLON("\0\x40;", 3), ALT_F1("\0\x48" "1", 3);
  struct Case {
    std::string keys;
    int meta_runs, alt_runs;
    int n;  // the argument of what ran (-1: nothing ran)
    int beeps;
  };
  const Case cases[] = {
      {ALT_X, 1, 0, 1, 0},               // M-X runs
      {ALT_F, 0, 1, 1, 0},               // A-F has its own
      {ALT_5 + "x", 0, 0, 5, 0},         // as M-5: an argument
      {ALT_SEMICOLON, 0, 0, -1, 1},      // not a letter or digit: unbound
      {ALT_F1, 0, 0, -1, 1},
  };
  for (const Case& c : cases) {
    start_test_editor();
    meta_call = alt_call = recorded = Call{};
    // M-; and M-FN1 are bound on purpose: if their Alt keys wrongly fell back to META, a run would
    // be counted where a beep is expected.
    for (const char* name : {"M-X", "M-F", "M-;", "M-FN1"})
      set_binding(key_name_to_code(name), record_meta, nullptr);
    set_binding(key("A-F"), record_alt, nullptr);
    set_binding('x', record_argument, nullptr);
    EXPECT_EQ(run(c.keys), 0);
    EXPECT_EQ(meta_call.count, c.meta_runs) << testing::PrintToString(c.keys);
    EXPECT_EQ(alt_call.count, c.alt_runs) << testing::PrintToString(c.keys);
    // A record that was not touched keeps n at -1, so the maximum is the argument of the one
    // command that ran, or -1 when none did.
    EXPECT_EQ(std::max({meta_call.n, alt_call.n, recorded.n}), c.n) << testing::PrintToString(c.keys);
    EXPECT_EQ(test_screen().beeps, c.beeps) << testing::PrintToString(c.keys);
  }
}

TEST_F(CommandLoop, UnboundKeysInsertThemselves) {
  // M-5 x inserts five x after "ab", while the arguments 0 and -1 insert nothing.
  EXPECT_EQ(run("ab\x1b" "5x\x15" "0y\x15-z"), 0);
  EXPECT_EQ(buffer_text(), "abxxxxx");
}

TEST_F(CommandLoop, UnboundControlKeyBeeps) {
  remove_binding(key("^A"));
  test_type("\x01");
  test_type(QUIT);
  command_loop();
  EXPECT_EQ(test_screen().beeps, 1);
  EXPECT_EQ(buffer_text(), "");
}

TEST_F(CommandLoop, ExitStatusComesFromTheArgument) {
  test_type("\x1b" "3\x18\x03");
  EXPECT_EQ(command_loop(), 3);
}

TEST_F(CommandLoop, ModifiedBufferAsksBeforeLeaving) {
  // The first ^X^C is answered with n, so the loop must go on and read the second one, which y
  // lets through.
  test_type("a\x18\x03n");
  test_type("\x18\x03y");
  EXPECT_EQ(command_loop(), 0);
  EXPECT_STREQ(ed->last_message, "Modified buffers exist. Leave anyway [y/n]? ");
  EXPECT_EQ(buffer_text(), "a");
  EXPECT_FALSE(test_screen().starved);
}

TEST_F(CommandLoop, KeyboardMacroReplaysKeys) {
  // Recording also inserts "ab" as it is typed, and M-2 replays it twice, which makes three
  // copies.
  EXPECT_EQ(run("\x18(ab\x18)\x1b" "2\x18" "e"), 0);
  EXPECT_EQ(buffer_text(), "ababab");
}

// Marks the running command as a kill; the loop hands these flags to the next command as
// last_command_flags.
int set_kill_flag(int, int16_t) {
  ed->this_command_flags |= CF_KILL;
  return TRUE;
}

uint16_t flags_seen = 0;
int see_last_flags(int, int16_t) {
  flags_seen = ed->last_command_flags;
  return TRUE;
}

// The command after a prefix key sees the flags of the one before the
// prefix; any other command in between clears them.
TEST_F(CommandLoop, PrefixKeysPassTheLastCommandFlagsOn) {
  struct Case {
    const char* keys;
    uint16_t seen;
  };
  const Case cases[] = {{"k\x18s", CF_KILL}, {"k\x1bs", CF_KILL}, {"kn\x18s", 0}};
  for (const Case& c : cases) {
    start_test_editor();
    set_binding('k', set_kill_flag, nullptr);
    set_binding('n', nop_command_for_test, nullptr);
    set_binding(key("^XS"), see_last_flags, nullptr);
    set_binding(key("M-S"), see_last_flags, nullptr);
    // A value no case expects, so that a seen 0 proves the command ran.
    flags_seen = 0xFFFF;
    EXPECT_EQ(run(c.keys), 0);
    EXPECT_EQ(flags_seen, c.seen) << c.keys;
  }
}

TEST_F(CommandLoop, MacroErrorWaitsForAKeyFirst) {
  ed->macro_error_pending = true;
  // The a is used up as the awaited key press and never reaches the buffer; only b is inserted.
  EXPECT_EQ(run("ab"), 0);
  EXPECT_EQ(buffer_text(), "b");
  EXPECT_FALSE(ed->macro_error_pending);
}

}  // namespace
