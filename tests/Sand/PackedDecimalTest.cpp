// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of packed decimals: reading them as text, packing texts with rounding, and the values
// that do not fit.
#include "Sand/PackedDecimal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sand;

TEST(PackedDecimalTest, PackedBytesReadAsText)
{
    struct Case
    {
        std::vector<unsigned char> packed;
        int precision, scale, result;
        const char* text;
    };
    const Case cases[] = {
        {{0x02, 0x34, 0x5C}, 4, 2, 0, "23.45"},
        {{0x00, 0x5D}, 3, 0, 0, "-5"},
        {{0x00, 0x0D}, 3, 1, 0, "0.0"},
        {{0x00, 0x01, 0x0C}, 4, 4, 0, "0.0010"},
        {{0x12, 0x3D}, 3, 3, 0, "-0.123"},
        {{0x00, 0x00, 0x0C}, 5, 0, 0, "0"},
        {{0x12}, 0, 0, 0, ""},
        {{0x02, 0x34, 0x5A}, 4, 2, -5, ""},
        {{0x02, 0x34, 0x5C}, 2, 4, -5, ""},
    };
    for (const Case& c : cases)
    {
        char text[260] = "junk";
        EXPECT_EQ(decimalToText(c.packed.data(), c.precision, c.scale, text), c.result) << c.text;
        EXPECT_STREQ(text, c.text);
    }
}

TEST(PackedDecimalTest, TextsPackRightAlignedWithRounding)
{
    struct Case
    {
        const char* text;
        int precision, scale, result;
        std::vector<unsigned char> packed;
    };
    const Case cases[] = {
        {"23.45", 4, 2, 1, {0x02, 0x34, 0x5C}},
        {"-5", 3, 0, 1, {0x00, 0x5D}},
        {"  $+001,234.5 ", 6, 2, 1, {0x01, 0x23, 0x45, 0x0C}},
        {"1.995", 4, 2, 1, {0x00, 0x20, 0x0C}},
        {"1.994", 4, 2, 1, {0x00, 0x19, 0x9C}},
        {"-0", 3, 0, 1, {0x00, 0x0C}},
        {"12-", 3, 0, 1, {0x01, 0x2D}},
        {"99.995", 4, 2, -5, {0x00, 0x00, 0x0C}},
        {"123", 4, 2, -5, {0x00, 0x00, 0x0C}},
        {"1x", 3, 0, -5, {0x00, 0x0C}},
        {"1.2.3", 3, 1, -5, {0x00, 0x0C}},
    };
    for (const Case& c : cases)
    {
        std::vector<unsigned char> packed(static_cast<size_t>(PackedDecimalSize(c.precision)), 0xEE);
        EXPECT_EQ(textToDecimal(c.text, c.precision, c.scale, packed.data()), c.result) << c.text;
        EXPECT_EQ(packed, c.packed) << c.text;
    }
}
