#pragma once
// Small helpers for text model tests: a buffer filled with given lines and
// positions named by line index (tests/support/buffer_lines.h), and the
// windows of the screen by their place.
#include "core/editor.h"
#include "tests/support/buffer_lines.h"
#include "tests/support/test_editor.h"

// The n-th window of the current screen, from the top.
Window* window_at(int n);
