#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command/bindings.h"
#include "command/command_table.h"
#include "command/help_commands.h"
#include "command/key_names.h"
#include "core/line.h"
#include "core/window.h"
#include "tests/support/test_editor.h"

namespace {

const std::string KEY_COLUMN(25, ' ');

std::vector<std::string> lines_of(const char* buffer_name) {
  std::vector<std::string> lines;
  Buffer* bp = buffer_find(buffer_name, false, 0);
  if (!bp) return lines;
  for (Line* lp = bp->header->next; lp != bp->header; lp = lp->next)
    lines.emplace_back(reinterpret_cast<const char*>(lp->text()), size_t(lp->used));
  return lines;
}

// The rows after the empty line that ends the commands: the macro buffers.
std::vector<std::string> macro_rows(const std::vector<std::string>& lines) {
  size_t at = 0;
  while (at < lines.size() && !lines[at].empty()) ++at;
  return at < lines.size() ? std::vector<std::string>(lines.begin() + long(at) + 1, lines.end())
                           : std::vector<std::string>{};
}

// The names on the rows before the empty line (rows of further keys start
// with blanks).
std::vector<std::string> command_names(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    if (line.empty()) break;
    if (line[0] != ' ') names.push_back(line.substr(0, line.find(' ')).substr(0, line.find('^')));
  }
  return names;
}

class BindingList : public ::testing::Test {
 protected:
  void SetUp() override {
    start_test_editor();
    ed->popflag = false;  // shown in a window: no pop-up waits for a key
    Buffer* macro = buffer_find("[m]", true, BF_INVISIBLE);
    set_binding(key("FN1"), nullptr, macro);
    set_binding(key("FN2"), nullptr, macro);
    buffer_find("[wordy]", true, BF_INVISIBLE);
  }
};

TEST_F(BindingList, KeysFollowTheNameInTableOrderThenTheMacroBuffers) {
  ASSERT_EQ(describe_bindings(FALSE, 1), TRUE);
  std::vector<std::string> lines = lines_of("Binding list");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "abort-command            ^G");
  auto row_of = [&lines](const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == text) return i;
    return lines.size();
  };
  size_t next_line = row_of("next-line                ^N");
  ASSERT_LT(next_line + 2, lines.size());
  EXPECT_EQ(lines[next_line + 1], KEY_COLUMN + "FNN");
  EXPECT_EQ(lines[next_line + 2], KEY_COLUMN + "FNh");
  EXPECT_EQ(lines[next_line + 3].substr(0, 9), "next-page");
  // A name of 25 characters or more takes its key straight after it; a
  // command without a key stands alone; aliases list the keys each.
  EXPECT_LT(row_of("reverse-incremental-search^XR"), lines.size());
  EXPECT_LT(row_of("describe-bindings"), lines.size());
  EXPECT_LT(row_of("detab-region             ^X^D"), lines.size());
  EXPECT_LT(row_of("set-mark                 M- "), lines.size());
  const std::vector<std::string> macros = {"[List]", "[Screens]", "[m]                      FN1",
                                           KEY_COLUMN + "FN2", "[wordy]"};
  EXPECT_EQ(macro_rows(lines), macros);
}

TEST_F(BindingList, AproposListsTheNamesHoldingTheText) {
  struct Case {
    const char* typed;
    std::vector<std::string> commands;
    std::vector<std::string> macros;
  };
  const Case cases[] = {
      {"word\r",
       {"back-from-tag-word", "case-word-capitalize", "case-word-lower", "case-word-upper",
        "count-words", "delete-next-word", "delete-previous-word", "end-of-word", "next-word",
        "previous-word", "re-tag-word", "tag-word", "wrap-word"},
       {"[wordy]"}},
      {"Word\r", {}, {}},  // case counts
      {"[m\r", {}, {"[m]                      FN1", KEY_COLUMN + "FN2"}},
  };
  for (const Case& c : cases) {
    test_type(c.typed);
    ASSERT_EQ(apropos(FALSE, 1), TRUE) << c.typed;
    std::vector<std::string> lines = lines_of("Binding list");
    EXPECT_EQ(command_names(lines), c.commands) << c.typed;
    EXPECT_EQ(macro_rows(lines), c.macros) << c.typed;
  }
  std::vector<std::string> lines = lines_of("Binding list");
  test_type("word\r");
  apropos(FALSE, 1);
  lines = lines_of("Binding list");
  std::vector<std::string> previous_word = {"delete-previous-word     M-^H", KEY_COLUMN + "M-^?"};
  auto at = std::find(lines.begin(), lines.end(), previous_word[0]);
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 1), previous_word[1]);
}

TEST_F(BindingList, AproposAnsweredWithNothingListsNothing) {
  test_type("\x07");
  EXPECT_EQ(apropos(FALSE, 1), ABORT);
  test_type("\r");
  EXPECT_EQ(apropos(FALSE, 1), FALSE);
  EXPECT_EQ(buffer_find("Binding list", false, 0), nullptr);
}

