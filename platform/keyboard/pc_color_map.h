#pragma once
// ColorIndex (BLACK, RED, GREEN, ... WHITE) to the PC's 4-bit colour, whose
// bits are blue 1, green 2, red 4, bright 8. Both drivers map through it.
#include <array>
#include <cstdint>

inline constexpr std::array<uint8_t, 16> color_map{0, 4, 2, 6, 1, 5, 3, 7,
                                                    8, 12, 10, 14, 9, 13, 11, 15};

// The PC colour of a ColorIndex; an index outside 0..15 keeps its low bits.
constexpr uint8_t pc_color(int index) { return color_map[index & 0x0F]; }
