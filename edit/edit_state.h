#pragma once
// The edit subsystem's part of the one editor state object (core/editor.h).
#include <cstdint>

struct EditState {
  bool wchars_on = false;          // $wchars in force instead of the default set
  bool wchars_set[256] = {};       // the $wchars bytes while wchars_on
};
