/*
 * Builds a TerminalDescription from a terminfo entry: describe_terminal loads the entry, looks
 * capabilities up by name and copies the answers out, while read_keys fills the table from key
 * byte sequences to HostKeys. The lookups work on ncurses' current terminal, so they belong
 * between setupterm and del_curterm. A separate check covers tmux, whose entries cannot be relied
 * on for background erase.
 */
#include "machine/host/terminfo.h"

#include <curses.h>
#include <term.h>

#include <string_view>

namespace host {
namespace {

// tigetstr returns null for an absent capability and -1 for a name it does not know as a string;
// both become an empty string, which callers take as "not there".
std::string string_cap(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

struct NamedCap {
  const char* cap;
  KeyName key;
};

constexpr NamedCap PLAIN_KEYS[] = {
    {"kcuu1", KeyName::UP},      {"kcud1", KeyName::DOWN},     {"kcub1", KeyName::LEFT},
    {"kcuf1", KeyName::RIGHT},   {"khome", KeyName::HOME},     {"kend", KeyName::END},
    {"kpp", KeyName::PAGE_UP},   {"knp", KeyName::PAGE_DOWN},  {"kich1", KeyName::INSERT},
    {"kdch1", KeyName::DELETE},  {"kb2", KeyName::KP_CENTER},  {"kent", KeyName::KP_ENTER},
    {"kbs", KeyName::BACKSPACE},
};

// The extended capabilities of modified keys: kUP3 is Alt-Up, and so on
// (the digit is the terminal's modifier parameter).
constexpr NamedCap MODIFIED_KEYS[] = {
    {"kUP", KeyName::UP},   {"kDN", KeyName::DOWN},  {"kLFT", KeyName::LEFT},
    {"kRIT", KeyName::RIGHT}, {"kHOM", KeyName::HOME}, {"kEND", KeyName::END},
    {"kPRV", KeyName::PAGE_UP}, {"kNXT", KeyName::PAGE_DOWN}, {"kIC", KeyName::INSERT},
    {"kDC", KeyName::DELETE},
};

void add(TerminalDescription& d, const std::string& bytes, HostKey key) {
  if (!bytes.empty()) d.keys.emplace_back(bytes, key);
}

void read_keys(TerminalDescription& d) {
  for (const auto& [cap, key] : PLAIN_KEYS) add(d, string_cap(cap), {key});
  for (const auto& [cap, key] : MODIFIED_KEYS) {
    // The parameter is one more than the modifier bits, so kUP3 is stored with modifiers 2.
    for (int param = 2; param <= 8; ++param) {
      const std::string name = std::string(cap) + char('0' + param);
      add(d, string_cap(name.c_str()), {key, 0, uint8_t(param - 1)});
    }
  }
  add(d, string_cap("kcbt"), {KeyName::TAB, 0, MOD_SHIFT});
  // kf1-kf12 plain, then twelve each with Shift, Ctrl, Ctrl-Shift, Alt.
  static constexpr uint8_t GROUP_MODS[] = {0, MOD_SHIFT, MOD_CTRL, MOD_CTRL | MOD_SHIFT, MOD_ALT};
  // Needs F1 to F12 to be consecutive in KeyName. For example, kf27 gives 26 % 12 = 2, so F3, and
  // 26 / 12 = 2, so Ctrl.
  for (int n = 1; n <= 60; ++n) {
    const std::string name = "kf" + std::to_string(n);
    const KeyName key = KeyName(int(KeyName::F1) + (n - 1) % 12);
    add(d, string_cap(name.c_str()), {key, 0, GROUP_MODS[(n - 1) / 12]});
  }
}

}  // namespace

TerminalDescription describe_terminal(const char* term, int fd) {
  TerminalDescription d;
  int error = 0;
  // With an error pointer given, setupterm returns on failure instead of ending the process; the
  // caller then gets the built-in defaults with found false and no keys.
  if (setupterm(const_cast<char*>(term), fd, &error) != OK) return d;
  d.found = true;
  d.cursor_addressing = !string_cap("cup").empty();
  const int colors = tigetnum(const_cast<char*>("colors"));
  d.colors = colors > 0 ? colors : 8;
  d.mouse = !string_cap("kmous").empty();
  d.bce = tigetflag(const_cast<char*>("bce")) > 0;
  // Compared as exact text, so an entry that writes these differently, such as with padding,
  // counts as not having them.
  d.shift_chars = string_cap("ich") == "\x1b[%p1%d@" && string_cap("dch") == "\x1b[%p1%dP";
  if (auto on = string_cap("smkx"); !on.empty()) d.keypad_on = on;
  if (auto off = string_cap("rmkx"); !off.empty()) d.keypad_off = off;
  read_keys(d);
  // Everything needed is copied out; the entry itself is not kept.
  del_curterm(cur_term);
  return d;
}

bool tmux_erases_with_background(const char* term, const char* tmux) {
  const std::string_view name = term ? term : "";
  if (name.starts_with("tmux")) return true;
  return name.starts_with("screen") && tmux && *tmux;
}

}  // namespace host
