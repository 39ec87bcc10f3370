#include "machine/pc/dos_exec.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "machine/pc/machine.h"
#include "machine/runtime/child_process.h"
#include "machine/runtime/host_command.h"

namespace pc {
namespace {

constexpr size_t MAX_PATH = 256;
constexpr size_t MAX_ENVIRONMENT = 32768;
constexpr uint8_t MAX_TAIL = 127;

void fail(Registers& r, uint16_t error) {
  r.ax = error;
  r.set_cflag(true);
}

uint16_t error_for(int error) {
  switch (error) {
    case ENOENT: case ENOTDIR: return DOS_FILE_NOT_FOUND;
    case ENOEXEC: return DOS_BAD_FORMAT;
    case E2BIG: return DOS_BAD_ENVIRONMENT;
    case ENOMEM: case EAGAIN: return DOS_NO_MEMORY;
    default: return DOS_ACCESS_DENIED;
  }
}

bool read_string(const Memory& memory, uint16_t seg, uint16_t off, size_t limit, std::string& out) {
  out.clear();
  for (size_t i = 0; i < limit; ++i) {
    const uint8_t c = memory.byte(seg, uint16_t(off + i));
    if (c == 0) return true;
    out += char(c);
  }
  return false;
}

// The strings of an environment block, which ends with an empty one.
bool read_environment(const Memory& memory, uint16_t seg, std::vector<std::string>& out) {
  size_t off = 0;
  for (;;) {
    std::string entry;
    if (off >= MAX_ENVIRONMENT || !read_string(memory, seg, uint16_t(off), MAX_ENVIRONMENT - off, entry))
      return false;
    if (entry.empty()) return true;
    off += entry.size() + 1;
    out.push_back(std::move(entry));
  }
}

// The child's environment copy: the strings, the empty one, a count of 1
// and the program's name.
void write_environment(Memory& memory, uint16_t seg, const std::vector<std::string>& env,
                       const std::string& path) {
  uint16_t off = 0;
  auto put = [&](const std::string& s) {
    for (char c : s) memory.set_byte(seg, off++, uint8_t(c));
    memory.set_byte(seg, off++, 0);
  };
  for (const std::string& entry : env) put(entry);
  memory.set_byte(seg, off++, 0);
  memory.set_word(seg, off, 1);
  off += 2;
  put(path);
}

uint16_t paragraphs_for(size_t bytes) { return uint16_t((bytes + 15) / 16); }

}  // namespace

void DosExec::exec(Registers& r, uint16_t& psp) {
  if (r.al() != 0) return fail(r, DOS_INVALID_FUNCTION);
  Memory& image = machine_.memory();
  std::string path;
  if (!read_string(image, r.ds, r.dx, MAX_PATH, path)) return fail(r, DOS_FILE_NOT_FOUND);
  uint16_t environment = image.word(r.es, r.bx);
  const FarPtr tail{image.word(r.es, uint16_t(r.bx + 4)), image.word(r.es, uint16_t(r.bx + 2))};
  const FarPtr fcb1{image.word(r.es, uint16_t(r.bx + 8)), image.word(r.es, uint16_t(r.bx + 6))};
  const FarPtr fcb2{image.word(r.es, uint16_t(r.bx + 12)), image.word(r.es, uint16_t(r.bx + 10))};
  if (environment == 0) environment = image.word(psp, PSP_ENVIRONMENT);
  std::vector<std::string> env;
  if (!read_environment(image, environment, env)) return fail(r, DOS_BAD_ENVIRONMENT);
  const uint8_t tail_length = std::min(*image.at(tail), MAX_TAIL);
  const std::string tail_text(reinterpret_cast<const char*>(image.at(tail.seg, uint16_t(tail.off + 1))),
                              tail_length);
  runtime::HostCommand command;
  if (!runtime::host_command(path, tail_text, env, command)) return fail(r, error_for(errno));

  size_t environment_bytes = 3 + path.size() + 1;
  for (const std::string& entry : env) environment_bytes += entry.size() + 1;
  uint16_t environment_copy = 0, block = 0, largest = 0;
  if (memory_.allocate(paragraphs_for(environment_bytes), psp, environment_copy, largest) != 0)
    return fail(r, DOS_NO_MEMORY);
  memory_.allocate(0xFFFF, psp, block, largest);
  if (largest < CHILD_MIN_PARAGRAPHS || memory_.allocate(largest, psp, block, largest) != 0) {
    memory_.release(environment_copy);
    return fail(r, DOS_NO_MEMORY);
  }
  const uint16_t child = block;
  memory_.set_owner(environment_copy, child);
  memory_.set_owner(child, child);
  write_environment(image, environment_copy, env, path);
  std::memset(image.at(child, 0), 0, size_t(largest) * 16);
  image.set_word(child, 0, 0x20CD);  // INT 20h
  image.set_word(child, PSP_MEMORY_TOP, uint16_t(child + largest));
  for (auto [field, vector] : {std::pair{PSP_TERMINATE_VECTOR, 0x22}, {PSP_BREAK_VECTOR, 0x23},
                               {PSP_ERROR_VECTOR, 0x24}}) {
    const FarPtr v = image.vector(uint8_t(vector));
    image.set_word(child, field, v.off);
    image.set_word(child, uint16_t(field + 2), v.seg);
  }
  image.set_word(child, PSP_PARENT, psp);
  image.set_word(child, PSP_ENVIRONMENT, environment_copy);
  std::memcpy(image.at(child, PSP_FCB1), image.at(fcb1), 16);
  std::memcpy(image.at(child, PSP_FCB2), image.at(fcb2), 16);
  image.set_byte(child, PSP_TAIL, tail_length);
  std::memcpy(image.at(child, PSP_TAIL + 1), tail_text.data(), tail_length);
  image.set_byte(child, uint16_t(PSP_TAIL + 1 + tail_length), 0x0D);

  const uint16_t parent = psp;
  psp = child;
  console_.suspend();
  const runtime::ChildResult result = runtime::run_child(command.path, command.argv, env);
  // The break handler runs while the child's screen is still its own, as
  // DOS calls it when the break key reaches the child.
  if (result.interrupted) machine_.raise(0x23);
  console_.resume();
  psp = parent;
  memory_.release_owned(child);
  if (result.status < 0) return fail(r, error_for(result.error));
  return_code_ = uint16_t((result.signal == SIGINT ? 0x100 : 0) | (result.status & 0xFF));
  r.set_cflag(false);
}

uint16_t DosExec::take_return_code() {
  const uint16_t code = return_code_;
  return_code_ = 0;
  return code;
}

}  // namespace pc
