/*
 * Exercises the key binding table, the hooks and the commands that change them. The fixture starts
 * a fresh editor for each test, so the defaults are in place and changes do not leak from one test
 * to the next. Commands that ask for a name or a key read it from the input queued by test_type,
 * which therefore has to be called before the command. Results are read back through find_binding,
 * binding_target_name and the last message.
 */
#include <gtest/gtest.h>

#include <string>

#include "command/binding_commands.h"
#include "command/bindings.h"
#include "command/default_bindings.h"
#include "command/key_names.h"
#include "command/loop_commands.h"
#include "command/prompt.h"
#include "tests/support/test_editor.h"

namespace {

// Counts up to the first BIND_NONE entry, so it depends on an end marker and on a table without
// gaps: an entry cleared in the middle would cut the count short.
int used_entries() {
  int n = 0;
  while (ed->binding_table[n].kind != BIND_NONE) ++n;
  return n;
}

class Bindings : public ::testing::Test {
 protected:
  void SetUp() override { start_test_editor(); }
};

TEST_F(Bindings, RemovalMovesTheLastEntryIntoTheGap) {
  Buffer* macro = buffer_find("[m]", true, 0);
  // FN1 has no default binding, so this adds an entry at the end, the one that must later fill
  // slot 0.
  ASSERT_TRUE(set_binding(key("FN1"), nullptr, macro));
  int before = used_entries();
  KeyCode removed = ed->binding_table[0].code;
  ASSERT_TRUE(remove_binding(removed));
  EXPECT_EQ(used_entries(), before - 1);
  EXPECT_EQ(find_binding(removed), nullptr);
  const KeyBinding& moved = ed->binding_table[0];
  EXPECT_EQ(moved.code, key("FN1"));
  EXPECT_EQ(moved.kind, BIND_MACRO);
  EXPECT_EQ(moved.macro_buffer, macro);
  EXPECT_EQ(find_binding(key("^X^C"))->command, exit_quenwick);
  EXPECT_FALSE(remove_binding(removed));
}

TEST_F(Bindings, TableHoldsAtMost299) {
  // The codes count up from here, so each call brings a new key and takes a new entry. The loop
  // stops one short of the table size because the last slot has to stay BIND_NONE as the end
  // marker.
  KeyCode code = KF_SPECIAL | KF_ALT;
  while (used_entries() < BINDING_TABLE_SIZE - 1) ASSERT_TRUE(set_binding(code++, nop, nullptr));
  EXPECT_FALSE(set_binding(code, nop, nullptr));
  EXPECT_STREQ(ed->last_message, "Binding table FULL!");
  // The refused key must not have been written over the end marker.
  EXPECT_EQ(find_binding(code), nullptr);
  // An existing key is rebound in place even when the table is full.
  EXPECT_TRUE(set_binding(key("^G"), nop, nullptr));
  EXPECT_EQ(find_binding(key("^G"))->command, nop);
}

TEST_F(Bindings, DeletedMacroBufferLeavesNoBindingBehind) {
  Buffer* macro = buffer_find("[m]", true, 0);
  Buffer* other = buffer_find("[o]", true, 0);
  ASSERT_TRUE(set_binding(key("FN1"), nullptr, macro));
  // The order matters. Removing FN1 moves the last entry, FN2, into its slot, and FN2 is bound to
  // the same macro; a scan that stepped past the refilled slot would miss it. FN3 in between
  // belongs to another buffer and has to survive.
  ASSERT_TRUE(set_binding(key("FN3"), nullptr, other));
  ASSERT_TRUE(set_binding(key("FN2"), nullptr, macro));
  // Hooks take a macro buffer's name without its brackets: "m" finds "[m]".
  ASSERT_TRUE(bind_hook_by_name(ed->readhook, "m"));
  ASSERT_EQ(ed->readhook.kind, BIND_MACRO);
  int before = used_entries();
  ASSERT_EQ(buffer_delete(macro), TRUE);
  EXPECT_EQ(find_binding(key("FN1")), nullptr);
  EXPECT_EQ(find_binding(key("FN2")), nullptr);
  EXPECT_EQ(used_entries(), before - 2);
  EXPECT_EQ(ed->readhook.kind, BIND_NONE);
  EXPECT_EQ(find_binding(key("FN3"))->macro_buffer, other);
}

TEST_F(Bindings, HooksAreSetByName) {
  EXPECT_TRUE(bind_hook_by_name(ed->cmdhook, "exit-quenwick"));
  EXPECT_EQ(ed->cmdhook.command, exit_quenwick);
  EXPECT_STREQ(binding_target_name(&ed->cmdhook), "exit-quenwick");
  EXPECT_TRUE(bind_hook_by_name(ed->cmdhook, ""));
  EXPECT_EQ(ed->cmdhook.kind, BIND_NONE);
  EXPECT_EQ(binding_target_name(&ed->cmdhook), nullptr);
  EXPECT_FALSE(bind_hook_by_name(ed->cmdhook, "no-such-thing"));
  EXPECT_STREQ(ed->last_message, "[No such function]");
  buffer_find("[mine]", true, 0);
  EXPECT_TRUE(bind_hook_by_name(ed->cmdhook, "mine"));
  EXPECT_STREQ(binding_target_name(&ed->cmdhook), "[mine]");
  // A name of forty characters matches nothing and has to be refused like any other unknown name.
  EXPECT_FALSE(bind_hook_by_name(ed->cmdhook, std::string(40, 'x').c_str()));
}

TEST_F(Bindings, FreshHooks) {
  EXPECT_EQ(ed->cmdhook.command, nop);
  EXPECT_EQ(ed->bufhook.command, nop);
}

// ": bind-to-key " with the name and the key typed, as the user does it.
TEST_F(Bindings, BindToKeyTakesAWholeCommandKey) {
  // The ^X does not end the key: it takes the next character with it, and the lower-case a is
  // folded to give ^XA. The literal is split because "\x18a" would be read as one hex escape.
  test_type("exit-quenwick\r\x18" "a");
  EXPECT_EQ(bind_to_key(FALSE, 1), TRUE);
  EXPECT_EQ(find_binding(key("^XA"))->command, exit_quenwick);
  EXPECT_EQ(std::string(ed->last_message), ": bind-to-key exit-quenwick ^XA");
}

TEST_F(Bindings, BindToKeyOfAnUnknownNameFails) {
  // Only the name is queued, with no key after it, since an unknown name has to end the command by
  // itself.
  test_type("frobnicate\r");
  EXPECT_EQ(bind_to_key(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "[No such function]");
}

// These keys live outside the table: binding the command moves the key and
// removes the command's other bindings.
TEST_F(Bindings, SpecialKeysMoveWithTheirBinding) {
  // The member pointer lets one loop check a different CommandState field for each row.
  struct Case {
    const char* command;
    KeyCode old_key;
    KeyCode CommandState::*special;
  };
  const Case cases[] = {
      {"abort-command", key("^G"), &CommandState::abort_key},
      {"universal-argument", key("^U"), &CommandState::universal_argument_key},
      {"quote-character", key("^Q"), &CommandState::quote_key},
  };
  for (const Case& c : cases) {
    // A fresh editor is needed for each row, as the row before has already bound ^A to its own
    // command.
    start_test_editor();
    test_type(std::string(c.command) + "\r\x01");
    ASSERT_EQ(bind_to_key(FALSE, 1), TRUE) << c.command;
    EXPECT_EQ(ed->*c.special, key("^A")) << c.command;
    EXPECT_EQ(find_binding(c.old_key), nullptr) << c.command;
    EXPECT_STREQ(binding_target_name(find_binding(key("^A"))), c.command);
  }
}

TEST_F(Bindings, MovedAbortKeyAbortsQuestions) {
  test_type("abort-command\r\x01");
  ASSERT_EQ(bind_to_key(FALSE, 1), TRUE);
  // ^A now aborts the question, while the former abort key ^G (0x07) counts as an ordinary answer
  // that is not yes, giving FALSE instead of ABORT.
  test_type("\x01");
  EXPECT_EQ(ask_yes_no("Sure"), ABORT);
  test_type("\x07");
  EXPECT_EQ(ask_yes_no("Sure"), FALSE);
}

// Prefix commands are bound to the single key typed, so ^X can be one.
TEST_F(Bindings, MetaPrefixKeyIsSingleAndBecomesTheSearchTerminator) {
  test_type("meta-prefix\r\x18");
  ASSERT_EQ(bind_to_key(FALSE, 1), TRUE);
  EXPECT_EQ(find_binding(key("^X"))->command, meta_prefix);
  // The search terminator has to follow the key, so that rebinding meta-prefix also changes what
  // ends a search string.
  EXPECT_EQ(ed->sterm, key("^X"));
}

TEST_F(Bindings, UnbindAndDescribe) {
  // Each command consumes its own ^X^C, so the keys are queued again before every call. The second
  // unbind_key finds nothing left to remove and must say so.
  test_type("\x18\x03");
  describe_key(FALSE, 1);
  EXPECT_STREQ(ed->last_message, ": describe-key ^X^C exit-quenwick");
  test_type("\x18\x03");
  EXPECT_EQ(unbind_key(FALSE, 1), TRUE);
  EXPECT_EQ(find_binding(key("^X^C")), nullptr);
  test_type("\x18\x03");
  EXPECT_EQ(unbind_key(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "[Key not bound]");
  test_type("\x18\x03");
  describe_key(FALSE, 1);
  EXPECT_STREQ(ed->last_message, ": describe-key ^X^C Not Bound");
}

// describe-key names what runs: for an unbound Alt letter, the META
// binding of the same key.
TEST_F(Bindings, DescribeKeyShowsWhatAnAltKeyRuns) {
  // The strings begin with a zero byte, so their length of 3 is given; without it they would end
  // up empty. A-F shows find-screen although M-F is bound as well, because a binding of its own
  // comes first; T has neither an Alt nor a META default.
  const struct {
    std::string keys;
    const char* shown;
  } cases[] = {
      {std::string("\0\x40" "Q", 3), ": describe-key A-Q fill-paragraph"},
      {std::string("\0\x40" "W", 3), ": describe-key A-W copy-region"},
      {std::string("\0\x40" "F", 3), ": describe-key A-F find-screen"},
      {std::string("\0\x40" "T", 3), ": describe-key A-T Not Bound"},
  };
  for (const auto& c : cases) {
    test_type(c.keys);
    describe_key(FALSE, 1);
    EXPECT_STREQ(ed->last_message, c.shown);
  }
}

// A key on a macro buffer is described by the buffer's name.
TEST_F(Bindings, DescribeKeyNamesTheMacroBufferOfAKey) {
  set_binding(key("FN1"), nullptr, buffer_find("[tidy]", true, 0));
  test_type(std::string("\0\x08" "1", 3));
  describe_key(FALSE, 1);
  EXPECT_STREQ(ed->last_message, ": describe-key FN1 [tidy]");
}

TEST_F(Bindings, MacroToKey) {
  test_type("nothing\r");
  EXPECT_EQ(macro_to_key(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "Macro not defined");
  Buffer* macro = buffer_find("[tidy]", true, 0);
  // Escape and t make M-T, the letter folded to upper case as after ^X. The macro is named without
  // brackets here, but binding_target_name returns the buffer's full name.
  test_type("tidy\r\x1b" "t");
  EXPECT_EQ(macro_to_key(FALSE, 1), TRUE);
  EXPECT_STREQ(ed->last_message, ": macro-to-key tidy M-T");
  const KeyBinding* binding = find_binding(key("M-T"));
  ASSERT_NE(binding, nullptr);
  EXPECT_EQ(binding->kind, BIND_MACRO);
  EXPECT_EQ(binding->macro_buffer, macro);
  EXPECT_STREQ(binding_target_name(binding), "[tidy]");
}

}  // namespace
