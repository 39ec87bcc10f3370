/*
 * Declares the screen commands in the signature that CommandFunction requires.
 */
#pragma once
// The screen commands.
#include <cstdint>

#include "core/status.h"

int cycle_screens(int f, int16_t n);
int find_screen(int f, int16_t n);
int delete_screen(int f, int16_t n);
int list_screens(int f, int16_t n);
