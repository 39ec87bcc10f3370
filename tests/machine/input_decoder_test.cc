#include "machine/host/input_decoder.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "tests/machine/host_printers.h"

namespace host {
namespace {

std::vector<KeyEvent> decode(std::string_view bytes) {
  InputDecoder decoder;
  decoder.feed(bytes);
  decoder.flush();
  std::vector<KeyEvent> keys;
  KeyEvent key;
  while (decoder.next_key(key)) keys.push_back(key);
  return keys;
}

struct KeyCase {
  const char* bytes;
  uint8_t ascii, scan, shift;
};

constexpr uint8_t S = SHIFT_LEFT, C = SHIFT_CTRL, A = SHIFT_ALT;

// One typed key each: what the terminal sends and the BIOS pair it must be.
const KeyCase KEY_CASES[] = {
    // Characters, control keys and the keys the terminal sends as bytes.
    {"a", 'a', 0x1E, 0}, {"A", 'A', 0x1E, 0}, {"1", '1', 0x02, 0}, {"!", '!', 0x02, 0},
    {" ", ' ', 0x39, 0}, {"~", '~', 0x29, 0}, {"\r", 0x0D, 0x1C, 0}, {"\t", 0x09, 0x0F, 0},
    {"\x7f", 0x08, 0x0E, 0}, {"\x08", 0x08, 0x23, C}, {"\x01", 0x01, 0x1E, C},
    {"\x1a", 0x1A, 0x2C, C}, {"\x00", 0x00, 0x03, C}, {"\x1c", 0x1C, 0x2B, C},
    {"\x1d", 0x1D, 0x1B, C}, {"\x1e", 0x1E, 0x07, C}, {"\x1f", 0x1F, 0x0C, C},
    {"\xc3\xa9", 0x82, 0x00, 0},  // é is code page 437 byte 82h
    // Escape alone, and Alt as an ESC prefix.
    {"\x1b", 0x1B, 0x01, 0}, {"\x1b" "a", 0x00, 0x1E, A}, {"\x1b" "A", 0x00, 0x1E, A},
    {"\x1b" "q", 0x00, 0x10, A}, {"\x1b" "m", 0x00, 0x32, A}, {"\x1b" "1", 0x00, 0x78, A},
    {"\x1b" "0", 0x00, 0x81, A}, {"\x1b" "-", 0x00, 0x82, A}, {"\x1b" "=", 0x00, 0x83, A},
    {"\x1b;", 0x00, 0x27, A}, {"\x1b\x1b", 0x00, 0x01, A}, {"\x1b\t", 0x00, 0xA5, A},
    // Function keys: xterm, VT220 and the Linux console.
    {"\x1bOP", 0x00, 0x3B, 0}, {"\x1bOS", 0x00, 0x3E, 0}, {"\x1b[11~", 0x00, 0x3B, 0},
    {"\x1b[[A", 0x00, 0x3B, 0}, {"\x1b[[E", 0x00, 0x3F, 0}, {"\x1b[15~", 0x00, 0x3F, 0},
    {"\x1b[21~", 0x00, 0x44, 0}, {"\x1b[23~", 0x00, 0x85, 0}, {"\x1b[24~", 0x00, 0x86, 0},
    {"\x1b[1;2P", 0x00, 0x54, S}, {"\x1b[1;5P", 0x00, 0x5E, C}, {"\x1b[1;3P", 0x00, 0x68, A},
    {"\x1b[21;2~", 0x00, 0x5D, S}, {"\x1b[21;5~", 0x00, 0x67, C}, {"\x1b[21;3~", 0x00, 0x71, A},
    {"\x1b[23;2~", 0x00, 0x87, S}, {"\x1b[24;5~", 0x00, 0x8A, C}, {"\x1b[24;3~", 0x00, 0x8C, A},
    {"\x1b[1;7P", 0x00, 0x68, A | C}, {"\x1bO2P", 0x00, 0x54, S},
    // Grey cursor keys (ASCII E0h), with Shift, Ctrl and Alt.
    {"\x1b[A", 0xE0, 0x48, 0}, {"\x1bOA", 0xE0, 0x48, 0}, {"\x1b[B", 0xE0, 0x50, 0},
    {"\x1b[D", 0xE0, 0x4B, 0}, {"\x1b[C", 0xE0, 0x4D, 0}, {"\x1b[H", 0xE0, 0x47, 0},
    {"\x1b[F", 0xE0, 0x4F, 0}, {"\x1b[1~", 0xE0, 0x47, 0}, {"\x1b[4~", 0xE0, 0x4F, 0},
    {"\x1b[5~", 0xE0, 0x49, 0}, {"\x1b[6~", 0xE0, 0x51, 0}, {"\x1b[2~", 0xE0, 0x52, 0},
    {"\x1b[3~", 0xE0, 0x53, 0}, {"\x1b[1;2A", 0xE0, 0x48, S}, {"\x1b[a", 0xE0, 0x48, S},
    {"\x1b[1;5D", 0xE0, 0x73, C}, {"\x1b[1;5C", 0xE0, 0x74, C}, {"\x1b[1;5A", 0xE0, 0x8D, C},
    {"\x1b[1;5H", 0xE0, 0x77, C}, {"\x1b[5;5~", 0xE0, 0x84, C}, {"\x1b[6;5~", 0xE0, 0x76, C},
    {"\x1b[3;5~", 0xE0, 0x93, C}, {"\x1b[1;3A", 0x00, 0x98, A}, {"\x1b[1;3D", 0x00, 0x9B, A},
    {"\x1b[3;3~", 0x00, 0xA3, A}, {"\x1b[1;9A", 0x00, 0x98, A},
    {"\x1b\x1b[A", 0x00, 0x98, A},  // Meta sent as an ESC prefix
    // The keypad in application mode, and its centre key.
    {"\x1bOp", '0', 0x52, 0}, {"\x1bOy", '9', 0x49, 0}, {"\x1bOj", '*', 0x37, 0},
    {"\x1bOk", '+', 0x4E, 0}, {"\x1bOm", '-', 0x4A, 0}, {"\x1bOo", '/', 0xE0, 0},
    {"\x1bOM", 0x0D, 0xE0, 0}, {"\x1bOn", '.', 0x53, 0}, {"\x1b[E", 0x00, 0x4C, 0},
    {"\x1b[1;5E", 0x00, 0x8F, C},
    // Shift-Tab, and keys reported through modifyOtherKeys / CSI u.
    {"\x1b[Z", 0x00, 0x0F, S}, {"\x1b[27;5;9~", 0x00, 0x94, C}, {"\x1b[9;3u", 0x00, 0xA5, A},
    {"\x1b[13;5u", 0x0A, 0x1C, C}, {"\x1b[97;5u", 0x01, 0x1E, C},
};

TEST(InputDecoder, EachKeyFamilyBecomesItsBiosPair) {
  for (const KeyCase& c : KEY_CASES) {
    const std::string bytes = c.bytes[0] ? std::string(c.bytes) : std::string(1, '\0');
    const auto keys = decode(bytes);
    ASSERT_EQ(keys.size(), 1u) << "bytes " << testing::PrintToString(bytes);
    EXPECT_EQ(keys[0], (KeyEvent{c.ascii, c.scan, c.shift})) << testing::PrintToString(bytes);
  }
}

TEST(InputDecoder, LoneEscapeWaitsForTheDelayThenIsEscape) {
  InputDecoder decoder;
  KeyEvent key;
  decoder.feed("\x1b");
  EXPECT_TRUE(decoder.pending());
  EXPECT_FALSE(decoder.next_key(key));
  decoder.feed("[1;5");  // the rest of a sequence in a later read
  EXPECT_FALSE(decoder.next_key(key));
  decoder.feed("C");
  ASSERT_TRUE(decoder.next_key(key));
  EXPECT_EQ(key, (KeyEvent{0xE0, 0x74, SHIFT_CTRL}));
  decoder.feed("\x1b");
  decoder.flush();
  ASSERT_TRUE(decoder.next_key(key));
  EXPECT_EQ(key, (KeyEvent{0x1B, 0x01, 0}));
  EXPECT_FALSE(decoder.pending());
}

// Every byte typed together with ESC: where the PC keyboard has an Alt
// code for the byte it is that one Alt key; any other byte is ESC and then
// the byte's own key, exactly as the two typed apart.
TEST(InputDecoder, ByteAfterEscapeIsAltKeyOnlyWhereThePcHasOne) {
  struct AltCase {
    char byte;
    uint8_t scan;
  };
  static constexpr AltCase NON_LETTERS[] = {
      {'1', 0x78}, {'2', 0x79}, {'3', 0x7A}, {'4', 0x7B}, {'5', 0x7C}, {'6', 0x7D},
      {'7', 0x7E}, {'8', 0x7F}, {'9', 0x80}, {'0', 0x81}, {'-', 0x82}, {'=', 0x83},
      {'[', 0x1A}, {']', 0x1B}, {';', 0x27}, {'\'', 0x28}, {'\\', 0x2B},
      {'\t', 0xA5}, {'\x1b', 0x01}};
  static constexpr std::string_view LETTER_ROWS = "qwertyuiop" "asdfghjkl" "zxcvbnm";
  static constexpr uint8_t LETTER_SCANS[] = {
      0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1E, 0x1F, 0x20,
      0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32};
  std::map<uint8_t, uint8_t> alt_scan;
  for (const AltCase& c : NON_LETTERS) alt_scan[uint8_t(c.byte)] = c.scan;
  for (size_t i = 0; i < LETTER_ROWS.size(); ++i) {
    alt_scan[uint8_t(LETTER_ROWS[i])] = LETTER_SCANS[i];
    alt_scan[uint8_t(LETTER_ROWS[i] - 'a' + 'A')] = LETTER_SCANS[i];
  }
  for (int b = 0; b < 256; ++b) {
    if (b == 'O') continue;  // SS3: below
    const std::string alone(1, char(b));
    const auto keys = decode("\x1b" + alone);
    if (auto it = alt_scan.find(uint8_t(b)); it != alt_scan.end()) {
      EXPECT_EQ(keys, (std::vector<KeyEvent>{{0x00, it->second, SHIFT_ALT}})) << "ESC " << b;
      continue;
    }
    std::vector<KeyEvent> expected = {{0x1B, 0x01, 0}};
    for (const KeyEvent& key : decode(alone)) expected.push_back(key);
    EXPECT_EQ(keys, expected) << "ESC " << b;
  }
  EXPECT_EQ(decode("\x1bO"), (std::vector<KeyEvent>{{0x00, 0x18, SHIFT_ALT}}));
}

// ^S dog, then ESC ^X ^C in one read: the search ends and the editor quits,
// it does not type "X^C" into the pattern.
TEST(InputDecoder, EscapeBeforeControlKeysTypedTogetherIsThreeKeys) {
  EXPECT_EQ(decode("\x1b\x18\x03"), (std::vector<KeyEvent>{
                                         {0x1B, 0x01, 0}, {0x18, 0x2D, C}, {0x03, 0x2E, C}}));
  EXPECT_EQ(decode("\x1b>"), (std::vector<KeyEvent>{{0x1B, 0x01, 0}, {'>', 0x34, 0}}));
}

TEST(InputDecoder, IncompleteSequenceAfterTheDelayIsDroppedWhole) {
  struct Case {
    const char* bytes;
    std::vector<KeyEvent> keys;
  };
  const Case cases[] = {
      {"\x1b[", {{0x00, 0x1A, SHIFT_ALT}}},  // Alt-[ sends just that
      {"\x1b[1;", {}},
      {"\x1b[?20", {}},
      {"\x1b[[", {}},
      {"\x1b[M!", {}},
      {"\x1bO2", {}},
      {"\x1b\x1b[1;", {}},
      {"x\x1b[1;", {{'x', 0x2D, 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << testing::PrintToString(c.bytes);
}

TEST(InputDecoder, UnknownSequencesAreDroppedWhole) {
  const auto keys = decode("\x1b[99~x\x1b[?1;2cy");
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].ascii, 'x');
  EXPECT_EQ(keys[1].ascii, 'y');
}

// Text is a character with scan code 0, the PC's form for a character given
// by its code rather than by a key.
KeyEvent text(uint8_t byte) { return {byte, 0x00, 0}; }

TEST(InputDecoder, PasteIsTextEveryByteOfIt) {
  // Control bytes are text too (ESC does not start a sequence); CR, LF and
  // CR LF are each one carriage return.
  const auto keys = decode("\x1b[200~a\x1b[A\x18\x03\tb\r\n\n\r\xc3\xa9\x1b[201~c");
  std::vector<KeyEvent> expected = {text('a'), text(0x1B), text('['), text('A'),  text(0x18),
                                    text(0x03), text('\t'), text('b'), text('\r'), text('\r'),
                                    text('\r'), text(0x82), {'c', 0x2E, 0}};
  EXPECT_EQ(keys, expected);
}

// Typed characters beyond ASCII are the code page's bytes as text: the
// smiley is byte 1, not ^A; alpha is byte E0h, not the grey-key prefix.
// Those the code page lacks are refused, and counted for the console's beep.
TEST(InputDecoder, TypedCharactersBeyondAsciiAreText) {
  InputDecoder decoder;
  decoder.feed("\xc3\xa9\xc3\x9f\xe2\x94\x82\xce\xb1\xe2\x98\xba\xe2\x82\xac\x1b[8364u");
  decoder.feed(std::string_view("\x1b[200~\xe2\x82\xac\x00\x1b[201~", 13));
  std::vector<KeyEvent> keys;
  KeyEvent key;
  while (decoder.next_key(key)) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<KeyEvent>{text(0x82), text(0xE1), text(0xB3), text(0xE0), text(0x01)}));
  EXPECT_EQ(decoder.take_refused(), 4);  // three euro signs and the pasted NUL
  EXPECT_EQ(decoder.take_refused(), 0);
  EXPECT_EQ(decode("\x1b\xce\xb1"), (std::vector<KeyEvent>{{0x1B, 0x01, 0}, text(0xE0)}));
}

TEST(InputDecoder, PasteEndSplitAcrossReads) {
  InputDecoder decoder;
  decoder.feed("\x1b[200~xy\x1b[20");
  decoder.flush();  // the Escape delay passing must not end the paste
  decoder.feed("1~\x1b[A");
  std::vector<KeyEvent> keys;
  KeyEvent key;
  while (decoder.next_key(key)) keys.push_back(key);
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[2], (KeyEvent{0xE0, 0x48, 0}));
}

TEST(InputDecoder, TerminfoKeyStringsComeFirst) {
  InputDecoder decoder;
  decoder.add_key_string("\x1b[25~", {KeyName::F1, 0, MOD_SHIFT});
  decoder.add_key_string("\x08", {KeyName::BACKSPACE});
  decoder.feed("\x1b[25~\x08");
  KeyEvent key;
  ASSERT_TRUE(decoder.next_key(key));
  EXPECT_EQ(key, (KeyEvent{0x00, 0x54, SHIFT_LEFT}));
  ASSERT_TRUE(decoder.next_key(key));
  EXPECT_EQ(key, (KeyEvent{0x08, 0x0E, 0}));
}

std::vector<MouseEvent> mouse_events(std::string_view bytes) {
  InputDecoder decoder;
  decoder.feed(bytes);
  decoder.flush();
  std::vector<MouseEvent> events;
  MouseEvent event;
  while (decoder.next_mouse(event)) events.push_back(event);
  return events;
}

TEST(InputDecoder, SgrMousePressDragRelease) {
  // Left press at column 10 row 5 (1-based 11;6), drag, release; then a
  // right press with Shift and a middle release with Ctrl.
  const auto events = mouse_events(
      "\x1b[<0;11;6M\x1b[<32;12;6M\x1b[<0;12;6m\x1b[<6;1;1M\x1b[<17;3;4m");
  // (the middle release leaves the right button held)
  std::vector<MouseEvent> expected = {{10, 5, MOUSE_LEFT, 0},
                                      {11, 5, MOUSE_LEFT, 0},
                                      {11, 5, 0, 0},
                                      {0, 0, MOUSE_RIGHT, SHIFT_LEFT},
                                      {2, 3, MOUSE_RIGHT, SHIFT_CTRL}};
  EXPECT_EQ(events, expected);
}

TEST(InputDecoder, X10MouseAndWheel) {
  // X10: button byte, column and row each plus 32, 1-based; release is 3.
  // Column 200 comes as the byte 233, above 127.
  const auto events =
      mouse_events("\x1b[M\x22\x25\x23\x1b[M\x23\x25\x23\x1b[M\x20\xe9\x21\x1b[M\x40\xe9\x22"
                   "\x1b[M\x23\xe9\x22\x1b[M\x61\x21\x21");
  std::vector<MouseEvent> expected = {{4, 2, MOUSE_RIGHT, 0},      {4, 2, 0, 0},
                                      {200, 0, MOUSE_LEFT, 0},     {200, 1, MOUSE_LEFT, 0},
                                      {200, 1, 0, 0},              {0, 0, 0, 0, 1}};
  EXPECT_EQ(events, expected);
}

TEST(InputDecoder, WheelNotchesAreMouseEventsAtThePointer) {
  // Up, down with Ctrl, then the horizontal wheel and a tenth button, which
  // the PC mouse cannot report; a held button stays held across the wheel.
  const auto events = mouse_events(
      "\x1b[<0;3;4M\x1b[<64;5;6M\x1b[<81;7;8M\x1b[<66;5;6M\x1b[<67;5;6M\x1b[<129;5;6M");
  std::vector<MouseEvent> expected = {{2, 3, MOUSE_LEFT, 0, 0},
                                      {4, 5, MOUSE_LEFT, 0, -1},
                                      {6, 7, MOUSE_LEFT, SHIFT_CTRL, 1}};
  EXPECT_EQ(events, expected);
  EXPECT_TRUE(decode("\x1b[<64;5;5M\x1b[<65;5;5M").empty());  // no keys
}

TEST(InputDecoder, TerminalRepliesAreNotKeys) {
  InputDecoder decoder;
  decoder.feed("\x1b[?2026;2$y\x1b[?62;22c");
  KeyEvent key;
  EXPECT_FALSE(decoder.next_key(key));
  EXPECT_EQ(decoder.sync_output_reply(), 1);
  EXPECT_TRUE(decoder.saw_device_attributes());
  InputDecoder unsupported;
  unsupported.feed("\x1b[?2026;0$y");
  EXPECT_EQ(unsupported.sync_output_reply(), -1);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// Whatever garbage arrives, in whatever pieces, the decoder recovers: once
// any paste is ended and the Escape delay has passed, a typed key is that key.
TEST(InputDecoder, RecoversFromAnyByteStream) {
  std::mt19937 random(7);
  static constexpr char PIECES[] = "\x1b[O<;0123456789~M$?cmu\x80\xc3\xa9\xe2\x94\x82\r\n\x7f a";
  for (int round = 0; round < 300; ++round) {
    InputDecoder decoder;
    std::string stream;
    for (int i = int(random() % 40); i > 0; --i) stream += PIECES[random() % (sizeof PIECES - 1)];
    if (random() % 4 == 0) stream.insert(random() % (stream.size() + 1), "\x1b[200~");
    for (size_t at = 0; at < stream.size();) {
      const size_t piece = 1 + random() % 5;
      decoder.feed(std::string_view(stream).substr(at, piece));
      at += piece;
    }
    decoder.feed("\x1b[201~");
    decoder.flush();
    decoder.feed("q");
    KeyEvent key, last{};
    while (decoder.next_key(key)) last = key;
    EXPECT_EQ(last, (KeyEvent{'q', 0x10, 0})) << testing::PrintToString(stream);
    EXPECT_FALSE(decoder.pending());
  }
}

}  // namespace
}  // namespace host
