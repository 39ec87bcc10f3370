#include <cstdio>
#include <string>

#include "core/editor.h"
#include "display/message_line.h"
#include "edit/columns.h"
#include "macro/macro_line.h"
#include "macro/values.h"

void report_macro_error(const char* message, Buffer* bp, Line* lp) {
  // The report is one format for the message line: the name is made
  // literal so that a "%" in it shows as it is.
  char name[2 * MAX_BUFFER_NAME];
  make_literal(bp->name, name, sizeof name);
  char number[16];
  std::snprintf(number, sizeof number, "%ld", long(line_number(bp, lp)));
  std::string report = std::string(message) + " in <" + name + "> at line " + number;
  ml_force(report.c_str());
  ed->macro_error_pending = true;
  ed->macro_error_report = report;
}
