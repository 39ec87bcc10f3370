/*
 * Turns a DOS-form name into a host path and grades what stat finds there, owner before write
 * bits, so another user's group-writable file reports FOREIGN_OWNER.
 */
#include "machine/runtime/file_trust.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "machine/runtime/host_paths.h"

namespace runtime {

FileTrust file_trust(const char* name) {
  std::string path;
  struct stat st;
  if (!host_path(name, path) || stat(path.c_str(), &st) != 0) return FileTrust::MISSING;
  if (st.st_uid != geteuid() && st.st_uid != 0) return FileTrust::FOREIGN_OWNER;
  if (st.st_mode & (S_IWGRP | S_IWOTH)) return FileTrust::SHARED_WRITE;
  return FileTrust::TRUSTED;
}

}  // namespace runtime
