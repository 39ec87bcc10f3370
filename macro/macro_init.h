#pragma once
// Connects the macro language to the editor that is starting: the command
// layer's prompts, key bindings and startup files reach it through the
// hooks this fills, and the text model tells it through its own that a
// buffer is deleted.
void macro_init();
