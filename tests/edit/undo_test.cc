#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "command/command_loop.h"
#include "command/self_insert.h"
#include "core/line.h"
#include "core/line_commands.h"
#include "core/undo_history.h"
#include "display/update.h"
#include "edit/editing_commands.h"
#include "edit/region_commands.h"
#include "edit/undo_commands.h"
#include "edit/word_commands.h"
#include "search/replace_commands.h"
#include "tests/edit/edit_fixture.h"

namespace {

const std::string UNDO = "\x1f";        // ^_
const std::string REDO = "\x1b_";       // M-_
const std::string QUIT = "\x1b" "0\x18\x03";

// Every key the command loop reads notes the message line as it stands
// then, after the update that follows the command before.
std::vector<std::string> seen_messages;
int (*plain_get_char)() = nullptr;

int noting_get_char() {
  seen_messages.push_back(ed->last_message);
  return plain_get_char();
}

class UndoTest : public EditTest {
 protected:
  // Runs fn as one command of its own, as the command loop would.
  static int command(CommandFunction fn, int f = FALSE, int16_t n = 1) {
    undo_next_command();
    ed->this_command_flags = 0;
    int status = fn(f, n);
    ed->last_command_flags = ed->this_command_flags;
    return status;
  }
  // Types the keys into the command loop, then leaves it.
  static void keys(const std::string& typed) {
    seen_messages.clear();
    plain_get_char = ed->term.get_char;
    ed->term.get_char = noting_get_char;
    test_type(typed + QUIT);
    command_loop();
    ed->term.get_char = plain_get_char;
    ed->exit_requested = false;
    EXPECT_FALSE(test_screen().starved);
  }
  static bool changed() { return ed->current_buffer->flags & BF_CHANGED; }
};

TEST_F(UndoTest, EachPrimitiveIsTakenBackAndPutBack) {
  struct Case {
    const char* name;
    const char* text;
    int line, offset;  // the dot before the change
    std::function<int()> change;
    const char* changed;
    int undo_line, undo_offset;  // the dot after undo
  };
  const Case cases[] = {
      {"insert", "abc", 0, 1, [] { return line_insert(2, 'x'); }, "axxbc", 0, 1},
      {"insert at the end", "abc", -1, 0, [] { return line_insert(1, 'z'); }, "abc\nz", -1, 0},
      {"split", "abcd", 0, 2, [] { return line_newline(); }, "ab\ncd", 0, 2},
      {"split at the end", "ab", -1, 0, [] { return line_newline(); }, "ab\n", -1, 0},
      {"join", "ab\ncd", 0, 2, [] { return line_join(); }, "abcd", 0, 2},
      {"delete forward over a break", "abc\ndef", 0, 1, [] { return line_delete(4, false); },
       "aef", 0, 1},
      {"delete backward over a break", "abc\ndef", 1, 2, [] { return line_delete(-4, false); },
       "abf", 1, 0},
      {"delete the last line", "ab\ncd", 1, 0, [] { return line_delete(3, false); }, "ab", 1, 0},
      {"overwrite", "abc", 0, 1, [] { return line_overwrite_char('X'); }, "aXc", 0, 1},
      {"bytes that stand for breaks", "a\r\x10" "b\nc", 0, 0,
       [] { return line_delete(6, false); }, "", 0, 0},
      {"transpose in place", "abc", 0, 1, [] { return transpose_characters(FALSE, 1); }, "bac", 0, 0},
      {"word case in place", "one two", 0, 0, [] { return case_word_upper(FALSE, 2); },
       "ONE TWO", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_text(c.text);
    put_dot(c.line, c.offset);
    undo_next_command();
    ASSERT_EQ(c.change(), TRUE);
    EXPECT_EQ(buffer_text(), c.changed);
    EXPECT_EQ(command(undo), TRUE);
    EXPECT_EQ(buffer_text(), c.text);
    EXPECT_STREQ(ed->last_message, "[Undo]");
    EXPECT_EQ(dot_line_index(), c.undo_line);
    EXPECT_EQ(dot_offset(), c.undo_offset);
    EXPECT_FALSE(changed());
    EXPECT_EQ(command(redo), TRUE);
    EXPECT_EQ(buffer_text(), c.changed);
    EXPECT_STREQ(ed->last_message, "[Redo]");
    EXPECT_TRUE(changed());
    EXPECT_EQ(command(undo), TRUE);
    EXPECT_EQ(buffer_text(), c.text);
  }
}

TEST_F(UndoTest, ACompoundCommandIsOneStep) {
  struct Case {
    const char* name;
    const char* text;
    std::function<int()> command;
    const char* changed;
  };
  const Case cases[] = {
      {"kill-region", "one\ntwo\nthree", [] {
         put_mark(0, 1);
         put_dot(2, 2);
         return kill_region(FALSE, 1);
       }, "oree"},
      {"fill-paragraph", "aaa bbb\nccc ddd eee\nfff", [] {
         ed->fillcol = 8;
         return fill_paragraph(FALSE, 1);
       }, "aaa bbb\nccc ddd\neee fff"},
      {"indent-region", "a\nb\nc", [] {
         put_mark(0, 0);
         put_dot(2, 0);
         return indent_region(FALSE, 1);
       }, "\ta\n\tb\nc"},
      {"case-region-upper", "ab\ncd", [] {
         put_mark(0, 1);
         put_dot(1, 1);
         return case_region_upper(FALSE, 1);
       }, "aB\nCd"},
      {"replace-string", "the cat\nand the dog\nthe end", [] {
         test_type("the\x1b" "a\x1b");
         return replace_string(FALSE, 1);
       }, "a cat\nand a dog\na end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_text(c.text);
    undo_next_command();
    ASSERT_EQ(c.command(), TRUE);
    EXPECT_EQ(buffer_text(), c.changed);
    EXPECT_EQ(command(undo), TRUE);
    EXPECT_EQ(buffer_text(), c.text);
    EXPECT_EQ(command(undo), FALSE);
    EXPECT_STREQ(ed->last_message, "[Nothing to undo]");
    EXPECT_EQ(command(redo), TRUE);
    EXPECT_EQ(buffer_text(), c.changed);
  }
}

TEST_F(UndoTest, KillAndYankAreTakenBackOneByOne) {
  set_text("one\ntwo\nthree");
  put_mark(0, 1);
  put_dot(2, 2);
  ASSERT_EQ(command(kill_region), TRUE);
  put_dot(0, 4);
  ASSERT_EQ(command(yank), TRUE);
  ASSERT_EQ(command(yank), TRUE);
  EXPECT_EQ(buffer_text(), "oreene\ntwo\nthne\ntwo\nth");
  EXPECT_EQ(command(undo, TRUE, 2), TRUE);
  EXPECT_EQ(buffer_text(), "oree");
  EXPECT_EQ(command(undo), TRUE);
  EXPECT_EQ(buffer_text(), "one\ntwo\nthree");
  EXPECT_EQ(command(redo, TRUE, 3), TRUE);
  EXPECT_EQ(buffer_text(), "oreene\ntwo\nthne\ntwo\nth");
  EXPECT_EQ(command(redo), FALSE);
  EXPECT_STREQ(ed->last_message, "[Nothing to redo]");
}

TEST_F(UndoTest, TypedCharactersMergeUpToAWordOrTwenty) {
  struct Case {
    std::string typed;
    std::vector<std::string> after_each_undo;
  };
  const Case cases[] = {
      {"hello world", {"hello ", ""}},
      {"one, two.", {"one, ", ""}},
      {std::string(25, 'a'), {std::string(20, 'a'), ""}},
      {"ab\x02" "c", {"ab", ""}},          // a motion between ends the step
      {"ab\rcd", {"ab\n", "ab", ""}},      // newline is a command of its own
      {"\x15" "19x" "yz", {std::string(19, 'x') + "y", ""}},  // an argument counts its characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    set_text("");
    keys(c.typed);
    for (const std::string& text : c.after_each_undo) {
      keys(UNDO);
      EXPECT_EQ(buffer_text(), text);
    }
  }
}

TEST_F(UndoTest, AKeyboardMacroRunIsOneStep) {
  set_text("");
  keys("\x18(ab\rc\x18)" "\x18" "E");
  EXPECT_EQ(buffer_text(), "ab\ncab\nc");
  keys(UNDO);
  EXPECT_EQ(buffer_text(), "ab\nc");
  keys(UNDO + UNDO + UNDO);
  EXPECT_EQ(buffer_text(), "");
}

TEST_F(UndoTest, TheChangedFlagClearsBackAtTheUnchangedText) {
  set_text("text");
  keys("ab");
  EXPECT_TRUE(changed());
  update(true);
  EXPECT_EQ(test_row(23).substr(0, 2), "=*");
  keys(UNDO);
  EXPECT_FALSE(changed());
  update(true);
  EXPECT_EQ(test_row(23).substr(0, 2), "==");
  keys(REDO);
  EXPECT_TRUE(changed());
  // unmark-buffer makes the text of now the unchanged one.
  keys("\x1b~" "c" + UNDO);
  EXPECT_EQ(buffer_text(), "abtext");
  EXPECT_FALSE(changed());
  keys(UNDO);
  EXPECT_EQ(buffer_text(), "text");
  EXPECT_TRUE(changed());
}

TEST_F(UndoTest, ANewChangeDropsWhatCouldBeRedone) {
  set_text("");
  keys("ab" + UNDO + "cd" + REDO);
  EXPECT_EQ(buffer_text(), "cd");
  EXPECT_NE(std::find(seen_messages.begin(), seen_messages.end(), "[Nothing to redo]"),
            seen_messages.end());
}

TEST_F(UndoTest, ViewModeRefusesBoth) {
  set_text("x");
  keys("ab");
  ed->current_buffer->modes |= MD_VIEW;
  EXPECT_EQ(command(undo), FALSE);
  EXPECT_STREQ(ed->last_message, "[Key illegal in VIEW mode]");
  EXPECT_EQ(command(redo), FALSE);
  EXPECT_STREQ(ed->last_message, "[Key illegal in VIEW mode]");
  EXPECT_EQ(buffer_text(), "abx");
}

TEST_F(UndoTest, NarrowingRefusesWhatWouldChangeHiddenLines) {
  set_text("l0\nl1\nl2\nl3\nl4");
  put_dot(0, 0);
  ASSERT_EQ(command([](int, int16_t) { return line_insert(1, 'X'); }), TRUE);
  put_dot(3, 2);
  ASSERT_EQ(command([](int, int16_t) { return line_insert_string("\rnew"); }), TRUE);
  // Keep l1 .. l3: the first change is above, the second reaches below.
  put_mark(1, 0);
  put_dot(4, 0);
  ASSERT_EQ(command(narrow_to_region), TRUE);
  EXPECT_EQ(command(undo), FALSE);
  EXPECT_STREQ(ed->last_message, "[Undo outside narrowed region]");
  EXPECT_EQ(buffer_text(), "l1\nl2\nl3");

  // Changes inside, and whole lines at the end, go back and forth narrowed.
  put_dot(1, 0);
  ASSERT_EQ(command([](int, int16_t) { return line_insert(1, 'Y'); }), TRUE);
  put_dot(-1, 0);
  ASSERT_EQ(command([](int, int16_t) { return line_insert_string("end\r"); }), TRUE);
  EXPECT_EQ(buffer_text(), "l1\nYl2\nl3\nend\n");
  EXPECT_EQ(command(undo, TRUE, 2), TRUE);
  EXPECT_EQ(buffer_text(), "l1\nl2\nl3");
  EXPECT_EQ(command(redo), TRUE);
  EXPECT_EQ(buffer_text(), "l1\nYl2\nl3");

  ASSERT_EQ(command(widen_from_region), TRUE);
  EXPECT_EQ(command(undo, TRUE, 3), TRUE);
  EXPECT_EQ(buffer_text(), "l0\nl1\nl2\nl3\nl4");
  EXPECT_FALSE(changed());
}

TEST_F(UndoTest, TheHistoryDropsItsOldestStepsPastItsLimit) {
  set_text("");
  // Four steps of about 3.3 MB each: the first must go.
  auto lines = [](int count) {
    for (int i = 0; i < count; ++i) {
      line_insert(MAX_LINE_LENGTH, 'x');
      line_newline();
    }
    return TRUE;
  };
  for (int step = 0; step < 4; ++step) {
    undo_next_command();
    lines(100);
  }
  EXPECT_LE(ed->current_buffer->undo_history->bytes, UNDO_MEMORY_LIMIT);
  EXPECT_EQ(command(undo, TRUE, 3), TRUE);
  EXPECT_EQ(buffer_text().size(), size_t(100 * (MAX_LINE_LENGTH + 1)));
  EXPECT_EQ(command(undo), FALSE);
  EXPECT_STREQ(ed->last_message, "[Nothing to undo]");
  EXPECT_FALSE(ed->undo_too_large);
}

TEST_F(UndoTest, AStepTooLargeIsNotKeptNorAnythingBeforeIt) {
  set_text("");
  keys("ab");
  put_dot(-1, 0);
  undo_next_command();
  for (int i = 0; i < 306; ++i) {  // 306 lines of 32768 bytes: just past the limit
    line_insert(MAX_LINE_LENGTH, 'x');
    line_newline();
  }
  EXPECT_TRUE(ed->undo_too_large);
  // The refusal is said when the command loop next turns, once.
  keys(UNDO + "cd" + UNDO + UNDO);
  // Keys read: ^_ c d ^_ ^_ ESC; each sees what the command before left.
  ASSERT_GE(seen_messages.size(), 6u);
  EXPECT_EQ(seen_messages[0], "[Too large to undo]");
  EXPECT_EQ(seen_messages[1], "[Nothing to undo]");
  EXPECT_EQ(seen_messages[4], "[Undo]");
  EXPECT_EQ(seen_messages[5], "[Nothing to undo]");
  EXPECT_EQ(buffer_text().size(), size_t(3 + 306 * (MAX_LINE_LENGTH + 1)));
  EXPECT_EQ(buffer_text().substr(0, 4), "ab\nx");
}

// A paste comes as text keys, a command turn each (here a line's worth at
// a time): the part that goes on after the history refused it is no step
// of its own either, or undo would take back only the end of the paste.
TEST_F(UndoTest, APasteTooLargeIsNotKeptInPart) {
  set_text("");
  for (int i = 0; i < 400; ++i) {  // 13 MB
    undo_next_command();
    ASSERT_EQ(insert_text_char('x', MAX_LINE_LENGTH), TRUE);
    undo_next_command();
    ASSERT_EQ(insert_text_char('\r', 1), TRUE);
  }
  EXPECT_TRUE(ed->undo_too_large);
  const size_t pasted = buffer_text().size();
  EXPECT_EQ(pasted, size_t(400 * (MAX_LINE_LENGTH + 1)));
  EXPECT_EQ(command(undo), FALSE);
  EXPECT_STREQ(ed->last_message, "[Nothing to undo]");
  EXPECT_EQ(buffer_text().size(), pasted);
  // What comes after the paste is kept again.
  keys("ab" + UNDO);
  EXPECT_EQ(buffer_text().size(), pasted);
  EXPECT_NE(std::find(seen_messages.begin(), seen_messages.end(), "[Undo]"), seen_messages.end());
}

// Lines of 20,000 bytes: any two joined are longer than a line can be, so
// a step that takes out or puts back text across line breaks must join
// and split them in an order that never makes such a line.
TEST_F(UndoTest, TextAcrossLongLinesGoesBackAndForth) {
  const std::string a(20000, 'a'), b(20000, 'b'), c(20000, 'c');
  struct Case {
    const char* name;
    std::string text;
    std::function<int()> change;  // its last command is the one undone
    std::string before, after;    // the text before and after that command
    int undo_line, undo_offset;
  };
  const Case cases[] = {
      {"yank of a long line after a long line", a + "\nx\n" + b, [] {
         put_mark(1, 1);
         put_dot(2, 20000);
         if (command(kill_region) != TRUE) return FALSE;
         put_dot(0, 20000);
         return command(yank);
       }, a + "\nx", a + "\n" + b + "\nx", 0, 20000},
      {"kill of two long lines before a third", a + "\n" + b + "\n" + c, [] {
         put_mark(0, 0);
         put_dot(2, 0);
         return command(kill_region);
       }, a + "\n" + b + "\n" + c, c, 0, 0},
      {"kill from within long lines", a + "\n" + b + "\n" + c, [] {
         put_mark(0, 10000);
         put_dot(2, 10000);
         return command(kill_region);
       }, a + "\n" + b + "\n" + c, a.substr(10000) + c.substr(10000), 0, 10000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    set_text(k.text);
    ASSERT_EQ(k.change(), TRUE);
    ASSERT_TRUE(buffer_text() == k.after);
    EXPECT_EQ(command(undo), TRUE) << ed->last_message;
    EXPECT_STREQ(ed->last_message, "[Undo]");
    EXPECT_TRUE(buffer_text() == k.before);
    EXPECT_EQ(dot_line_index(), k.undo_line);
    EXPECT_EQ(dot_offset(), k.undo_offset);
    EXPECT_EQ(command(redo), TRUE) << ed->last_message;
    EXPECT_TRUE(buffer_text() == k.after);
    EXPECT_EQ(command(undo), TRUE) << ed->last_message;
    EXPECT_TRUE(buffer_text() == k.before);
  }
}

TEST_F(UndoTest, TextChangedBehindTheHistoryIsLeftAlone) {
  set_text("");
  keys("abc");
  ed->current_buffer->header->next->text()[1] = 'Z';
  EXPECT_EQ(command(undo), FALSE);
  EXPECT_STREQ(ed->last_message, "[Undo history lost]");
  EXPECT_EQ(buffer_text(), "aZc");
  EXPECT_EQ(command(undo), FALSE);
  EXPECT_STREQ(ed->last_message, "[Nothing to undo]");
}

}  // namespace
