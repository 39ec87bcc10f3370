#pragma once
// Macro buffers for the runner's tests: lines stored as the store commands
// store them, and runs whose effects show in the buffer "main".
#include <initializer_list>
#include <string>

#include "tests/macro/macro_fixture.h"

// The invisible buffer `name` holding exactly the lines.
Buffer* macro_buffer(const char* name, std::initializer_list<const char*> lines);
// Runs the lines as the buffer "[test]"; the run's status.
int run_lines(std::initializer_list<const char*> lines);
// The text of buffer "main".
std::string main_text();
