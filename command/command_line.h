#pragma once
// The program's arguments: options and the files to edit.

// Makes a not-yet-read buffer for each file named, applies the options, and
// finally shows the first file and goes to the line or pattern asked for.
void process_command_line(int argc, char** argv);
