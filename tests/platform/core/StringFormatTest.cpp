// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the typed printf-style formatter behind CString::Format and TRACE.
#include "core/CString.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/TestSupport.h"

TEST(StringFormatTest, TypedArgumentsFormatAsWindowsCodeExpects)
{
    const CString name("Grüße");
    // Above the largest 32-bit signed value, 2147483647. As a signed 32-bit number it reads
    // 4000000000 - 4294967296 = -294967296, which the %ld case expects although long may have 64
    // bits here.
    const DWORD dw = 4000000000u;
    // Widened to 64 bits, -1 would print as sixteen f digits; the %x case wants eight.
    const int minusOne = -1;
    const long long big = 1234567890123LL;
    // The formatting runs while this table is built, and the loop below only compares. In the %hd
    // case 70000 is cut to 16 bits: 70000 - 65536 = 4464.
    const struct
    {
        const char* id;
        std::string got;
        const char* want;
    } cases[] = {
        {"cstring for %s", AfxFormatString("[%s]", name), "[Grüße]"},
        {"width and left align", AfxFormatString("[%-8s|%8s]", "ab", "cd"), "[ab      |      cd]"},
        {"precision on text", AfxFormatString("%.3s", "abcdef"), "abc"},
        {"null text", AfxFormatString("%s", static_cast<const char*>(nullptr)), "(null)"},
        {"dword with %ld", AfxFormatString("%ld", dw), "-294967296"},
        {"dword with %lu", AfxFormatString("%lu", dw), "4000000000"},
        {"int -1 as hex is 32 bits", AfxFormatString("%x", minusOne), "ffffffff"},
        {"I64d", AfxFormatString("%I64d", big), "1234567890123"},
        {"zero padded", AfxFormatString("%i-%02i-%02i %02i:%02i:%02i", 2026, 1, 2, 3, 4, 5),
         "2026-01-02 03:04:05"},
        {"star width", AfxFormatString("[%*d]", 5, 42), "[   42]"},
        {"float", AfxFormatString("%.2f", 3.14159), "3.14"},
        {"int for float", AfxFormatString("%.1f", 2), "2.0"},
        {"percent", AfxFormatString("100%%"), "100%"},
        {"char", AfxFormatString("%c%c", 'o', 'k'), "ok"},
        {"missing argument", AfxFormatString("a%sb%dc"), "abc"},
        {"unknown conversion", AfxFormatString("%y"), "%y"},
        {"short", AfxFormatString("%hd", 70000), "4464"},
        {"min int", AfxFormatString("%d", INT_MIN), "-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.id;
}

TEST(StringFormatTest, NeverHonoursPercentN)
{
    // In C, %n would store the count of characters so far, here 2, through the pointer. A value
    // still at 7 shows that nothing was written.
    int written = 7;
    EXPECT_EQ(AfxFormatString("ab%ncd", &written), "abcd");
    EXPECT_EQ(written, 7);
}

TEST(StringFormatTest, NumbersIgnoreTheProcessLocale)
{
    // Qt sets the process locale from the environment; a German one must not turn "3.14" in a
    // formatted SQL literal into "3,14".
    std::string plain;
    std::string signedWide;
    std::string found;
    {
        const tarvik::test::CommaDecimalLocale comma;
        if (comma.Name().empty())
            GTEST_SKIP() << "no locale that writes a decimal comma could be found or compiled";
        // Copied out because comma is gone by the time the checks name the locale.
        found = comma.Name();
        // The ' flag asks for the locale's digit grouping, so 1234567 has to come out without
        // separators too.
        plain = AfxFormatString("%.2f|%g|%e|%#.1f|%'d", 3.14159, 0.5, 1500.0, 2.0, 1234567);
        // Width 8 counts the sign, and the zeros go between it and the digits: "-001.500".
        signedWide = AfxFormatString("%+08.3f", -1.5);
    }
    EXPECT_EQ(plain, "3.14|0.5|1.500000e+03|2.0|1234567") << found;
    EXPECT_EQ(signedWide, "-001.500") << found;
}
