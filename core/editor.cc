/*
 * Holds the one editor object; ed is null until editor_new first runs.
 */
#include "core/editor.h"

Editor* ed = nullptr;

void editor_new(const Terminal& terminal) {
  delete ed;
  // The parentheses zero members without initialisers.
  ed = new Editor();
  ed->term = terminal;
}
