// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Simulated Nucleus server (tests only): building and reading byte strings.
#include "NucleusSimBytes.h"

// Builds byte strings by appending to data and reads them back through cursor, both in the byte
// order that m_big chooses. The builders return the object itself, so calls can be chained. A
// number or raw read that would pass the end moves the cursor to the end, sets failed and gives
// zero or an empty string. Nothing here clears failed again, so one check after several reads is
// enough.
NucleusSimBytes& NucleusSimBytes::put(uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
    {
        const int shift = 8 * (m_big ? width - 1 - i : i);
        data.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
    }
    return *this;
}

NucleusSimBytes& NucleusSimBytes::putText(const std::string& text)
{
    data.insert(data.end(), text.begin(), text.end());
    data.push_back(0);
    return *this;
}

NucleusSimBytes& NucleusSimBytes::putRaw(const std::string& bytes)
{
    data.insert(data.end(), bytes.begin(), bytes.end());
    return *this;
}

NucleusSimBytes& NucleusSimBytes::putRaw(const std::vector<uint8_t>& bytes)
{
    data.insert(data.end(), bytes.begin(), bytes.end());
    return *this;
}

NucleusSimBytes& NucleusSimBytes::zeros(size_t count)
{
    data.insert(data.end(), count, 0);
    return *this;
}

NucleusSimBytes& NucleusSimBytes::pad8(size_t origin)
{
    while ((origin + data.size()) % 8 != 0)
        data.push_back(0);
    return *this;
}

uint64_t NucleusSimBytes::get(int width)
{
    if (cursor + static_cast<size_t>(width) > data.size())
    {
        failed = true;
        cursor = data.size();
        return 0;
    }
    uint64_t value = 0;
    for (int i = 0; i < width; ++i)
    {
        const int shift = 8 * (m_big ? width - 1 - i : i);
        value |= static_cast<uint64_t>(data[cursor + i]) << shift;
    }
    cursor += static_cast<size_t>(width);
    return value;
}

int64_t NucleusSimBytes::getSigned(int width)
{
    const uint64_t value = get(width);
    if (width >= 8)
        return static_cast<int64_t>(value);
    // Sign extension: flipping the sign bit and then subtracting it carries it upwards. For width
    // 1, 0xFF ^ 0x80 is 0x7F, and minus 0x80 gives -1. The width must be at least 1.
    const uint64_t sign = uint64_t{1} << (8 * width - 1);
    return static_cast<int64_t>((value ^ sign) - sign);
}

std::string NucleusSimBytes::getText()
{
    std::string text;
    while (cursor < data.size() && data[cursor] != 0)
        text.push_back(static_cast<char>(data[cursor++]));
    // Without a closing zero byte the characters read so far are still returned, but failed is
    // set.
    if (cursor >= data.size())
        failed = true;
    else
        ++cursor;
    return text;
}

std::string NucleusSimBytes::getRaw(size_t count)
{
    if (cursor + count > data.size())
    {
        failed = true;
        cursor = data.size();
        return {};
    }
    std::string bytes(data.begin() + static_cast<long>(cursor),
                      data.begin() + static_cast<long>(cursor + count));
    cursor += count;
    return bytes;
}

void NucleusSimBytes::skipPad8(size_t origin)
{
    // Stops at the end of data without setting failed.
    while ((origin + cursor) % 8 != 0 && cursor < data.size())
        ++cursor;
}
