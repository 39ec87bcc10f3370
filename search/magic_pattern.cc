/*
 * Compiles search_pattern into one node list for each direction. A Compiler walks the text element
 * by element, collecting nodes and tracking open groups, and the lists reach the editor state only
 * when the whole pattern is valid. Class bitmaps and the group count are stored there during the
 * walk, so a failure has to clear them again.
 */
#include "search/magic_pattern.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "core/editor.h"
#include "core/status.h"
#include "display/message_line.h"

namespace {

// The compiler's walk over search_pattern.
struct Compiler {
  explicit Compiler(const char* pattern) : text(reinterpret_cast<const uint8_t*>(pattern)) {}

  const uint8_t* text;
  int at = 0;
  std::vector<MagicNode> nodes;
  int open_groups[MAX_GROUPS] = {};
  int open_count = 0;
  bool can_close = false;  // the last node takes a character and has no closure yet
  bool magic = false;

  void add(MagicNode node, bool closable) {
    nodes.push_back(node);
    can_close = closable;
  }
  void add_literal(int c) { add({MC_LITERAL, static_cast<uint8_t>(c), 0, nullptr}, true); }
};

// One bit per character, eight to a byte: 'A' (65) is bit 1 of byte 8.
void set_bit(ClassBitmap& map, int c) { map[c >> 3] |= static_cast<uint8_t>(1 << (c & 7)); }

// Reads "[...]" starting on the "[", leaving `at` on the closing "]".
bool compile_class(Compiler& cc) {
  const uint8_t* p = cc.text;
  int i = cc.at + 1;
  uint16_t kind = MC_CLASS;
  if (p[i] == '^') {
    kind = MC_NOT_CLASS;
    ++i;
  }
  if (p[i] == ']') {
    ml_write("%%No characters in character class");
    return false;
  }
  std::unique_ptr<ClassBitmap> map(new (std::nothrow) ClassBitmap{});
  if (!map) {
    ml_write("%%Out of memory");
    return false;
  }
  int previous = -1;  // the character before a possible range "-"
  while (p[i] != '\0' && p[i] != ']') {
    if (p[i] == '\\' && p[i + 1] != '\0') {
      previous = p[i + 1];
      set_bit(*map, previous);
      i += 2;
    } else if (p[i] == '-' && previous >= 0 && p[i + 1] != '\0' && p[i + 1] != ']' &&
               p[i + 1] >= previous) {
      // The end of a range can begin another, so "[a-c-e]" covers a to e. A "-" that is first,
      // last or followed by a lower character stands for itself. The int counter lets a range
      // ending at 255 finish.
      for (int c = previous; c <= p[i + 1]; ++c) set_bit(*map, c);
      previous = p[i + 1];
      i += 2;
    } else {
      previous = p[i];
      set_bit(*map, previous);
      ++i;
    }
  }
  if (p[i] == '\0') {
    ml_write("%%Character class not ended");
    return false;
  }
  cc.at = i;
  // The node borrows the bitmap and class_bitmaps owns it. Moving the owning pointer leaves the
  // bitmap at the same address, so the node's pointer stays valid until class_bitmaps is cleared.
  cc.add({kind, 0, 0, map.get()}, true);
  ed->class_bitmaps.push_back(std::move(map));
  return true;
}

bool compile_backslash(Compiler& cc) {
  int c = cc.text[cc.at + 1];
  if (c == '\0') {
    // A backslash ending the pattern stands for itself. `at` stays on it, so the caller's step
    // lands on the terminator and not beyond it.
    cc.add_literal('\\');
    return true;
  }
  ++cc.at;
  if (c == '(') {
    if (ed->group_count == MAX_GROUPS) {
      ml_write("Too many groups");
      return false;
    }
    ++ed->group_count;
    // Groups are numbered in the order they open and closed innermost first: "\(a\(b\)\)" ends
    // group 2, then group 1. The MAX_GROUPS check above also keeps this array within bounds.
    cc.open_groups[cc.open_count++] = ed->group_count;
    cc.add({MC_GROUP_BEGIN, 0, static_cast<uint8_t>(ed->group_count), nullptr}, false);
  } else if (c == ')' && cc.open_count > 0) {
    cc.add({MC_GROUP_END, 0, static_cast<uint8_t>(cc.open_groups[--cc.open_count]), nullptr}, false);
  } else {
    cc.add_literal(c);
  }
  return true;
}

// Special characters act only where they have a meaning and are literals elsewhere. In "*a" the
// star has nothing to repeat, and in "a**" the second star is a literal because the first one used
// up can_close.
bool compile_one(Compiler& cc) {
  int c = cc.text[cc.at];
  bool is_first = cc.at == 0;
  bool is_last = cc.text[cc.at + 1] == '\0';
  uint16_t closure = c == '*' ? MC_CLOSURE : c == '+' ? MC_CLOSURE_ONE : c == '?' ? MC_ZERO_ONE : 0;
  if (c == '^' && is_first) {
    cc.add({MC_BOL, 0, 0, nullptr}, false);
  } else if (c == '$' && is_last) {
    cc.add({MC_EOL, 0, 0, nullptr}, false);
  } else if (c == '.') {
    cc.add({MC_ANY, 0, 0, nullptr}, true);
  } else if (c == '[') {
    if (!compile_class(cc)) return false;
  } else if (closure != 0 && cc.can_close) {
    cc.nodes.back().kind |= closure;
    cc.can_close = false;
  } else if (c == '\\') {
    // Even an escaped literal such as "\." counts as magic, since search_pattern still contains
    // the backslash.
    cc.magic = true;
    return compile_backslash(cc);
  } else {
    // Returning before `magic` is set leaves a pattern of plain literals to the plain scan.
    cc.add_literal(c);
    return true;
  }
  cc.magic = true;
  return true;
}

// The backward list: the nodes in reverse order, each group's begin and end
// exchanged, so that a group is still entered before it is left.
std::vector<MagicNode> reversed_nodes(const std::vector<MagicNode>& nodes) {
  // Leaves out the end node, which is added back last. For "a\(b\)" the result is begin, b, end,
  // a. A closure is part of its node's kind, so it stays with its character.
  std::vector<MagicNode> reversed(nodes.rbegin() + 1, nodes.rend());
  for (MagicNode& node : reversed) {
    if (node.kind == MC_GROUP_BEGIN)
      node.kind = MC_GROUP_END;
    else if (node.kind == MC_GROUP_END)
      node.kind = MC_GROUP_BEGIN;
  }
  reversed.push_back({});
  return reversed;
}

}  // namespace

