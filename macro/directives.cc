/*
 * Carries out the directives that steer a macro run. Handlers do not run the chosen lines
 * themselves: they set run.next to pick the line that follows, set run.ended to stop, or change
 * ed->skip_level. That level is 0 while lines run, and above 0 it counts the nested !if blocks
 * being passed over. Loops need run.blocks to be built beforehand, since !while, !endwhile and
 * !break look up their block by the current line.
 */
#include <cstring>
#include <iterator>

#include "core/editor.h"
#include "macro/buffer_run.h"
#include "macro/macro_line.h"
#include "macro/values.h"

namespace {

// The line's next argument as a logical; false when it has no value.
bool take_condition(bool& value) {
  // The mode is on for this one fetch and is put back before the status is tested, so a failure
  // restores it too.
  bool saved_mode = ed->command_line_mode;
  ed->command_line_mode = true;
  char text[MACRO_VALUE_SIZE];
  int status = macro_argument(text, sizeof text);
  ed->command_line_mode = saved_mode;
  if (status != TRUE) return false;
  value = string_to_logical(text);
  return true;
}

int perform_if(MacroRun& run) {
  if (ed->skip_level > 0) {
    // A nested !if is only counted: inside a false !if at level 1 it makes 2, its !endif returns
    // to 1, and the outer !else can still switch to 0.
    ++ed->skip_level;
    return TRUE;
  }
  bool value;
  if (!take_condition(value))
    run.ended = true;
  else if (!value)
    ed->skip_level = 1;
  return TRUE;
}

int perform_else(MacroRun&) {
  // Above level 1 the !else belongs to an !if within skipped lines and changes nothing.
  if (ed->skip_level == 0)
    ed->skip_level = 1;
  else if (ed->skip_level == 1)
    ed->skip_level = 0;
  return TRUE;
}

int perform_endif(MacroRun&) {
  if (ed->skip_level > 0) --ed->skip_level;
  return TRUE;
}

// A label line has its "*" in the first column; the label matches by its
// own length, so "lo" finds "*loop" when that comes first.
int perform_goto(MacroRun& run) {
  if (ed->skip_level > 0) return TRUE;
  char label[MACRO_VALUE_SIZE];
  next_token(ed->current_line_rest, label, sizeof label);
  int length = int(std::strlen(label));
  Line* header = run.bp->header;
  for (Line* lp = header->next; lp != header; lp = lp->next) {
    // Strictly greater leaves room for the "*": label "loop" needs a line of at least 5 characters
    // before memcmp may read it.
    if (lp->used > length && lp->text()[0] == '*' &&
        std::memcmp(lp->text() + 1, label, size_t(length)) == 0) {
      run.next = lp->next;
      return TRUE;
    }
  }
  return fail_at_line(run, "%%No such label");
}

int perform_return(MacroRun& run) {
  if (ed->skip_level == 0) run.ended = true;
  return TRUE;
}

int perform_endm(MacroRun&) {
  ed->storing_macro = false;
  ed->store_target = nullptr;
  return TRUE;
}

int perform_while(MacroRun& run) {
  LoopBlock* block = block_beginning_at(run.blocks, run.line, LB_WHILE);
  if (!block) return fail_at_line(run, "%%Internal While loop error");
  if (ed->skip_level == 0) {
    bool value;
    if (!take_condition(value)) {
      run.ended = true;
      return TRUE;
    }
    if (value) return TRUE;
  }
  // Reached when the condition is false, and also while skipping, where the condition is not
  // evaluated at all.
  run.next = block->end->next;
  return TRUE;
}

int perform_endwhile(MacroRun& run) {
  if (ed->skip_level > 0) {
    --ed->skip_level;
    return TRUE;
  }
  LoopBlock* block = while_block_ending_at(run.blocks, run.line);
  if (!block) return fail_at_line(run, "%%Internal While loop error");
  run.next = block->begin;  // the !while takes its condition again
  return TRUE;
}

int perform_break(MacroRun& run) {
  if (ed->skip_level > 0) return TRUE;
  LoopBlock* block = block_beginning_at(run.blocks, run.line, LB_BREAK);
  if (!block) return fail_at_line(run, "%%Internal While loop error");
  run.next = block->end->next;
  return TRUE;
}

// While lines are skipped, run_command_line skips the rest too.
int perform_force(MacroRun&) {
  run_command_line(ed->current_line_rest);
  return TRUE;
}

constexpr Directive directives[] = {
    {"if", D_IF, perform_if},
    {"else", D_ELSE, perform_else},
    {"endif", D_ENDIF, perform_endif},
    {"goto", D_GOTO, perform_goto},
    {"return", D_RETURN, perform_return},
    {"endm", D_ENDM, perform_endm},
    {"while", D_WHILE, perform_while},
    {"endwhile", D_ENDWHILE, perform_endwhile},
    {"break", D_BREAK, perform_break},
    {"force", D_FORCE, perform_force},
};

constexpr bool kinds_in_table_order() {
  for (size_t i = 0; i < std::size(directives); ++i)
    if (directives[i].kind != DirectiveKind(i)) return false;
  return true;
}
static_assert(kinds_in_table_order(), "each directive's kind is its row");

}  // namespace

// Compares only as many characters as each name has, so "iffy" finds "if". No name in the table
// begins another, so row order cannot change the result.
const Directive* find_directive(const char* text) {
  for (const Directive& directive : directives)
    if (std::strncmp(text, directive.name, std::strlen(directive.name)) == 0) return &directive;
  return nullptr;
}
