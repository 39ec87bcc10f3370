#include "machine/host/input_decoder.h"

#include <charconv>
#include <utility>

namespace host {
namespace {

constexpr char ESC = 0x1B;
constexpr std::string_view PASTE_END = "\x1b[201~";
// Longer than any sequence a terminal sends; garbage past this is dropped.
constexpr size_t MAX_SEQUENCE = 64;

// Terminal modifier parameter (1 + Shift 1, Alt 2, Ctrl 4, Meta 8) to mods.
uint8_t mods_from_param(int param) {
  if (param < 2) return 0;
  const int bits = param - 1;
  // A parameter of 6 means bits 5, Shift and Ctrl; 9 means bit 8, Meta, which is folded into Alt.
  return uint8_t((bits & 7) | (bits & 8 ? MOD_ALT : 0));
}

// The keys of `CSI n ~`.
std::optional<KeyName> tilde_key(int n) {
  switch (n) {
    case 1: case 7: return KeyName::HOME;
    case 2: return KeyName::INSERT;
    case 3: return KeyName::DELETE;
    case 4: case 8: return KeyName::END;
    case 5: return KeyName::PAGE_UP;
    case 6: return KeyName::PAGE_DOWN;
    case 11: return KeyName::F1;
    case 12: return KeyName::F2;
    case 13: return KeyName::F3;
    case 14: return KeyName::F4;
    case 15: return KeyName::F5;
    case 17: return KeyName::F6;
    case 18: return KeyName::F7;
    case 19: return KeyName::F8;
    case 20: return KeyName::F9;
    case 21: return KeyName::F10;
    case 23: return KeyName::F11;
    case 24: return KeyName::F12;
    default: return std::nullopt;
  }
}

// The keys of `CSI [1;m] X` and `SS3 X`.
std::optional<KeyName> letter_key(char c) {
  switch (c) {
    case 'A': return KeyName::UP;
    case 'B': return KeyName::DOWN;
    case 'C': return KeyName::RIGHT;
    case 'D': return KeyName::LEFT;
    case 'E': return KeyName::KP_CENTER;
    case 'F': return KeyName::END;
    case 'H': return KeyName::HOME;
    case 'P': return KeyName::F1;
    case 'Q': return KeyName::F2;
    case 'R': return KeyName::F3;
    case 'S': return KeyName::F4;
    default: return std::nullopt;
  }
}

// The application keypad (SS3 j-y, M).
std::optional<HostKey> keypad_key(char c) {
  // Relies on KP_0 to KP_9 being consecutive in KeyName: 'u' is 5 past 'p' and gives KP_5.
  if (c >= 'p' && c <= 'y') return HostKey{KeyName(int(KeyName::KP_0) + (c - 'p'))};
  switch (c) {
    case 'j': return HostKey{KeyName::KP_STAR};
    case 'k': return HostKey{KeyName::KP_PLUS};
    case 'm': return HostKey{KeyName::KP_MINUS};
    case 'n': return HostKey{KeyName::KP_DOT};
    case 'o': return HostKey{KeyName::KP_SLASH};
    case 'M': return HostKey{KeyName::KP_ENTER};
    case 'X': return HostKey{KeyName::CHAR, '='};
    case 'l': return HostKey{KeyName::CHAR, ','};
    default: return std::nullopt;
  }
}

// A single byte outside sequences: control bytes are the Ctrl keys that
// type them, 127 is the terminal's Backspace.
HostKey byte_key(uint8_t b, uint8_t mods) {
  // These come before the Ctrl rule below, under which 0Dh and 09h would be Ctrl-M and Ctrl-I. 08h
  // has no case here, so it stays Ctrl-H.
  switch (b) {
    case 0x0D: return {KeyName::ENTER, 0, mods};
    case 0x09: return {KeyName::TAB, 0, mods};
    case 0x7F: return {KeyName::BACKSPACE, 0, mods};
    case 0x1B: return {KeyName::ESCAPE, 0, mods};
    case 0x00: return {KeyName::CHAR, '@', uint8_t(mods | MOD_CTRL)};
    default: break;
  }
  if (b < 0x1B) return {KeyName::CHAR, uint32_t('a' + b - 1), uint8_t(mods | MOD_CTRL)};
  if (b < 0x20) return {KeyName::CHAR, uint32_t("\\]^_"[b - 0x1C]), uint8_t(mods | MOD_CTRL)};
  return {KeyName::CHAR, b, mods};
}

// The bytes after ESC that are one Alt key, because the PC keyboard has an
// Alt code for them: letters, digits, Tab and the punctuation keys of the
// Alt list (ESC and the introducers of sequences are handled apart).
bool has_pc_alt_key(uint8_t b) {
  if ((b | 0x20) >= 'a' && (b | 0x20) <= 'z') return true;
  if (b >= '0' && b <= '9') return true;
  return std::string_view("-=[];'\\\t").find(char(b)) != std::string_view::npos;
}

// Length of the UTF-8 sequence a lead byte starts (0: not a lead byte).
size_t utf8_length(uint8_t b) {
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b < 0xE0) return 2;
  if (b >= 0xE0 && b < 0xF0) return 3;
  if (b >= 0xF0 && b < 0xF5) return 4;
  return 0;
}

// `s` must be exactly one sequence of 1 to 4 bytes, as its size picks the lead mask. For E2 82 AC
// the lead leaves 2, then 2 << 6 | 02h is 82h, and 82h << 6 | 2Ch is 20ACh.
uint32_t utf8_decode(std::string_view s) {
  static constexpr uint8_t LEAD_MASK[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  uint32_t cp = uint8_t(s[0]) & LEAD_MASK[s.size()];
  for (size_t i = 1; i < s.size(); ++i) cp = cp << 6 | (uint8_t(s[i]) & 0x3F);
  return cp;
}

std::vector<int> numbers(std::string_view params) {
  std::vector<int> out;
  size_t start = 0;
  // `<=` makes even empty parameters give one value, so callers can read the first without a
  // check. An empty field gives 0: "1;;5" becomes 1, 0, 5.
  while (start <= params.size()) {
    size_t end = params.find(';', start);
    if (end == std::string_view::npos) end = params.size();
    int value = 0;
    std::from_chars(params.data() + start, params.data() + end, value);
    out.push_back(value);
    start = end + 1;
  }
  return out;
}

}  // namespace

void InputDecoder::add_key_string(std::string bytes, HostKey key) {
  // An empty string would match everywhere and use no bytes, so the loop in feed() would never
  // end.
  if (!bytes.empty()) key_strings_.emplace_back(std::move(bytes), key);
}

void InputDecoder::feed(std::string_view bytes) {
  partial_.append(bytes);
  size_t pos = 0;
  while (pos < partial_.size()) {
    size_t used = 0;
    if (parse_one(std::string_view(partial_).substr(pos), used, false) == Parse::NEED_MORE) break;
    pos += used;
  }
  partial_.erase(0, pos);
}

void InputDecoder::flush() {
  size_t pos = 0;
  while (pos < partial_.size()) {
    size_t used = 0;
    // With `final` set, only an open paste can still ask for more; its tail then stays in the
    // buffer.
    if (parse_one(std::string_view(partial_).substr(pos), used, true) == Parse::NEED_MORE) break;
    pos += used;
  }
  partial_.erase(0, pos);
}

bool InputDecoder::next_key(KeyEvent& key) {
  if (keys_.empty()) return false;
  key = keys_.front();
  keys_.pop_front();
  return true;
}

bool InputDecoder::next_mouse(MouseEvent& event) {
  if (mice_.empty()) return false;
  event = mice_.front();
  mice_.pop_front();
  return true;
}

void InputDecoder::emit(HostKey key) {
  key.mods |= extra_mods_;
  if (auto pc = pc_key_for(key)) {
    keys_.push_back(*pc);
  } else if (key.name == KeyName::TEXT) {
    ++refused_;
  }
}

// A character beyond ASCII has no key of its own on the PC keyboard: it is
// text, whatever modifiers came with it.
void InputDecoder::emit_char(uint32_t code_point, uint8_t mods) {
  if (code_point < 0x20 || code_point == 0x7F) {
    emit(byte_key(uint8_t(code_point), mods));
  } else if (code_point >= 0x80) {
    emit({KeyName::TEXT, code_point});
  } else {
    emit({KeyName::CHAR, code_point, mods});
  }
}

int InputDecoder::take_refused() { return std::exchange(refused_, 0); }

InputDecoder::Parse InputDecoder::parse_one(std::string_view in, size_t& used, bool final) {
  if (in_paste_) {
    pasted(in, used);
    return used ? Parse::DONE : Parse::NEED_MORE;
  }
  bool prefix = false;
  if (match_key_string(in, used, prefix)) return Parse::DONE;
  // The input may be the start of a longer registered string, which parsing now would split.
  if (prefix && !final) return Parse::NEED_MORE;
  const uint8_t b = uint8_t(in[0]);
  if (b == ESC) return parse_escape(in, used, final);
  const size_t length = utf8_length(b);
  if (length > in.size()) {
    if (!final) return Parse::NEED_MORE;
    used = in.size();  // a truncated character is dropped
    return Parse::DONE;
  }
  used = length ? length : 1;
  if (length > 1) {
    emit_char(utf8_decode(in.substr(0, length)), 0);
  } else if (length == 1) {
    emit(byte_key(b, 0));
  }
  return Parse::DONE;
}

// The first match in registration order wins, even if the input could still grow into a longer
// string.
bool InputDecoder::match_key_string(std::string_view in, size_t& used, bool& prefix) {
  for (const auto& [bytes, key] : key_strings_) {
    if (in.starts_with(bytes)) {
      used = bytes.size();
      emit(key);
      return true;
    }
    if (std::string_view(bytes).starts_with(in)) prefix = true;
  }
  return false;
}

InputDecoder::Parse InputDecoder::parse_escape(std::string_view in, size_t& used, bool final) {
  if (in.size() == 1) {
    if (!final) return Parse::NEED_MORE;
    used = 1;
    emit({KeyName::ESCAPE});
    return Parse::DONE;
  }
  const char next = in[1];
  if (next == '[') {
    if (parse_csi(in, used, final) == Parse::NEED_MORE) return Parse::NEED_MORE;
    if (used) return Parse::DONE;
    return incomplete_sequence(in, used, '[');
  }
  if (next == 'O') {
    if (in.size() < 3) return final ? incomplete_sequence(in, used, 'O') : Parse::NEED_MORE;
    uint8_t mods = 0;
    size_t at = 2;
    if (in[2] >= '2' && in[2] <= '9') {  // old xterm: SS3 m X
      if (in.size() < 4) return final ? incomplete_sequence(in, used, 'O') : Parse::NEED_MORE;
      mods = mods_from_param(in[2] - '0');
      at = 3;
    }
    used = at + 1;
    if (auto key = letter_key(in[at])) {
      emit({*key, 0, mods});
    } else if (auto pad = keypad_key(in[at])) {
      pad->mods = mods;
      emit(*pad);
    }
    return Parse::DONE;
  }
  if (next == ESC) {
    // ESC before a whole sequence is Alt with that key (terminals that send
    // Meta as an ESC prefix); ESC ESC alone is Alt-Esc.
    if (in.size() == 2 && !final) return Parse::NEED_MORE;
    if (in.size() > 2 && (in[2] == '[' || in[2] == 'O')) {
      size_t inner = 0;
      extra_mods_ = MOD_ALT;
      const Parse parse = parse_escape(in.substr(1), inner, final);
      extra_mods_ = 0;
      if (parse == Parse::NEED_MORE) return Parse::NEED_MORE;
      used = 1 + inner;
      return Parse::DONE;
    }
    used = 2;
    emit({KeyName::ESCAPE, 0, MOD_ALT});
    return Parse::DONE;
  }
  if (has_pc_alt_key(uint8_t(next))) {
    used = 2;
    emit_char(uint8_t(next), MOD_ALT);
    return Parse::DONE;
  }
  // A key the PC has no Alt code for: ESC was typed before it, and the key
  // is read on its own, as if the two had come apart.
  used = 1;
  emit({KeyName::ESCAPE});
  return Parse::DONE;
}

// Nothing more came after the start of a CSI or SS3 sequence. ESC and the
// introducer alone is what Alt with that key sends; with more bytes it was
// a sequence cut short, and none of it is a key.
InputDecoder::Parse InputDecoder::incomplete_sequence(std::string_view in, size_t& used,
                                                      char introducer) {
  if (in.size() == 2) {
    used = 2;
    emit({KeyName::CHAR, uint8_t(introducer), MOD_ALT});
  } else {
    used = in.size();
  }
  return Parse::DONE;
}

// Has three results: NEED_MORE to wait, DONE with `used` set for a sequence dealt with, known or
// not, and DONE with `used` at 0 for one cut off by the end of input.
InputDecoder::Parse InputDecoder::parse_csi(std::string_view in, size_t& used, bool final) {
  used = 0;
  if (in.size() < 3) return final ? Parse::DONE : Parse::NEED_MORE;
  if (in[2] == '[') {  // Linux console F1-F5: ESC [ [ A-E
    if (in.size() < 4) return final ? Parse::DONE : Parse::NEED_MORE;
    used = 4;
    if (in[3] >= 'A' && in[3] <= 'E') emit({KeyName(int(KeyName::F1) + in[3] - 'A')});
    return Parse::DONE;
  }
  if (in[2] == 'M') {  // X10 mouse: ESC [ M b x y
    if (in.size() < 6) return final ? Parse::DONE : Parse::NEED_MORE;
    used = 6;
    // Each byte is sent with 32 added and positions count from 1, so `ESC [ M # ! !` has code 3
    // and position 0, 0. Code 3 is a release that names no button; with bit 64 set it belongs to
    // the wheel instead.
    const int code = uint8_t(in[3]) - 32;
    mouse_report(code, uint8_t(in[4]) - 33, uint8_t(in[5]) - 33, (code & 3) == 3 && !(code & 64));
    return Parse::DONE;
  }
  size_t i = 2;
  char intro = 0;
  if (in[i] == '<' || in[i] == '?' || in[i] == '>' || in[i] == '=') intro = in[i++];
  const size_t params_start = i;
  while (i < in.size() && uint8_t(in[i]) >= 0x30 && uint8_t(in[i]) <= 0x3F) ++i;
  const size_t params_end = i;
  while (i < in.size() && uint8_t(in[i]) >= 0x20 && uint8_t(in[i]) <= 0x2F) ++i;
  if (i >= in.size()) {
    // Without this limit, an endless run of parameter bytes would be held and rescanned on each
    // call.
    if (in.size() > MAX_SEQUENCE) {
      used = in.size();
      return Parse::DONE;
    }
    return final ? Parse::DONE : Parse::NEED_MORE;
  }
  used = i + 1;
  const uint8_t final_byte = uint8_t(in[i]);
  if (final_byte < 0x40 || final_byte > 0x7E) {
    // In `ESC [ 1 ESC [ A` the second ESC ends the first sequence at i = 3; the next parse starts
    // there and gives Up.
    used = i;  // not a sequence after all: drop what came before the byte
    return Parse::DONE;
  }
  std::string_view params = in.substr(params_start, params_end - params_start);
  if (params_end != i) {
    // Intermediate bytes: only the mode report `CSI ? n ; v $ y` matters.
    if (intro == '?' && final_byte == 'y' && in[params_end] == '$') {
      const auto values = numbers(params);
      if (values.size() == 2 && values[0] == 2026) {
        // Values 1 and 2 say the mode is set or reset, so the terminal knows it; others are
        // recorded as -1.
        sync_reply_ = (values[1] == 1 || values[1] == 2) ? 1 : -1;
      }
    }
    return Parse::DONE;
  }
  csi_sequence(intro, params, char(final_byte));
  return Parse::DONE;
}

void InputDecoder::csi_sequence(char intro, std::string_view params, char final_byte) {
  const auto values = numbers(params);
  const int first = values[0];
  const uint8_t mods = values.size() > 1 ? mods_from_param(values[1]) : 0;
  if (intro == '<') {
    if ((final_byte == 'M' || final_byte == 'm') && values.size() == 3) {
      mouse_report(values[0], values[1] - 1, values[2] - 1, final_byte == 'm');
    }
    return;
  }
  if (intro == '?') {
    if (final_byte == 'c') saw_da_ = true;
    return;
  }
  if (intro) return;
  if (final_byte == '~') {
    if (first == 200) {
      in_paste_ = true;
      // Otherwise a CR that ended an earlier paste would swallow a first LF in this one.
      paste_cr_ = false;
    } else if (first == 27 && values.size() == 3) {  // modifyOtherKeys
      emit_char(uint32_t(values[2]), mods_from_param(values[1]));
    } else if (auto key = tilde_key(first)) {
      emit({*key, 0, mods});
    }
    return;
  }
  if (final_byte == 'u') {  // CSI code ; mods u
    emit_char(uint32_t(first), mods);
    return;
  }
  if (final_byte == 'Z') {
    emit({KeyName::TAB, 0, MOD_SHIFT});
    return;
  }
  if (final_byte >= 'a' && final_byte <= 'd') {  // rxvt Shift-arrows
    emit({*letter_key(char(final_byte - 'a' + 'A')), 0, MOD_SHIFT});
    return;
  }
  if (auto key = letter_key(final_byte)) emit({*key, 0, mods});
}

void InputDecoder::mouse_report(int code, int col, int row, bool release) {
  const uint8_t mods = uint8_t((code & 4 ? MOD_SHIFT : 0) | (code & 8 ? MOD_ALT : 0) |
                               (code & 16 ? MOD_CTRL : 0));
  MouseEvent event{col < 0 ? 0 : col, row < 0 ? 0 : row, buttons_, shift_bits_for(mods)};
  if (code & 128) return;  // buttons 8 to 11, which no PC mouse has
  if (code & 64) {
    // The wheel: 64 up and 65 down, one notch per report; 66 and 67 are
    // a horizontal wheel, which the mouse driver has no room for.
    if (release || (code & 2)) return;
    event.wheel = code & 1 ? 1 : -1;
    mice_.push_back(event);
    return;
  }
  static constexpr uint8_t BUTTONS[] = {MOUSE_LEFT, MOUSE_MIDDLE, MOUSE_RIGHT, 0};
  const int button = code & 3;
  if (code & 32) {
    // Motion: only drags are reported (mode 1002), so just the position.
  } else if (release) {
    buttons_ &= button == 3 ? 0 : uint8_t(~BUTTONS[button]);
  } else {
    buttons_ |= BUTTONS[button];
  }
  event.buttons = buttons_;
  mice_.push_back(event);
}

void InputDecoder::pasted(std::string_view in, size_t& used) {
  used = 0;
  size_t end = in.find(PASTE_END);
  size_t stop = end;
  if (end == std::string_view::npos) {
    // Keep a tail that may be the start of the end marker.
    stop = in.size();
    for (size_t keep = std::min(in.size(), PASTE_END.size() - 1); keep > 0; --keep) {
      if (PASTE_END.starts_with(in.substr(in.size() - keep))) {
        stop = in.size() - keep;
        break;
      }
    }
  }
  size_t i = 0;
  while (i < stop) {
    const uint8_t b = uint8_t(in[i]);
    size_t length = utf8_length(b);
    if (length == 0) {
      ++i;
      continue;
    }
    if (i + length > stop) {
      if (end == std::string_view::npos) break;
      ++i;  // a character cut short by the end marker
      continue;
    }
    const uint32_t cp = length > 1 ? utf8_decode(in.substr(i, length)) : b;
    i += length;
    // A line end of any of the three kinds is one carriage return.
    if (cp != '\n' || !paste_cr_) emit({KeyName::TEXT, cp == '\n' ? uint32_t('\r') : cp});
    paste_cr_ = cp == '\r';
  }
  used = i;
  if (end != std::string_view::npos && i == end) {
    used = end + PASTE_END.size();
    in_paste_ = false;
  }
}

}  // namespace host
