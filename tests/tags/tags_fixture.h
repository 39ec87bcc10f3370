#pragma once
// Each tag test runs on a fresh editor inside a fresh temporary directory,
// the current directory for the test, holding a small C program and its
// tags file. Every message the editor writes is logged.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/scratch_directory.h"

class TagsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void put(const std::string& name, const std::string& bytes) {
    ScratchDirectory::put(name, bytes);
  }
  // Shows the file's buffer in the current window, the dot on line (from
  // 1) at offset.
  static void visit(const char* file, int line = 1, int offset = 0);
  // The current buffer's file, and the dot as "line:offset".
  static std::string file();
  static std::string dot();
  static bool logged(const std::string& message);
  static void clear_log();

  std::optional<ScratchDirectory> scratch_;
};

// The tags file written for the program in the test directory, in the
// default format of today's ctags, one line longer than a tags line may be.
extern const char* const PROGRAM_TAGS;
