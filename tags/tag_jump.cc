#include <strings.h>

#include <cstring>

#include "core/editor.h"
#include "display/message_line.h"
#include "edit/motion_commands.h"
#include "file/file_commands.h"
#include "file/platform_files.h"
#include "search/magic_pattern.h"
#include "search/plain_scan.h"
#include "search/replacement.h"
#include "tags/tag_paths.h"
#include "tags/tags_lookup.h"

namespace {

// The file is the current buffer's own, compared as finding its buffer
// compares names.
bool is_current_file(const char* file) {
  char folded[MAX_FILE_NAME];
  std::strcpy(folded, file);
  fold_file_name_case(folded);
  return strcasecmp(folded, ed->current_buffer->file_name) == 0;
}

// Makes text the pattern of the plain scan, as typing it would outside
// MAGIC mode.
void use_plain_pattern(const char* text) {
  std::strcpy(ed->search_pattern, text);
  build_skip_tables();
  clear_magic_pattern();
  clear_replacement();
}

// The user's own pattern back, compiled as the buffer now current wants it.
void restore_pattern(const char* saved) {
  std::strcpy(ed->search_pattern, saved);
  build_skip_tables();
  if (ed->current_buffer->modes & MD_MAGIC) {
    compile_magic_pattern();
  } else {
    clear_magic_pattern();
    clear_replacement();
  }
}

void go_back(bool repeat) {
  TagsFile* tf = ed->current_tags;
  if (ed->tag_in_same_buffer && !repeat)
    exchange_point_and_mark(FALSE, 1);
  else if (tf->return_file[0] != '\0')
    find_file_buffer(tf->return_file, false);
}

// In the buffer now current: the line the pattern finds, then the word in
// it, with the search forced exact and plain.
int jump_to_definition(const char* pattern, bool repeat) {
  TagsFile* tf = ed->current_tags;
  Buffer* searched = ed->current_buffer;
  uint16_t modes = searched->modes;
  if (ed->tag_in_same_buffer && !repeat) set_mark(FALSE, 1);
  goto_line(TRUE, 1);
  searched->modes = uint16_t((modes | MD_EXACT) & ~MD_MAGIC);
  // An empty pattern would stand for no line at all, not for the first.
  use_plain_pattern(pattern);
  int status = pattern[0] == '\0' ? FALSE : plain_scan(FORWARD, POINT_AT_START, 1);
  if (status != TRUE) {
    go_back(repeat);
    ml_write("[Failed to tag '%s']", tf->tag_word);
    status = FALSE;
  } else {
    use_plain_pattern(tf->tag_word);
    status = plain_scan(FORWARD, POINT_AT_START, 1);
  }
  searched->modes = modes;
  return status;
}

}  // namespace

int tag_search(const char* message, bool repeat) {
  TagsFile* tf = ed->current_tags;
  ml_write("[Tagging '%s'...]", tf->tag_word);
  char line[TAG_LINE_SIZE];
  TagLine parts;
  if (!find_tag_line(line) || !split_tag_line(line, parts)) {
    ml_write(message, tf->tag_word);
    return FALSE;
  }
  char file[MAX_FILE_NAME];
  tagged_file_name(tf->directory, parts.file, file);
  char pattern[TAG_PATTERN_SIZE];
  clean_tag_pattern(parts.address, pattern);

  char saved_pattern[PATTERN_SIZE];
  std::strcpy(saved_pattern, ed->search_pattern);
  ed->tag_in_same_buffer = is_current_file(file);
  int status = ed->tag_in_same_buffer ? TRUE : find_file_buffer(file, false);
  if (status == TRUE) status = jump_to_definition(pattern, repeat);
  restore_pattern(saved_pattern);
  return status == TRUE ? TRUE : FALSE;
}