// The listing buffer is kept only when the user lets its changes go.
TEST_F(BindingList, AChangedListKeptByTheUserIsNotRebuilt) {
  Buffer* list = buffer_find("Binding list", true, 0);
  buffer_append_line(list, "my notes");
  list->flags |= BF_CHANGED;
  test_type("n");
  EXPECT_EQ(describe_bindings(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "Can not display binding list");
  EXPECT_EQ(lines_of("Binding list"), std::vector<std::string>{"my notes"});
}

TEST_F(BindingList, WithPopUpListsItIsShownOverTheScreen) {
  ed->popflag = true;
  // The key that ends the pop-up (the abort key, once the typed keys run
  // out) is handed back as the next command.
  ASSERT_EQ(describe_bindings(FALSE, 1), TRUE);
  EXPECT_EQ(test_row(0).substr(0, 27), "abort-command            ^G");
  EXPECT_EQ(test_row(1).substr(0, 26), "add-global-mode          M");
  EXPECT_EQ(ed->window_list->next, nullptr);
  EXPECT_TRUE(ed->pushed_back_present);
}

// HOME and PATH point into a fresh directory for each test, and come back
// afterwards; the current directory is that directory.
class Help : public ::testing::Test {
 protected:
  void SetUp() override {
    start_test_editor();
    char pattern[] = "/tmp/qw-help-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    old_dir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    for (const char* name : {"HOME", "PATH"})
      if (const char* value = getenv(name)) saved_.emplace_back(name, value);
    setenv("HOME", (dir_ / "home").c_str(), 1);
    setenv("PATH", (dir_ / "bin").c_str(), 1);
    std::filesystem::create_directory(dir_ / "bin");
    std::filesystem::create_directory(dir_ / "home");
  }
  void TearDown() override {
    for (const char* name : {"HOME", "PATH"}) unsetenv(name);
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    std::filesystem::current_path(old_dir_);
    std::filesystem::remove_all(dir_);
  }
  int windows() {
    int n = 0;
    for (Window* wp = ed->window_list; wp; wp = wp->next) ++n;
    return n;
  }

  std::filesystem::path dir_, old_dir_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

// The home directory is not searched for it.
TEST_F(Help, WithoutAHelpFileSaysSoAndSplitsNothing) {
  std::ofstream(dir_ / "home" / "qw.hlp") << "not this one\n";
  EXPECT_EQ(help(FALSE, 1), FALSE);
  EXPECT_STREQ(ed->last_message, "[Help file is not online]");
  EXPECT_EQ(windows(), 1);
}

TEST_F(Help, OpensTheFileFoundInANewWindowInViewMode) {
  std::ofstream(dir_ / "bin" / "qw.hlp") << "Help text\nsecond line\n";
  ASSERT_EQ(help(FALSE, 1), TRUE);
  EXPECT_EQ(windows(), 2);
  Window* other = ed->window_list == ed->current_window ? ed->window_list->next : ed->window_list;
  EXPECT_STREQ(other->buffer->name, "main");
  Buffer* shown = ed->current_window->buffer;
  EXPECT_STREQ(shown->name, "qw.hlp");
  EXPECT_EQ(buffer_text(shown), "Help text\nsecond line");
  EXPECT_TRUE(shown->modes & MD_VIEW);
  EXPECT_TRUE(shown->flags & BF_INVISIBLE);
}

TEST_F(Help, ABufferOfTheHelpsNameIsShownInsteadOfAnyFile) {
  Buffer* own = buffer_find("quenwick.hlp", true, 0);
  buffer_append_line(own, "my own help");
  ASSERT_EQ(help(FALSE, 1), TRUE);
  EXPECT_EQ(windows(), 2);
  EXPECT_EQ(ed->current_window->buffer, own);
  EXPECT_TRUE(own->modes & MD_VIEW);
  EXPECT_TRUE(own->flags & BF_INVISIBLE);
}

// The window cannot be split: the help is not shown.
TEST_F(Help, FailsWhenTheWindowCannotBeSplit) {
  std::ofstream(dir_ / "bin" / "qw.hlp") << "Help text\n";
  start_test_editor(4, 80);  // one window of two text rows
  EXPECT_EQ(help(FALSE, 1), FALSE);
  EXPECT_EQ(windows(), 1);
}

// Following the help's own examples must not take a key away from the
// command it is bound to by default.
TEST(HelpFile, ItsBindingExamplesUseFreeKeys) {
  const char* source = getenv("QW_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "ctest names the source directory in QW_SOURCE_DIR";
  std::ifstream help_file(std::string(source) + "/programs/qw.hlp");
  ASSERT_TRUE(help_file);
  start_test_editor();
  bool any_example = false;
  for (std::string line; std::getline(help_file, line);) {
    std::istringstream words(line);
    std::string verb, command, key_name;
    if (!(words >> verb >> command >> key_name) || verb != "bind-to-key") continue;
    any_example = true;
    EXPECT_NE(find_command(command.c_str()), nullptr) << line;
    EXPECT_EQ(find_binding(key_name_to_code(key_name.c_str())), nullptr) << line;
  }
  EXPECT_TRUE(any_example);
}

}  // namespace
