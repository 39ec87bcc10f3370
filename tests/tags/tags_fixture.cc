/*
 * Builds the setting each tag test runs in and reads the editor's state back as plain strings.
 * Setup writes the program and its tags file, starts the editor and only then hooks its terminal
 * flush, so messages collect in a file-level list that the log helpers search and empty. The
 * position helpers share one numbering, with lines counted from 1 at header->next.
 */
#include "tests/tags/tags_fixture.h"

#include "core/editor.h"
#include "core/line.h"
#include "file/file_commands.h"
#include "tests/support/test_editor.h"

namespace {

std::vector<std::string> messages;

// ml_write flushes after each message, so the flush sees them all.
void log_message() {
  // A flush that brings no new message adds nothing; equally, the same text twice in a row is
  // logged once.
  if (messages.empty() || messages.back() != ed->last_message) messages.push_back(ed->last_message);
}

}  // namespace

const char* const PROGRAM_TAGS =
    "!_TAG_FILE_FORMAT\t2\t/extended format; --format=1 will not append ;\" to lines/\n"
    "!_TAG_FILE_SORTED\t1\t/0=unsorted, 1=sorted, 2=foldcase/\n"
    "dup\tutil.c\t/^int dup(int x)$/;\"\tf\ttyperef:typename:int\n"
    "dup\tb.c\t/^int dup(int x) { return x; }$/;\"\tf\ttyperef:typename:int\n"
    "dupe\tnowhere.c\t/^int dupe;$/;\"\tv\n"
    "helper\tmain.c\t/^static int helper(int x) { return x; }$/;\"\tf\tfile:\n"
    "lengthy\tmain.c\t/^xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
    "$/;\"\tv\n"
    "main\tmain.c\t/^int main(void)$/;\"\tf\ttyperef:typename:int\n";

void TagsTest::SetUp() {
  scratch_.emplace(ScratchDirectory::WITHOUT_TEMP);
  put("main.c",
      "/* INT MAIN(VOID) is below */\n"
      "#include \"util.h\"\n"
      "static int helper(int x) { return x; }\n"
      "int main(void)\n"
      "{\n"
      "  return helper(dup(2));\n"
      "}\n");
  put("util.c",
      "int dup(int x)\n"
      "{\n"
      "  return main() + x;\n"
      "}\n");
  put("b.c",
      "/* another */\n"
      "int dup(int x) { return x; }\n");
  put("tags", PROGRAM_TAGS);
  start_test_editor();
  ed->term.flush = log_message;
  // The list outlives the test object, so entries of an earlier test are dropped here.
  messages.clear();
}

void TagsTest::TearDown() { scratch_.reset(); }

void TagsTest::visit(const char* file, int line, int offset) {
  ASSERT_EQ(find_file_buffer(file, false), TRUE) << file;
  Window* wp = ed->current_window;
  Line* lp = ed->current_buffer->header->next;
  while (--line > 0) lp = lp->next;
  wp->dot_line = lp;
  wp->dot_offset = int16_t(offset);
}

std::string TagsTest::file() { return ed->current_buffer->file_name; }

std::string TagsTest::dot() {
  Window* wp = ed->current_window;
  int line = 1;
  for (Line* lp = ed->current_buffer->header->next; lp != wp->dot_line; lp = lp->next) ++line;
  return std::to_string(line) + ":" + std::to_string(wp->dot_offset);
}

bool TagsTest::logged(const std::string& message) {
  for (const std::string& m : messages)
    if (m == message) return true;
  return false;
}

void TagsTest::clear_log() { messages.clear(); }
