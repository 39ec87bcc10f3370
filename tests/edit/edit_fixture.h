#pragma once
// The editing tests' fixture: a fresh editor whose "main" buffer is given
// text (set_text), with positions named by line index
// (tests/support/buffer_lines.h).
#include <gtest/gtest.h>

#include "core/editor.h"
#include "tests/support/buffer_lines.h"
#include "tests/support/test_editor.h"

class EditTest : public ::testing::Test {
 protected:
  void SetUp() override { start_test_editor(); }
};
