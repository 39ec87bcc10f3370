#include "search/magic_scan.h"

#include <utility>
#include <vector>

#include "core/buffer.h"
#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "edit/char_class.h"
#include "search/saved_match.h"

// The node list becomes a small program run by a Pike machine: every thread
// advances over the text in step, threads are kept in the order in which a
// backtracking matcher would try them, and a start position is added each
// step with the lowest priority. The first thread to match therefore gives
// the very match the backtracking matcher would find first (the leftmost
// start, each closure taking as much as it can), in time proportional to
// the text times the pattern and with no recursion on the text.
namespace {

enum Op : uint8_t { OP_TAKE, OP_SPLIT, OP_JUMP, OP_BOL, OP_EOL, OP_ENTER, OP_LEAVE, OP_MATCH };

struct Instruction {
  Op op;
  int preferred = 0;            // OP_SPLIT and OP_JUMP: the first way on
  int other = 0;                // OP_SPLIT: the second way on
  const MagicNode* node = nullptr;
};

std::vector<Instruction> build_program(const std::vector<MagicNode>& nodes) {
  std::vector<Instruction> program;
  for (const MagicNode& node : nodes) {
    int here = static_cast<int>(program.size());
    uint16_t kind = node.kind & MC_KIND_MASK;
    if (kind == MC_NIL) {
      program.push_back({OP_MATCH});
      break;
    }
    if (kind == MC_BOL || kind == MC_EOL) {
      program.push_back({kind == MC_BOL ? OP_BOL : OP_EOL});
    } else if (kind == MC_GROUP_BEGIN || kind == MC_GROUP_END) {
      program.push_back({kind == MC_GROUP_BEGIN ? OP_ENTER : OP_LEAVE, 0, 0, &node});
    } else if (node.kind & MC_CLOSURE) {
      program.push_back({OP_SPLIT, here + 1, here + 3});
      program.push_back({OP_TAKE, 0, 0, &node});
      program.push_back({OP_JUMP, here});
    } else if (node.kind & MC_CLOSURE_ONE) {
      program.push_back({OP_TAKE, 0, 0, &node});
      program.push_back({OP_SPLIT, here, here + 2});
    } else if (node.kind & MC_ZERO_ONE) {
      program.push_back({OP_SPLIT, here + 1, here + 2});
      program.push_back({OP_TAKE, 0, 0, &node});
    } else {
      program.push_back({OP_TAKE, 0, 0, &node});
    }
  }
  return program;
}

bool bit_set(const ClassBitmap& map, int c) { return (map[c >> 3] >> (c & 7)) & 1; }

// The node's own compare; a letter's other case counts outside EXACT mode.
bool node_matches(const MagicNode& node, int c, const CaseFold& cf, bool exact) {
  bool fold_letter = !exact && is_letter(c);
  switch (node.kind & MC_KIND_MASK) {
    case MC_LITERAL:
      return cf.fold[c] == cf.fold[node.ch];
    case MC_ANY:
      return c != LINE_END_CHAR;
    case MC_CLASS:
      return bit_set(*node.bitmap, c) || (fold_letter && bit_set(*node.bitmap, swap_case(c)));
    case MC_NOT_CLASS:
      return !bit_set(*node.bitmap, c) && !(fold_letter && bit_set(*node.bitmap, swap_case(c)));
    default:
      ml_write("%%mceq: what is %d?", node.kind);
      return false;
  }
}

// What a thread has seen: where its attempt started and, per group, the
// character counts at which it entered and left the group.
struct Marks {
  ScanPosition start;
  int32_t start_index;
  int32_t enter[MAX_GROUPS + 1];
  int32_t leave[MAX_GROUPS + 1];
};

struct Thread {
  int pc;
  Marks marks;
};

struct Result {
  Marks marks;
  ScanPosition end;  // where the match ended, in the scan's direction
  int32_t end_index;
};

class Machine {
 public:
  Machine(const std::vector<MagicNode>& nodes, int direction)
      : program_(build_program(nodes)),
        direction_(direction),
        seen_(program_.size(), 0),
        case_fold_(current_case_fold()),
        exact_((ed->current_buffer->modes & MD_EXACT) != 0) {}

  bool run(ScanPosition from, Result& result);

 private:
  void add(std::vector<Thread>& list, int pc, const Marks& marks, int32_t index,
           const ScanPosition& pos);

