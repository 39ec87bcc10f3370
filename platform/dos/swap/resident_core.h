#pragma once
// The resident core: the program's PSP and the paragraphs right after it,
// which stay in memory while a child runs. Its data lies there, where DOS
// reads what the EXEC call names, and where the core's Ctrl-Break handler
// lives; everything after it is swapped out.
#include <cstdint>
#include <string_view>

// Offsets in the PSP's segment.
inline constexpr uint16_t CORE_BREAK_HANDLER = 0x0100;
inline constexpr uint16_t CORE_PATH = 0x0110;  // the program's name, ASCIZ
inline constexpr uint16_t CORE_PATH_SIZE = 0x80;
inline constexpr uint16_t CORE_TAIL = 0x0190;  // length byte, up to 126 bytes, CR
inline constexpr uint16_t CORE_EXEC_BLOCK = 0x0210;
inline constexpr uint16_t CORE_FCB1 = 0x0220;
inline constexpr uint16_t CORE_FCB2 = 0x0250;
inline constexpr uint16_t CORE_XMS_MOVE = 0x0280;
inline constexpr uint16_t CORE_TEXT = 0x0300;  // text on its way to standard error
inline constexpr uint16_t CORE_TEXT_SIZE = 0x0100;
inline constexpr uint16_t CORE_PARAGRAPHS = 0x0040;

inline constexpr int MAX_COMMAND_TAIL = 126;

// The program's PSP (int 21h 62h).
uint16_t program_psp();
// Writes the text to DOS standard error (handle 2) through the text buffer
// of the core in the PSP's segment.
void write_standard_error(std::string_view text);
void write_standard_error(uint16_t psp, std::string_view text);
