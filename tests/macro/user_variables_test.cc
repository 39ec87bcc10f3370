/*
 * Checks how names starting with "%" get slots in ed->user_variables and how values are set and
 * read through them. find_variable turns a name into a VariableRef, set_variable stores through
 * it, and value_of reads the name back as a macro line would. An indirect name takes one step
 * more, through the text of another token.
 */
#include <string>

#include "macro/tokens.h"
#include "macro/values.h"
#include "tests/macro/macro_fixture.h"

namespace {

using UserVariables = MacroTest;

// Names are cut to nine characters when set and when read, so both longer names meet in one slot,
// while the eight-character one is different.
TEST_F(UserVariables, NinesCharactersCount) {
  EXPECT_EQ(assign("%abcdefghijkl", "long"), TRUE);
  EXPECT_EQ(value_of("%abcdefghi"), "long");
  EXPECT_EQ(value_of("%abcdefghiXYZ"), "long");
  EXPECT_EQ(value_of("%abcdefgh"), "ERROR");
  EXPECT_STREQ(ed->user_variables[0].name, "abcdefghi");
}

// Looking up a new name already claims a slot. Until it is set it reads as ERROR, which differs
// from being set to an empty text.
TEST_F(UserVariables, SlotsFillInOrderAndAFoundNameHasNoValueYet) {
  VariableRef a = find_variable("%a");
  VariableRef b = find_variable("%b");
  EXPECT_EQ(a.kind, VK_USER);
  EXPECT_EQ(a.index, 0);
  EXPECT_EQ(b.index, 1);
  EXPECT_EQ(find_variable("%a").index, 0);
  EXPECT_EQ(value_of("%b"), "ERROR");
  EXPECT_EQ(set_variable(b, "2"), TRUE);
  EXPECT_EQ(set_variable(b, ""), TRUE);
  EXPECT_EQ(value_of("%b"), "");
}

// "%" alone names the empty name, which leaves its slot free: a value set
// through it must not become the value of the next name to take the slot.
TEST_F(UserVariables, ANewNameStartsWithoutAValue) {
  EXPECT_EQ(assign("%", "stale"), TRUE);
  EXPECT_EQ(value_of("%"), "ERROR");
  VariableRef fresh = find_variable("%fresh");
  EXPECT_EQ(fresh.index, 0);
  EXPECT_EQ(value_of("%fresh"), "ERROR");
  EXPECT_EQ(set_variable(fresh, "own"), TRUE);
  EXPECT_EQ(value_of("%fresh"), "own");
}

TEST_F(UserVariables, EverySlotTakenLeavesNoRoomForANewName) {
  for (int i = 0; i < USER_VARIABLE_COUNT; ++i)
    ASSERT_EQ(find_variable(("%v" + std::to_string(i)).c_str()).kind, VK_USER);
  EXPECT_EQ(find_variable("%another").kind, VK_NONE);
  // A full table still finds the names it holds.
  EXPECT_EQ(find_variable("%v511").index, 511);
}

TEST_F(UserVariables, NamesOtherThanDollarOrPercentAreNotVariables) {
  EXPECT_EQ(find_variable("name").kind, VK_NONE);
  EXPECT_EQ(find_variable("$nosuch").kind, VK_NONE);
  VariableRef ref = find_variable("$fillcol");
  EXPECT_EQ(ref.kind, VK_EDITOR);
}

TEST_F(UserVariables, IndirectNamesComeFromTheNextTokenOfTheLine) {
  assign("%target", "hit");
  assign("%pointer", "%target");
  EXPECT_EQ(value_of("&ind %pointer"), "hit");
  EXPECT_EQ(value_of("&IND %pointer"), "hit");
  EXPECT_EQ(value_of("&ind !if"), "ERROR");  // the argument itself has no value
  assign("%label", "*somewhere");
  EXPECT_EQ(value_of("&ind %label"), "");  // the name it holds has none
  // The name comes from the line, so the line must be set before the lookup, which consumes
  // "%pointer" and returns the variable it names, %target.
  ed->current_line_rest = "%pointer rest";
  VariableRef ref = find_variable("&indirect");
  EXPECT_EQ(ref.kind, VK_USER);
  EXPECT_STREQ(ed->current_line_rest, "rest");
  EXPECT_EQ(set_variable(ref, "changed"), TRUE);
  EXPECT_EQ(value_of("%target"), "changed");
}

}  // namespace
