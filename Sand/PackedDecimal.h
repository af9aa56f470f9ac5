// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: packed decimals as DECIMAL values travel on the wire, and their text form in
// SQLDA elements. Used by the SQLDA wire codec.
//
// Layout of DECIMAL(p, s): p / 2 + 1 bytes of four-bit digits, high nibble first, right-aligned
// so that the last byte holds the last digit in its high nibble and the sign in its low nibble
// (0xC positive, 0xD negative); with an even p the first nibble is padding.
#pragma once

namespace sand
{
// Bytes of a packed DECIMAL of that precision.
constexpr int PackedDecimalSize(int precision)
{
    return precision / 2 + 1;
}

// Writes the number as text: the integer digits without leading zeros ("0" when none), '.', the
// fraction digits ('.' left out for scale 0), '-' in front of a negative value. out needs
// precision + 4 bytes. 0, or -5 and an empty text for precision below scale or a bad sign.
int decimalToText(const unsigned char* packed, int precision, int scale, char* out);

// Packs a text ("$ -1,234.5" ...) into PackedDecimalSize(precision) bytes, rounding half up at
// the scale. 1, or -5 when the text is no number or has more integer digits than fit; the
// packed value is then zero.
int textToDecimal(const char* text, int precision, int scale, unsigned char* packed);
} // namespace sand
