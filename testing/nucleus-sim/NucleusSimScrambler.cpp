// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Simulated Nucleus server (tests only): the server's side of the password scrambling.
#include "NucleusSimScrambler.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace nucleus_sim
{
namespace
{
uint32_t Word(const std::string& b, size_t at, bool big)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
    {
        const uint32_t byte = static_cast<uint8_t>(b[at + static_cast<size_t>(big ? i : 3 - i)]);
        v = v << 8 | byte;
    }
    return v;
}

void SetWord(std::string& b, size_t at, uint32_t v, bool big)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(big ? 3 - i : i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::vector<std::pair<int, int>> Schedule(int32_t key, int size)
{
    int64_t seed = key < 0 ? -int64_t{key} : key;
    seed %= 2147483647;
    if (seed == 0)
        seed = kDefaultSeed;
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < 4 * size; ++i)
    {
        seed = seed * 16807 % 2147483647;
        const int p = static_cast<int>(seed % (8 * size));
        seed = seed * 16807 % 2147483647;
        pairs.emplace_back(p, static_cast<int>(seed % (8 * size)));
    }
    return pairs;
}

void Swap(std::string& b, size_t at, int p, int q)
{
    auto bit = [&](int n)
    { return (static_cast<uint8_t>(b[at + static_cast<size_t>(n / 8)]) >> (n % 8)) & 1; };
    if (bit(p) == bit(q))
        return;
    b[at + static_cast<size_t>(p / 8)] =
        static_cast<char>(b[at + static_cast<size_t>(p / 8)] ^ (1 << (p % 8)));
    b[at + static_cast<size_t>(q / 8)] =
        static_cast<char>(b[at + static_cast<size_t>(q / 8)] ^ (1 << (q % 8)));
}

void Forward(std::string& b, int32_t key, bool big)
{
    const auto pairs = Schedule(key, 8);
    for (size_t at = 0; at + 8 <= b.size(); at += 8)
    {
        SetWord(b, at, Word(b, at, big) ^ (0u - static_cast<uint32_t>(key)), big);
        SetWord(b, at + 4, Word(b, at + 4, big) ^ static_cast<uint32_t>(key), big);
        for (const auto& [p, q] : pairs)
            Swap(b, at, p, q);
    }
}

uint32_t Fold(const std::string& area, bool big)
{
    const uint32_t w1 = Word(area, 4, big);
    return Word(area, 0, big) ^ (w1 << 11 | w1 >> 21);
}
} // namespace

int32_t ScrambleKey(const std::array<uint8_t, 16>& sessionBytes, const std::string& identifier, bool big)
{
    std::string area(128, '\0');
    for (size_t i = 0; i < 16; ++i)
        area[i] = static_cast<char>(sessionBytes[i]);
    Forward(area, static_cast<int32_t>(kFixedSeed), big);
    const uint32_t fold1 = Fold(area, big);
    const uint32_t seed2 = (Word(area, 0, big) >> 16) ^ (Word(area, 4, big) >> 16);
    area.replace(0, std::min<size_t>(identifier.size(), 128), identifier.substr(0, 128));
    Forward(area, static_cast<int32_t>(seed2), big);
    const uint32_t fold2 = Fold(area, big);
    return static_cast<int32_t>((((fold1 & 0x1FFFFFFu) << 3) + ((fold2 & 0x1FFFFFFu) << 3)) & 0x7FFFFFFu);
}

std::string Unscramble(std::string b, int32_t key, bool big)
{
    const auto pairs = Schedule(key, 8);
    for (size_t at = 0; at + 8 <= b.size(); at += 8)
    {
        for (auto it = pairs.rbegin(); it != pairs.rend(); ++it)
            Swap(b, at, it->first, it->second);
        SetWord(b, at, Word(b, at, big) ^ (0u - static_cast<uint32_t>(key)), big);
        SetWord(b, at + 4, Word(b, at + 4, big) ^ static_cast<uint32_t>(key), big);
    }
    return b;
}
} // namespace nucleus_sim
