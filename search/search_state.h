#pragma once
// The search subsystem's part of the one editor state object (core/editor.h):
// the remembered patterns, the skip tables of the plain scan, the compiled
// MAGIC pattern and replacement, the saved match and the incremental
// search's key history.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "command/key_code.h"

struct Line;

inline constexpr int PATTERN_SIZE = 128;  // pattern buffers, terminator included
inline constexpr int MAX_GROUPS = 9;
inline constexpr int KEY_HISTORY_SIZE = 256;

// Node kinds of a compiled pattern (low byte) and the closure flags that a
// character-taking node may carry (high byte).
inline constexpr uint16_t MC_NIL = 0;
inline constexpr uint16_t MC_LITERAL = 1;
inline constexpr uint16_t MC_ANY = 2;
inline constexpr uint16_t MC_CLASS = 3;
inline constexpr uint16_t MC_NOT_CLASS = 4;
inline constexpr uint16_t MC_BOL = 5;
inline constexpr uint16_t MC_EOL = 6;
inline constexpr uint16_t MC_GROUP_BEGIN = 16;
inline constexpr uint16_t MC_GROUP_END = 32;
inline constexpr uint16_t MC_CLOSURE = 256;
inline constexpr uint16_t MC_CLOSURE_ONE = 512;
inline constexpr uint16_t MC_ZERO_ONE = 1024;
inline constexpr uint16_t MC_KIND_MASK = 0x00FF;
inline constexpr uint16_t MC_CLOSURE_MASK = MC_CLOSURE | MC_CLOSURE_ONE | MC_ZERO_ONE;

// One bit per byte value.
using ClassBitmap = std::array<uint8_t, 32>;

struct MagicNode {
  uint16_t kind = MC_NIL;
  uint8_t ch = 0;                       // MC_LITERAL
  uint8_t group = 0;                    // MC_GROUP_BEGIN, MC_GROUP_END
  const ClassBitmap* bitmap = nullptr;  // MC_CLASS, MC_NOT_CLASS; owned by class_bitmaps
};

enum ReplaceKind : uint8_t { RN_END = 0, RN_LITERAL = 1, RN_MATCH = 2, RN_GROUP = 3 };

struct ReplaceNode {
  ReplaceKind kind = RN_END;
  std::unique_ptr<char[]> text;  // RN_LITERAL
  uint8_t group = 0;             // RN_GROUP
};

// Where one group matched; index 0 of group_region is not a group.
struct GroupRegion {
  Line* start_line = nullptr;
  int16_t start_offset = 0;
  int32_t length = 0;
};

struct SearchState {
  char search_pattern[PATTERN_SIZE] = "";    // $search
  char reversed_pattern[PATTERN_SIZE] = "";  // search_pattern backwards
  char replace_pattern[PATTERN_SIZE] = "";   // $replace

  uint16_t forward_skip[256] = {};
  uint16_t backward_skip[256] = {};
  uint16_t forward_last_jump = 0;
  uint16_t backward_last_jump = 0;
  int16_t pattern_length_less_one = -1;
  int32_t match_length = 0;

  // Both compiled patterns end with an MC_NIL node once compiled; empty
  // means not compiled. Their class nodes share the bitmaps kept here.
  std::vector<MagicNode> magic_pattern;
  std::vector<MagicNode> reversed_magic_pattern;
  std::vector<std::unique_ptr<ClassBitmap>> class_bitmaps;
  bool pattern_is_magic = false;
  int16_t group_count = 0;

  // The saved texts keep their lengths: a match may hold zero bytes.
  std::unique_ptr<char[]> match_text;                    // $match; none reads empty
  int32_t match_text_length = 0;
  std::unique_ptr<char[]> group_text[MAX_GROUPS + 1];    // 1..9
  int32_t group_text_length[MAX_GROUPS + 1] = {};
  GroupRegion group_region[MAX_GROUPS + 1];
  Line* match_start_line = nullptr;
  int16_t match_start_offset = 0;

  // The compiled replacement (MAGIC mode), ended by an RN_END node.
  std::vector<ReplaceNode> replace_nodes;
  bool replacement_is_magic = false;
  int32_t last_insert_length = 0;
  std::unique_ptr<char[]> undo_old_text;
  int32_t undo_old_length = 0;

  // The incremental search in progress.
  KeyCode key_history[KEY_HISTORY_SIZE] = {};
  int16_t key_history_count = 0;
  int16_t replay_position = -1;
  char saved_pattern[PATTERN_SIZE] = "";
};
