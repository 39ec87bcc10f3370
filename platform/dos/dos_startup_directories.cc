/*
 * Hands out a static list of DOS directories, ended by nullptr.
 */
#include "command/startup_search.h"

const char* const* startup_directories() {
  static constexpr const char* directories[] = {"c:\\bin\\", "c:\\etc\\", "c:\\", "\\", "", nullptr};
  return directories;
}
