/*
 * Runs the shared terminal input cases on the PC platform.
 */
#include "platform/dos/pc_platform.h"
#include "tests/support/e2e/e2e_session.h"

namespace {
const e2e::Edition EDITION{"qw", pc_platform_attach, pc_terminal};
}  // namespace

#include "tests/support/e2e/terminal_input_cases.h"
