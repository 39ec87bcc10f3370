#pragma once
// The command subsystem's part of the one editor state object (core/editor.h).

struct CommandState {
};
