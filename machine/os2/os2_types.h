#pragma once
// The OS/2 1.x types, records and return codes of the emulated services.
#include <cstdint>

namespace os2 {

using USHORT = uint16_t;
using ULONG = uint32_t;
using UCHAR = uint8_t;
using BYTE = uint8_t;
using PBYTE = BYTE*;
using PUSHORT = USHORT*;
using HVIO = USHORT;
using HKBD = USHORT;
using HFILE = USHORT;

// Return codes (0 = success).
inline constexpr USHORT NO_ERROR = 0;
inline constexpr USHORT ERROR_FILE_NOT_FOUND = 2;
inline constexpr USHORT ERROR_ACCESS_DENIED = 5;
inline constexpr USHORT ERROR_INVALID_HANDLE = 6;
inline constexpr USHORT ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr USHORT ERROR_BAD_ENVIRONMENT = 10;
inline constexpr USHORT ERROR_BAD_FORMAT = 11;
inline constexpr USHORT ERROR_INVALID_PARAMETER = 87;
inline constexpr USHORT ERROR_INTERRUPT = 95;  // a wait ended by an event, not its own
inline constexpr USHORT ERROR_VIO_MODE = 355;
inline constexpr USHORT ERROR_VIO_ROW = 358;
inline constexpr USHORT ERROR_VIO_COL = 359;
inline constexpr USHORT ERROR_VIO_INVALID_PARMS = 421;
inline constexpr USHORT ERROR_VIO_INVALID_LENGTH = 438;
inline constexpr USHORT ERROR_KBD_INVALID_IOWAIT = 375;
inline constexpr USHORT ERROR_KBD_INVALID_LENGTH = 376;
inline constexpr USHORT ERROR_KBD_INVALID_ECHO_MASK = 377;
inline constexpr USHORT ERROR_KBD_INVALID_INPUT_MASK = 378;
inline constexpr USHORT ERROR_INVALID_SIGNAL_NUMBER = 209;
inline constexpr USHORT ERROR_INVALID_FUNCTION = 1;

#pragma pack(push, 1)
// VioGetMode/VioSetMode: `cb` says how much of the record is meant.
struct VIOMODEINFO {
  USHORT cb = sizeof(VIOMODEINFO);
  UCHAR fbType = 0;  // VGMT_ bits
  UCHAR color = 0;   // colour bits: 1 monochrome, 4 sixteen colours
  USHORT col = 0;
  USHORT row = 0;
  USHORT hres = 0;
  USHORT vres = 0;
  UCHAR fmt_ID = 0;
  UCHAR attrib = 0;
  ULONG buf_addr = 0;
  ULONG buf_length = 0;
  ULONG full_length = 0;
  ULONG partial_length = 0;
  ULONG ext_data_addr = 0;
};
#pragma pack(pop)
static_assert(sizeof(VIOMODEINFO) == 34);

inline constexpr UCHAR VGMT_OTHER = 0x01;     // not a monochrome adapter
inline constexpr UCHAR VGMT_GRAPHICS = 0x02;  // graphics mode
inline constexpr UCHAR VGMT_DISABLEBURST = 0x04;

// VioSetState: request type 2 chooses blink or bright backgrounds.
struct VIOINTENSITY {
  USHORT cb = sizeof(VIOINTENSITY);
  USHORT type = 2;
  USHORT fs = 0;  // 0 blink, 1 background intensity
};
static_assert(sizeof(VIOINTENSITY) == 6);

struct KBDKEYINFO {
  UCHAR chChar = 0;
  UCHAR chScan = 0;
  UCHAR fbStatus = 0;  // KBDTRF_ bits
  UCHAR bNlsShift = 0;
  USHORT fsState = 0;  // shift state (low byte as the BIOS flag byte)
  ULONG time = 0;
};
inline constexpr UCHAR KBDTRF_FINAL_CHAR_IN = 0x40;
inline constexpr USHORT IO_WAIT = 0;
inline constexpr USHORT IO_NOWAIT = 1;

struct KBDINFO {
  USHORT cb = sizeof(KBDINFO);
  USHORT fsMask = 0;  // KEYBOARD_ bits
  USHORT chTurnAround = 0;
  USHORT fsInterim = 0;
  USHORT fsState = 0;
};
static_assert(sizeof(KBDINFO) == 10);
inline constexpr USHORT KEYBOARD_ECHO_ON = 0x0001;
inline constexpr USHORT KEYBOARD_ECHO_OFF = 0x0002;
inline constexpr USHORT KEYBOARD_BINARY_MODE = 0x0004;
inline constexpr USHORT KEYBOARD_ASCII_MODE = 0x0008;
inline constexpr USHORT KEYBOARD_SHIFT_REPORT = 0x0100;

// DosSetSigHandler.
using PFNSIGHANDLER = void (*)(USHORT signal_argument, USHORT signal_number);
inline constexpr USHORT SIG_CTRLC = 1;
inline constexpr USHORT SIG_BROKENPIPE = 2;
inline constexpr USHORT SIG_KILLPROCESS = 3;
inline constexpr USHORT SIG_CTRLBREAK = 4;
inline constexpr USHORT SIGA_KILL = 0;
inline constexpr USHORT SIGA_IGNORE = 1;
inline constexpr USHORT SIGA_ACCEPT = 2;
inline constexpr USHORT SIGA_ERROR = 3;
inline constexpr USHORT SIGA_ACKNOWLEDGE = 4;

// DosExecPgm: how the child ended (codeTerminate, TC_ values) and its exit
// code (codeResult).
struct RESULTCODES {
  USHORT codeTerminate = 0;
  USHORT codeResult = 0;
};
inline constexpr USHORT EXEC_SYNC = 0;
inline constexpr USHORT TC_EXIT = 0;
inline constexpr USHORT TC_HARDERROR = 1;
inline constexpr USHORT TC_TRAP = 2;
inline constexpr USHORT TC_KILLPROCESS = 3;

}  // namespace os2
