#pragma once
// Unique temporary names, from a random source no one can predict: a name
// that can be guessed can be taken first, or planted as a link.
#include <cstdint>
#include <string>

namespace runtime {

// A random number from the system's random source.
uint32_t random_number();

// Replaces the "XXXXXX" at the end of name (a DOS-form path) by letters and
// digits so that no file of that name exists. False when name has no such
// ending or no free name was found.
bool make_unique_name(std::string& name);

}  // namespace runtime
