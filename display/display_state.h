#pragma once
// The display subsystem's part of the one editor state object (core/editor.h).

struct DisplayState {
};