  std::vector<Instruction> program_;
  int direction_;
  std::vector<unsigned> seen_;  // generation in which each instruction was reached
  unsigned generation_ = 0;
  CaseFold case_fold_;
  bool exact_;
};

// Follows the zero-width instructions from pc at pos, in priority order,
// and lists the threads that wait to take a character (or have matched).
void Machine::add(std::vector<Thread>& list, int pc, const Marks& marks, int32_t index,
                  const ScanPosition& pos) {
  if (seen_[pc] == generation_) return;
  seen_[pc] = generation_;
  const Instruction& in = program_[pc];
  switch (in.op) {
    case OP_JUMP:
      add(list, in.preferred, marks, index, pos);
      return;
    case OP_SPLIT:
      add(list, in.preferred, marks, index, pos);
      add(list, in.other, marks, index, pos);
      return;
    case OP_BOL:
      if (pos.offset == 0) add(list, pc + 1, marks, index, pos);
      return;
    case OP_EOL:
      if (pos.offset >= pos.line->used) add(list, pc + 1, marks, index, pos);
      return;
    case OP_ENTER:
    case OP_LEAVE: {
      Marks noted = marks;
      (in.op == OP_ENTER ? noted.enter : noted.leave)[in.node->group] = index;
      add(list, pc + 1, noted, index, pos);
      return;
    }
    case OP_TAKE:
    case OP_MATCH:
      list.push_back({pc, marks});
      return;
  }
}

bool Machine::run(ScanPosition from, Result& result) {
  std::vector<Thread> current, next;
  ScanPosition pos = from;
  bool found = false;
  ++generation_;
  for (int32_t index = 0;; ++index) {
    bool boundary = at_buffer_boundary(pos, direction_);
    if (!found && !boundary) add(current, 0, Marks{pos, index, {}, {}}, index, pos);
    if (current.empty() && (found || boundary)) return found;
    ScanPosition after = pos;
    int c = boundary ? -1 : next_char(after, direction_);
    ++generation_;
    next.clear();
    for (const Thread& t : current) {
      const Instruction& in = program_[t.pc];
      if (in.op == OP_MATCH) {
        found = true;
        result = {t.marks, pos, index};
        break;
      }
      if (c >= 0 && node_matches(*in.node, c, case_fold_, exact_))
        add(next, t.pc + 1, t.marks, index + 1, after);
    }
    std::swap(current, next);
    pos = after;
  }
}

// Records the match and its groups as save_match expects them; returns the
// match's leftmost position.
ScanPosition note_match(const Result& r, int direction) {
  const Line* header = ed->current_buffer->header;
  bool forward = direction == FORWARD;
  ScanPosition leftmost = forward ? r.marks.start : r.end;
  ed->match_start_line = leftmost.line;
  ed->match_start_offset = static_cast<int16_t>(leftmost.offset);
  ed->match_length = r.end_index - r.marks.start_index;
  for (int g = 1; g <= ed->group_count; ++g) {
    int32_t skip = forward ? r.marks.enter[g] - r.marks.start_index : r.end_index - r.marks.leave[g];
    ScanPosition start = leftmost;
    advance_position(start, skip, header);
    ed->group_region[g] = {start.line, static_cast<int16_t>(start.offset),
                           r.marks.leave[g] - r.marks.enter[g]};
  }
  return leftmost;
}

}  // namespace

int magic_scan(int direction, Placement placement, int count) {
  const std::vector<MagicNode>& nodes =
      direction == FORWARD ? ed->magic_pattern : ed->reversed_magic_pattern;
  if (nodes.empty()) return FALSE;
  Machine machine(nodes, direction);
  ScanPosition from = dot_position();
  for (int matches = 0; matches < count; ++matches) {
    Result r;
    if (!machine.run(from, r)) return FALSE;
    ScanPosition leftmost = note_match(r, direction);
    ScanPosition rightmost = direction == FORWARD ? r.end : r.marks.start;
    set_dot(placement == POINT_AT_END ? rightmost : leftmost);
    if (save_match() != TRUE) return ABORT;
    from = direction == FORWARD ? rightmost : leftmost;
    if (ed->match_length == 0 && matches + 1 < count) {
      if (at_buffer_boundary(from, direction)) return FALSE;
      next_char(from, direction);
    }
  }
  return TRUE;
}
