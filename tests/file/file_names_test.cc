/*
 * Checks how names typed the DOS way, with backslashes, drive letters and differing case, reach
 * the files stored on the host, and how names are listed and completed. Most tests create files in
 * the scratch directory, run editor commands on them and compare the bytes, the directory listing
 * or the last message. Commands that prompt take their answers from keys queued beforehand with
 * test_type. The two time tests stand apart and use no scratch directory.
 */
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "command/file_completion.h"
#include "core/editor.h"
#include "core/line.h"
#include "file/file_commands.h"
#include "file/file_listing.h"
#include "file/platform_files.h"
#include "machine/runtime/clock.h"
#include "tests/file/file_fixture.h"
#include "tests/support/test_editor.h"

namespace {

class CaseOfNames : public FileTest {};

TEST_F(CaseOfNames, StoredSpellingIsReadAndRewritten) {
  put("README.md", "# Title\n");
  put("Makefile", "all:\n");
  for (const char* typed : {"README.md", "readme.md", "Makefile", "MAKEFILE"}) {
    SCOPED_TRACE(typed);
    // With a fresh editor for each spelling, only the file links the rounds, so README.md
    // collecting both added lines shows that both spellings reached it.
    start_test_editor();
    ASSERT_EQ(find_file_buffer(typed, false), TRUE);
    ASSERT_EQ(buffer_append_line(ed->current_buffer, typed), TRUE);
    ed->current_buffer->flags |= BF_CHANGED;
    for (bool safe : {true, false}) {
      ed->ssave = safe;
      EXPECT_EQ(save_file(FALSE, 1), TRUE);
      // Marks the buffer changed again so that the second save, with ssave off, has something to
      // write.
      ed->current_buffer->flags |= BF_CHANGED;
    }
    // Neither save mode may leave a second spelling or a leftover file.
    EXPECT_EQ(listing(), "Makefile README.md");
  }
  EXPECT_EQ(get("README.md"), "# Title\nREADME.md\nreadme.md\n");
  EXPECT_EQ(get("Makefile"), "all:\nMakefile\nMAKEFILE\n");
}

TEST_F(CaseOfNames, NewFilesTakeTheSpellingTheyAreCreatedWith) {
  ASSERT_EQ(write_buffer_to_file("Fresh.TXT", "w"), TRUE);
  ASSERT_EQ(write_buffer_to_file("fresh.txt", "w"), TRUE);
  EXPECT_EQ(listing(), "Fresh.TXT");
  std::filesystem::create_directories("Sub/Dir");
  ASSERT_EQ(write_buffer_to_file("SUB\\dir\\New.c", "w"), TRUE);
  EXPECT_TRUE(exists("Sub/Dir/New.c"));
}

TEST_F(CaseOfNames, ExactSpellingWinsOverACaseSibling) {
  put("note", "lower");
  put("NOTE", "upper");
  EXPECT_EQ(read_file_into_buffer("NOTE", false), TRUE);
  EXPECT_EQ(buffer_text(), "upper");
  // "Note" matches neither name exactly; 'N' (78) sorts before 'n' (110), so NOTE is picked.
  EXPECT_EQ(read_file_into_buffer("Note", false), TRUE);
  EXPECT_EQ(buffer_text(), "upper");  // the first in byte order
}

TEST_F(CaseOfNames, DriveLetters) {
  put("x.txt", "here");
  std::string host = "C:" + dir_ + "/x.txt";
  for (char& c : host)
    if (c == '/') c = '\\';
  EXPECT_EQ(read_file_into_buffer(host.c_str(), false), TRUE);
  EXPECT_EQ(buffer_text(), "here");
  host[0] = 'c';
  EXPECT_EQ(read_file_into_buffer(host.c_str(), false), TRUE);
  host[0] = 'D';
  // C: in either case stands for the host's root, while D: leads nowhere: reading reports a new
  // file and writing fails.
  EXPECT_EQ(read_file_into_buffer(host.c_str(), false), FALSE);
  EXPECT_EQ(last_message(), "[New file]");
  EXPECT_EQ(write_buffer_to_file(host.c_str(), "w"), FALSE);
}

TEST_F(CaseOfNames, BinaryFileRoundTripsByteForByte) {
  // Arbitrary bytes (0 bytes and bytes above 127 included) in lines ended
  // by CR LF, none ending in a CR of its own, and no Ctrl-Z: reading and
  // saving it gives back every byte.
  std::mt19937 random(7);
  std::string bytes;
  for (int line = 0; line < 3000; ++line) {
    int length = int(random() % 200);
    for (int i = 0; i < length; ++i) {
      char c;
      do c = char(random() % 256);
      while (c == '\n' || c == 26 || (i == length - 1 && c == '\r'));
      bytes += c;
    }
    bytes += "\r\n";
  }
  put("blob.bin", bytes);
  ASSERT_EQ(find_file_buffer("blob.bin", false), TRUE);
  ed->current_buffer->flags |= BF_CHANGED;
  ASSERT_EQ(save_file(FALSE, 1), TRUE);
  // A plain comparison, so a mismatch does not print some 300 KB of binary.
  EXPECT_TRUE(get("blob.bin") == bytes);
  EXPECT_EQ(last_message(), "[Wrote 3000 lines]");

  // Mixed line ends, a last line without an end and CRs before them come
  // back in the one line-end form, that of the first line.
  put("mixed.bin", std::string("a\nb\r\r\nc\0d", 9));
  ASSERT_EQ(read_file_into_buffer("mixed.bin", false), TRUE);
  ASSERT_EQ(write_buffer_to_file("mixed.bin", "w"), TRUE);
  // The explicit lengths keep the 0 byte, which would otherwise end the string after "c". Two CRs
  // go and the last line gains an LF: 9 - 2 + 1 = 8 bytes.
  EXPECT_EQ(get("mixed.bin"), std::string("a\nb\nc\0d\n", 8));
}

class Listing : public FileTest {
 protected:
  void SetUp() override {
    // Must come first: the relative names below need the scratch directory to be current.
    FileTest::SetUp();
    std::filesystem::create_directories("Src");
    put("Src/Main.c", "");
    put("Src/makefile", "");
    put("Src/other.h", "");
    put("a.c", "");
    put("a.cpp", "");
    put("README.md", "");
  }

