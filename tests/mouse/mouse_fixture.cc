/*
 * Feeds mouse events to the editor as typed bytes and runs the key they make; a drag is two such
 * events.
 */
#include "tests/mouse/mouse_fixture.h"

#include "command/command_loop.h"
#include "command/prompt.h"
#include "display/update.h"

int mouse_event(char event, int row, int col) {
  update(false);
  // Going through uint8_t keeps an event above 127 from becoming negative.
  for (int byte : {0, 0x10, col, row, int(uint8_t(event))}) test_type_byte(byte);
  return run_command_key(read_key(), FALSE, 1);
}

int left_drag(int from_row, int from_col, int to_row, int to_col) {
  mouse_event('a', from_row, from_col);
  return mouse_event('b', to_row, to_col);
}

int right_drag(int from_row, int from_col, int to_row, int to_col) {
  mouse_event('e', from_row, from_col);
  return mouse_event('f', to_row, to_col);
}
