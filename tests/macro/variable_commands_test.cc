/*
 * Drives the macro variable commands along both paths by which they get their input: the rest of a
 * macro line, and replies typed at prompts. Tests of the first path go through from_line, which
 * puts the editor in command line mode for one call; the others queue keys with test_type and call
 * the command directly. Results are read back from state shared through ed, such as variable
 * values and the last message, and from the buffer that the variable listing fills.
 */
#include <string>

#include "core/line.h"
#include "macro/values.h"
#include "macro/variable_commands.h"
#include "tests/macro/macro_fixture.h"

namespace {

using VariableCommands = MacroTest;

// Runs a command as a macro line would, with the rest of the line after its
// name.
int from_line(int (*command)(int, int16_t), const char* rest, int f = FALSE, int16_t n = 1) {
  // The mode and the rest of the line are set and cleared as a pair, so a command called directly
  // later in the same test prompts for keys instead of reading a stale line.
  ed->command_line_mode = true;
  ed->current_line_rest = rest;
  int status = command(f, n);
  ed->command_line_mode = false;
  ed->current_line_rest = nullptr;
  return status;
}

std::vector<std::string> buffer_lines(Buffer* bp) {
  std::vector<std::string> lines;
  // The header closes the ring of lines and holds no text itself, so an empty buffer gives an
  // empty vector. Each string takes its length from the used count and needs no ending zero.
  for (Line* lp = bp->header->next; lp != bp->header; lp = lp->next)
    lines.emplace_back(reinterpret_cast<const char*>(lp->text()), size_t(lp->used));
  return lines;
}

TEST_F(VariableCommands, SetFromALineTakesTheRawNameAndAnEvaluatedValue) {
  EXPECT_EQ(from_line(set, "%count &add 2 3"), TRUE);
  EXPECT_EQ(value_of("%count"), "5");
  EXPECT_EQ(from_line(set, "%other %count"), TRUE);  // the name is not evaluated, the value is
  EXPECT_EQ(value_of("%other"), "5");
  EXPECT_EQ(from_line(set, "$fillcol 40"), TRUE);
  EXPECT_EQ(ed->fillcol, 40);
  EXPECT_EQ(from_line(set, "$fillcol", TRUE, 12), TRUE);  // an argument is the value
  EXPECT_EQ(ed->fillcol, 12);
  EXPECT_EQ(from_line(set, "%empty"), TRUE);
  EXPECT_EQ(value_of("%empty"), "");
  // A directive word does not evaluate to a value, so the assignment reports failure.
  EXPECT_EQ(from_line(set, "%x !else"), FALSE);
  // The quotes store the text %count, not that variable's value 5. The next command needs this:
  // &ind reads %pointer, gets the name %count, and the 7 lands there.
  EXPECT_EQ(from_line(set, "%pointer \"%count\""), TRUE);
  EXPECT_EQ(from_line(set, "&ind %pointer 7"), TRUE);  // sets the variable %pointer names
  EXPECT_EQ(value_of("%count"), "7");
  // TRUE does not mean that the value changed: assigning $version is accepted and leaves it as it
  // was.
  EXPECT_EQ(from_line(set, "$version 9"), TRUE);
  EXPECT_EQ(variable("version"), "3.11");
}

TEST_F(VariableCommands, NamesAreAtMostTenCharactersAndUnknownOnesFail) {
  // The leading % counts among the ten characters, which leaves nine letters: %abcdefghi.
  EXPECT_EQ(from_line(set, "%abcdefghijklm 1"), TRUE);  // the name is cut, the rest dropped
  EXPECT_EQ(value_of("%abcdefghi"), "1");
  EXPECT_EQ(from_line(set, "$nosuch 1"), FALSE);
  EXPECT_STREQ(ed->last_message, "%No such variable as '$nosuch'");
  // A bare word without a leading sign gets the same message as an unknown $ name.
  EXPECT_EQ(from_line(set, "plain 1"), FALSE);
  EXPECT_STREQ(ed->last_message, "%No such variable as 'plain'");
}

TEST_F(VariableCommands, SetTypedAsksForTheNameAndTheValue) {
  test_type("%typed\rtext\r");
  EXPECT_EQ(set(FALSE, 1), TRUE);
  EXPECT_EQ(value_of("%typed"), "text");
  // Each prompt takes one reply ended by a return. The second reply is empty here, and it replaces
  // the earlier value "text" with nothing instead of keeping it.
  test_type("%typed\r\r");
  EXPECT_EQ(set(FALSE, 1), TRUE);
  EXPECT_EQ(value_of("%typed"), "");
  // The two ways out differ in status: ^G at the value prompt gives ABORT, while an empty name
  // below gives FALSE.
  test_type("%typed\rabc\x07");
  EXPECT_EQ(set(FALSE, 1), ABORT);
  test_type("\r");
  EXPECT_EQ(set(FALSE, 1), FALSE);
  // With an argument given only the name is asked for, so one reply is queued. The argument 0 ends
  // up as 1 in hjump.
  test_type("$hjump\r");
  EXPECT_EQ(set(TRUE, 0), TRUE);
  EXPECT_EQ(ed->hjump, 1);
  EXPECT_FALSE(test_screen().starved);
}

TEST_F(VariableCommands, DebuggingShowsEachAssignmentAndTheAbortKeyStops) {
  ed->debug = true;
  ed->discmd = false;
  // The assignment shown waits for one key: a space lets the macro go on, while ^G further down
  // makes set return FALSE.
  test_type(" ");
  EXPECT_EQ(from_line(set, "%pct 50%"), TRUE);
  // The text appears although discmd is off, and the percent sign in the value comes through
  // unchanged.
  EXPECT_EQ(test_row(24).substr(0, 20), "(((%pct <- 50%)))   ");
  test_type("\x07");
  EXPECT_EQ(from_line(set, "%pct 60"), FALSE);
  EXPECT_STREQ(ed->last_message, "[Macro aborted]");
  EXPECT_EQ(value_of("%pct"), "60");  // the assignment itself was done
  EXPECT_EQ(from_line(set, "%track 1"), TRUE);  // no key is read for %track
  EXPECT_FALSE(test_screen().starved);
}

TEST_F(VariableCommands, DisplayShowsTheValueAsTextEvenWhenSilent) {
  ed->discmd = false;
  // The value contains "% s", which printf-style formatting would take for a conversion, so
  // showing it intact proves that it is handled as plain text.
  from_line(set, "%pct \"100% sure\"");
  EXPECT_EQ(from_line(display, "%pct"), TRUE);
  EXPECT_EQ(test_row(24).substr(0, 20), "%pct = 100% sure    ");
  EXPECT_EQ(from_line(display, "$fillcol"), TRUE);
  EXPECT_STREQ(ed->last_message, "$fillcol = 72");
  EXPECT_EQ(from_line(display, "%fresh"), TRUE);  // made, without a value
  EXPECT_STREQ(ed->last_message, "%fresh = ERROR");
  // Slot 0 went to %pct earlier in this test, so the second user variable has index 1.
  EXPECT_EQ(find_variable("%fresh").index, 1);
  ed->discmd = true;
  EXPECT_EQ(from_line(display, "$none"), FALSE);
  EXPECT_STREQ(ed->last_message, "%No such variable as '$none'");
  test_type("$version\r");
  EXPECT_EQ(display(FALSE, 1), TRUE);
  EXPECT_STREQ(ed->last_message, "$version = 3.11");
}

// The name is looked up once: evaluating "&ind" again would read the line
// once more and show some other value.
TEST_F(VariableCommands, DisplayShowsTheVariableAnIndirectNameFound) {
  from_line(set, "%target hit");
  from_line(set, "%pointer \"%target\"");
  // The value comes from %target, reached through %pointer, while the label stays &ind, the name
  // as it was read from the line.
  EXPECT_EQ(from_line(display, "&ind %pointer"), TRUE);
  EXPECT_STREQ(ed->last_message, "&ind = hit");
}

TEST_F(VariableCommands, DescribeVariablesListsEveryVariableThenTheUserOnes) {
  // With popflag off the list goes into a window, which the check of the window list below relies
  // on.
  ed->popflag = false;
  from_line(set, "%first one");
  from_line(set, "%averylongname two");
  // Looking up an unknown % name creates it, so %novalue gets a row in the list although nothing
  // was ever assigned to it.
  find_variable("%novalue");
  EXPECT_EQ(describe_variables(FALSE, 1), TRUE);
  Buffer* list = buffer_find("Variable list", false, 0);
  ASSERT_NE(list, nullptr);
  std::vector<std::string> lines = buffer_lines(list);
  // Names are padded to 14 characters before the value: $acount has 7 and gets 7 blanks. An empty
  // line parts the built-in variables from the user ones. Values are taken while the list is being
  // built, which is why $lastmesg holds the listing's own progress message.
  const char* expected[] = {
      "$acount       256",
      "$asave        256",
      "$bufhook      nop",
      "$cbflags      0",
      "$cbufname     main",
      "$cfname       ",
      "$cmdhook      nop",
      "$cmode        0",
      "$curchar      13",
      "$curcol       0",
      "$curline      1",
      "$curwidth     80",
      "$curwind      1",
      "$cwline       1",
      "$debug        FALSE",
      "$deskcolor    BLACK",
      "$diagflag     FALSE",
      "$discmd       TRUE",
      "$disinp       TRUE",
      "$disphigh     FALSE",
      "$exbhook      nop",
      "$fcol         0",
      "$fillcol      72",
      "$flicker      FALSE",
      "$fmtlead      ",
      "$gflags       1",
      "$gmode        0",
      "$hardtab      8",
      "$hjump        1",
      "$hscroll      TRUE",
      "$kill         ",
      "$language     english",
      "$lastkey      0",
      "$lastmesg     [Building variable list]",
      "$line         ",
      "$lterm        ",
      "$lwidth       0",
      "$match        ",
      "$modeflag     TRUE",
      "$msflag       TRUE",
      "$numwind      1",
      "$oldcrypt     FALSE",
      "$orgcol       0",
      "$orgrow       0",
      "$pagelen      25",
      "$palette      ",
      "$paralead      \t",
      "$pending      FALSE",
      "$popflag      FALSE",
      "$progname     Quenwick",
      "$ram          0",
      "$readhook     nop",
      "$region       ERROR",
      "$replace      ",
      "$rval         0",
      "$scrname      MAIN",
      "$search       ",
      "$searchpnt    0",
      "$seed         0",
      "$softtab      0",
      "$sres         ",
      "$ssave        TRUE",
      "$sscroll      FALSE",
      "$status       TRUE",
      "$sterm        ^[",
      "$target       0",
      "$time         ",  // then the clock
      "$tpause       1",
      "$version      3.11",
      "$wchars       ",
      "$wline        23",
      "$wraphook     wrap-word",
      "$writehook    nop",
      "$xpos         0",
      "$yankflag     FALSE",
      "$ypos         0",
      "",
      "%first        one",
      "%averylong    two",  // a name from a line has 10 characters
      "%novalue      ",
  };
  // The loop indexes expected by positions in lines, so a different count has to end the test
  // here.
  ASSERT_EQ(lines.size(), std::size(expected));
  for (size_t i = 0; i < lines.size(); ++i) {
    // The clock's text changes from run to run, so only its length is checked: 14 characters of
    // padded name and 24 of time, as long as a ctime text without its newline.
    if (lines[i].starts_with("$time "))
      EXPECT_EQ(lines[i].size(), 14u + 24u) << lines[i];
    else
      EXPECT_EQ(lines[i], expected[i]);
  }
  EXPECT_EQ(ed->window_list->next->buffer, list);  // shown in a window of its own
  // A second listing starts from an empty buffer.
  EXPECT_EQ(describe_variables(FALSE, 1), TRUE);
  // The pointer found before the second call is used again, so the listing must refill the same
  // Buffer and not replace it.
  EXPECT_EQ(buffer_lines(list).size(), lines.size());
}

}  // namespace