void clear_magic_pattern() {
  ed->magic_pattern.clear();
  ed->reversed_magic_pattern.clear();
  ed->class_bitmaps.clear();
  ed->match_text.reset();
  for (auto& text : ed->group_text) text.reset();
  ed->group_count = 0;
  ed->pattern_is_magic = false;
}

int compile_magic_pattern() {
  // A pattern that was not magic contains no class and so has no bitmaps; emptying the lists and
  // the count is enough for it.
  if (ed->pattern_is_magic) clear_magic_pattern();
  ed->magic_pattern.clear();
  ed->reversed_magic_pattern.clear();
  ed->group_count = 0;
  Compiler cc(ed->search_pattern);
  bool ok = true;
  for (; ok && cc.text[cc.at] != '\0'; ++cc.at) ok = compile_one(cc);
  if (ok && cc.open_count > 0) {
    ml_write("Group not ended");
    ok = false;
  }
  if (!ok) {
    clear_magic_pattern();
    return FALSE;
  }
  // This end node must be in place before reversed_nodes runs, because that function drops the
  // last node unseen.
  cc.nodes.push_back({});
  ed->reversed_magic_pattern = reversed_nodes(cc.nodes);
  ed->magic_pattern = std::move(cc.nodes);
  ed->pattern_is_magic = cc.magic;
  return TRUE;
}
