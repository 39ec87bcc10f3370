/*
 * Runs the shared terminal input cases on the OS/2 platform's edition.
 */
#include "platform/os2/os2_platform.h"
#include "tests/support/e2e/e2e_session.h"

namespace {
const e2e::Edition EDITION{"qw-os2", os2_platform_attach, os2_terminal};
}  // namespace

#include "tests/support/e2e/terminal_input_cases.h"
