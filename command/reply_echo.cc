#include "command/reply_echo.h"

#include <algorithm>

#include "core/editor.h"
#include "display/message_line.h"

namespace {

constexpr uint8_t TAB = 9, CR = 13, DEL = 127;
// The widest echo of one character, "<TAB>": the view always has room for it.
constexpr int WIDEST_ECHO = 5;

}  // namespace

ReplyEcho::ReplyEcho(bool written, TabShown tab)
    : written_(written), tab_(tab), start_column_(ed->term_col) {}

std::string ReplyEcho::glyphs(uint8_t c) const {
  if (c == CR) return "<NL>";
  if (c == TAB && tab_ == TAB_AS_NAME) return "<TAB>";
  if (c < 32 || c == DEL) return {'^', char(c ^ 64)};
  return std::string(1, char(c));
}

int ReplyEcho::width_of(const char* text, int from, int to) const {
  int width = 0;
  for (int i = from; i < to; ++i) width += int(glyphs(uint8_t(text[i])).size());
  return width;
}

// The columns after the prompt, the line's last excluded (a resize may
// change them while the reply is typed).
int ReplyEcho::room() const { return std::max(1, ed->term.cols - 1 - start_column_); }

// The view stays while the reply from its first character fits and shows
// something. Otherwise it jumps so that the end of the reply fills half the
// room: typing then goes on for a while before the next jump.
int ReplyEcho::first_in_view(const char* reply, int length) const {
  const int room = this->room();
  if (first_ <= length) {
    int width = width_of(reply, first_, length);
    if (width <= room && (width > 0 || first_ == 0)) return first_;
  }
  const int target = std::min(room, std::max(WIDEST_ECHO, room / 2));
  int first = length;
  int width = 0;
  while (first > 0) {
    const int next = width_of(reply, first - 1, first);
    if (width + next > target) break;
    width += next;
    --first;
  }
  return first;
}

void ReplyEcho::show(const char* reply, int length) {
  const int first = first_in_view(reply, length);
  const std::string view(reply + first, reply + length);
  size_t same = 0;
  if (first == first_) {
    while (same < shown_.size() && same < view.size() && shown_[same] == view[same]) ++same;
  }
  erase(width_of(shown_.data(), int(same), int(shown_.size())));
  for (size_t i = same; i < view.size(); ++i) write(view[i]);
  first_ = first;
  shown_ = view;
  ed->term.flush();
}

int ReplyEcho::end_column() const {
  return start_column_ + width_of(shown_.data(), 0, int(shown_.size()));
}

void ReplyEcho::erase(int columns) {
  for (; columns > 0; --columns) {
    if (written_) {
      ml_out('\b');
      ml_out(' ');
      ml_out('\b');
    } else {
      --ed->term_col;
    }
  }
}

void ReplyEcho::write(char c) {
  for (char g : glyphs(uint8_t(c))) {
    if (written_)
      ml_out(uint8_t(g));
    else
      ++ed->term_col;
  }
}
