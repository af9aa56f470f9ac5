// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Simulated Nucleus server (tests only): the server's side of the password scrambling: the key
// from the session bytes and the connection identifier, and the unscrambling of the password
// block. Written apart from the library's scrambler, sharing only its constants.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace nucleus_sim
{
// The constants the server shares with the client library.
constexpr uint32_t kFixedSeed = 0x4E55434Cu;
constexpr uint32_t kDefaultSeed = 0x2F6B1D37u;

int32_t ScrambleKey(const std::array<uint8_t, 16>& sessionBytes, const std::string& identifier,
                    bool bigEndian);
// Undoes the scrambling of a whole number of 8-byte blocks.
std::string Unscramble(std::string block, int32_t key, bool bigEndian);
} // namespace nucleus_sim
