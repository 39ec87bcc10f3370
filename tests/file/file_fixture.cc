/*
 * Sets up the scratch directory before starting the editor, and runs commands under a temporary
 * limit.
 */
#include "tests/file/file_fixture.h"

#include <filesystem>

#include "tests/support/test_editor.h"

void FileTest::SetUp() {
  scratch_.emplace(ScratchDirectory::WITHOUT_TEMP);
  dir_ = scratch_->path();
  start_test_editor();
}

void FileTest::TearDown() { scratch_.reset(); }

bool FileTest::exists(const std::string& name) { return std::filesystem::exists(name); }

int past_the_size_limit(CommandFunction command) {
  // Stays in scope until the command has returned its status.
  const FileSizeLimit limit;
  return command(FALSE, 1);
}

std::string last_message() { return ed->last_message; }
