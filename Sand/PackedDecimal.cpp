// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: conversion between packed decimals and their text.
#include "PackedDecimal.h"

#include <cstring>
#include <string>

namespace sand
{
int decimalToText(const unsigned char* packed, int precision, int scale, char* out)
{
    out[0] = '\0';
    if (precision == 0)
        return 0;
    if (precision < scale || precision < 0 || scale < 0)
        return -5;
    const int size = PackedDecimalSize(precision);
    // placeholder
    const int sign = packed[size - 1] & 0x0F;
    if (sign != 0x0C && sign != 0x0D)
        return -5;
    // The digits are the last `precision` nibbles before the sign nibble.
    std::string digits;
    // For DECIMAL(4, 2) the bytes 01 23 4C give size 3 and 5 digit nibbles; the loop starts at
    // nibble 1, past the padding, and collects "1234", which becomes "12.34".
    const int nibbles = 2 * size - 1;
    for (int n = nibbles - precision; n < nibbles; ++n)
    {
        const unsigned char byte = packed[n / 2];
        digits += static_cast<char>('0' + ((n % 2 == 0) ? (byte >> 4) : (byte & 0x0F)));
    }
    std::string integer = digits.substr(0, static_cast<size_t>(precision - scale));
    const size_t first = integer.find_first_not_of('0');
    integer = first == std::string::npos ? "0" : integer.substr(first);
    std::string text = integer;
    if (scale > 0)
        text += "." + digits.substr(static_cast<size_t>(precision - scale));
    if (sign == 0x0D && text != "0.0")
        text = "-" + text;
    // The longest text has scale equal to precision: "-0.12" for DECIMAL(2, 2) is 5 characters
    // plus the zero byte, which is precision + 4.
    std::memcpy(out, text.c_str(), text.size() + 1);
    return 0;
}

namespace
{
// Splits a number text into sign, integer and fraction digits; false for another character.
bool ReadNumber(const char* text, bool* negative, std::string* integer, std::string* fraction)
{
    const char* p = text;
    *negative = false;
    // Zeros before the first other digit are dropped here, so they do not count towards the
    // precision; "0.05" leaves an empty integer part and the fraction "05".
    for (; *p == ' ' || *p == '$' || *p == '+' || *p == '0' || *p == '-'; ++p)
        if (*p == '-')
            *negative = true;
    bool inFraction = false;
    for (; *p; ++p)
    {
        if (*p >= '0' && *p <= '9')
            (inFraction ? fraction : integer)->push_back(*p);
        else if (*p == '.' && !inFraction)
            inFraction = true;
        else if (*p == '-')
            *negative = true;
        else if (*p != ' ' && *p != ',')
            return false;
    }
    return true;
}

// Adds one to the last digit of a digit string, carrying; may lengthen it.
void RoundUp(std::string* digits)
{
    // "129" becomes "130", "99" becomes "100", and an empty string becomes "1", which is how ".5"
    // at scale 0 turns into 1.
    for (size_t i = digits->size(); i-- > 0;)
    {
        if ((*digits)[i] != '9')
        {
            ++(*digits)[i];
            return;
        }
        (*digits)[i] = '0';
    }
    digits->insert(digits->begin(), '1');
}

int Pack(const char* text, int precision, int scale, unsigned char* packed)
{
    // Tested before the memset, since a negative precision can give a negative size.
    if (precision < 0)
        return -5;
    const int size = PackedDecimalSize(precision);
    std::memset(packed, 0, static_cast<size_t>(size));
    if (scale < 0 || scale > precision)
        return -5;
    bool negative = false;
    std::string integer, fraction;
    if (!ReadNumber(text, &negative, &integer, &fraction))
        return -5;
    // Decided before the resize cuts the digit off. Only the first dropped digit counts: 1.249 at
    // scale 1 looks at the 4 and stays 1.2.
    const bool roundUp =
        static_cast<int>(fraction.size()) > scale && fraction[static_cast<size_t>(scale)] >= '5';
    fraction.resize(static_cast<size_t>(scale), '0');
    std::string digits = integer + fraction;
    // Rounding works on the joined digits so that a carry can cross the decimal point: 9.96 at
    // scale 1 goes from "99" to "100", which no longer fits precision 2.
    if (roundUp)
        RoundUp(&digits);
    const size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? "" : digits.substr(first);
    if (static_cast<int>(digits.size()) > precision)
        return -5;
    // A value that rounds to nothing, such as -0.001 at scale 2, is stored as positive zero.
    if (digits.empty())
        negative = false;
    // Right-align the digits in front of the sign nibble.
    const int nibbles = 2 * size - 1;
    // The nibbles are merged with |=, which relies on the memset above. "1234" with size 3 fills
    // nibbles 1 to 4.
    for (size_t i = 0; i < digits.size(); ++i)
    {
        const int n = nibbles - static_cast<int>(digits.size()) + static_cast<int>(i);
        const int digit = digits[i] - '0';
        packed[n / 2] |= static_cast<unsigned char>(n % 2 == 0 ? digit << 4 : digit);
    }
    packed[size - 1] |= negative ? 0x0D : 0x0C;
    return 1;
}
} // namespace

int textToDecimal(const char* text, int precision, int scale, unsigned char* packed)
{
    // A null text counts as an empty one, which packs as zero and succeeds.
    if (Pack(text ? text : "", precision, scale, packed) == 1)
        return 1;
    // Scale 0 is used so that a bad scale cannot make this second call fail as well.
    Pack("0", precision, 0, packed);
    return -5;
}
} // namespace sand
