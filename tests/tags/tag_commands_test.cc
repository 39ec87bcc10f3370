#include "tags/tag_commands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/editor.h"
#include "search/magic_pattern.h"
#include "search/plain_scan.h"
#include "tests/support/test_editor.h"
#include "tests/tags/tags_fixture.h"

namespace {

constexpr char INDEXING[] = "[Indexing 'tags' file, please wait...]";

// Counts the loaded tags files by walking the list, so a directory opened twice would show as an
// extra record.
int records() {
  int count = 0;
  for (TagsFile* tf = ed->tags_list.get(); tf; tf = tf->next.get()) ++count;
  return count;
}

TEST_F(TagsTest, JumpsFromACallToTheDefinitionInAnotherFileAndBack) {
  visit("util.c", 3, 11);  // inside "main" of "return main() + x;"
  EXPECT_EQ(tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(file(), "main.c");
  EXPECT_EQ(dot(), "4:4");  // on main in "int main(void)", not in the comment above it
  EXPECT_TRUE(logged(INDEXING));
  EXPECT_TRUE(logged("[Tagging 'main'...]"));
  EXPECT_STREQ(ed->current_tags->return_file, "util.c");

  EXPECT_EQ(back_from_tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(file(), "util.c");
  EXPECT_EQ(dot(), "3:11");
  // Going back uses up the return place: the name is emptied, and the next call succeeds without
  // moving.
  EXPECT_STREQ(ed->current_tags->return_file, "");
  // Nothing more to go back to.
  visit("b.c");
  EXPECT_EQ(back_from_tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(file(), "b.c");
}

TEST_F(TagsTest, ThePromptedWordWhenTheDotIsOffAWord) {
  // Column 0 is in the indentation, so the command has no word to take and reads the queued reply.
  visit("util.c", 3, 0);
  test_type("helper\r");
  EXPECT_EQ(tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(file(), "main.c");
  EXPECT_EQ(dot(), "3:11");
  EXPECT_STREQ(ed->current_tags->tag_word, "helper");

  visit("util.c", 3, 0);
  test_type("\r");  // an empty reply looks nothing up
  EXPECT_EQ(tag_word(FALSE, 1), FALSE);
  EXPECT_EQ(file(), "util.c");
}

TEST_F(TagsTest, AWordLongerThan29CharactersIsCut) {
  // The word in the text has 29 + 9 = 38 characters, while the tags file lists only its first 29.
  // The lookup succeeds only if the word is cut to 29 before names are compared. The pattern still
  // holds the full definition.
  std::string name(29, 'w');
  put("long.c", "int " + name + "_and_more;\n" + name + "_and_more = 1;\n");
  put("tags", name + "\tlong.c\t/^int " + name + "_and_more;$/\n");
  visit("long.c", 2, 5);
  EXPECT_EQ(tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(std::string(ed->current_tags->tag_word), name);
  EXPECT_EQ(dot(), "1:4");
}

TEST_F(TagsTest, TheIndexingMessageOnlyOnTheFirstLookupOfADirectory) {
  visit("util.c", 3, 9);
  ASSERT_EQ(tag_word(FALSE, 1), TRUE);
  ASSERT_TRUE(logged(INDEXING));
  // Without this the message from the first lookup would still be in the log and the last check
  // would fail.
  clear_log();
  visit("main.c", 6, 10);
  ASSERT_EQ(tag_word(FALSE, 1), TRUE);
  EXPECT_TRUE(logged("[Tagging 'helper'...]"));
  EXPECT_FALSE(logged(INDEXING));
}

TEST_F(TagsTest, ARecordIsFoundAgainWhereverItStandsInTheList) {
  put("sub/x.c", "int x;\n");
  put("sub/tags", "x\tx.c\t/^int x;$/\n");
  // This lookup makes the record for the starting directory; the one from sub/ then makes the
  // second. The later visits switch between the two, so both the newer and the older record have
  // to be found from the other.
  visit("util.c", 3, 9);
  ASSERT_EQ(tag_word(FALSE, 1), TRUE);
  visit("sub/x.c", 1, 4);
  ASSERT_EQ(tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(file(), "sub/x.c");
  EXPECT_STREQ(ed->current_tags->directory, "sub/");

  // Back to the older record, then on to the newer one: each is found
  // again, not opened a second time.
  clear_log();
  visit("util.c", 3, 9);
  EXPECT_EQ(tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(file(), "main.c");
  visit("sub/x.c", 1, 4);
  EXPECT_EQ(tag_word(FALSE, 1), TRUE);
  EXPECT_STREQ(ed->current_tags->directory, "sub/");
  EXPECT_EQ(records(), 2);
  EXPECT_FALSE(logged(INDEXING));
}

TEST_F(TagsTest, ANameThatIsThePrefixOfAnother) {
  // The longer name is defined first in the source but listed second in the tags file. A lookup
  // that accepted any line beginning with "foo", or a search for less than "int foo;", could stop
  // at the wrong definition.
  put("p.c", "int foobar;\nint foo;\nint use = foo + foobar;\n");
  put("tags", "foo\tp.c\t/^int foo;$/\nfoobar\tp.c\t/^int foobar;$/\n");
  visit("p.c", 3, 10);
  EXPECT_EQ(tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), "2:4");
  visit("p.c", 3, 16);
  EXPECT_EQ(tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), "1:4");
}

TEST_F(TagsTest, NamesWhoseFirstCharacterHasNoSlot) {
  put("tags", std::string("9lives\tmain.c\t/^int main(void)$/\n") +
                  "_start\tmain.c\t/^int main(void)$/\n"
                  "\x82t\x82\tmain.c\t/^int main(void)$/\n"
                  "main\tmain.c\t/^int main(void)$/\n");
  visit("util.c", 3, 0);
  test_type("9lives\r");
  EXPECT_EQ(tag_word(FALSE, 1), FALSE);
  EXPECT_EQ(ed->last_message, std::string("[No tag entry for '9lives' found]"));
  // The dot is still at 3:0 because the failed lookup did not move it, so this reply is prompted
  // for as well.
  test_type("\x82t\x82\r");
  EXPECT_EQ(tag_word(FALSE, 1), FALSE);
  EXPECT_EQ(ed->last_message, std::string("[No tag entry for '\x82t\x82' found]"));
  // The lookup gives up before it announces a jump.
  EXPECT_FALSE(logged("[Tagging '9lives'...]"));
  EXPECT_EQ(file(), "util.c");

  // Only "_" and "m" got slots, each at its first line.
  TagsFile* tf = ed->current_tags;
  // The offsets are bytes from the start of the file. The "9lives" line takes 6 + 1 + 6 + 1 + 18 +
  // 1 = 33 bytes, so "_start" begins at 33. That line is also 33 long and the next one 30, which
  // puts "main" at 96.
  for (int slot = 0; slot < TAG_INDEX_SLOTS; ++slot) {
    if (slot == tag_index_slot('_'))
      EXPECT_EQ(tf->index[slot], 33);
    else if (slot == tag_index_slot('m'))
      EXPECT_EQ(tf->index[slot], 96);
    else
      EXPECT_EQ(tf->index[slot], -1) << slot;
  }
}

TEST_F(TagsTest, AJumpWithinTheBufferReturnsThroughMarkZero) {
  // The call and the definition are in one file, so there is no other buffer to return to; mark 0
  // holds the starting position instead.
  visit("main.c", 6, 12);  // in helper of "return helper(dup(2));"
  EXPECT_EQ(tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(file(), "main.c");
  EXPECT_EQ(dot(), "3:11");
  EXPECT_TRUE(ed->tag_in_same_buffer);
  EXPECT_TRUE(logged("[Mark 0 set]"));

  EXPECT_EQ(back_from_tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), "6:12");
  // A second return stays where the first one ended.
  EXPECT_EQ(back_from_tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), "6:12");
}

TEST_F(TagsTest, ReTagWordGoesOnToTheNextDefinition) {
  // The tags file has two entries for dup, and repeating the command takes them in file order:
  // util.c first, then b.c.
  visit("main.c", 6, 16);  // on dup
  ASSERT_EQ(tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(file(), "util.c");
  EXPECT_EQ(dot(), "1:4");
  EXPECT_EQ(re_tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(file(), "b.c");
  EXPECT_EQ(dot(), "2:4");
  // The next line is for a longer name.
  EXPECT_EQ(re_tag_word(FALSE, 1), FALSE);
  EXPECT_EQ(ed->last_message, std::string("[No additional tag entry for 'dup' found]"));
  EXPECT_EQ(file(), "b.c");

  // One return goes to where the first jump began, passing over the stop in util.c. Repeating a
  // lookup must therefore leave the return place alone.
  EXPECT_EQ(back_from_tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(file(), "main.c");
  EXPECT_EQ(dot(), "6:16");
}

TEST_F(TagsTest, ReTagWordNeedsASuccessfulTagWord) {
  EXPECT_EQ(re_tag_word(FALSE, 1), FALSE);  // nothing loaded yet
  EXPECT_EQ(back_from_tag_word(FALSE, 1), TRUE);
  visit("util.c", 3, 0);
  // A failed lookup loads the tags file but must leave nothing to continue from, so repeating it
  // fails too.
  test_type("nosuch\r");
  EXPECT_EQ(tag_word(FALSE, 1), FALSE);
  EXPECT_EQ(ed->last_message, std::string("[No tag entry for 'nosuch' found]"));
  EXPECT_EQ(re_tag_word(FALSE, 1), FALSE);
  EXPECT_EQ(file(), "util.c");
}

TEST_F(TagsTest, PatternAndModesAreTheSameAfterALookup) {
  visit("main.c");
  // The pattern is written straight into the editor, so the skip tables and the compiled form have
  // to be rebuilt by hand to agree with it. Only main.c gets MAGIC; the jump starts in util.c,
  // whose modes are noted to be compared after the return.
  ed->current_buffer->modes |= MD_MAGIC;
  std::strcpy(ed->search_pattern, "ret.*x");
  build_skip_tables();
  ASSERT_EQ(compile_magic_pattern(), TRUE);
  visit("util.c", 3, 9);
  uint16_t util_modes = ed->current_buffer->modes;

  ASSERT_EQ(tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(file(), "main.c");
  EXPECT_EQ(ed->current_buffer->modes, MD_MAGIC);
  EXPECT_STREQ(ed->search_pattern, "ret.*x");
  EXPECT_STREQ(ed->reversed_pattern, "x*.ter");
  EXPECT_FALSE(ed->magic_pattern.empty());  // compiled again for the MAGIC buffer

  ASSERT_EQ(back_from_tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(ed->current_buffer->modes, util_modes);
  EXPECT_STREQ(ed->search_pattern, "ret.*x");
}

TEST_F(TagsTest, ADefiningLineThatIsNotThereGoesBack) {
  // Each name is present in the tags file, so the lookup itself succeeds and the failure comes
  // from the search for the defining line. By then the jump may have changed buffers, and it has
  // to be undone: every case ends at util.c 3:0, where it began.
  put("tags", "a%s\tmain.c\t/^$/;\"\tv\n"
              "gone\tmain.c\t/^int gone(void)$/;\"\tf\n"
              "lost\tutil.c\t/^int lost;$/\n"
              "m\tmain.c\t/^int main(void)$/\n");
  const struct {
    const char* word;
    const char* message;
  } cases[] = {
      // A pattern that cleans to nothing matches no line, and the name is
      // shown as it is, not read as a format.
      {"a%s", "[Failed to tag 'a%s']"},
      {"gone", "[Failed to tag 'gone']"},
      {"lost", "[Failed to tag 'lost']"},  // in the buffer the jump started from
  };
  for (const auto& c : cases) {
    visit("util.c", 3, 0);
    test_type(std::string(c.word) + "\r");
    EXPECT_EQ(tag_word(FALSE, 1), FALSE) << c.word;
    EXPECT_EQ(ed->last_message, std::string(c.message));
    EXPECT_EQ(file(), "util.c") << c.word;
    EXPECT_EQ(dot(), "3:0") << c.word;
  }
}

TEST_F(TagsTest, ACutTagsLineFindsNoLine) {
  visit("util.c", 3, 0);
  test_type("lengthy\r");
  EXPECT_EQ(tag_word(FALSE, 1), FALSE);
  // This message, unlike "No tag entry", shows that the name was found and only its line was not.
  EXPECT_EQ(ed->last_message, std::string("[Failed to tag 'lengthy']"));
  // The lines after it are read as usual.
  visit("util.c", 3, 9);
  EXPECT_EQ(tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(dot(), "4:4");
}

TEST_F(TagsTest, NamesRelativeToATagsFileInAnotherDirectory) {
  put("src/main.c", "int main(void)\n{\n  return helper();\n}\n");
  put("src/lib/helper.c", "int helper(void)\n{\n  return 0;\n}\n");
  // The tags file writes a backslash although the file was created with a slash. The directory is
  // put in front and the rest kept as written, giving a buffer name with both separators; landing
  // on 1:4 shows that the file was still opened.
  put("src/tags", "helper\tlib\\helper.c\t/^int helper(void)$/;\"\tf\n"
                  "main\tmain.c\t/^int main(void)$/;\"\tf\n");
  visit("src/main.c", 3, 10);
  EXPECT_EQ(tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(file(), "src/lib\\helper.c");
  EXPECT_EQ(dot(), "1:4");
  EXPECT_EQ(back_from_tag_word(FALSE, 1), TRUE);
  EXPECT_EQ(file(), "src/main.c");
}

TEST_F(TagsTest, AJumpIntoAFileOpenUnderTheOtherSeparatorUsesItsBuffer) {
  put("src/main.c", "int main(void)\n{\n  return helper();\n}\n");
  put("src/lib/helper.c", "int helper(void)\n{\n  return 0;\n}\n");
  put("src/tags", "helper\tlib\\helper.c\t/^int helper(void)$/;\"\tf\n");
  visit("src/lib/helper.c", 3, 0);
  Buffer* helper = ed->current_buffer;  // where the user's edits would be
  visit("src/main.c", 3, 10);
  EXPECT_EQ(tag_word(FALSE, 1), TRUE);
  // Comparing the pointer proves that no second buffer was made for the same file. The buffer also
  // keeps the name it was first opened under.
  EXPECT_EQ(ed->current_buffer, helper);
  EXPECT_EQ(file(), "src/lib/helper.c");
  EXPECT_EQ(dot(), "1:4");
}

TEST_F(TagsTest, ADriveColonEndsTheDirectoryAndIsKept) {
  visit("c:util.c", 3, 9);
  EXPECT_EQ(tag_word(FALSE, 1), TRUE);
  // Nothing is added after the colon, so joining gives "c:main.c" and not a path from the root.
  EXPECT_STREQ(ed->current_tags->directory, "c:");
  EXPECT_EQ(file(), "c:main.c");
  EXPECT_EQ(dot(), "4:4");
}

TEST_F(TagsTest, NoTagsFileInTheDirectory) {
  put("none/x.c", "int x;\n");
  visit("none/x.c", 1, 4);
  EXPECT_EQ(tag_word(FALSE, 1), FALSE);
  EXPECT_EQ(ed->last_message, std::string("[Sorry, can't find any 'tags']"));
  // A directory without a tags file leaves no empty record behind and does not become the current
  // one.
  EXPECT_EQ(records(), 0);
  EXPECT_EQ(ed->current_tags, nullptr);
}

TEST_F(TagsTest, RestrictedModeRefusesEveryTagCommand) {
  visit("util.c", 3, 9);
  // This jump gives the later commands something to do: there is a place to return to, so staying
  // in main.c shows that they were refused.
  ASSERT_EQ(tag_word(FALSE, 1), TRUE);
  ed->restricted_mode = true;
  for (CommandFunction command : {tag_word, re_tag_word, back_from_tag_word}) {
    int beeps = test_screen().beeps;
    // Cleared for each command, so the message checked below cannot be left from the one before.
    ed->last_message[0] = '\0';
    EXPECT_EQ(command(FALSE, 1), FALSE);
    EXPECT_EQ(ed->last_message, std::string("[That command is RESTRICTED]"));
    EXPECT_EQ(test_screen().beeps, beeps + 1);
    EXPECT_EQ(file(), "main.c");
  }
}

}  // namespace
