#pragma once
// The one editor state object. Each subsystem keeps its globals in its own
// sub-record; the editor inherits them all, so a field reads by the name the
// design gives it (ed->current_buffer, ed->kill_head) while its declaration
// stays in the subsystem that owns it. A test starts from a fresh editor.
#include "command/command_state.h"
#include "core/settings.h"
#include "core/text_model.h"
#include "display/display_state.h"
#include "display/terminal.h"
#include "edit/char_class.h"
#include "edit/edit_state.h"
#include "file/file_state.h"
#include "macro/macro_state.h"
#include "mouse/mouse_state.h"
#include "search/search_state.h"
#include "tags/tags_state.h"

struct Editor : TextModel, Settings, DisplayState, CommandState, EditState,
                CharClasses, SearchState, FileState, MacroState, MouseState, TagsState {
  Terminal term{};
};

// The live editor. Everything reaches editor state through this pointer.
extern Editor* ed;

// Releases the current editor (if any) and starts a fresh one whose
// Terminal is a copy of `terminal`. Nothing is opened or created: start-up
// (or a test) builds the first buffer and screen itself.
void editor_new(const Terminal& terminal);
