#pragma once
// The echo of a reply on the message line, after its prompt. A control
// character shows as "^" and its letter, the carriage return as "<NL>" (and
// in the incremental search's echo a tab as "<TAB>"). A
// reply wider than the room left after the prompt scrolls sideways: once
// it would run past the line, the echo starts further into the reply, so
// that the end of what is typed and the cursor after it stay in view; when
// everything in view has been erased, it scrolls back the same way.
#include <cstdint>
#include <string>

class ReplyEcho {
 public:
  enum TabShown { TAB_AS_CARET, TAB_AS_NAME };

  // Starts at the message line's present column. When `written` is false
  // ($disinp off) the column moves as if the echo were written, but nothing
  // is.
  explicit ReplyEcho(bool written, TabShown tab = TAB_AS_CARET);

  // Brings the echo up to date with the reply's first `length` characters,
  // erasing and writing only where it differs from what is shown, then
  // flushes.
  void show(const char* reply, int length);
  // The message-line column just after what is shown.
  int end_column() const;

 private:
  void erase(int columns);
  void write(char c);
  std::string glyphs(uint8_t c) const;
  int width_of(const char* text, int from, int to) const;
  int room() const;
  int first_in_view(const char* reply, int length) const;

  bool written_;
  TabShown tab_;
  int start_column_;   // the message-line column just after the prompt
  int first_ = 0;     // index of the reply's first shown character
  std::string shown_;  // the reply's characters in view
};
