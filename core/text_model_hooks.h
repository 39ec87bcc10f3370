#pragma once
// What the text model asks of the subsystems above it or tells them, so
// that it needs none of them: the user's answer before a changed buffer's
// text is thrown away, and the news that a buffer is being deleted, which
// the command layer needs for the keys and hooks bound to it and the macro
// language for a store into it. Each subsystem fills its own entries when
// an editor starts (command_init, macro_init); while an entry is empty the
// question is answered no and no one is told.
struct Buffer;

struct TextModelHooks {
  // TRUE, FALSE or ABORT, as the user answers.
  int (*ask_yes_no)(const char* question) = nullptr;
  void (*buffer_deleted_for_bindings)(Buffer* bp) = nullptr;
  void (*buffer_deleted_for_macros)(Buffer* bp) = nullptr;
};
