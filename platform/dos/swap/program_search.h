#pragma once
// How the spawn finds the program it is to run.
#include <string>
#include <vector>

// The program itself when `name` names one, else (for a name without a
// drive or a leading separator) the first directory of PATH that holds it.
// A name whose last component has a dot must exist as named; otherwise
// ".sh", ".bat", ".exe" and ".com" are tried in that order, then the name
// as it stands, which is how host programs have their names. Only
// executable files count. False when none is found.
bool find_spawn_program(const std::string& name, std::string& found);

// A batch file runs through COMSPEC with "/c", a shell script through SHELL
// with "-c": the program becomes the interpreter and the arguments the
// first one passed, the switch, the file's path and the rest. Nothing
// changes when the variable is not set.
void apply_interpreter(std::string& program, std::vector<std::string>& args);
