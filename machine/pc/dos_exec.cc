/*
 * Runs a host program in place of a DOS child and keeps the emulated memory as DOS would
 * meanwhile. exec() reads the request out of the image, finds the host command, takes memory for
 * an environment copy and a PSP, hands over the console and waits. Afterwards it restores the
 * parent's PSP and frees what the child owned, even when the start failed. Errors on the way end
 * in carry set and a DOS code in AX; an exit code stays here until take_return_code() fetches it.
 */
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

// The limit counts the NUL too: with 256, at most 255 characters pass. The offset wraps within the
// segment. On false, out holds the characters read so far.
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

// What the EXEC call names, read from the image.
struct ExecRequest {
  std::string path;
  std::vector<std::string> env;
  std::string tail;
  FarPtr fcb1, fcb2;
};

namespace {

uint16_t read_request(const Memory& image, const Registers& r, uint16_t psp, ExecRequest& out) {
  if (!read_string(image, r.ds, r.dx, MAX_PATH, out.path)) return DOS_FILE_NOT_FOUND;
  auto far_at = [&](uint16_t off) {
    return FarPtr{image.word(r.es, uint16_t(r.bx + off + 2)), image.word(r.es, uint16_t(r.bx + off))};
  };
  uint16_t environment = image.word(r.es, r.bx);
  if (environment == 0) environment = image.word(psp, PSP_ENVIRONMENT);
  if (!read_environment(image, environment, out.env)) return DOS_BAD_ENVIRONMENT;
  const FarPtr tail = far_at(2);
  const uint8_t length = std::min(image.byte(tail.seg, tail.off), MAX_TAIL);
  for (uint8_t i = 0; i < length; ++i) out.tail += char(image.byte(tail.seg, uint16_t(tail.off + 1 + i)));
  out.fcb1 = far_at(6);
  out.fcb2 = far_at(10);
  return 0;
}

// The child's PSP at the start of its block, which is otherwise zeroed.
void write_psp(Memory& image, uint16_t child, uint16_t paragraphs, uint16_t parent,
               uint16_t environment, const ExecRequest& request) {
  // Clearing comes first, since the fields below are written into the zeroed block. The FCBs are
  // read from the image only after it, and survive where they lie in memory the parent owns.
  std::memset(image.at(child, 0), 0, size_t(paragraphs) * 16);
  image.set_word(child, 0, 0x20CD);  // INT 20h
  image.set_word(child, PSP_MEMORY_TOP, uint16_t(child + paragraphs));
  for (auto [field, vector] : {std::pair{PSP_TERMINATE_VECTOR, 0x22}, {PSP_BREAK_VECTOR, 0x23},
                               {PSP_ERROR_VECTOR, 0x24}}) {
    const FarPtr v = image.vector(uint8_t(vector));
    image.set_word(child, field, v.off);
    image.set_word(child, uint16_t(field + 2), v.seg);
  }
  image.set_word(child, PSP_PARENT, parent);
  image.set_word(child, PSP_ENVIRONMENT, environment);
  std::memcpy(image.at(child, PSP_FCB1), image.at(request.fcb1), 16);
  std::memcpy(image.at(child, PSP_FCB2), image.at(request.fcb2), 16);
  const uint8_t length = uint8_t(request.tail.size());
  image.set_byte(child, PSP_TAIL, length);
  std::memcpy(image.at(child, PSP_TAIL + 1), request.tail.data(), length);
  image.set_byte(child, uint16_t(PSP_TAIL + 1 + length), 0x0D);
}

}  // namespace

// The environment copy and the largest free block, both the child's; 0 or
// a DOS error code.
uint16_t DosExec::give_memory(const ExecRequest& request, uint16_t parent, uint16_t& child) {
  // Must match what write_environment() stores: 3 for the empty string and the count word, then
  // the path and its NUL. With "A=1" and "C:\X.EXE" that is 3 + 8 + 1 + 4 = 16 bytes, one
  // paragraph.
  size_t environment_bytes = 3 + request.path.size() + 1;
  for (const std::string& entry : request.env) environment_bytes += entry.size() + 1;
  uint16_t environment = 0, largest = 0;
  if (memory_.allocate(paragraphs_for(environment_bytes), parent, environment, largest) != 0)
    return DOS_NO_MEMORY;
  // No block below MEMORY_TOP can hold FFFFh paragraphs, so this call is meant to fail and report
  // the largest free block, which the next one then takes whole.
  memory_.allocate(0xFFFF, parent, child, largest);
  if (largest < CHILD_MIN_PARAGRAPHS || memory_.allocate(largest, parent, child, largest) != 0) {
    memory_.release(environment);
    return DOS_NO_MEMORY;
  }
  Memory& image = machine_.memory();
  // Both blocks were allocated to the parent because the child's PSP segment was not known yet.
  // Once the child owns them, release_owned() frees both.
  memory_.set_owner(environment, child);
  memory_.set_owner(child, child);
  write_environment(image, environment, request.env, request.path);
  write_psp(image, child, largest, parent, environment, request);
  return 0;
}

void DosExec::exec(Registers& r, uint16_t& psp) {
  if (r.al() != 0) return fail(r, DOS_INVALID_FUNCTION);
  ExecRequest request;
  if (const uint16_t error = read_request(machine_.memory(), r, psp, request)) return fail(r, error);
  // The command is resolved before any memory is taken, so a program that cannot be found leaves
  // the chain as it was.
  runtime::HostCommand command;
  if (!runtime::host_command(request.path, request.tail, request.env, command))
    return fail(r, error_for(errno));
  const uint16_t parent = psp;
  uint16_t child = 0;
  if (const uint16_t error = give_memory(request, parent, child)) return fail(r, error);
  // From here int 21h 51h and 62h report the child, also to a break handler raised below.
  psp = child;
  console_.suspend();
  const runtime::ChildResult result = runtime::run_child(command.path, command.argv, request.env);
  // The break handler runs while the child's screen is still its own, as
  // DOS calls it when the break key reaches the child.
  if (result.interrupted) machine_.raise(0x23);
  console_.resume();
  psp = parent;
  memory_.release_owned(child);
  // A negative status comes with an error instead of an exit code. It is checked after the
  // clean-up, so the parent gets its console and memory back either way.
  if (result.status < 0) return fail(r, error_for(result.error));
  // Exit code 3 gives 0003h; an end by SIGINT puts 1 in the high byte. Only the low 8 bits of the
  // status are kept.
  return_code_ = uint16_t((result.signal == SIGINT ? 0x100 : 0) | (result.status & 0xFF));
  r.set_cflag(false);
}

uint16_t DosExec::take_return_code() {
  const uint16_t code = return_code_;
  return_code_ = 0;
  return code;
}

}  // namespace pc
