#pragma once
// The tag lookup's part of the one editor state object (core/editor.h):
// one record per directory whose tags file has been opened, newest first.
#include <cstdint>
#include <memory>

#include "core/buffer.h"
#include "tags/tag_line.h"
#include "tags/tags_reader.h"

inline constexpr int TAG_WORD_SIZE = 31;
inline constexpr int MAX_TAG_WORD = 29;  // characters put into tag_word

struct TagsFile {
  std::unique_ptr<TagsFile> next;     // the next older record
  char directory[MAX_FILE_NAME] = ""; // ends in its separator, or CURRENT_TAGS_DIRECTORY
  TagsReader file;                    // open from the record's making to the end of the run
  char tag_word[TAG_WORD_SIZE] = "";  // the name being looked up
  // The file of the buffer the last jump started from; empty when there is
  // nothing to go back to.
  char return_file[MAX_FILE_NAME] = "";
  bool indexed = false;
  // Offset of the first line whose name starts with the slot's character
  // (see tag_index_slot), or -1.
  int64_t index[TAG_INDEX_SLOTS];

  TagsFile() {
    for (int64_t& slot : index) slot = -1;
  }
};

struct TagsState {
  std::unique_ptr<TagsFile> tags_list;  // newest first
  TagsFile* current_tags = nullptr;     // a record of tags_list, or none yet
  bool tag_in_same_buffer = false;      // the last tag search stayed in its buffer
  bool last_tag_found = false;          // the last tag-word reached its definition
};
