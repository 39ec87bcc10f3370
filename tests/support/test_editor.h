#pragma once
// A fresh editor on the recording terminal, as start-up leaves it before the
// command line is read: the virtual screen allocated, buffers "main",
// "[List]" and "[Screens]" and the screen "MAIN" with one full window on
// "main".
#include "core/editor.h"
#include "tests/support/test_terminal.h"

void start_test_editor(int rows = 25, int cols = 80);

// The text of buffer bp (the current one by default), lines joined by "\n".
std::string buffer_text(Buffer* bp = nullptr);
