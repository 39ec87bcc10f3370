/*
 * Sets and reads the editor's "$" variables by name and checks both the text that comes back and
 * the editor state behind it. Most tests go through assign and variable, so a value passes from
 * text to a field, buffer, window or screen and back to text. They also fix the side effects of an
 * assignment, such as redraw flags, the changed flag and rebuilt search tables. The status matters
 * as much as the value: some unusable values are clamped or ignored with success, while others
 * fail.
 */
#include <cstring>
#include <string>

#include "command/command_loop.h"
#include "core/line.h"
#include "core/screen.h"
#include "core/window_commands.h"
#include "edit/editing_commands.h"
#include "edit/word_chars.h"
#include "macro/editor_variables.h"
#include "macro/values.h"
#include "tests/macro/macro_fixture.h"

namespace {

using EditorVariables = MacroTest;

// Run before an assignment, so that flags seen later can only come from that assignment.
void clear_window_flags() {
  for (Window* wp = ed->window_list; wp; wp = wp->next) wp->flags = 0;
}

// One window without WF_HARD is enough to fail, so redrawing just the current window does not
// pass.
bool every_window_redraws() {
  for (Window* wp = ed->window_list; wp; wp = wp->next)
    if (!(wp->flags & WF_HARD)) return false;
  return true;
}

TEST(EditorVariableTable, HasEveryNameOnceAndLooksThemUpExactly) {
  EXPECT_EQ(editor_variables().size(), 76u);
  // The lookup returns an index into the table. A name listed twice would give the same index for
  // both entries and fail for one of them.
  for (const EditorVariable& v : editor_variables())
    EXPECT_EQ(find_editor_variable(v.name), &v - editor_variables().data()) << v.name;
  EXPECT_EQ(find_editor_variable("Version"), -1);
  EXPECT_EQ(find_editor_variable("versio"), -1);
}

TEST_F(EditorVariables, SettingsReadBackAsTheyWereSet) {
  // The cases run in order on one editor, so a name given more than once ends with its last value.
  // Numbers wrap to 16 bits: 99999 - 131072 gives -31073. $hjump is clamped to 1 through 79, while
  // a $searchpnt outside its range becomes 0. $wchars reads back in character code order, which
  // puts "_" before "a".
  struct Case {
    const char* name;
    const char* set;
    const char* read;
  } cases[] = {
      {"fillcol", "60", "60"},        {"asave", "-3", "-3"},         {"debug", "TRUE", "TRUE"},
      {"discmd", "0", "FALSE"},       {"popflag", "true", "FALSE"},  {"gmode", "8", "8"},
      {"gflags", "3", "3"},           {"lterm", "~r~l", "\r\n"},     {"paralead", "x", "x"},
      {"seed", "99999", "-31073"},    {"lastkey", "65", "65"},       {"xpos", "7", "7"},
      {"ssave", "F", "FALSE"},        {"status", "FALSE", "FALSE"},  {"tpause", "33", "33"},
      {"searchpnt", "2", "2"},        {"searchpnt", "5", "0"},       {"searchpnt", "-1", "0"},
      {"hjump", "0", "1"},            {"hjump", "500", "79"},        {"hjump", "5", "5"},
      {"sterm", "^S", "^S"},          {"wchars", "abc_", "_abc"},    {"wchars", "", ""},
      {"cmdhook", "forward-character", "forward-character"},         {"cmdhook", "", ""},
  };
  for (const Case& c : cases) {
    std::string token = std::string("$") + c.name;
    std::string set = std::string(c.set);
    // The value is first evaluated as a quoted string, which turns "~r~l" into a carriage return
    // and a line feed before it is stored.
    EXPECT_EQ(assign(token.c_str(), value_of("\"" + set).c_str()), TRUE) << c.name;
    EXPECT_EQ(variable(c.name), c.read) << c.name << " = " << c.set;
  }
  // The fields are checked too, since a wrong stored form could still read back as the right text.
  EXPECT_EQ(ed->fillcol, 60);
  EXPECT_EQ(ed->global_modes, MD_EXACT);
  EXPECT_EQ(ed->sterm, KF_CONTROL | 'S');
  EXPECT_EQ(ed->term.fence_pause, 33);
  EXPECT_TRUE(ed->debug);
  EXPECT_FALSE(ed->discmd);
}

TEST_F(EditorVariables, TextsAreCutToTheirRoom) {
  // The same 127 characters are cut to 48 by $palette but fit whole in $lastmesg.
  std::string long_text(127, 'p');
  EXPECT_EQ(assign("$palette", long_text.c_str()), TRUE);
  EXPECT_EQ(variable("palette"), std::string(48, 'p'));
  // The screen driver receives the text already cut.
  EXPECT_EQ(test_screen().palette, std::string(48, 'p'));
  std::string longer(200, 'f');
  EXPECT_EQ(assign("$fmtlead", longer.c_str()), TRUE);
  EXPECT_EQ(std::strlen(ed->fmtlead), 127u);
  EXPECT_EQ(assign("$lastmesg", long_text.c_str()), TRUE);
  EXPECT_EQ(variable("lastmesg"), long_text);
}

TEST_F(EditorVariables, ReadOnlyVariablesIgnoreSettingAndSucceed) {
  // Setting one of these returns TRUE, so a macro that tries it is not stopped.
  struct Case {
    const char* name;
    const char* value;
  } cases[] = {{"version", "3.11"}, {"ram", "0"}, {"language", "english"}, {"progname", "Quenwick"}};
  for (const Case& c : cases) {
    std::string token = std::string("$") + c.name;
    EXPECT_EQ(assign(token.c_str(), "changed"), TRUE) << c.name;
    EXPECT_EQ(variable(c.name), c.value);
  }
  set_text("abc");
  for (const char* name : {"$lwidth", "$kill", "$numwind", "$match", "$rval", "$pending", "$time"})
    EXPECT_EQ(assign(name, "1"), TRUE) << name;
  EXPECT_EQ(variable("lwidth"), "3");
  EXPECT_EQ(variable("numwind"), "1");
  EXPECT_EQ(variable("pending"), "FALSE");
  EXPECT_EQ(variable("time").size(), 24u);
  // An unknown name reads as the text "ERROR".
  EXPECT_EQ(variable("nosuch"), "ERROR");
}

TEST_F(EditorVariables, AssignmentsThatRedrawMarkTheWindows) {
  // A second window is needed to tell a redraw of all windows from a redraw of the current one.
  ASSERT_EQ(split_current_window(FALSE, 1), TRUE);
  for (const char* name : {"$hardtab", "$softtab", "$modeflag"}) {
    clear_window_flags();
    EXPECT_EQ(assign(name, "4"), TRUE) << name;
    EXPECT_TRUE(every_window_redraws()) << name;
  }
  EXPECT_EQ(ed->hardtab, 4);
  clear_window_flags();
  assign("$disphigh", "FALSE");  // unchanged: nothing to redraw
  EXPECT_FALSE(every_window_redraws());
  assign("$disphigh", "TRUE");
  EXPECT_TRUE(every_window_redraws());

  clear_window_flags();
  // After the split there are two windows, and the current one may be either end of the list.
  Window* other = ed->window_list == ed->current_window ? ed->window_list->next : ed->window_list;
  EXPECT_EQ(assign("$cmode", "1"), TRUE);
  EXPECT_EQ(ed->current_buffer->modes, MD_WRAP);
  EXPECT_TRUE(ed->current_window->flags & WF_MODE);
  EXPECT_TRUE(other->flags & WF_MODE);  // it shows the same buffer

  clear_window_flags();
  // A negative column is taken as 0, and the window is still marked for redrawing.
  EXPECT_EQ(assign("$fcol", "-3"), TRUE);
  EXPECT_EQ(ed->current_window->first_column, 0);
  EXPECT_TRUE(ed->current_window->flags & WF_HARD);
  EXPECT_EQ(assign("$fcol", "12"), TRUE);
  EXPECT_EQ(variable("fcol"), "12");
}

TEST_F(EditorVariables, ModesAndFileNameAsASaveSeesThem) {
  // CRYPT changes what a save writes, so setting it is a change.
  Buffer* bp = ed->current_buffer;
  // Starting from no flags, mode 1 (MD_WRAP) must leave the buffer unchanged. 129 is 128 + 1, so
  // the second assignment adds only the CRYPT bit.
  bp->flags = 0;
  EXPECT_EQ(assign("$cmode", "1"), TRUE);
  EXPECT_FALSE(bp->flags & BF_CHANGED);
  EXPECT_EQ(assign("$cmode", "129"), TRUE);
  EXPECT_TRUE(bp->flags & BF_CHANGED);
  // Another file name: what was known of the old file does not hold.
  bp->disk.known = true;
  EXPECT_EQ(assign("$cfname", "other.txt"), TRUE);
  EXPECT_FALSE(bp->disk.known);
}

// A tab width below 1 would leave no tab stops.
TEST_F(EditorVariables, HardTabBelowOneIsRefused) {
  EXPECT_EQ(assign("$hardtab", "0"), FALSE);
  EXPECT_EQ(ed->hardtab, 8);
}

TEST_F(EditorVariables, DeskColourTakesAColourNameInAnyCase) {
  EXPECT_EQ(variable("deskcolor"), "BLACK");
  EXPECT_EQ(assign("$deskcolor", "lred"), TRUE);
  EXPECT_EQ(ed->desk_color, 9);
  EXPECT_EQ(variable("deskcolor"), "LRED");
  // An unknown colour name succeeds but leaves the colour as it was.
  EXPECT_EQ(assign("$deskcolor", "purple"), TRUE);
  EXPECT_EQ(ed->desk_color, 9);
}

TEST_F(EditorVariables, TheCurrentBufferByName) {
  set_text("text");
  EXPECT_EQ(variable("cbufname"), "main");
  // An overlong name is cut, leaving one place for the terminator.
  EXPECT_EQ(assign("$cbufname", std::string(40, 'n').c_str()), TRUE);
  EXPECT_EQ(variable("cbufname"), std::string(MAX_BUFFER_NAME - 1, 'n'));
  buffer_find("taken", true, 0);
  // Two buffers may not share a name, so this fails and the old name stays.
  EXPECT_EQ(assign("$cbufname", "taken"), FALSE);
  EXPECT_EQ(variable("cbufname"), std::string(MAX_BUFFER_NAME - 1, 'n'));

  EXPECT_EQ(assign("$cfname", std::string(120, 'f').c_str()), TRUE);
  EXPECT_EQ(variable("cfname"), std::string(MAX_FILE_NAME - 1, 'f'));

  ed->current_buffer->flags = BF_TRUNCATED;
  // Of the value 15, the bit worth 8 is dropped and the other three give 7.
  EXPECT_EQ(assign("$cbflags", "15"), TRUE);
  EXPECT_EQ(ed->current_buffer->flags, BF_TRUNCATED | BF_INVISIBLE | BF_CHANGED);
  EXPECT_EQ(variable("cbflags"), "7");
}

TEST_F(EditorVariables, TheDotAndItsLine) {
  set_text("abc\ndef");
  Window* wp = ed->current_window;
  // $curchar is the character code at the dot: 98 is "b", and writing 90 puts "Z" there without
  // moving the dot. At the end of a line it reads 13, and writing 13 over a character breaks the
  // line at that place.
  wp->dot_offset = 1;
  EXPECT_EQ(variable("curchar"), "98");
  EXPECT_EQ(assign("$curchar", "90"), TRUE);
  EXPECT_EQ(buffer_text(), "aZc\ndef");
  EXPECT_EQ(wp->dot_offset, 1);
  wp->dot_offset = 3;
  EXPECT_EQ(variable("curchar"), "13");
  EXPECT_EQ(assign("$curchar", "45"), TRUE);  // the line break goes, a "-" takes its place
  EXPECT_EQ(buffer_text(), "aZc-def");
  EXPECT_EQ(wp->dot_offset, 3);
  EXPECT_EQ(assign("$curchar", "13"), TRUE);
  EXPECT_EQ(buffer_text(), "aZc\ndef");

  // The dot is still on the first line after the break, so that line is replaced and "def" stays.
  EXPECT_EQ(assign("$line", "new text"), TRUE);
  EXPECT_EQ(buffer_text(), "new text\ndef");
  EXPECT_EQ(variable("line"), "new text");
  EXPECT_EQ(assign("$curline", "2"), TRUE);
  EXPECT_EQ(variable("curline"), "2");
  EXPECT_EQ(assign("$curcol", "2"), TRUE);
  EXPECT_EQ(variable("curcol"), "2");
  EXPECT_EQ(variable("cwline"), "2");

  // In view mode the write fails and the text is untouched.
  ed->current_buffer->modes |= MD_VIEW;
  EXPECT_EQ(assign("$curchar", "65"), FALSE);
  EXPECT_EQ(buffer_text(), "new text\ndef");
}

TEST_F(EditorVariables, KillAndRegionShowTheirFirst127Characters) {
  set_text(std::string(200, 'k'));
  // Without a mark there is no region to show.
  EXPECT_EQ(variable("region"), "ERROR");
  ed->current_window->mark_line[0] = ed->current_window->dot_line;
  // With the dot at column 0 the region is 150 characters long, and the kill below takes all 200;
  // both read back as 127.
  ed->current_window->mark_offset[0] = 150;
  EXPECT_EQ(variable("region"), std::string(127, 'k'));
  kill_to_end_of_line(FALSE, 1);
  EXPECT_EQ(variable("kill"), std::string(127, 'k'));
}

TEST_F(EditorVariables, TargetHandsTheGoalOnToTheNextVerticalMotion) {
  ed->last_command_flags = CF_VMOVE;
  ed->goal_column = 17;
  EXPECT_EQ(variable("target"), "17");
  // Reading also hands on the last command's flags, so a look at $target between two vertical
  // motions does not lose the goal.
  EXPECT_EQ(ed->saved_command_flags, CF_VMOVE);
  ed->this_command_flags = 0;
  EXPECT_EQ(assign("$target", "4"), TRUE);
  EXPECT_EQ(ed->goal_column, 4);
  EXPECT_EQ(ed->this_command_flags, CF_VMOVE);
}

TEST_F(EditorVariables, SearchPatternRebuildsItsTablesAndDropsTheCompiledForm) {
  // Filled beforehand so that the clearing can be seen; only the sizes matter here.
  ed->magic_pattern.resize(3);
  ed->replace_nodes.resize(2);
  EXPECT_EQ(assign("$search", "abc"), TRUE);
  EXPECT_STREQ(ed->search_pattern, "abc");
  EXPECT_STREQ(ed->reversed_pattern, "cba");
  EXPECT_EQ(ed->pattern_length_less_one, 2);
  // "a" stands two places before the end of "abc", which gives its skip distance.
  EXPECT_EQ(ed->forward_skip['a'], 2);
  EXPECT_TRUE(ed->magic_pattern.empty());
  EXPECT_EQ(variable("search"), "abc");
  EXPECT_EQ(assign("$replace", "xyz"), TRUE);
  EXPECT_STREQ(ed->replace_pattern, "xyz");
  EXPECT_TRUE(ed->replace_nodes.empty());
  EXPECT_EQ(variable("replace"), "xyz");
}

TEST_F(EditorVariables, WindowsScreensAndTheTerminalArea) {
  EXPECT_EQ(variable("pagelen"), "25");
  EXPECT_EQ(variable("curwidth"), "80");
  EXPECT_EQ(variable("wline"), "23");
  ASSERT_EQ(split_current_window(FALSE, 1), TRUE);
  EXPECT_EQ(variable("numwind"), "2");
  EXPECT_EQ(assign("$wline", "5"), TRUE);
  EXPECT_EQ(variable("wline"), "5");
  std::string first = variable("curwind");
  // Picks whichever number is not current, so that the assignment has to change windows.
  EXPECT_EQ(assign("$curwind", first == "1" ? "2" : "1"), TRUE);
  EXPECT_NE(variable("curwind"), first);
  EXPECT_EQ(assign("$curwind", "9"), FALSE);  // no such window: the macro must not go on
  EXPECT_STREQ(ed->last_message, "Window number out of range");
  EXPECT_EQ(assign("$curwidth", "5"), FALSE);  // narrower than any screen may be
  EXPECT_EQ(assign("$curwidth", "60"), TRUE);
  EXPECT_EQ(ed->term.cols, 60);

  EXPECT_EQ(variable("scrname"), "MAIN");
  // No screen has this name yet, so one is made, with a single window. Going back to MAIN finds
  // its two windows as they were left.
  EXPECT_EQ(assign("$scrname", "other"), TRUE);
  EXPECT_EQ(variable("scrname"), "other");
  EXPECT_EQ(variable("numwind"), "1");
  EXPECT_EQ(assign("$scrname", "MAIN"), TRUE);
  EXPECT_EQ(variable("numwind"), "2");
  EXPECT_NE(screen_lookup("other"), nullptr);
}

TEST_F(EditorVariables, ResolutionGoesToTheDriver) {
  EXPECT_EQ(assign("$sres", "VGA"), TRUE);
  EXPECT_EQ(test_screen().resolution, "VGA");
}

TEST_F(EditorVariables, HooksTakeCommandAndProcedureNames) {
  EXPECT_EQ(variable("wraphook"), "wrap-word");
  // A name that is neither a command nor a procedure is refused.
  EXPECT_EQ(assign("$readhook", "no-such-command"), FALSE);
  // A procedure is a buffer whose name is in brackets. The hook is set without them and reads back
  // with them.
  Buffer* procedure = buffer_find("[proc]", true, BF_INVISIBLE);
  ASSERT_NE(procedure, nullptr);
  EXPECT_EQ(assign("$readhook", "proc"), TRUE);
  EXPECT_EQ(variable("readhook"), "[proc]");
}

}  // namespace
