#pragma once
// Commands on the region, and narrowing to it.
#include <cstdint>

#include "core/status.h"

int kill_region(int f, int16_t n);
int copy_region(int f, int16_t n);
int case_region_lower(int f, int16_t n);
int case_region_upper(int f, int16_t n);
int indent_region(int f, int16_t n);
int undent_region(int f, int16_t n);
int narrow_to_region(int f, int16_t n);
int widen_from_region(int f, int16_t n);
