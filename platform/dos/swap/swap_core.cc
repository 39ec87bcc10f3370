#include "platform/dos/swap/swap_core.h"

#include <cerrno>
#include <cstring>

#include "machine/pc/dos_memory.h"
#include "machine/pc/machine.h"
#include "platform/dos/swap/memory_chain.h"
#include "platform/dos/swap/resident_core.h"

namespace {

pc::Registers dos(uint16_t ax, uint16_t bx = 0, uint16_t es = 0) {
  pc::Registers r;
  r.ax = ax;
  r.bx = bx;
  r.es = es;
  pc::int86(0x21, r);
  return r;
}

// While the child runs, Ctrl-Break sets a flag and says so.
class BreakHandler {
 public:
  // The handler runs while the child's PSP is the current one, so it
  // finds its core by the program's own.
  explicit BreakHandler(uint16_t psp) : at_{psp, CORE_BREAK_HANDLER} {
    const pc::Registers old = dos(0x3523);
    saved_ = {old.es, old.bx};
    pc::machine().set_routine(at_, [this, psp](pc::Registers&) {
      broken_ = true;
      write_standard_error(psp, "\r\n\a*** Interrupt.\r\n");
    });
    set_vector(at_);
  }
  ~BreakHandler() {
    set_vector(saved_);
    pc::machine().clear_routine(at_);
  }
  bool broken() const { return broken_; }

 private:
  static void set_vector(pc::FarPtr to) {
    pc::Registers r;
    r.ax = 0x2523;
    r.ds = to.seg;
    r.dx = to.off;
    pc::int86(0x21, r);
  }

  pc::FarPtr at_;
  pc::FarPtr saved_;
  bool broken_ = false;
};

int fail(int error) {
  errno = error;
  return -1;
}

int memory_failure(const char* reason, int error) {
  write_standard_error(std::string("\r\nError in memory management.\r\nReason: ") + reason + "\r\n");
  return fail(error);
}

int error_for(uint16_t dos_error) {
  switch (dos_error) {
    case pc::DOS_FILE_NOT_FOUND: return ENOENT;
    case pc::DOS_ACCESS_DENIED: return EACCES;
    case pc::DOS_NO_MEMORY: return ENOMEM;
    case pc::DOS_BAD_ENVIRONMENT: return E2BIG;
    case pc::DOS_BAD_FORMAT: return ENOEXEC;
    default: return EINVAL;
  }
}

std::string environment_block(const std::vector<std::string>& entries) {
  std::string block;
  for (const std::string& entry : entries) {
    block += entry;
    block += '\0';
  }
  if (!block.empty()) block += '\0';
  return block;
}

// The program's name, its command tail and the EXEC parameter block in the
// resident core; the two FCBs filled from the tail's first two names.
void store_exec_request(uint16_t psp, const CoreRequest& request, uint16_t environment) {
  std::memcpy(pc::far_pointer(psp, CORE_PATH), request.program.c_str(), request.program.size() + 1);
  uint8_t* tail = pc::far_pointer(psp, CORE_TAIL);
  tail[0] = uint8_t(request.tail.size());
  std::memcpy(tail + 1, request.tail.data(), request.tail.size());
  tail[1 + request.tail.size()] = 0x0D;
  pc::Registers r;
  r.ds = psp;
  r.si = uint16_t(CORE_TAIL + 1);
  for (uint16_t fcb : {CORE_FCB1, CORE_FCB2}) {
    std::memset(pc::far_pointer(psp, fcb), 0, 37);
    r.ax = 0x2901;
    r.es = psp;
    r.di = fcb;
    pc::int86(0x21, r);
  }
  const uint16_t block[] = {environment, CORE_TAIL, psp, CORE_FCB1, psp, CORE_FCB2, psp};
  std::memcpy(pc::far_pointer(psp, CORE_EXEC_BLOCK), block, sizeof block);
}

// EXEC: the exit code, or -1 with errno.
int execute(uint16_t psp) {
  pc::Registers r;
  r.ax = 0x4B00;
  r.ds = psp;
  r.dx = CORE_PATH;
  r.es = psp;
  r.bx = CORE_EXEC_BLOCK;
  pc::int86(0x21, r);
  if (r.cflag()) return fail(error_for(r.ax));
  return dos(0x4D00).al();
}

}  // namespace

int run_swapped(const CoreRequest& request) {
  if (request.medium == SwapMedium::NONE) return fail(EINVAL);
  if (request.program.size() >= CORE_PATH_SIZE) return fail(ENAMETOOLONG);
  if (request.tail.size() > MAX_COMMAND_TAIL) return fail(E2BIG);
  const uint16_t psp = program_psp();
  Arena arena;
  if (!find_arena(psp, arena)) return memory_failure("Memory chain damaged.", ENOMEM);
  const std::string environment = environment_block(request.environment);
  const uint16_t environment_paragraphs = uint16_t((environment.size() + 15) / 16);
  if (environment.size() > 0xFFFF || environment_paragraphs >= arena.paragraphs()) return fail(E2BIG);
  std::unique_ptr<SwapStore> store = open_swap_store(request.medium, arena.bytes());
  if (!store) return fail(ENOSPC);
  BreakHandler break_handler(psp);
  if (!store->save(arena)) return fail(ENOSPC);

  std::memcpy(pc::far_pointer(arena.start, 0), environment.data(), environment.size());
  store_exec_request(psp, request, environment.empty() ? 0 : arena.start);
  std::vector<ReleasedBlock> released;
  const char* reason = nullptr;
  int result = -1, error = 0;
  if (!release_program_blocks(arena, released, reason) ||
      dos(0x4A00, uint16_t(CORE_PARAGRAPHS + environment_paragraphs), psp).cflag()) {
    if (!reason) reason = "Can't release core.";
  } else {
    result = execute(psp);
    error = errno;
  }
  const bool reclaimed = reclaim_program_blocks(arena, released);
  const bool restored = store->restore(arena);
  restore_header_after(arena);
  if (reason) return memory_failure(reason, ENOMEM);
  if (!reclaimed) return memory_failure("Can't reallocate core.", ENOMEM);
  if (!restored) return memory_failure("Can't swap code back.", EIO);
  if (result < 0) return fail(error);
  errno = 0;
  return result + (break_handler.broken() ? 0x200 : 0);
}
