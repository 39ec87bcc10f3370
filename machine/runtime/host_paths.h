#pragma once
// Names in DOS form ("C:\work\notes.txt", "src/main.c") turned into host
// paths. Both "\" and "/" separate components. The drive table has one
// entry: "C:" is the host's root directory; every other letter is an
// invalid drive. Components resolve against the host directory as the DOS
// and OS/2 file systems would: an exact match wins, else a match that
// differs only in letter case (the lowest such name in byte order, so the
// choice is stable), else the name as given, which is how a new file gets
// the spelling it is created with. A name that is "~" or starts with "~/"
// (or "~\") is in the home directory named by HOME.
#include <string>
#include <string_view>

namespace runtime {

inline bool is_separator(char c) { return c == '\\' || c == '/'; }

// The host path `name` denotes, into out. False for an invalid drive.
bool host_path(std::string_view name, std::string& out);

// Equal apart from the case of ASCII letters.
bool same_name_ignoring_case(std::string_view a, std::string_view b);
// The name names an entry spelled exactly so, case and all.
bool exists_as_typed(std::string_view name);
// Two spellings of a name lead to files of their own: on this host,
// unlike DOS or OS/2, both can exist, and then each is taken as typed.
bool distinct_files(std::string_view a, std::string_view b);

}  // namespace runtime
