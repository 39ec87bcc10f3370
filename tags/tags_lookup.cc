/*
 * Keeps a list of open tags files, one record per directory, and reads lines from the current one.
 * select_tags_file must succeed first, since the other functions use ed->current_tags unchecked.
 * find_tag_line reads from wherever the file stands, so the caller chooses the starting point.
 */
#include "tags/tags_lookup.h"

#include <cstring>
#include <new>
#include <string>

#include "core/editor.h"
#include "display/message_line.h"
#include "tags/tag_paths.h"

namespace {

TagsFile* record_of(const char* directory) {
  for (TagsFile* tf = ed->tags_list.get(); tf; tf = tf->next.get())
    if (std::strcmp(tf->directory, directory) == 0) return tf;
  return nullptr;
}

TagsFile* open_record(const char* directory) {
  std::unique_ptr<TagsFile> tf(new (std::nothrow) TagsFile);
  if (!tf) {
    ml_write("[OUT OF MEMORY]");
    return nullptr;
  }
  std::strcpy(tf->directory, directory);
  std::string name = std::string(directory) + "tags";
  // On failure the record is freed without being listed, so the next select tries to open the file
  // again.
  if (!tags_open(tf->file, name.c_str())) return nullptr;
  std::strcpy(tf->return_file, ed->current_buffer->file_name);
  // The old list must move into next before the head is replaced, or replacing it would destroy
  // the older records.
  tf->next = std::move(ed->tags_list);
  ed->tags_list = std::move(tf);
  return ed->tags_list.get();
}

}  // namespace

bool select_tags_file() {
  char directory[MAX_FILE_NAME];
  tags_directory_of(ed->current_buffer->file_name, directory);
  TagsFile* tf = record_of(directory);
  if (!tf) tf = open_record(directory);
  if (!tf) return false;
  ed->current_tags = tf;
  return true;
}

void index_tags_file() {
  TagsFile* tf = ed->current_tags;
  ml_write("[Indexing 'tags' file, please wait...]");
  char line[TAG_LINE_SIZE];
  int64_t start;
  int previous_slot = -1;
  while (tags_read_line(tf->file, line, start)) {
    int slot = tag_index_slot(uint8_t(line[0]));
    // Records where a run of lines with one initial starts: "alpha", "apple", "beta" set slot 27
    // once, then 28.
    if (slot >= 0 && slot != previous_slot) tf->index[slot] = start;
    previous_slot = slot;
  }
  tf->indexed = true;
}

bool find_tag_line(char* line) {
  TagsFile* tf = ed->current_tags;
  int64_t start;
  while (tags_read_line(tf->file, line, start)) {
    switch (compare_tag_name(line, tf->tag_word)) {
      case TagOrder::AFTER: break;
      // The file now stands after this line, so another call goes on to the word's next
      // definition.
      case TagOrder::SAME: return true;
      case TagOrder::LONGER:
      case TagOrder::BEFORE: return false;
    }
  }
  return false;
}
