#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/editor.h"
#include "core/line.h"
#include "file/file_io.h"
#include "tests/file/file_fixture.h"

namespace {

struct ReadResult {
  std::vector<std::string> lines;
  int end = FIO_OK;
};

ReadResult read_all(const std::string& name) {
  ReadResult r;
  EXPECT_EQ(file_open_read(name.c_str()), FIO_OK);
  while ((r.end = file_get_line()) == FIO_OK)
    r.lines.emplace_back(reinterpret_cast<const char*>(ed->file_line), size_t(ed->file_line_length));
  // The end stays the end.
  if (r.end == FIO_EOF) {
    EXPECT_EQ(file_get_line(), FIO_EOF);
  }
  file_close();
  return r;
}

struct ReadCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;
};

class ReadRules : public FileTest {};

TEST_F(ReadRules, EachRuleOfTheTextFormat) {
  using namespace std::string_literals;
  const std::string long_line(1000, 'q');
  const ReadCase cases[] = {
      {"CR LF, then a last line without a line end", "abc\r\nde", {"abc", "de"}},
      {"a last line with a line end reads the same", "abc\r\nde\r\n", {"abc", "de"}},
      {"bare line feeds", "a\nb\n", {"a", "b"}},
      {"two carriage returns before the line feed", "x\r\r\n", {"x"}},
      {"a carriage return inside a line stays", "a\rb\r\n", {"a\rb"}},
      {"carriage returns at the very end are dropped", "a\r\nb\r", {"a", "b"}},
      {"Ctrl-Z ends the file", "one\r\ntw\x1ao\r\nthree\r\n", {"one", "tw"}},
      {"Ctrl-Z right after a line end", "one\r\n\x1a\r\nmore", {"one"}},
      {"an empty file has no lines", "", {}},
      {"empty lines count", "\r\n\r\n", {"", ""}},
      {"0 bytes are kept inside a line", "a\0b\r\n\0\r\n"s, {"a\0b"s, "\0"s}},
      {"bytes above 127 pass unchanged", "\xff\xe9\x80\r\n", {"\xff\xe9\x80"}},
      {"a 1000-byte line and the line after it", long_line + "\r\nnext\r\n", {long_line, "next"}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    put("t.txt", c.bytes);
    ReadResult r = read_all("t.txt");
    EXPECT_EQ(r.end, FIO_EOF);
    EXPECT_EQ(r.lines, c.lines);
  }
}

TEST_F(ReadRules, LinesSpanningTheReadersChunks) {
  // Line ends placed on each side of the reader's chunk boundary: a CR at
  // the end of one chunk and its LF at the start of the next, a line
  // reaching exactly to the boundary, and CRs that turn out not to end it.
  const std::string filler_line(98, 'f');
  const size_t filler_lines = size_t(FILE_CHUNK_SIZE) / 100 - 1;
  std::string filler;
  for (size_t i = 0; i < filler_lines; ++i) filler += filler_line + "\r\n";
  for (int shift : {-2, -1, 0, 1}) {
    SCOPED_TRACE(shift);
    // The CR of the line "a..." is the chunk's last byte when shift is 0.
    std::string first(size_t(FILE_CHUNK_SIZE) - filler.size() + size_t(shift) - 1, 'a');
    put("t.txt", filler + first + "\r\n" + "b\r\rc\r\n" + "end");
    ReadResult r = read_all("t.txt");
    EXPECT_EQ(r.end, FIO_EOF);
    ASSERT_EQ(r.lines.size(), filler_lines + 3);
    EXPECT_EQ(r.lines[filler_lines - 1], filler_line);
    EXPECT_EQ(r.lines[filler_lines], first);
    EXPECT_EQ(r.lines[filler_lines + 1], "b\r\rc");
    EXPECT_EQ(r.lines[filler_lines + 2], "end");
  }
  // A Ctrl-Z that opens the next chunk ends the file right there.
  std::string whole = filler + std::string(size_t(FILE_CHUNK_SIZE) - filler.size() - 2, 'w');
  put("t.txt", whole + "\r\n\x1a" + "hidden\r\n");
  ReadResult cut = read_all("t.txt");
  EXPECT_EQ(cut.end, FIO_EOF);
  ASSERT_EQ(cut.lines.size(), filler_lines + 1);
  EXPECT_EQ(cut.lines.back(), whole.substr(filler.size()));

  // Carriage returns held back at a chunk's end that the next chunk shows
  // to be inside the line.
  std::string held = filler + std::string(size_t(FILE_CHUNK_SIZE) - filler.size() - 3, 'x');
  put("t.txt", held + "\r\r\rz\r\n");
  ReadResult r = read_all("t.txt");
  ASSERT_EQ(r.lines.size(), filler_lines + 1);
  EXPECT_EQ(r.lines.back(), held.substr(filler.size()) + "\r\r\rz");
}

TEST_F(ReadRules, FirstLineEndIsNoted) {
  const std::pair<std::string, LineEnd> cases[] = {
      {"a\nb\r\n", LineEnd::BARE_LF}, {"a\r\nb\n", LineEnd::CR_LF},
      {"\n", LineEnd::BARE_LF},        {"x\r\r\n", LineEnd::CR_LF},
      {"a\rb\n", LineEnd::BARE_LF},    {"no end", LineEnd::NONE},
      {"", LineEnd::NONE},             {"z\x1a\n", LineEnd::NONE},
  };
  for (const auto& [bytes, end] : cases) {
    SCOPED_TRACE(bytes);
    put("t.txt", bytes);
    read_all("t.txt");
    EXPECT_EQ(ed->first_line_end, end);
  }
  // A line feed opening the reader's second chunk (after a carriage return
  // ending the first, or not), and one inside it after a long first line.
  ed->chunk_size = 16;
  for (size_t past : {size_t(0), size_t(7)}) {
    for (std::string end : {"\r\n", "\n"}) {
      SCOPED_TRACE(end.size() + past);
      std::string first(size_t(ed->chunk_size) - (end.size() - 1) + past, 'c');
      put("t.txt", first + end + "next\n");
      EXPECT_EQ(read_all("t.txt").lines, (std::vector<std::string>{first, "next"}));
      EXPECT_EQ(ed->first_line_end, end.size() == 2 ? LineEnd::CR_LF : LineEnd::BARE_LF);
    }
  }
}

TEST_F(ReadRules, LineLengthLimit) {
  std::string longest(size_t(MAX_LINE_LENGTH), 'L');
  put("t.txt", "first\r\n" + longest + "\r\r\n");
  EXPECT_EQ(read_all("t.txt").lines, (std::vector<std::string>{"first", longest}));

  // One byte more cannot be held, inside a chunk or across chunks.
  for (size_t lead : {size_t(0), size_t(FILE_CHUNK_SIZE - 100)}) {
    put("t.txt", std::string(lead, '\n') + "first\r\n" + longest + "L\r\nlast\r\n");
    ReadResult r = read_all("t.txt");
    EXPECT_EQ(r.end, FIO_LINE_TOO_LONG);
    ASSERT_EQ(r.lines.size(), lead + 1);
    EXPECT_EQ(r.lines.back(), "first");
  }
}

TEST_F(ReadRules, MissingFilesAndExistence) {
  EXPECT_EQ(file_open_read("absent.txt"), FIO_NOT_FOUND);
  EXPECT_EQ(file_exists("absent.txt"), FALSE);
  put("here.txt", "x");
  EXPECT_EQ(file_exists("here.txt"), TRUE);
  std::filesystem::create_directory("sub");
  EXPECT_EQ(file_open_read("sub"), FIO_NOT_FOUND);
  EXPECT_EQ(file_exists("sub"), FALSE);
}

class WriteRules : public FileTest {
 protected:
  std::string write_lines(const std::vector<std::string>& lines, const char* mode = "w") {
    EXPECT_EQ(file_open_write("out.txt", mode), FIO_OK);
    for (const std::string& l : lines)
      EXPECT_EQ(file_put_line(reinterpret_cast<const uint8_t*>(l.data()), int(l.size())), FIO_OK);
    EXPECT_EQ(file_close(), FIO_OK);
    return get("out.txt");
  }
};

TEST_F(WriteRules, TextModeEndsLinesWithCrLf) {
  EXPECT_EQ(write_lines({"ab", "", "c"}), "ab\r\n\r\nc\r\n");
  // A line feed inside a line's text goes out as CR LF as well.
  EXPECT_EQ(write_lines({"a\nb"}), "a\r\nb\r\n");
  EXPECT_EQ(write_lines({"more"}, "a"), "a\r\nb\r\nmore\r\n");
}

TEST_F(WriteRules, LineTerminatorWrittenExactly) {
  strcpy(ed->lterm, "\r");
  EXPECT_EQ(write_lines({"ab"}), "ab\r");
  strcpy(ed->lterm, "\n");
  EXPECT_EQ(write_lines({"a\nb", "c"}), "a\nb\nc\n");
  strcpy(ed->lterm, "<>");
  EXPECT_EQ(write_lines({"x", "y"}), "x<>y<>");
}

TEST_F(WriteRules, BareLineFeedsForAUnixBuffer) {
  ed->write_bare_lf = true;
  EXPECT_EQ(write_lines({"ab", "", "c"}), "ab\n\nc\n");
  EXPECT_EQ(write_lines({"a\nb"}), "a\nb\n");
  EXPECT_EQ(write_lines({"more"}, "a"), "a\nb\nmore\n");
  strcpy(ed->lterm, "\r\n");  // $lterm still decides when set
  EXPECT_EQ(write_lines({"d"}), "d\r\n");
}

TEST_F(WriteRules, OpenFailureIsReported) {
  std::filesystem::create_directory("sub");
  EXPECT_EQ(file_open_write("sub", "w"), FIO_ERROR);
  EXPECT_EQ(last_message(), "Cannot open file for writing: Is a directory");
  EXPECT_EQ(file_open_write("nodir/x.txt", "w"), FIO_ERROR);
  EXPECT_EQ(last_message(), "Cannot open file for writing: No such file or directory");
}

TEST_F(WriteRules, FullDiskIsAWriteError) {
  if (!exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // A device takes each line as it comes, so the failure meets the first.
  ASSERT_EQ(file_open_write("/dev/full", "w"), FIO_OK);
  EXPECT_EQ(file_put_line(reinterpret_cast<const uint8_t*>("x"), 1), FIO_ERROR);
  EXPECT_EQ(last_message(), "Write I/O error: No space left on device");
  EXPECT_EQ(file_close(), FIO_ERROR);
  EXPECT_EQ(last_message(), "Write I/O error: No space left on device");  // the cause stays shown
}

TEST_F(WriteRules, FailureOnlyTheClosingFlushMeetsIsTheClosesError) {
  // A file size limit fails writes past 64 KB, as a full disk would; the
  // lines fit the writer's buffer, so only closing writes them.
  rlimit old_limit;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  rlimit small = old_limit;
  small.rlim_cur = 64 * 1024;
  auto old_handler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  ASSERT_EQ(file_open_write("out.txt", "w"), FIO_OK);
  std::string line(1000, 'x');
  int status = FIO_OK;
  for (int i = 0; i < 100 && status == FIO_OK; ++i)
    status = file_put_line(reinterpret_cast<const uint8_t*>(line.data()), int(line.size()));
  int closed = file_close();
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, old_handler);
  EXPECT_EQ(status, FIO_OK);
  EXPECT_EQ(closed, FIO_ERROR);
  EXPECT_EQ(last_message(), "Error closing file: File too large");
}

}  // namespace
