/*
 * Jumps to the definition of a word, on to its next one, and back. tag_word selects the tags file,
 * seeks to the first line indexed under the word's first character and lets tag_search read on
 * from there. re_tag_word does no seek: it continues where the last search left the file. A
 * non-empty return_file means there is a place to go back to.
 */
#include "tags/tag_commands.h"

#include <cstring>

#include "command/command_loop.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "edit/motion_commands.h"
#include "edit/word_chars.h"
#include "file/file_commands.h"
#include "tags/tags_lookup.h"

namespace {

constexpr char NOT_FOUND[] = "[No tag entry for '%s' found]";

// The word the dot stands in, from its start, or the one the user types.
// The dot does not move.
int read_tag_word(char* word) {
  Window* wp = ed->current_window;
  const uint8_t* text = wp->dot_line->text();
  int start = wp->dot_offset;
  // With the dot at the line end or on a character outside a word, the user is asked instead. With
  // the dot on the "i" of "main(", start moves back to the "m" and length becomes 4.
  if (start < wp->dot_line->used && is_word_char(text[start])) {
    while (start > 0 && is_word_char(text[start - 1])) --start;
    int length = 0;
    while (length < MAX_TAG_WORD && start + length < wp->dot_line->used &&
           is_word_char(text[start + length]))
      ++length;
    std::memcpy(word, text + start, size_t(length));
    word[length] = '\0';
    return TRUE;
  }
  return read_plain_reply("Word to tag: ", word, MAX_TAG_WORD + 1);
}

int look_up_tag_word() {
  TagsFile* tf = ed->current_tags;
  char word[TAG_WORD_SIZE];
  if (read_tag_word(word) != TRUE) return FALSE;
  std::strcpy(tf->tag_word, word);
  if (!tf->indexed) index_tags_file();
  int slot = tag_index_slot(uint8_t(word[0]));
  // Indexing leaves the file read to its end, so this seek is needed before the search. A negative
  // slot or index entry means no line can match.
  if (slot < 0 || tf->index[slot] < 0 || !tags_seek(tf->file, tf->index[slot])) {
    ml_write(NOT_FOUND, word);
    return FALSE;
  }
  // Must be taken before tag_search, which may make another buffer current.
  std::strcpy(tf->return_file, ed->current_buffer->file_name);
  return tag_search(NOT_FOUND, false);
}

}  // namespace

int tag_word(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  // Cleared first, so that a failure at any later step also stops re_tag_word.
  ed->last_tag_found = false;
  if (!select_tags_file()) {
    ml_write("[Sorry, can't find any 'tags']");
    return FALSE;
  }
  int status = look_up_tag_word();
  ed->last_tag_found = status == TRUE;
  return status;
}

int re_tag_word(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  TagsFile* tf = ed->current_tags;
  if (!tf || tf->return_file[0] == '\0' || !ed->last_tag_found) return FALSE;
  // Passing true keeps the mark from being set again, so it still holds the place where the first
  // jump began.
  return tag_search("[No additional tag entry for '%s' found]", true);
}

int back_from_tag_word(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  TagsFile* tf = ed->current_tags;
  if (!tf || tf->return_file[0] == '\0') return TRUE;
  if (ed->tag_in_same_buffer)
    exchange_point_and_mark(FALSE, 1);
  else
    find_file_buffer(tf->return_file, false);
  tf->return_file[0] = '\0';
  return TRUE;
}
