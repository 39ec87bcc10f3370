/*
 * Generates small random patterns and texts, runs the editor's hunt on them and compares the
 * outcome with a simple recursive matcher. Each round loads the text, compiles the pattern, and
 * hands the same compiled nodes to the reference, so the matching is compared and not the
 * compiling. Odd rounds hunt backward, with the reference working on the reversed text and its
 * results mapped back. Whether a match exists, its text and the text of each group must agree.
 */
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/buffer.h"
#include "search/hunt_commands.h"
#include "search/magic_pattern.h"
#include "search/saved_match.h"
#include "tests/search/search_fixture.h"

// The matcher checked against the plain backtracking rule on random
// patterns and texts: closures take as many characters as they can and give
// them back one at a time, and the first start that matches wins.
namespace {

// Matching backward over a text is matching forward over the text
// reversed, with the line-start and line-end tests trading places.
struct Reference {
  // Held by reference, so both must outlive this object. The list has to end in MC_NIL, since that
  // node is what stops match().
  const std::vector<MagicNode>& nodes;
  const std::string& text;  // lines joined by "\r", reversed for a backward match
  bool reversed;
  // Indexed by group number from 1, so slot 0 goes unused.
  int group_start[MAX_GROUPS + 1] = {};
  int group_end[MAX_GROUPS + 1] = {};
  int end = 0;

  bool takes(const MagicNode& node, int pos) const {
    if (pos >= int(text.size())) return false;  // the end of the last line
    unsigned char c = static_cast<unsigned char>(text[pos]);
    // The mask strips the closure flags, which share the same field.
    switch (node.kind & MC_KIND_MASK) {
      case MC_LITERAL:
        return c == node.ch;
      case MC_ANY:
        // A dot stops at a line break, while a negated class below may take one, so [^a] can cross
        // lines.
        return c != '\r';
      case MC_CLASS:
        // One bit per character: 'a' is 97, so it is bit 1 of byte 12.
        return (*node.bitmap)[c >> 3] >> (c & 7) & 1;
      case MC_NOT_CLASS:
        return !((*node.bitmap)[c >> 3] >> (c & 7) & 1);
    }
    return false;
  }

  // Tries nodes from i on against the text at pos and calls itself for the rest, so a choice
  // stands only if everything after it matches too. On success, end is the position just past the
  // match.
  bool match(size_t i, int pos) {
    const MagicNode& node = nodes[i];
    uint16_t kind = node.kind & MC_KIND_MASK;
    if (kind == MC_NIL) {
      end = pos;
      return true;
    }
    bool at_start = pos == 0 || text[pos - 1] == '\r';
    bool at_end = pos == int(text.size()) || text[pos] == '\r';
    // Line tests take no character, so pos is passed on unchanged.
    if (kind == MC_BOL) return (reversed ? at_end : at_start) && match(i + 1, pos);
    if (kind == MC_EOL) return (reversed ? at_start : at_end) && match(i + 1, pos);
    if (kind == MC_GROUP_BEGIN || kind == MC_GROUP_END) {
      int* mark = kind == MC_GROUP_BEGIN ? group_start : group_end;
      // The old mark is put back when the rest fails, so an abandoned attempt leaves no trace in
      // the group positions.
      int saved = mark[node.group];
      mark[node.group] = pos;
      if (match(i + 1, pos)) return true;
      mark[node.group] = saved;
      return false;
    }
    if (!(node.kind & MC_CLOSURE_MASK)) return takes(node, pos) && match(i + 1, pos + 1);
    // Counts as many characters as the node can take, or at most one for MC_ZERO_ONE, then gives
    // them back singly. With ".*b" on "abab" the count starts at 4, where no 'b' is left, and 3
    // succeeds.
    int count = 0;
    while (takes(node, pos + count) && !(node.kind & MC_ZERO_ONE && count == 1)) ++count;
    int least = node.kind & MC_CLOSURE_ONE ? 1 : 0;
    for (; count >= least; --count)
      if (match(i + 1, pos + count)) return true;
    return false;
  }
};

// Joins one to six pieces without regard to syntax, so some results do not compile or hold nothing
// magic; the test skips those.
std::string random_pattern(std::mt19937& rng) {
  static const char* const pieces[] = {"a", "b", ".", "[ab]", "[^a]", "[a-b]", "*", "+", "?",
                                       "\\(", "\\)", "^", "$", "\r"};
  std::string pattern;
  int length = 1 + int(rng() % 6);
  for (int i = 0; i < length; ++i) pattern += pieces[rng() % std::size(pieces)];
  return pattern;
}

std::string random_text(std::mt19937& rng) {
  // Listing the letters twice makes a line break one draw in five. Texts have zero to eight
  // characters.
  static const char letters[] = {'a', 'b', 'a', 'b', '\r'};
  std::string text;
  int length = int(rng() % 9);
  for (int i = 0; i < length; ++i) text += letters[rng() % std::size(letters)];
  return text;
}

std::string shown(std::string text) {
  // Searching from the start each time still ends, because the replacement holds no carriage
  // return.
  for (size_t at; (at = text.find('\r')) != std::string::npos;) text.replace(at, 1, "<CR>");
  return text;
}

// The matcher sees line breaks as \r, but load() is given \n.
std::string buffer_form(std::string text) {
  for (char& c : text)
    if (c == '\r') c = '\n';
  return text;
}

}  // namespace

