#pragma once
// The MAGIC pattern language: search_pattern compiled into MagicNode lists,
// one to match forward and its mirror to match backward.

// TRUE, or FALSE after a message; a failure leaves nothing compiled.
int compile_magic_pattern();

// Frees every class bitmap, match_text and the group texts, and empties
// both compiled patterns.
void clear_magic_pattern();
