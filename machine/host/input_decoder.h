#pragma once
// Turns the bytes a terminal sends into PC keyboard and mouse events; a
// paste and characters beyond ASCII arrive as text (scan code 0), which the
// keyboard drivers never read as command keys. Pure:
// it neither reads nor waits; the caller feeds bytes and, when no more
// arrive within the Escape delay, calls flush() so that a lone ESC becomes
// the Escape key.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "machine/host/console.h"
#include "machine/host/host_key.h"

namespace host {

class InputDecoder {
 public:
  // Key strings from the terminal's description, tried before the built-in
  // sequences (an entry that duplicates a built-in one does no harm).
  void add_key_string(std::string bytes, HostKey key);

  void feed(std::string_view bytes);
  // True while the last bytes fed are the start of an incomplete sequence
  // that the Escape delay decides (a paste has no timeout: it waits for
  // its end marker).
  bool pending() const { return !partial_.empty() && !in_paste_; }
  // Takes the incomplete sequence as typed keys (a lone ESC is Escape).
  void flush();

  bool next_key(KeyEvent& key);
  // Characters typed or pasted that the code page does not have, since the
  // last call: they are dropped, and the console beeps for them.
  int take_refused();
  bool next_mouse(MouseEvent& event);
  // The terminal's answer to the synchronized-output query (DECRQM 2026):
  // 0 when none came yet, 1 supported, -1 not supported.
  int sync_output_reply() const { return sync_reply_; }
  // True once the primary device attributes answer has arrived.
  bool saw_device_attributes() const { return saw_da_; }

 private:
  enum class Parse { DONE, NEED_MORE };
  Parse parse_one(std::string_view in, size_t& used, bool final);
  Parse parse_escape(std::string_view in, size_t& used, bool final);
  Parse incomplete_sequence(std::string_view in, size_t& used, char introducer);
  Parse parse_csi(std::string_view in, size_t& used, bool final);
  void csi_sequence(char intro, std::string_view params, char final_byte);
  void mouse_report(int code, int col, int row, bool release);
  void pasted(std::string_view in, size_t& used);
  void emit(HostKey key);
  void emit_char(uint32_t code_point, uint8_t mods);
  bool match_key_string(std::string_view in, size_t& used, bool& prefix);

  std::string partial_;
  uint8_t extra_mods_ = 0;  // Alt, while decoding a sequence after ESC
  bool in_paste_ = false;
  bool paste_cr_ = false;  // last pasted byte was CR, so LF adds nothing
  int refused_ = 0;
  uint8_t buttons_ = 0;
  int sync_reply_ = 0;
  bool saw_da_ = false;
  std::vector<std::pair<std::string, HostKey>> key_strings_;
  std::deque<KeyEvent> keys_;
  std::deque<MouseEvent> mice_;
};

}  // namespace host