  static std::string all(const char* pattern, bool lower_case) {
    std::string names;
    // The pattern goes in once; listing_next carries on that search until it returns null.
    for (const char* n = listing_first(pattern, lower_case); n; n = listing_next(lower_case))
    {
      if (!names.empty()) names += ' ';
      names += n;
    }
    return names;
  }
};

// A pattern is a prefix matched without regard to case, so "a.c" also finds a.cpp. The directory
// part keeps its typed separator, and lower_case changes only the form of the names returned.
TEST_F(Listing, PatternsAndForms) {
  EXPECT_EQ(all("src\\ma", true), "src\\main.c src\\makefile");
  EXPECT_EQ(all("src\\ma", false), "src\\Main.c src\\makefile");
  EXPECT_EQ(all("Src/M", false), "Src/Main.c Src/makefile");
  EXPECT_EQ(all("a.c", true), "a.c a.cpp");
  EXPECT_EQ(all("S", true), "src\\");
  EXPECT_EQ(all("S", false), "Src\\");
  // "." and ".." appear here because the name part is empty; "S" above does not bring them up.
  EXPECT_EQ(all("", false), ".\\ ..\\ a.c a.cpp README.md Src\\");
  EXPECT_EQ(all("zz", true), "");
  EXPECT_EQ(all("nodir\\x", true), "");
}

TEST_F(Listing, ShowFilesFillsTheFileListBuffer) {
  ed->popflag = false;  // shown in a window: no pop-up waits for a key
  // Queued before the command runs, since its prompt reads these keys.
  test_type("src\\\r");
  EXPECT_EQ(show_files(FALSE, 1), TRUE);
  Buffer* list = buffer_find("File List", false, 0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(buffer_text(list), "src\\.\\\nsrc\\..\\\nsrc\\main.c\nsrc\\makefile\nsrc\\other.h");
  test_type("a\r");
  EXPECT_EQ(show_files(FALSE, 1), TRUE);
  // The same Buffer pointer is still good, and the new listing has replaced the old one instead of
  // following it.
  EXPECT_EQ(buffer_text(list), "a.c\na.cpp");
  test_type("\x07");
  EXPECT_EQ(show_files(FALSE, 1), ABORT);
}

// Completion as the DOS program does it: names in lower case, compared
// exactly.
TEST_F(Listing, FileNameCompletion) {
  // finished is true only when a single file name was completed in full; a directory or a shared
  // beginning leaves it false. A beep means that nothing matched.
  struct Case {
    const char* typed;
    const char* completed;
    bool finished;
    int beeps;
  };
  const Case cases[] = {
      {"READ", "READ", false, 1},       // the listing is lower case
      {"rea", "readme.md", true, 0},
      {"s", "src\\", false, 0},         // a directory stays open
      {"src\\ma", "src\\ma", false, 0}, // main.c and makefile part here
      {"src\\o", "src\\other.h", true, 0},
      {"a", "a.c", false, 0},           // a.c and a.cpp share a.c
      {"q", "q", false, 1},
      {"", "", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    char reply[256];
    strcpy(reply, c.typed);
    int length = int(strlen(reply));
    // The screen's count keeps running across cases, so only the difference belongs to this one.
    int beeps = test_screen().beeps;
    EXPECT_EQ(complete_file_name(reply, &length, 79), c.finished);
    EXPECT_STREQ(reply, c.completed);
    EXPECT_EQ(length, int(strlen(c.completed)));
    EXPECT_EQ(test_screen().beeps - beeps, c.beeps);
  }
  char reply[256] = "rea";
  int length = 3;
  // With room for 5 characters, "readme.md" is cut to "readm" and does not count as finished.
  EXPECT_FALSE(complete_file_name(reply, &length, 5));
  EXPECT_STREQ(reply, "readm");
}

class WorkingDirectory : public FileTest {};

TEST_F(WorkingDirectory, ChangesAndShowsTheDirectory) {
  std::filesystem::create_directories("Deeper");
  test_type("deeper\r");
  EXPECT_EQ(change_working_directory(FALSE, 1), TRUE);
  std::string expected = "Current directory = C:" + dir_ + "/Deeper";
  for (char& c : expected)
    if (c == '/') c = '\\';
  // The message buffer holds one character less than its size, so a long scratch path is cut in
  // the expected text too.
  EXPECT_EQ(last_message(), expected.substr(0, sizeof ed->last_message - 1));
  EXPECT_EQ(std::filesystem::current_path().filename(), "Deeper");

  // An aborted prompt still shows where we are.
  test_type("\x07");
  EXPECT_EQ(change_working_directory(FALSE, 1), TRUE);
  EXPECT_EQ(last_message(), expected.substr(0, sizeof ed->last_message - 1));
  EXPECT_EQ(change_directory("nowhere"), -1);
  EXPECT_EQ(change_directory("d:\\"), -1);
  // Going up once from Deeper reaches the test directory only if the two failed changes above left
  // the current directory alone.
  EXPECT_EQ(change_directory(".."), 0);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir_));
}

TEST(TimeText, IsTheCalendarForm) {
  start_test_editor();
  std::string text = current_time_text();
  ASSERT_EQ(text.size(), 24u) << text;
  // The time itself is unpredictable, so only the length and the fixed separators are checked.
  EXPECT_EQ(text[3], ' ');
  EXPECT_EQ(text[13], ':');
  EXPECT_EQ(text[16], ':');
}

TEST(TimeText, DayOfTheMonthIsPaddedWithABlank) {
  const char* zone = getenv("TZ");
  // Copied before setenv, which may invalidate the text getenv returned; afterwards the pointer
  // only tells whether TZ was set.
  std::string saved = zone ? zone : "";
  setenv("TZ", "UTC", 1);
  tzset();
  struct Case {
    time_t when;
    const char* text;
  } cases[] = {
      {0, "Thu Jan  1 00:00:00 1970"},
      {1797932491, "Tue Dec 22 09:41:31 2026"},
  };
  for (const Case& c : cases) {
    char text[runtime::CALENDAR_TEXT_SIZE];
    runtime::calendar_text(c.when, text);
    EXPECT_STREQ(text, c.text);
  }
  // An unset TZ must be unset again, as an empty value is not the same as none.
  if (zone)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  // Makes the C library take up the restored zone for later tests in this process.
  tzset();
}

}  // namespace