TEST_F(SearchTest, MagicMatchesAgreeWithBacktracking) {
  // A fixed seed, with plain remainders instead of library distributions, gives the same cases on
  // every platform.
  std::mt19937 rng(20261222);
  int compared = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string pattern = random_pattern(rng);
    std::string text = random_text(rng);
    bool backward = round % 2 == 1;
    start_test_editor();
    load(buffer_form(text), MD_MAGIC | MD_EXACT);
    if (backward) {
      size_t last_break = text.rfind('\r');
      int last_line = int(std::count(text.begin(), text.end(), '\r'));
      put_dot(last_line, int(text.size() - (last_break == std::string::npos ? 0 : last_break + 1)));
    }
    remember(pattern.c_str());
    if (compile_magic_pattern() != TRUE || !ed->pattern_is_magic) continue;
    ++compared;

    const int length = int(text.size());
    const std::string scanned = backward ? std::string(text.rbegin(), text.rend()) : text;
    Reference ref{backward ? ed->reversed_magic_pattern : ed->magic_pattern, scanned, backward};
    // Starts stop short of the text's end, so an empty match there does not count and an empty
    // text has no match.
    int start = 0;
    while (start < length && !ref.match(0, start)) ++start;
    bool found = start < length;
    SCOPED_TRACE(std::string(backward ? "backward" : "forward") + " pattern \"" + shown(pattern) +
                 "\" text \"" + shown(text) + "\"");
    ASSERT_EQ(backward ? hunt_backward(FALSE, 1) : hunt_forward(FALSE, 1), found ? TRUE : FALSE);
    if (!found) continue;
    // Where each stretch lies in the text as it stands.
    auto stretch = [&](int from, int to) {
      // Positions in the reversed text count from the other end: in "aab", reversed to "baa", the
      // stretch 0 to 1 is substr(2, 1), the "b".
      return backward ? text.substr(size_t(length - to), size_t(to - from))
                      : text.substr(size_t(from), size_t(to - from));
    };
    EXPECT_EQ(saved_match_text(), stretch(start, ref.end));
    for (int g = 1; g <= ed->group_count; ++g)
      EXPECT_EQ(saved_group_text(g), stretch(ref.group_start[g], ref.group_end[g])) << "group " << g;
  }
  // Guards against passing by skipping: more than a third of the rounds must really have been
  // compared.
  EXPECT_GT(compared, 1000);
}
