#pragma once
// The commands of the command loop itself: quitting, aborting, the prefix
// keys and the numeric argument key.
#include <cstdint>

int exit_quenwick(int f, int16_t n);
int quick_exit(int f, int16_t n);
int abort_command(int f, int16_t n);
int nop(int f, int16_t n);
int meta_prefix(int f, int16_t n);
int ctlx_prefix(int f, int16_t n);
int universal_argument(int f, int16_t n);  // the loop handles its key; by name it does nothing
