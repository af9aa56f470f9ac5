// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the password scrambler of login (see the header for the procedure).
#include "PasswordScrambler.h"

#include <algorithm>
#include <cstring>

namespace sand
{
namespace
{
uint32_t ReadWord(const unsigned char* p, bool bigEndian)
{
    if (bigEndian)
        return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
    return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}

void WriteWord(unsigned char* p, uint32_t value, bool bigEndian)
{
    for (int i = 0; i < 4; ++i)
        p[bigEndian ? 3 - i : i] = static_cast<unsigned char>(value >> (8 * i));
}

// The product needs 64 bits. The modulus is prime, so a state from 1 to 2147483646 never turns
// into 0, where the generator would stick.
uint32_t NextRandom(uint32_t* state)
{
    *state = static_cast<uint32_t>((uint64_t{*state} * 16807u) % 2147483647u);
    return *state;
}

// The negation is done unsigned because the smallest int32_t has no positive counterpart: it gives
// 2147483648, which reduces to 1. Keys 0 and 2147483647 both reduce to 0 and get the default seed.
uint32_t Seed(int32_t key)
{
    uint32_t seed = key < 0 ? 0u - static_cast<uint32_t>(key) : static_cast<uint32_t>(key);
    seed %= 2147483647u;
    return seed == 0 ? kScrambleDefaultSeed : seed;
}

// Differing bits are exchanged by flipping both; equal bits, including p == q, need no change.
void SwapBits(unsigned char* block, int p, int q)
{
    const int bp = (block[p / 8] >> (p % 8)) & 1;
    const int bq = (block[q / 8] >> (q % 8)) & 1;
    if (bp == bq)
        return;
    block[p / 8] ^= static_cast<unsigned char>(1 << (p % 8));
    block[q / 8] ^= static_cast<unsigned char>(1 << (q % 8));
}

// The two words are always changed in full, even when size is below 8, while the swaps stay inside
// size bytes: size 3 means 12 swaps among 24 bits. The generator restarts from the key for each
// block, so blocks of equal size get the same swaps.
void ScrambleOne(unsigned char* block, int size, int32_t key, bool bigEndian)
{
    const uint32_t k = static_cast<uint32_t>(key);
    WriteWord(block, ReadWord(block, bigEndian) ^ (0u - k), bigEndian);
    WriteWord(block + 4, ReadWord(block + 4, bigEndian) ^ k, bigEndian);
    uint32_t state = Seed(key);
    const uint32_t bits = static_cast<uint32_t>(8 * size);
    for (int i = 0; i < 4 * size; ++i)
    {
        // p must be drawn before q; separate statements fix that order.
        const int p = static_cast<int>(NextRandom(&state) % bits);
        const int q = static_cast<int>(NextRandom(&state) % bits);
        SwapBits(block, p, q);
    }
}

uint32_t Fold(const unsigned char* area, bool bigEndian)
{
    const uint32_t w1 = ReadWord(area + 4, bigEndian);
    return ReadWord(area, bigEndian) ^ (w1 << 11 | w1 >> 21);
}
} // namespace

void scrambleBlock(unsigned char* buffer, int n, int32_t key, bool bigEndian)
{
    int offset = 0;
    for (; offset + 8 <= n; offset += 8)
        ScrambleOne(buffer + offset, 8, key, bigEndian);
    // With n = 20 this handles 4 bytes at offset 16, but the word step writes up to byte 23.
    if (n - offset > 0)
        ScrambleOne(buffer + offset, n - offset, key, bigEndian);
}

int32_t buildScrambleKey(const unsigned char sessionBytes[16], const char* identifier, bool bigEndian)
{
    // Room for the exclusive-or of a last short block, although 128 is a whole number of blocks.
    unsigned char area[kPasswordBlockSize + 8] = {};
    std::memcpy(area, sessionBytes, 16);
    scrambleBlock(area, kPasswordBlockSize, static_cast<int32_t>(kScrambleFixedSeed), bigEndian);
    const uint32_t fold1 = Fold(area, bigEndian);
    // Taken while the area still holds the first result, before the identifier is copied over its
    // start.
    const uint32_t seed2 = (ReadWord(area, bigEndian) >> 16) ^ (ReadWord(area + 4, bigEndian) >> 16);
    const size_t length = identifier ? std::min<size_t>(std::strlen(identifier), kPasswordBlockSize) : 0;
    if (length > 0)
        std::memcpy(area, identifier, length);
    // This second pass runs even when the identifier is null or empty.
    scrambleBlock(area, kPasswordBlockSize, static_cast<int32_t>(seed2), bigEndian);
    const uint32_t fold2 = Fold(area, bigEndian);
    // Both terms are multiples of 8 and the mask clears the sign bit, so the key is a non-negative
    // multiple of 8.
    return static_cast<int32_t>((((fold1 & 0x1FFFFFFu) << 3) + ((fold2 & 0x1FFFFFFu) << 3)) & 0x7FFFFFFu);
}

void buildPasswordBlock(unsigned char block[kPasswordBlockSize], const char* password)
{
    const size_t length = password ? strnlen(password, kPasswordBlockSize) : 0;
    if (length > 0)
        std::memcpy(block, password, length);
    // "abc" gives a, b, c, 0, 4, 5 and so on up to 127.
    for (size_t i = length; i < kPasswordBlockSize; ++i)
        block[i] = static_cast<unsigned char>(i == length ? 0 : i);
}
} // namespace sand
