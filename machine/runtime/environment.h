#pragma once
// Environment lookup as DOS programs see it.
#include <string>
#include <vector>

namespace runtime {

// The value of the host environment variable, or else the emulated
// system's own value for it, or none. PATH comes in DOS form, its elements
// separated by ";" instead of ":".
const char* get_env(const char* name);

// What the emulated system sets when the user's environment does not, as
// DOS sets COMSPEC for every program; an empty value drops the entry. Each
// machine sets its own when it is attached.
void set_system_variable(const char* name, const char* value);

// The whole environment as "NAME=value" entries: the host's, then the
// emulated system's own entries the host lacks.
std::vector<std::string> environment_entries();

}  // namespace runtime
