#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "command/file_completion.h"
#include "core/editor.h"
#include "core/line.h"
#include "file/file_commands.h"
#include "machine/runtime/host_paths.h"
#include "tests/file/file_fixture.h"
#include "tests/support/test_editor.h"

namespace {

// HOME is a directory "home" inside the test directory for each test.
class HomeNames : public FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    home_ = dir_ + "/home";
    std::filesystem::create_directories(home_ + "/Notes");
    set_variable("HOME", home_);
  }

  std::string home_;
};

TEST_F(HomeNames, TildeNamesTheHomeDirectory) {
  put("home/Notes/todo.txt", "");
  const std::pair<const char*, std::string> cases[] = {
      {"~", home_},
      {"~/", home_ + "/"},
      {"~/notes.txt", home_ + "/notes.txt"},
      {"~/notes/TODO.txt", home_ + "/Notes/todo.txt"},
      {"~\\notes", home_ + "/Notes"},
      {"~notes", "~notes"},       // another user's home is not looked up
      {"a/~/b", "a/~/b"},
  };
  for (const auto& [name, expected] : cases) {
    std::string host;
    EXPECT_TRUE(runtime::host_path(name, host)) << name;
    EXPECT_EQ(host, expected) << name;
  }
  unsetenv("HOME");
  std::string host;
  EXPECT_TRUE(runtime::host_path("~/x", host));
  EXPECT_EQ(host, "~/x");
}

// ^X^F ~/notes.txt opens the file in HOME and saves it there.
TEST_F(HomeNames, FindFileUnderTildeReadsAndSavesInHome) {
  put("home/notes.txt", "first\n");
  ASSERT_EQ(find_file_buffer("~/notes.txt", false), TRUE);
  EXPECT_EQ(buffer_text(), "first");
  ASSERT_EQ(buffer_append_line(ed->current_buffer, "second"), TRUE);
  ed->current_buffer->flags |= BF_CHANGED;
  EXPECT_EQ(save_file(FALSE, 1), TRUE);
  EXPECT_EQ(get("home/notes.txt"), "first\nsecond\n");  // the file's own line ends
  EXPECT_EQ(listing(), "home");
}

// Completion extends a reply with the separator it already uses: "/" once
// it holds a "/" and no "\", the DOS "\" otherwise.
TEST_F(HomeNames, CompletedDirectoriesEndInTheReplysSeparator) {
  std::filesystem::create_directories("src/lib");
  put("src/lib/util.c", "");
  struct Case {
    const char* typed;
    const char* completed;
  };
  const Case cases[] = {
      {"sr", "src\\"},
      {"src/l", "src/lib/"},
      {"src/lib/u", "src/lib/util.c"},
      {"src\\l", "src\\lib\\"},
      {"src/../src\\l", "src/../src\\lib\\"},  // both kinds: the DOS one
      {"~/no", "~/notes/"},
  };
  for (const Case& c : cases) {
    char reply[80];
    strcpy(reply, c.typed);
    int length = int(strlen(reply));
    complete_file_name(reply, &length, 79);
    EXPECT_STREQ(reply, c.completed) << c.typed;
  }
}

}  // namespace
