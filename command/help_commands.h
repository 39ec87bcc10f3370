#pragma once
// Help for the user: the help file and the listings of keys by command.
#include <cstdint>

int help(int f, int16_t n);               // help (M-?)
int describe_bindings(int f, int16_t n);  // describe-bindings
int apropos(int f, int16_t n);            // apropos (M-A)

// Fills "Binding list" with every command name (all) or those holding the
// pattern, each with its keys, then the macro buffers the same way, and
// shows it. FALSE after "Can not display binding list" when the buffer
// cannot be had, or when a line cannot be added.
int build_binding_list(bool all, const char* pattern);
