#pragma once
// The file subsystem's part of the one editor state object (core/editor.h).

struct FileState {
};
