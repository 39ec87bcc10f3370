#include "command/startup_files.h"

std::span<const char* const> startup_directories() {
  static constexpr const char* directories[] = {"c:\\bin\\", "c:\\etc\\", "c:\\", "\\", ""};
  return directories;
}
