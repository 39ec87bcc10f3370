#pragma once
// A fresh editor on the recording terminal, as start-up leaves it before the
// command line is read: the virtual screen allocated, buffers "main",
// "[List]" and "[Screens]" and the screen "MAIN" with one full window on
// "main".
#include "core/editor.h"
#include "tests/support/buffer_lines.h"
#include "tests/support/test_terminal.h"

void start_test_editor(int rows = 25, int cols = 80);
