#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "command/bindings.h"
#include "command/command_table.h"
#include "core/editor.h"
#include "macro/macro_commands.h"
#include "macro/macro_line.h"
#include "tests/macro/runner_fixture.h"

namespace {

// The buffer's lines joined by "\n".
std::string lines_of(const char* name) {
  Buffer* bp = buffer_find(name, false, 0);
  return bp ? buffer_text(bp) : "<no buffer>";
}

// Stored lines lose their indentation; comments and blank lines are not
// stored; directives and labels are.
TEST_F(MacroTest, StoreMacroFillsItsNumberedBuffer) {
  EXPECT_EQ(run_lines({"7 store-macro", "  insert-string a", "; a comment", "   ", "\t!if TRUE",
                       "*label", "  !endif", "!endm", "insert-string b"}),
            TRUE);
  EXPECT_EQ(main_text(), "b");
  EXPECT_EQ(lines_of("[Macro 07]"),
            "insert-string a\n!if TRUE\n*label\n!endif");
  EXPECT_TRUE(buffer_find("[Macro 07]", false, 0)->flags & BF_INVISIBLE);
  EXPECT_FALSE(ed->storing_macro);
  EXPECT_EQ(run_command_line("2 execute-macro-7"), TRUE);
  EXPECT_EQ(main_text(), "baa");
}

TEST_F(MacroTest, StoreMacroNeedsANumberInRange) {
  struct Case {
    int f;
    int16_t n;
    const char* message;
  };
  const Case cases[] = {{FALSE, 1, "No macro specified"},
                        {TRUE, 41, "Macro number out of range"},
                        {TRUE, 0, "Macro number out of range"}};
  for (const Case& c : cases) {
    EXPECT_EQ(store_macro(c.f, c.n), FALSE) << c.n;
    EXPECT_STREQ(ed->last_message, c.message);
    EXPECT_FALSE(ed->storing_macro);
  }
  EXPECT_EQ(run_command_line("execute-macro-40"), FALSE);
  EXPECT_STREQ(ed->last_message, "Macro not defined");
}

// Typed, the store waits for the next macro run; storing replaces the old
// lines.
TEST_F(MacroTest, StoreProcedureTypedStoresTheNextRun) {
  macro_buffer("[p]", {"old line"});
  test_type("p\r");
  EXPECT_EQ(store_procedure(FALSE, 1), TRUE);
  EXPECT_TRUE(ed->storing_macro);
  EXPECT_EQ(run_lines({"insert-string x", "!endm", "insert-string y"}), TRUE);
  EXPECT_EQ(lines_of("[p]"), "insert-string x");
  EXPECT_EQ(main_text(), "y");
  test_type("\x07");
  EXPECT_EQ(store_procedure(FALSE, 1), ABORT);
}

// A procedure runs from a line naming it, from execute-procedure (also
// named run), and as a buffer; n times, and 0 times does nothing.
TEST_F(MacroTest, ExecuteProcedureRunsItNTimes) {
  macro_buffer("[p]", {"insert-string x"});
  struct Case {
    const char* line;
    int status;
    const char* text;
  };
  const Case cases[] = {
      {"3 execute-procedure p", TRUE, "xxx"}, {"0 execute-procedure p", TRUE, "xxx"},
      {"run p", TRUE, "xxxx"},                {"p", TRUE, "xxxxx"},
      {"2 execute-buffer [p]", TRUE, "xxxxxxx"}, {"execute-procedure q", FALSE, "xxxxxxx"},
      {"execute-buffer [q]", FALSE, "xxxxxxx"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run_command_line(c.line), c.status) << c.line;
    EXPECT_EQ(main_text(), c.text) << c.line;
  }
  EXPECT_STREQ(ed->last_message, "No such buffer");
  EXPECT_EQ(run_command_line("run q"), FALSE);
  EXPECT_STREQ(ed->last_message, "No such procedure");
}

TEST(NumberedMacros, FortyCommandsEachWithItsName) {
  for (int k = 1; k <= NUMBERED_MACRO_COUNT; ++k) {
    std::string name = "execute-macro-" + std::to_string(k);
    CommandFunction command = find_command(name.c_str());
    ASSERT_NE(command, nullptr) << name;
    EXPECT_EQ(command_name(command), name);
  }
  EXPECT_EQ(find_command("execute-macro-0"), nullptr);
  EXPECT_EQ(find_command("execute-macro-41"), nullptr);
}

// The runner never meets a freed or changed line: a macro may not edit,
// clear, narrow or store into the buffer it runs from.
TEST_F(MacroTest, AMacroCannotChangeItsOwnBuffer) {
  set_text("insert-string x");
  EXPECT_EQ(run_macro_buffer(ed->current_buffer), FALSE);
  EXPECT_EQ(main_text(), "insert-string x");
  EXPECT_STREQ(ed->last_message, "%Macro Failed in <main> at line 1");

  Buffer* p = macro_buffer("[p]", {"store-procedure p", "insert-string after"});
  EXPECT_EQ(run_macro_buffer(p), FALSE);
  EXPECT_EQ(lines_of("[p]"), "store-procedure p\ninsert-string after");
  EXPECT_FALSE(ed->storing_macro);

  Buffer* q = macro_buffer("[q]", {"select-buffer [q]", "fill-paragraph"});
  EXPECT_EQ(run_macro_buffer(q), FALSE);
  EXPECT_EQ(lines_of("[q]"), "select-buffer [q]\nfill-paragraph");
  EXPECT_EQ(ed->current_window->dot_line, q->header->next->next);

  // Narrowing would take the running line and those after it out of the
  // ring the run walks.
  Buffer* s = macro_buffer("[s]", {"select-buffer [s]", "set-mark", "next-line", "next-line",
                                   "narrow-to-region", "; past the region"});
  EXPECT_EQ(run_macro_buffer(s), FALSE);
  EXPECT_FALSE(s->flags & BF_NARROWED);
  EXPECT_STREQ(ed->last_message, "%Macro Failed in <[s]> at line 5");

  // A store typed at the keyboard into [r] cannot take [r]'s own lines,
  // written into it after the store began.
  test_type("r\r");
  ASSERT_EQ(store_procedure(FALSE, 1), TRUE);
  Buffer* r = buffer_find("[r]", false, 0);
  buffer_append_line(r, "insert-string r");
  EXPECT_EQ(run_macro_buffer(r), FALSE);
  EXPECT_STREQ(ed->last_message, "%Can not change an executing buffer in <[r]> at line 1");
  EXPECT_EQ(lines_of("[r]"), "insert-string r");
}

// Deleting the buffer a typed store waits for cancels the store.
TEST_F(MacroTest, DeletingTheStoreTargetEndsTheStore) {
  test_type("gone\r");
  ASSERT_EQ(store_procedure(FALSE, 1), TRUE);
  ASSERT_EQ(buffer_delete(buffer_find("[gone]", false, 0)), TRUE);
  EXPECT_FALSE(ed->storing_macro);
  EXPECT_EQ(run_lines({"insert-string ran"}), TRUE);
  EXPECT_EQ(main_text(), "ran");
}

// A procedure that calls itself stops at a depth the stack can hold.
TEST_F(MacroTest, EndlessRecursionFails) {
  macro_buffer("[self]", {"self"});
  EXPECT_EQ(run_command_line("self"), FALSE);
  EXPECT_STREQ(ed->last_message, "%Macro Failed in <[self]> at line 1");
  EXPECT_EQ(ed->run_depth, 0);
  EXPECT_EQ(buffer_find("[self]", false, 0)->exec_level, 0);
}

class CommandFiles : public MacroTest {
 protected:
  void SetUp() override {
    MacroTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() / ("qw_cmdfiles_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string file(const char* name, const char* text) {
    std::string path = (dir_ / name).string();
    std::ofstream(path) << text;
    return path;
  }
  std::string path(const char* name) { return (dir_ / name).string(); }
  std::filesystem::path dir_;
};

// ".cmd" is added to a name without "."; a successful file leaves no buffer.
TEST_F(CommandFiles, ASuccessfulFileLeavesNoBuffer) {
  file("ok.cmd", "insert-string from\n  insert-string -file\n");
  std::string line = "execute-file " + path("ok");
  EXPECT_EQ(run_command_line(line.c_str()), TRUE);
  EXPECT_EQ(main_text(), "from-file");
  EXPECT_EQ(buffer_find("ok.cmd", false, 0), nullptr);
  line = "2 source " + path("ok.cmd");
  EXPECT_EQ(run_command_line(line.c_str()), TRUE);
  EXPECT_EQ(main_text(), "from-filefrom-filefrom-file");
}

// A failing file keeps its buffer, VIEW only, its dot on the failing line.
TEST_F(CommandFiles, AFailingFileKeepsItsBufferAtTheFailingLine) {
  file("bad.cmd", "insert-string a\nnothing-at-all\ninsert-string b\n");
  std::string line = "execute-file " + path("bad.cmd");
  EXPECT_EQ(run_command_line(line.c_str()), FALSE);
  EXPECT_EQ(main_text(), "a");
  Buffer* bp = buffer_find("bad.cmd", false, 0);
  ASSERT_NE(bp, nullptr);
  EXPECT_EQ(bp->modes, MD_VIEW);
  EXPECT_EQ(bp->dot_line, bp->header->next->next);
  EXPECT_STREQ(ed->last_message, "%Macro Failed in <bad.cmd> at line 2");
}

// A name with "." is tried only as it is; only a typed command says so.
TEST_F(CommandFiles, AMissingFile) {
  file("only.cmd", "insert-string x\n");
  std::string line = "execute-file " + path("only.x");
  ed->last_message[0] = '\0';
  EXPECT_EQ(run_command_line(line.c_str()), FALSE);
  EXPECT_STREQ(ed->last_message, "");
  test_type(path("only.x") + "\r");
  EXPECT_EQ(execute_file(FALSE, 1), FALSE);
  EXPECT_EQ(std::string(ed->last_message), "%No such file as " + path("only.x"));
}

// The buffer is a new one: a buffer being edited under the file's name
// keeps its text.
TEST_F(CommandFiles, ABufferOfTheSameNameIsLeftAlone) {
  file("same.cmd", "insert-string x\n");
  Buffer* mine = macro_buffer("same.cmd", {"my text"});
  std::string line = "execute-file " + path("same.cmd");
  EXPECT_EQ(run_command_line(line.c_str()), TRUE);
  EXPECT_EQ(lines_of("same.cmd"), "my text");
  EXPECT_EQ(buffer_find("same.cmd", false, 0), mine);
  EXPECT_EQ(main_text(), "x");
}

// A command file's buffer is current only while it is read, with no window
// on it: a $readhook that edits must not run then.
TEST_F(CommandFiles, TheReadHookIsNotRunForTheRead) {
  file("hooked.cmd", "insert-string ran\n");
  macro_buffer("[hook]", {"set %ran yes", "end-of-file", "insert-string hook"});
  ASSERT_EQ(bind_hook_by_name(ed->readhook, "hook"), TRUE);
  std::string line = "execute-file " + path("hooked.cmd");
  EXPECT_EQ(run_command_line(line.c_str()), TRUE);
  EXPECT_EQ(main_text(), "ran");
  EXPECT_EQ(value_of("%ran"), "ERROR");
  EXPECT_STREQ(binding_target_name(&ed->readhook), "[hook]");
}

}  // namespace
