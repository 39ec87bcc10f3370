#pragma once
// Whether a file may be trusted to hold commands that run without anyone
// asking for that file: only when nobody but this user (or the system's
// administrator) could have put its text there.
namespace runtime {

enum class FileTrust {
  TRUSTED,        // owned by this user or root, writable by no one else
  FOREIGN_OWNER,  // owned by another user
  SHARED_WRITE,   // group or others may write it
  MISSING,        // no such file (or no way to look)
};

// The file a DOS-form name leads to, through links: the owner and the
// permission bits of what would be read.
FileTrust file_trust(const char* name);

}  // namespace runtime
