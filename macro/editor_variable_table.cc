/*
 * Ties each "$" variable name to a function that gives its value as text and one that sets it from
 * text, all fixed at compile time. Rows for plain settings use accessor templates instantiated
 * with a pointer to the member, so another setting of that sort needs a row but no new function;
 * rows whose change has further effects, such as hardtab or palette, name a function of their own.
 * A null setter marks a variable as read-only. Lookups give a row number, which is an index into
 * the span of all rows.
 */
#include "core/version.h"
#include "macro/editor_variables.h"
#include "macro/sorted_names.h"
#include "macro/variable_access.h"
#include "macro/variable_accessors.h"

namespace {

// A named array with static storage can be a template argument for read_constant; a string literal
// written in the row could not.
constexpr char LANGUAGE[] = "english";
// $ram reads as this fixed text each time.
constexpr char NO_RAM_COUNT[] = "0";

using S = Settings;

// Keep the rows in ascending byte order of the names (checked below).
constexpr EditorVariable variable_table[] = {
    {"acount", read_number<&S::acount>, write_number<&S::acount>},
    {"asave", read_number<&S::asave>, write_number<&S::asave>},
    {"bufhook", read_hook<&CommandState::bufhook>, write_hook<&CommandState::bufhook>},
    {"cbflags", read_cbflags, write_cbflags},
    {"cbufname", read_cbufname, write_cbufname},
    {"cfname", read_cfname, write_cfname},
    {"cmdhook", read_hook<&CommandState::cmdhook>, write_hook<&CommandState::cmdhook>},
    {"cmode", read_cmode, write_cmode},
    {"curchar", read_curchar, write_curchar},
    {"curcol", read_curcol, write_curcol},
    {"curline", read_curline, write_curline},
    {"curwidth", read_curwidth, write_curwidth},
    {"curwind", read_curwind, write_curwind},
    {"cwline", read_cwline, write_cwline},
    {"debug", read_logical<&S::debug>, write_logical<&S::debug>},
    {"deskcolor", read_deskcolor, write_deskcolor},
    {"diagflag", read_logical<&S::diagflag>, write_logical<&S::diagflag>},
    {"discmd", read_logical<&S::discmd>, write_logical<&S::discmd>},
    {"disinp", read_logical<&S::disinp>, write_logical<&S::disinp>},
    {"disphigh", read_logical<&S::disphigh>, write_disphigh},
    {"exbhook", read_hook<&CommandState::exbhook>, write_hook<&CommandState::exbhook>},
    {"fcol", read_fcol, write_fcol},
    {"fillcol", read_number<&S::fillcol>, write_number<&S::fillcol>},
    {"flicker", read_logical<&S::flicker>, write_logical<&S::flicker>},
    {"fmtlead", read_text<&S::fmtlead>, write_text<&S::fmtlead>},
    {"gflags", read_number<&S::gflags>, write_number<&S::gflags>},
    {"gmode", read_number<&TextModel::global_modes>, write_number<&TextModel::global_modes>},
    {"hardtab", read_number<&S::hardtab>, write_hardtab},
    {"hjump", read_number<&S::hjump>, write_hjump},
    {"hscroll", read_logical<&S::hscroll>, write_hscroll},
    {"kill", read_kill, nullptr},
    {"language", read_constant<LANGUAGE>, nullptr},
    {"lastkey", read_number<&S::lastkey>, write_number<&S::lastkey>},
    {"lastmesg", read_lastmesg, write_lastmesg},
    {"line", read_line, write_line},
    {"lterm", read_text<&S::lterm>, write_text<&S::lterm>},
    {"lwidth", read_lwidth, nullptr},
    {"match", read_match, nullptr},
    {"modeflag", read_logical<&S::modeflag>, write_modeflag},
    {"msflag", read_logical<&S::msflag>, write_logical<&S::msflag>},
    {"numwind", read_numwind, nullptr},
    {"oldcrypt", read_logical<&S::oldcrypt>, write_logical<&S::oldcrypt>},
    {"orgcol", read_orgcol, write_orgcol},
    {"orgrow", read_orgrow, write_orgrow},
    {"pagelen", read_pagelen, write_pagelen},
    {"palette", read_text<&S::palette>, write_palette},
    {"paralead", read_text<&S::paralead>, write_text<&S::paralead>},
    {"pending", read_pending, nullptr},
    {"popflag", read_logical<&S::popflag>, write_logical<&S::popflag>},
    {"progname", read_constant<PROGRAM_NAME>, nullptr},
    {"ram", read_constant<NO_RAM_COUNT>, nullptr},
    {"readhook", read_hook<&CommandState::readhook>, write_hook<&CommandState::readhook>},
    {"region", read_region, nullptr},
    {"replace", read_replace, write_replace},
    {"rval", read_number<&S::rval>, nullptr},
    {"scrname", read_scrname, write_scrname},
    {"search", read_search, write_search},
    {"searchpnt", read_number<&S::searchpnt>, write_searchpnt},
    {"seed", read_number<&S::seed>, write_number<&S::seed>},
    {"softtab", read_number<&S::softtab>, write_softtab},
    {"sres", read_text<&S::sres>, write_sres},
    {"ssave", read_logical<&S::ssave>, write_logical<&S::ssave>},
    {"sscroll", read_logical<&S::sscroll>, write_logical<&S::sscroll>},
    {"status", read_logical<&MacroState::macro_status>, write_logical<&MacroState::macro_status>},
    {"sterm", read_sterm, write_sterm},
    {"target", read_target, write_target},
    {"time", read_time, nullptr},
    {"tpause", read_tpause, write_tpause},
    {"version", read_constant<PROGRAM_VERSION>, nullptr},
    {"wchars", read_wchars, write_wchars},
    {"wline", read_wline, write_wline},
    {"wraphook", read_hook<&CommandState::wraphook>, write_hook<&CommandState::wraphook>},
    {"writehook", read_hook<&CommandState::writehook>, write_hook<&CommandState::writehook>},
    {"xpos", read_number<&S::xpos>, write_number<&S::xpos>},
    {"yankflag", read_logical<&S::yankflag>, write_logical<&S::yankflag>},
    {"ypos", read_number<&S::ypos>, write_number<&S::ypos>},
};

// The lookup by name takes the rows as sorted, so a misplaced row could make a name impossible to
// find; here it stops the build instead. The order is by byte: "curwidth" comes before "curwind"
// because "d" is below "n" at the sixth character. Strict order also rules out two rows with the
// same name.
static_assert(names_strictly_sorted(variable_table), "editor variables must be sorted and unique");
// A row added or removed on purpose must change this number too; one lost by accident stops the
// build.
static_assert(std::size(variable_table) == 76);

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run and its
// indexes match the results of find_editor_variable.
std::span<const EditorVariable> editor_variables() { return variable_table; }

// The name comes without its "$", and case is not folded here: "debug" gives a row where "Debug"
// gives -1. Function names differ in this, since function_value folds them before the lookup.
int find_editor_variable(const char* name) {
  return find_sorted_name(std::span<const EditorVariable>(variable_table), name);
}
