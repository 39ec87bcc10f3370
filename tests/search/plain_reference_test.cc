#include <random>
#include <string>

#include "core/buffer.h"
#include "core/line.h"
#include "core/window.h"
#include "search/hunt_commands.h"
#include "tests/search/search_fixture.h"

// The skip-table scan checked against trying every place in turn, on random
// texts and patterns with line ends and both cases, in both directions.
namespace {

char fold(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

// The text as the scan sees it: lines joined by "\r", and the last line's
// own end.
bool matches_at(const std::string& seen, const std::string& pattern, size_t at) {
  if (at + pattern.size() > seen.size()) return false;
  for (size_t i = 0; i < pattern.size(); ++i)
    if (fold(seen[at + i]) != fold(pattern[i])) return false;
  return true;
}

// The dot as a count of characters from the start of the buffer.
int dot_index() {
  int index = 0;
  const Line* header = ed->current_buffer->header;
  for (const Line* lp = header->next; lp != ed->current_window->dot_line; lp = lp->next)
    index += lp->used + 1;
  return index + ed->current_window->dot_offset;
}

void put_dot_index(int index) {
  Line* lp = ed->current_buffer->header->next;
  while (index > lp->used) {
    index -= lp->used + 1;
    lp = lp->next;
  }
  ed->current_window->dot_line = lp;
  ed->current_window->dot_offset = int16_t(index);
}

std::string random_string(std::mt19937& rng, const std::string& alphabet, int shortest, int longest) {
  std::string s;
  int length = shortest + int(rng() % unsigned(longest - shortest + 1));
  for (int i = 0; i < length; ++i) s += alphabet[rng() % alphabet.size()];
  return s;
}

}  // namespace

TEST_F(SearchTest, PlainScanFindsWhatTryingEveryPlaceFinds) {
  std::mt19937 rng(7);
  for (int round = 0; round < 3000; ++round) {
    std::string text = random_string(rng, "abAab\n", 0, 14);
    std::string pattern = random_string(rng, "abB\r", 1, 4);
    std::string seen = text + "\n";
    for (char& c : seen)
      if (c == '\n') c = '\r';
    start_test_editor();
    load(text);
    int dot = int(rng() % (text.size() + 1));
    put_dot_index(dot);
    bool backward = round % 2 == 1;
    remember(pattern.c_str());

    int expected = -1;
    if (backward) {
      for (int at = dot - int(pattern.size()); at >= 0 && expected < 0; --at)
        if (matches_at(seen, pattern, size_t(at))) expected = at;
    } else {
      for (size_t at = size_t(dot); at < seen.size() && expected < 0; ++at)
        if (matches_at(seen, pattern, at)) expected = int(at + pattern.size());
    }
    std::string shown_pattern = pattern;
    for (char& c : shown_pattern)
      if (c == '\r') c = '|';
    SCOPED_TRACE(std::string(backward ? "backward" : "forward") + " \"" + shown_pattern +
                 "\" from " + std::to_string(dot) + " in \"" + text + "\"");
    int status = backward ? hunt_backward(FALSE, 1) : hunt_forward(FALSE, 1);
    ASSERT_EQ(status, expected >= 0 ? TRUE : FALSE);
    EXPECT_EQ(dot_index(), expected >= 0 ? expected : dot);
  }
}
