#pragma once
// Statuses and the command calling convention shared by every subsystem.
#include <cstdint>

// Command results. Nothing in the editor throws; every operation that can
// fail returns one of these.
inline constexpr int FALSE = 0;  // failed or did nothing; a running macro stops
inline constexpr int TRUE = 1;   // success
inline constexpr int ABORT = 2;  // the user aborted

// Every command takes f (nonzero when the user gave a numeric argument) and
// the signed 16-bit argument n (1 when none was given).
using CommandFunction = int (*)(int f, int16_t n);
