/*
 * Extends a typed file name by the text that all files beginning with it share, following the
 * platform's rule on letter case. It reports true only when a single complete file name results,
 * which lets the prompt accept it at once.
 */
#include "command/file_completion.h"

#include <cctype>
#include <string>

#include "core/editor.h"
#include "file/platform_files.h"

namespace {

bool same_char(char a, char b, bool ignore_case) {
  if (!ignore_case) return a == b;
  return tolower(static_cast<unsigned char>(a)) == tolower(static_cast<unsigned char>(b));
}

bool begins_with(const char* name, const char* prefix, int length, bool ignore_case) {
  for (int i = 0; i < length; ++i)
    if (!name[i] || !same_char(name[i], prefix[i], ignore_case)) return false;
  return true;
}

// The longest text every listed name that begins with the reply shares;
// false when two of them part right after the reply (nothing to add).
bool common_text(const char* reply, int length, bool ignore_case, std::string& common,
                 int& matches) {
  matches = 0;
  for (const char* name = list_first_file(reply); name; name = list_next_file()) {
    if (!begins_with(name, reply, length, ignore_case)) continue;
    if (matches++ == 0) {
      common = name;
      continue;
    }
    // Nothing can be added once two names differ here, so the listing stops early.
    if (!same_char(name[length], common[size_t(length)], ignore_case)) return false;
    size_t same = size_t(length);
    while (same < common.size() && name[same] && same_char(name[same], common[same], ignore_case))
      ++same;
    // With "ma" typed, main.c and main.h leave "main.".
    common.resize(same);
  }
  return true;
}

}  // namespace

bool complete_file_name(char* reply, int* length, int limit) {
  if (*length == 0) return false;
  bool ignore_case = file_names_ignore_case();
  std::string common;
  int matches = 0;
  if (!common_text(reply, *length, ignore_case, common, matches)) return false;
  if (matches == 0) {
    ed->term.beep();
    return false;
  }
  // A shortened name is not the real file, so it must not be accepted as final.
  bool cut = common.size() > size_t(limit);
  if (cut) common.resize(size_t(limit));
  // Ignoring case, the typed text takes the stored spelling too.
  for (size_t i = ignore_case ? 0 : size_t(*length); i < common.size(); ++i) reply[i] = common[i];
  *length = int(common.size());
  reply[*length] = '\0';
  const char last = common.back();
  // After a separator the prompt stays open, so that the user can type on below that directory.
  return matches == 1 && !cut && last != '\\' && last != '/';
}
