/*
 * Declares the bodies that the macro function table points to, all with one signature so that a
 * row can hold any of them. Before the call, function_value fetches as many arguments as the row
 * states, as text; the body does its own conversions and writes its result to out as text. A body
 * must read no more of a.text than its row promises, and must keep its result within
 * MACRO_VALUE_SIZE bytes.
 */
#pragma once
// The bodies of the "&" functions, by family. a.text[0..2] are the
// arguments in order.
#include "macro/macro_functions.h"

// Numbers (arithmetic_functions.cc).
void fn_abs(const FunctionArguments& a, char* out);
void fn_add(const FunctionArguments& a, char* out);
void fn_ban(const FunctionArguments& a, char* out);
void fn_bno(const FunctionArguments& a, char* out);
void fn_bor(const FunctionArguments& a, char* out);
void fn_bxo(const FunctionArguments& a, char* out);
void fn_div(const FunctionArguments& a, char* out);
void fn_mod(const FunctionArguments& a, char* out);
void fn_neg(const FunctionArguments& a, char* out);
void fn_sub(const FunctionArguments& a, char* out);
void fn_tim(const FunctionArguments& a, char* out);
void fn_rnd(const FunctionArguments& a, char* out);

// Logicals and comparisons (logic_functions.cc).
void fn_and(const FunctionArguments& a, char* out);
// Compares as 16-bit numbers, so "07" equals "7"; fn_seq compares bytes and finds those two texts
// different.
void fn_equ(const FunctionArguments& a, char* out);
void fn_gre(const FunctionArguments& a, char* out);
void fn_isn(const FunctionArguments& a, char* out);
void fn_les(const FunctionArguments& a, char* out);
void fn_not(const FunctionArguments& a, char* out);
void fn_or(const FunctionArguments& a, char* out);
void fn_seq(const FunctionArguments& a, char* out);
void fn_sgr(const FunctionArguments& a, char* out);
void fn_sle(const FunctionArguments& a, char* out);
// TRUE for the number 42 alone.
void fn_tru(const FunctionArguments& a, char* out);

// Texts and case (text_functions.cc).
void fn_asc(const FunctionArguments& a, char* out);
void fn_cat(const FunctionArguments& a, char* out);
void fn_chr(const FunctionArguments& a, char* out);
void fn_lef(const FunctionArguments& a, char* out);
void fn_len(const FunctionArguments& a, char* out);
void fn_low(const FunctionArguments& a, char* out);
// Gets three arguments, the most a row asks for; fn_xla is the other such body.
void fn_mid(const FunctionArguments& a, char* out);
void fn_rig(const FunctionArguments& a, char* out);
void fn_sin(const FunctionArguments& a, char* out);
void fn_slo(const FunctionArguments& a, char* out);
void fn_sup(const FunctionArguments& a, char* out);
void fn_tri(const FunctionArguments& a, char* out);
void fn_upp(const FunctionArguments& a, char* out);
void fn_xla(const FunctionArguments& a, char* out);

// Keys, files, the environment, matches and indirection
// (system_functions.cc).
void fn_bin(const FunctionArguments& a, char* out);
void fn_env(const FunctionArguments& a, char* out);
void fn_exi(const FunctionArguments& a, char* out);
void fn_fin(const FunctionArguments& a, char* out);
void fn_gro(const FunctionArguments& a, char* out);
// Takes no arguments, so none of a.text is filled when it runs; the same holds for fn_gtk.
void fn_gtc(const FunctionArguments& a, char* out);
void fn_gtk(const FunctionArguments& a, char* out);
void fn_ind(const FunctionArguments& a, char* out);
