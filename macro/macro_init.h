#pragma once
// Connects the macro language to the editor that is starting: the command
// layer's prompts, key bindings and startup files reach it through the
// hooks this fills.
void macro_init();
