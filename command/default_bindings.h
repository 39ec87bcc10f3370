#pragma once
// The bindings the table starts with.
#include <span>

#include "command/key_code.h"

struct DefaultBinding {
  KeyCode code;
  CommandFunction command;
};

std::span<const DefaultBinding> default_bindings();
