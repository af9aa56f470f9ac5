// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the keyed scrambler that hides the password block of LOGIN and GETRCPT. The key
// is built from the hello's session bytes and the connection identifier, so only this connection
// can undo it. Login uses it; the simulated server carries its own copy of the constants.
//
// Block procedure (buffer of n bytes, key k): 8-byte blocks, then a last block of n mod 8 bytes.
//   Each block: word 0 ^= -k, word 1 ^= k (32-bit, the server's byte order, always 8 bytes), then
//   4*s bit pairs swapped, drawn from the Park-Miller generator seeded with |k| (kScrambleDefaultSeed
//   for 0), each draw modulo 8*s; bit p is bit p%8 of byte p/8.
// Key: inputs copied into one 128-byte zeroed area in turn, the whole area scrambled after each;
//   the first with kScrambleFixedSeed, the second with ((w0 ^ w1) >> 16) of the first result.
//   key = ((fold1 & 0x1FFFFFF) << 3) + ((fold2 & 0x1FFFFFF) << 3), cut to 27 bits, where fold is
//   w0 ^ rotl(w1, 11) of the area's two leading words.
#pragma once

#include <cstdint>

namespace sand
{
constexpr uint32_t kScrambleFixedSeed = 0x4E55434Cu;
constexpr uint32_t kScrambleDefaultSeed = 0x2F6B1D37u;
constexpr int kPasswordBlockSize = 128;

// Scrambles n bytes in place; the buffer must have room up to the next multiple of 8.
void scrambleBlock(unsigned char* buffer, int n, int32_t key, bool bigEndian);
// The 27-bit key from the 16 session bytes and the connection identifier text.
int32_t buildScrambleKey(const unsigned char sessionBytes[16], const char* identifier, bool bigEndian);
// The password's characters, a zero byte, then byte i = i; no terminator for 128 characters or more.
void buildPasswordBlock(unsigned char block[kPasswordBlockSize], const char* password);
} // namespace sand
