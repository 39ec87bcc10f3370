/*
 * Follows `next` n times; n must be below the window count.
 */
#include "tests/core/text_fixture.h"

Window* window_at(int n) {
  Window* wp = ed->window_list;
  while (n-- > 0) wp = wp->next;
  return wp;
}
