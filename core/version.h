#pragma once
// The program's name and version: shown on every mode line and by
// --version, and read by the macro language.
inline constexpr char PROGRAM_NAME[] = "Quenwick";
inline constexpr char PROGRAM_VERSION[] = "3.11";
