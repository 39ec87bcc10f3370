#include "machine/os2/doscalls.h"

#include <iterator>
#include <string_view>

#include "machine/os2/session.h"

namespace os2 {
namespace {

constexpr USHORT MIN_FREQUENCY = 37;
constexpr USHORT MAX_FREQUENCY = 32767;

}  // namespace

USHORT DosBeep(USHORT frequency, USHORT) {
  Session* s = session();
  if (!s) return ERROR_INVALID_PARAMETER;
  if (frequency < MIN_FREQUENCY || frequency > MAX_FREQUENCY) return ERROR_INVALID_PARAMETER;
  s->console->beep();
  return NO_ERROR;
}

USHORT DosSetSigHandler(PFNSIGHANDLER handler, PFNSIGHANDLER* previous, PUSHORT previous_action,
                        USHORT action, USHORT signal) {
  Session* s = session();
  if (!s) return ERROR_INVALID_PARAMETER;
  if (signal < SIG_CTRLC || signal >= std::size(s->signal_actions)) {
    return ERROR_INVALID_SIGNAL_NUMBER;
  }
  if (action > SIGA_ACKNOWLEDGE || (action == SIGA_ACCEPT && !handler)) {
    return ERROR_INVALID_FUNCTION;
  }
  if (previous) *previous = s->signal_handlers[signal];
  if (previous_action) *previous_action = s->signal_actions[signal];
  if (action != SIGA_ACKNOWLEDGE) {
    s->signal_actions[signal] = action;
    s->signal_handlers[signal] = action == SIGA_ACCEPT ? handler : nullptr;
  }
  return NO_ERROR;
}

USHORT DosWrite(HFILE file, const void* bytes, USHORT length, PUSHORT written) {
  Session* s = session();
  if (!s) return ERROR_INVALID_PARAMETER;
  if (file != 1 && file != 2) return ERROR_INVALID_HANDLE;
  s->console->write_text(std::string_view(static_cast<const char*>(bytes), length));
  if (written) *written = length;
  return NO_ERROR;
}

}  // namespace os2
