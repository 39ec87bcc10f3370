#pragma once
// The edit subsystem's part of the one editor state object (core/editor.h).

struct EditState {
};
