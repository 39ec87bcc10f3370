#pragma once
// The text model's globals: every buffer, window and screen, and the kill
// buffer. Part of the one editor state object (core/editor.h).
#include <cstdint>

#include "core/buffer.h"
#include "core/kill_buffer.h"
#include "core/memory.h"
#include "core/screen.h"
#include "core/text_model_hooks.h"
#include "core/undo_history.h"
#include "core/window.h"

inline constexpr int LINE_TEXT_SIZE = 128;

struct TextModel {
  // Declared first so that it is destroyed last, after every record in it.
  ModelMemory memory;

  Buffer* buffer_list = nullptr;     // all buffers, in name order at creation
  Buffer* current_buffer = nullptr;  // the current window's buffer
  Buffer* list_buffer = nullptr;     // "[List]"
  Buffer* screens_buffer = nullptr;  // "[Screens]"
  uint16_t global_modes = 0;         // MD_ bits given to every new buffer ($gmode)

  Window* current_window = nullptr;  // window receiving commands
  Window* window_list = nullptr;     // first window of the current screen
  Window* saved_window = nullptr;    // remembered by save-window
  Screen* screen_list = nullptr;     // the current screen is always first

  // Column vertical motion aims for. Wider than 16 bits: a long line with
  // tabs or control bytes has columns past 32767.
  int32_t goal_column = 0;

  KillChunk* kill_head = nullptr;    // first chunk or none
  KillChunk* kill_tail = nullptr;    // last chunk or none
  int16_t kill_used = KILL_CHUNK_SIZE;  // bytes used in kill_tail; full when empty
  int16_t kill_skip = 0;             // free bytes at the front of kill_head

  char line_text[LINE_TEXT_SIZE] = "";  // result of current_line_text

  // The command turn whose changes go into one undo step; the command loop
  // advances it. Never 0, which marks closed steps.
  uint32_t undo_serial = 1;
  StepOrigin undo_origin = StepOrigin::OTHER;  // how the change being made came about
  bool undo_too_large = false;  // a step was too large to keep, not yet said

  TextModelHooks text_model_hooks;  // filled by the subsystems above at start

  TextModel() = default;
  TextModel(const TextModel&) = delete;
  TextModel& operator=(const TextModel&) = delete;
  ~TextModel();  // releases every screen, window, buffer, line and kill chunk
};
