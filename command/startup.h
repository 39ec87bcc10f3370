#pragma once
// The editor's start-up, command line and shutdown: what a program's entry
// runs once its Terminal is in place.

// Fills the text model's hooks into the command layer (core/text_model_hooks.h):
// its yes-or-no question, and unbinding a deleted macro buffer. editor_main
// calls it; so does a test that builds an editor without it.
void command_init();

// Opens the display, builds the first buffer and screen, takes the command
// line (argv[0] is the program's name), runs the command loop and closes
// the display again. The exit status for the system.
int editor_main(int argc, char** argv);
