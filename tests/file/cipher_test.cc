/*
 * Checks the byte cipher alone first, then as the key prompt, the mode commands and the file
 * transfers use it. The plain cipher tests seed ed->cipher_key themselves; the file tests leave
 * the key in the crypt_key of a buffer. ed->oldcrypt picks between two variants, and a text reads
 * back only under the variant and key that wrote it. Replies to a prompt must be queued with
 * test_type() before the call that asks.
 */
#include <cstring>
#include <string>

#include "core/editor.h"
#include "edit/editing_commands.h"
#include "file/cipher.h"
#include "file/command_line_key.h"
#include "file/file_commands.h"
#include "tests/file/file_fixture.h"
#include "tests/support/test_editor.h"

namespace {

// Enciphers its own copy of the text in place. The seed is stored after the null call, so the text
// starts from that seed whatever the run before left in ed->cipher_key.
std::string run(std::string text, uint32_t seed = 0) {
  cipher(nullptr, 0);
  ed->cipher_key = seed;
  cipher(reinterpret_cast<uint8_t*>(text.data()), int32_t(text.size()));
  return text;
}

class Cipher : public FileTest {};

// Running the cipher twice from the same seed gives the text back, so one function works in both
// directions. The loop checks that bytes 32 to 126 stay within 32 to 126, while the tab, \x01 and
// \xfe come out unchanged.
TEST_F(Cipher, RoundTripsInBothVariants) {
  const std::string plain = "The quick brown fox\tjumps over 13 lazy dogs!~ \x01\xfe";
  for (bool old_variant : {false, true}) {
    SCOPED_TRACE(old_variant);
    ed->oldcrypt = old_variant;
    std::string coded = run(plain, 12345);
    EXPECT_NE(coded, plain);
    EXPECT_EQ(run(coded, 12345), plain);
    for (size_t i = 0; i < plain.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(plain[i]);
      unsigned char e = static_cast<unsigned char>(coded[i]);
      if (c < 32 || c > 126)
        EXPECT_EQ(e, c) << i;
      else
        EXPECT_TRUE(e >= 32 && e <= 126) << i;
    }
  }
}

TEST_F(Cipher, BytesOutsideThePrintablesDoNotMoveTheState) {
  // Three bytes outside the range sit at index 2 to 4. With them cut out, the rest must equal the
  // coded "abcd": 'c' at index 5 is coded as if it came right after 'b'.
  std::string with = run("ab\t\x80\ncd", 99);
  std::string without = run("abcd", 99);
  EXPECT_EQ(with.substr(0, 2), without.substr(0, 2));
  EXPECT_EQ(with.substr(2, 3), "\t\x80\n");
  EXPECT_EQ(with.substr(5), without.substr(2));
}

TEST_F(Cipher, VariantsDoNotReadEachOther) {
  const std::string plain = "a line of ordinary text, long enough to diverge";
  ed->oldcrypt = true;
  std::string old_coded = run(plain, 777);
  ed->oldcrypt = false;
  std::string new_coded = run(plain, 777);
  EXPECT_NE(old_coded, new_coded);
  EXPECT_NE(run(old_coded, 777), plain);
  ed->oldcrypt = true;
  EXPECT_NE(run(new_coded, 777), plain);
}

// The fixed values are part of the file format: a file written today must
// read back with every later build.
TEST_F(Cipher, FixedValuesDoNotChange) {
  ed->oldcrypt = false;
  EXPECT_EQ(run("Hello, world"), "WZX&NgLE3EvI");
  ed->oldcrypt = true;
  EXPECT_EQ(run("Hello, world"), "W{*ic$hTeC^w");
}

class CryptFiles : public FileTest {
 protected:
  // Answers the prompt for the current buffer. A failed ASSERT returns from this helper only, so
  // the test that called it goes on.
  void set_key(const char* key) {
    test_type(std::string(key) + "\r");
    ASSERT_EQ(set_encryption_key(FALSE, 1), TRUE);
  }
};

TEST_F(CryptFiles, KeyIsHiddenAndKeptEnciphered) {
  set_key("sesame");
  EXPECT_EQ(last_message(), " ");
  for (int r = 0; r < test_screen().rows; ++r)
    EXPECT_EQ(test_row(r).find("sesame"), std::string::npos) << test_row(r);
  EXPECT_STRNE(ed->current_buffer->crypt_key, "");
  EXPECT_STRNE(ed->current_buffer->crypt_key, "sesame");
  EXPECT_TRUE(ed->disinp);

  // An aborted prompt leaves the key as it was.
  std::string kept = ed->current_buffer->crypt_key;
  test_type("other\x07");
  EXPECT_EQ(set_encryption_key(FALSE, 1), ABORT);
  EXPECT_EQ(ed->current_buffer->crypt_key, kept);
}

TEST_F(CryptFiles, FileRoundTripInBothVariants) {
  const std::string lines = "first line\nsecond\tline ~\n\nlast";
  for (bool old_variant : {false, true}) {
    SCOPED_TRACE(old_variant);
    start_test_editor();
    ed->oldcrypt = old_variant;
    Buffer* bp = ed->current_buffer;
    bp->modes |= MD_CRYPT;
    set_key("k3y");
    for (const char* l : {"first line", "second\tline ~", "", "last"})
      ASSERT_EQ(buffer_append_line(bp, l), TRUE);
    ASSERT_EQ(write_buffer_to_file("secret.txt", "w"), TRUE);
    std::string on_disk = get("secret.txt");
    EXPECT_EQ(on_disk.size(), 27u + 4 * 2);  // 27 bytes of text, each line end CR LF
    EXPECT_EQ(on_disk.find("first"), std::string::npos);
    // The last 8 bytes are the CR LF of the empty third line, "last" and its own CR LF, so an
    // uncoded line end must stand at size - 8. The tab passes through in the same way.
    EXPECT_EQ(on_disk.substr(on_disk.size() - 8, 2), "\r\n");
    EXPECT_NE(on_disk.find('\t'), std::string::npos);

    // Read back with the same key: the text returns; with another key or
    // variant it does not.
    ASSERT_EQ(read_file_into_buffer("secret.txt", false), TRUE);
    EXPECT_EQ(buffer_text(), lines);
    ed->oldcrypt = !old_variant;
    // The read still returns TRUE: a wrong variant or key is not detected, it just gives other
    // text.
    ASSERT_EQ(read_file_into_buffer("secret.txt", false), TRUE);
    EXPECT_NE(buffer_text(), lines);
    ed->oldcrypt = old_variant;
    set_key("K3Y");
    ASSERT_EQ(read_file_into_buffer("secret.txt", false), TRUE);
    EXPECT_NE(buffer_text(), lines);
  }
}

TEST_F(CryptFiles, AddingOrRemovingCryptModeIsAChangeASaveWrites) {
  put("diary.txt", "private words\r\n");
  ASSERT_EQ(find_file_buffer("diary.txt", false), TRUE);
  Buffer* bp = ed->current_buffer;
  test_type("crypt\r");
  ASSERT_EQ(add_mode(FALSE, 1), TRUE);
  EXPECT_TRUE(bp->flags & BF_CHANGED);
  test_type("k3y\r");  // the key, asked for by the save
  EXPECT_EQ(save_file(FALSE, 1), TRUE);
  EXPECT_EQ(get("diary.txt").find("private"), std::string::npos) << get("diary.txt");

  // No key is queued from here on, since a buffer without crypt mode is saved without asking for
  // one.
  test_type("crypt\r");
  ASSERT_EQ(delete_mode(FALSE, 1), TRUE);
  EXPECT_TRUE(bp->flags & BF_CHANGED);
  EXPECT_EQ(save_file(FALSE, 1), TRUE);
  EXPECT_EQ(get("diary.txt"), "private words\r\n");

  // Other modes change nothing of the file.
  test_type("wrap\r");
  ASSERT_EQ(add_mode(FALSE, 1), TRUE);
  // The save above has cleared the flag, so a set flag here could come only from add_mode.
  EXPECT_FALSE(bp->flags & BF_CHANGED);
}

TEST_F(CryptFiles, ReadingAsksForAMissingKey) {
  put("plain.txt", "text\r\n");
  ed->current_buffer->modes |= MD_CRYPT;
  test_type("\x07");
  EXPECT_EQ(read_file_into_buffer("plain.txt", false), ABORT);
  EXPECT_EQ(buffer_text(), "");
}

// The keyboard as the file transfers leave it, and whether a key was read
// while it was closed (the driver then no longer hides what is typed).
bool keyboard_open = true;
bool key_read_while_closed = false;
int (*plain_get_char)() = nullptr;

// Call it once after each start_test_editor(). A second call on the same editor would store the
// watching lambda as plain_get_char, which would then call itself without end.
void watch_keyboard() {
  keyboard_open = true;
  key_read_while_closed = false;
  plain_get_char = ed->term.get_char;
  ed->term.kbd_open = [] { keyboard_open = true; };
  ed->term.kbd_close = [] { keyboard_open = false; };
  ed->term.get_char = [] {
    if (!keyboard_open) key_read_while_closed = true;
    return plain_get_char();
  };
}

TEST_F(CryptFiles, MissingKeyIsAskedForWithTheKeyboardOpen) {
  put("secret.txt", "text\r\n");
  struct Case {
    const char* what;
    int (*transfer)();
  } cases[] = {
      {"read", [] { return read_file_into_buffer("secret.txt", false); }},
      {"insert", [] { return insert_file_at_dot("secret.txt"); }},
      {"write", [] { return write_buffer_to_file("out.txt", "w"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start_test_editor();
    watch_keyboard();
    ed->current_buffer->modes |= MD_CRYPT;
    test_type("k3y\r");
    EXPECT_EQ(c.transfer(), TRUE);
    EXPECT_STRNE(ed->current_buffer->crypt_key, "");
    EXPECT_FALSE(key_read_while_closed);
    EXPECT_TRUE(keyboard_open);
  }
}

TEST_F(CryptFiles, CommandLineKeyIsWipedAndStoredLikeATypedOne) {
  char argument[] = "-kopen";
  set_command_line_key(argument + 2);
  // The array holds 7 bytes: "-k", "open" and the final zero. The length is given on both sides
  // because a string built without it would end at the first zero and hide what follows.
  EXPECT_EQ(std::string(argument, sizeof argument), std::string("-k\0\0\0\0\0", 7));
  Buffer* from_option = buffer_find("opt", true, 0);
  apply_command_line_key(from_option);
  EXPECT_TRUE(from_option->modes & MD_CRYPT);
  set_key("open");
  // The two keys sit in different buffers; equal stored forms mean that a file written under one
  // can be read under the other.
  EXPECT_STREQ(from_option->crypt_key, ed->current_buffer->crypt_key);
}

TEST_F(CryptFiles, NoCommandLineKeyLeavesBuffersPlain) {
  Buffer* bp = buffer_find("plain", true, 0);
  apply_command_line_key(bp);
  EXPECT_FALSE(bp->modes & MD_CRYPT);
}

}  // namespace
