#pragma once
// The search subsystem's part of the one editor state object (core/editor.h).

struct SearchState {
};
