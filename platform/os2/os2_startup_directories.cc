/*
 * Lists path prefixes for the startup search; a null pointer marks the end.
 */
#include "command/startup_search.h"

const char* const* startup_directories() {
  static constexpr const char* directories[] = {"c:\\bin\\", "c:\\etc\\", "c:\\os2\\", "c:\\",
                                                "\\",        "",          nullptr};
  return directories;
}
