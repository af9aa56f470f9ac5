// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the typed printf-style formatter behind CString::Format and TRACE.
#include "core/CString.h"

#include <gtest/gtest.h>

#include <climits>

TEST(StringFormatTest, TypedArgumentsFormatAsWindowsCodeExpects)
{
    const CString name("Grüße");
    const DWORD dw = 4000000000u;
    const int minusOne = -1;
    const long long big = 1234567890123LL;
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
        {"zero padded", AfxFormatString("%i-%02i-%02i %02i:%02i:%02i", 2026, 1, 2, 3, 4, 5), "2026-01-02 03:04:05"},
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
    int written = 7;
    EXPECT_EQ(AfxFormatString("ab%ncd", &written), "abcd");
    EXPECT_EQ(written, 7);
}
