#pragma once
// Unique temporary names.
#include <string>

namespace runtime {

// Replaces the "XXXXXX" at the end of name (a DOS-form path) by letters and
// digits so that no file of that name exists. False when name has no such
// ending or no free name was found.
bool make_unique_name(std::string& name);

}  // namespace runtime
