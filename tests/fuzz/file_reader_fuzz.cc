// The file reader on any bytes, through chunks of any size: the lines it
// hands out, how it says the first line ended and whether a Ctrl-Z cut the
// file are those of a plain byte-by-byte reading of the text format; the
// lines written back with the file's own line ends are exactly those lines,
// and reading that file again gives them again.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/editor.h"
#include "core/line.h"
#include "file/file_io.h"
#include "tests/support/test_editor.h"

namespace {

std::string dir_name, in_name, out_name;

void remove_files() {
  unlink(in_name.c_str());
  unlink(out_name.c_str());
  rmdir(dir_name.c_str());
}

struct Reading {
  std::vector<std::string> lines;
  int end = FIO_EOF;
  LineEnd first_end = LineEnd::NONE;
  bool stopped_at_ctrl_z = false;
};

// The text format read one byte at a time: Ctrl-Z ends the file, a line
// ends at a line feed, carriage returns ending a line are dropped, and a
// line longer than a line can hold ends the read.
Reading expected(const std::string& bytes) {
  Reading r;
  std::string text = bytes;
  if (size_t z = text.find('\x1a'); z != std::string::npos) {
    r.stopped_at_ctrl_z = z + 1 < text.size();
    text.resize(z);
  }
  size_t start = 0;
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    bool ended = lf != std::string::npos;
    std::string line = text.substr(start, (ended ? lf : text.size()) - start);
    if (ended && r.first_end == LineEnd::NONE)
      r.first_end = !line.empty() && line.back() == '\r' ? LineEnd::CR_LF : LineEnd::BARE_LF;
    while (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > size_t(MAX_LINE_LENGTH)) {
      r.end = FIO_LINE_TOO_LONG;
      return r;
    }
    r.lines.push_back(line);
    start = ended ? lf + 1 : text.size();
  }
  return r;
}

Reading read_file(const std::string& name) {
  Reading r;
  if (file_open_read(name.c_str()) != FIO_OK) std::abort();
  while ((r.end = file_get_line()) == FIO_OK)
    r.lines.emplace_back(reinterpret_cast<const char*>(ed->file_line), size_t(ed->file_line_length));
  r.first_end = ed->first_line_end;
  r.stopped_at_ctrl_z = ed->stopped_at_ctrl_z;
  file_close();
  return r;
}

// A read that a long line ended has not seen the rest of the file.
bool same(const Reading& a, const Reading& b) {
  return a.lines == b.lines && a.end == b.end &&
         (a.end != FIO_EOF ||
          (a.first_end == b.first_end && a.stopped_at_ctrl_z == b.stopped_at_ctrl_z));
}

void put(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string get(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  start_test_editor();
  char dir[] = "/tmp/qw-file-reader-fuzz-XXXXXX";
  if (!mkdtemp(dir)) std::abort();
  dir_name = dir;
  in_name = dir_name + "/in";
  out_name = dir_name + "/out";
  std::atexit(remove_files);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the chunk size, 1 to 64 bytes or the real one, so
  // that short inputs cross every kind of boundary.
  ed->chunk_size = data[0] < 192 ? 1 + data[0] % 64 : FILE_CHUNK_SIZE;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  put(in_name, bytes);
  const Reading want = expected(bytes);
  const Reading got = read_file(in_name);
  if (!same(got, want)) std::abort();
  if (got.end != FIO_EOF) return 0;

  ed->lterm[0] = '\0';
  ed->write_bare_lf = got.first_end == LineEnd::BARE_LF;
  if (file_open_write(out_name.c_str(), "w") != FIO_OK) std::abort();
  std::string written;
  for (const std::string& line : got.lines) {
    if (file_put_line(reinterpret_cast<const uint8_t*>(line.data()), int(line.size())) != FIO_OK)
      std::abort();
    written += line + (ed->write_bare_lf ? "\n" : "\r\n");
  }
  if (file_close() != FIO_OK || get(out_name) != written) std::abort();

  Reading again = read_file(out_name);
  if (again.lines != got.lines || again.end != FIO_EOF || again.stopped_at_ctrl_z) std::abort();
  LineEnd kept = got.lines.empty() ? LineEnd::NONE
                 : ed->write_bare_lf ? LineEnd::BARE_LF
                                     : LineEnd::CR_LF;
  if (again.first_end != kept) std::abort();
  return 0;
}
