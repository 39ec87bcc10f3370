/*
 * Compiles the replacement text into ed->replace_nodes and puts a replacement in place of a match.
 * compile_replacement sets ed->replacement_is_magic when it meets "&" or a backslash; the replace
 * commands hand that flag to delete_and_insert, which then inserts its text as it stands or walks
 * the nodes. The walk comes after the match is deleted, so it reads the saved copies of match and
 * groups, which must exist before the call.
 */
#include "search/replacement.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "core/buffer.h"
#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "search/saved_match.h"

namespace {

bool add_node(ReplaceKind kind, const std::string& text = {}, uint8_t group = 0) {
  ReplaceNode node;
  node.kind = kind;
  node.group = group;
  if (kind == RN_LITERAL) {
    node.text.reset(new (std::nothrow) char[text.size() + 1]);
    if (!node.text) return false;
    // The terminator is copied too, because delete_and_insert reads a literal back as a C string.
    memcpy(node.text.get(), text.c_str(), text.size() + 1);
  }
  ed->replace_nodes.push_back(std::move(node));
  return true;
}

// Turns the pending plain characters into a literal node.
bool flush_run(std::string& run) {
  bool ok = run.empty() || add_node(RN_LITERAL, run);
  run.clear();
  return ok;
}

bool compile_nodes(const char* text) {
  std::string run;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '&') {
      ed->replacement_is_magic = true;
      if (!flush_run(run) || !add_node(RN_MATCH)) return false;
    } else if (*p == '\\' && p[1] >= '1' && p[1] <= '9') {
      ed->replacement_is_magic = true;
      ++p;
      if (!flush_run(run) || !add_node(RN_GROUP, {}, static_cast<uint8_t>(*p - '0'))) return false;
    } else if (*p == '\\') {
      // A quoted character also makes the text magic, since its backslash must drop out: "a\&b"
      // becomes the literals "a&" and "b", and "\0", not being a group, gives "0".
      ed->replacement_is_magic = true;
      // A trailing backslash stands for itself; stepping past it would carry the loop beyond the
      // terminator.
      if (p[1] == '\0') {
        run += '\\';
      } else {
        run += *++p;
        if (!flush_run(run)) return false;
      }
    } else {
      run += *p;
    }
  }
  // Plain text such as "abc" leaves just the RN_END node, as callers then insert the raw text
  // instead.
  if (ed->replacement_is_magic && !flush_run(run)) return false;
  return add_node(RN_END);
}

}  // namespace

void clear_replacement() {
  ed->replace_nodes.clear();
  ed->replacement_is_magic = false;
}

int compile_replacement() {
  clear_replacement();
  if (compile_nodes(ed->replace_pattern)) return TRUE;
  // Drops the nodes built before memory ran out, so that half a replacement is not used.
  clear_replacement();
  ml_write("%%Out of memory");
  return FALSE;
}

namespace {

// Inserts the bytes at the dot, 13 splitting the line; unlike
// line_insert_string it goes on past zero bytes, which a match may hold.
// The bytes between line breaks go in at once: a replace-all makes one
// insertion per replacement, not one per byte.
int insert_bytes(std::string_view text) {
  for (;;) {
    // Without a 13 find gives npos, which min turns into the whole length. "ab\rcd" goes in as
    // "ab", a line split, then "cd".
    size_t run = std::min(text.find('\r'), text.size());
    int status = run == 0 ? TRUE
                          : line_insert_bytes(reinterpret_cast<const uint8_t*>(text.data()), int(run));
    if (status == TRUE && run < text.size()) status = line_newline();
    if (status != TRUE) {
      ml_write("%%Can not insert string");
      return status;
    }
    if (run == text.size()) return TRUE;
    text.remove_prefix(run + 1);
  }
}

}  // namespace

int delete_and_insert(int32_t count, std::string_view text, bool use_compiled) {
  ed->last_insert_length = 0;
  if (count > 0) {
    int status = line_delete(count, false);
    if (status != TRUE) {
      ml_write("%%ERROR while deleting");
      return status;
    }
  }
  if (!use_compiled || !(ed->current_buffer->modes & MD_MAGIC)) {
    // A line break counts as one character here, as in retreat_position, so undo can step back
    // over the insertion by this length.
    ed->last_insert_length = static_cast<int32_t>(text.size());
    return insert_bytes(text);
  }
  for (const ReplaceNode& node : ed->replace_nodes) {
    if (node.kind == RN_END) break;
    std::string_view piece =
        node.kind == RN_LITERAL ? std::string_view(node.text.get())
        : node.kind == RN_MATCH ? std::string_view(saved_match_text(), saved_match_length())
                                : std::string_view(saved_group_text(node.group),
                                                   saved_group_length(node.group));
    int status = insert_bytes(piece);
    if (status != TRUE) return status;
    ed->last_insert_length += static_cast<int32_t>(piece.size());
  }
  return TRUE;
}
