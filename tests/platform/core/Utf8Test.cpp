// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of UTF-8 stepping (valid and broken text), the Windows-1252 ANSI code page and the
// Win32 code page conversions with their return-value conventions.
#include "core/Utf8.h"
#include "core/WinError.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

// Feeds literal byte strings and code points to the UTF-8 stepping functions, the encoder and
// decoder, and the two Win32-style conversions, and compares the results with values worked out by
// hand. The tests share no state, so each can run alone. One rule runs through them: an invalid
// byte counts as one character, becomes U+FFFD in wide text and '?' in 1252. Failing conversions
// are kept in tables of lambdas, each run after the last error is cleared, so that both the zero
// result and the error code belong to that call.
TEST(Utf8Test, StepsOverWholeCharactersAndSingleInvalidBytes)
{
    const struct
    {
        const char* id;
        const char* text;
        // In the second case "a" takes byte 0, "é" bytes 1 and 2, "€" bytes 3 to 5 and the last
        // character bytes 6 to 9, hence {0, 1, 3, 6}.
        std::vector<int> starts; // byte index of each character
        bool valid;
    } cases[] = {
        {"ascii", "ab", {0, 1}, true},
        {"two, three and four bytes", "aé€😀", {0, 1, 3, 6}, true},
        {"stray continuation bytes",
         "\x80\xBF"
         "a",
         {0, 1, 2},
         false},
        {"truncated at the end", "a\xE2\x82", {0, 1, 2}, false},
        {"truncated before ascii",
         "\xE2\x82"
         "A",
         {0, 1, 2},
         false},
        {"truncated before a character", "\xC3\xC3\xA9", {0, 1}, false},
        {"overlong", "\xC0\xAF\xE0\x80\xAF", {0, 1, 2, 3, 4}, false},
        {"surrogate", "\xED\xA0\x80", {0, 1, 2}, false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {0, 1, 2, 3}, false},
        {"never in UTF-8", "\xFE\xFF", {0, 1}, false},
        {"character then a stray byte", "é\xA9", {0, 2}, false},
        {"largest code point", "\xF4\x8F\xBF\xBF", {0}, true},
    };
    for (const auto& c : cases)
    {
        const int n = static_cast<int>(std::strlen(c.text));
        std::vector<int> forward;
        // This ends only because a step moves at least one byte, even over invalid text. For C3 C3
        // A9 it visits 0 (a lone lead byte), then 1 (a whole character), then reaches n = 3.
        for (int i = 0; i < n; i = AfxUtf8NextChar(c.text, n, i))
            forward.push_back(i);
        EXPECT_EQ(forward, c.starts) << c.id;

        std::vector<int> backward;
        // Starts one past the last byte and asks for the character before it. For "é\xA9" it goes
        // from 3 to 2 to 0.
        for (int i = n; i > 0;)
        {
            i = AfxUtf8PrevChar(c.text, n, i);
            // Inserting at the front turns the descending walk into ascending order, so both
            // directions are held to the same table.
            backward.insert(backward.begin(), i);
        }
        EXPECT_EQ(backward, c.starts) << c.id;

        // With -1 the function finds the end of the text itself. Broken bytes add one each to the
        // count.
        EXPECT_EQ(AfxUtf8CharCount(c.text, -1), static_cast<int>(c.starts.size())) << c.id;
        EXPECT_EQ(AfxUtf8IsValid(c.text, n), c.valid) << c.id;
    }
    // An index at the end or below zero has no character, so its length is 0. The two steps below
    // stay where they are at the ends of the text.
    EXPECT_EQ(AfxUtf8CharLength("ab", 2, 2), 0);
    EXPECT_EQ(AfxUtf8CharLength("ab", 2, -1), 0);
    EXPECT_EQ(AfxUtf8NextChar("ab", 2, 2), 2);
    EXPECT_EQ(AfxUtf8PrevChar("ab", 2, 0), 0);
    // A length that stops inside a sequence: the rest is never read.
    EXPECT_EQ(AfxUtf8CharLength("é", 1, 0), 1);
}

TEST(Utf8Test, DecodeAndEncodeAgree)
{
    // The values lie on both sides of each change in encoded length: 0x7F and 0x80, 0x7FF and
    // 0x800, 0xFFFF and 0x10000, up to the last code point.
    for (DWORD cp : {0x0u, 0x41u, 0x7Fu, 0x80u, 0xE9u, 0x7FFu, 0x800u, 0x20ACu, 0xFFFDu, 0xFFFFu, 0x10000u,
                     0x1F600u, 0x10FFFFu})
    {
        char buf[4];
        const int len = AfxUtf8Encode(cp, buf);
        // Starts at a value no decode returns, so a length that was not written shows up as a
        // mismatch.
        int got = -1;
        EXPECT_EQ(AfxUtf8Decode(buf, len, 0, &got), cp) << std::hex << cp;
        EXPECT_EQ(got, len) << std::hex << cp;
        EXPECT_TRUE(AfxUtf8IsValid(buf, len)) << std::hex << cp;
    }
    char buf[4];
    // A surrogate has no UTF-8 form, so the three bytes of U+FFFD are written in its place.
    EXPECT_EQ(AfxUtf8Encode(0xD800, buf), 3);
    EXPECT_EQ(std::string(buf, 3), "\xEF\xBF\xBD");
    EXPECT_EQ(AfxUtf8Encode(0x110000, buf), 3);

    int len = -1;
    // C3 needs a continuation byte and "(" is not one. Only the lead byte is consumed, which
    // leaves "(" to be decoded next.
    EXPECT_EQ(AfxUtf8Decode("\xC3(", 2, 0, &len), AFX_UTF8_REPLACEMENT);
    EXPECT_EQ(len, 1);
    // At the end of the text the result is 0, which is also a valid code point, so the length of 0
    // is what tells the two apart.
    EXPECT_EQ(AfxUtf8Decode("a", 1, 1, &len), 0u);
    EXPECT_EQ(len, 0);

    CString s("x");
    AfxUtf8Append(s, 0x20AC);
    EXPECT_EQ(s, "x€");
}

TEST(Utf8Test, AnsiCodePageRoundTripsEveryByte)
{
    std::string all;
    // Begins at 1 because the text is passed below without a length, and a zero byte would end it.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const CString utf8 = AfxAnsiToUtf8(all.c_str());
    EXPECT_TRUE(AfxUtf8IsValid(utf8));
    // Set to TRUE beforehand, so the check for FALSE proves that the conversion writes the flag.
    BOOL usedDefault = TRUE;
    EXPECT_EQ(AfxUtf8ToAnsi(utf8, -1, &usedDefault).str(), all);
    EXPECT_FALSE(usedDefault);

    // The bytes where 1252 differs from Latin-1.
    EXPECT_EQ(AfxAnsiToUtf8("\x80\x8A\x91\x92\x99\x9F"), "€Š‘’™Ÿ");
    EXPECT_EQ(AfxUtf8ToAnsi("€ 5,– „Zitat“"), "\x80 5,\x96 \x84Zitat\x93");
    // An explicit length carries the zero byte through as a character, where a search for the
    // terminator would stop after "a".
    EXPECT_EQ(AfxAnsiToUtf8("a\0b", 3).GetLength(), 3);

    // Characters 1252 lacks, and invalid bytes, become '?'.
    EXPECT_EQ(AfxUtf8ToAnsi("Ā Ж 😀 \x80", -1, &usedDefault), "? ? ? ?");
    EXPECT_TRUE(usedDefault);
    EXPECT_EQ(AfxUtf8ToAnsi("\xC2\x80"), "?"); // U+0080 has no byte in 1252
    EXPECT_EQ(GetACP(), 1252u);
}

TEST(Utf8Test, MultiByteToWideCharFollowsWin32Conventions)
{
    // Size query; -1 counts the terminating zero.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "aé€😀", -1, nullptr, 0), 5);
    // Three bytes hold "a" and the two-byte "é". An explicit length adds no terminator to the
    // count.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "aé€😀", 3, nullptr, 0), 2);

    WCHAR wide[8] = {};
    ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, "aé€😀", -1, wide, 8), 5);
    // A WCHAR holds a whole code point here, so 0x1F600 takes one element and not a surrogate
    // pair: four characters and the zero make 5.
    EXPECT_EQ(std::wstring(wide), std::wstring({L'a', 0xE9, 0x20AC, 0x1F600}));

    ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, "\x80\x9F\xE9", 3, wide, 8), 3);
    EXPECT_EQ(std::wstring(wide, 3), std::wstring({0x20AC, 0x178, 0xE9}));
    // The OEM code page maps this byte as the ANSI one does, to the euro sign.
    ASSERT_EQ(MultiByteToWideChar(CP_OEMCP, 0, "\x80", 1, wide, 8), 1);
    EXPECT_EQ(wide[0], static_cast<WCHAR>(0x20AC));

    // Broken UTF-8: U+FFFD per byte, or failure when asked.
    ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, "a\xE2\x82", 3, wide, 8), 3);
    EXPECT_EQ(std::wstring(wide, 3), std::wstring({L'a', 0xFFFD, 0xFFFD}));
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFF", 2, wide, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));

    const struct
    {
        const char* id;
        // The lambdas capture by reference and run only in the loop below. In the first, "abc"
        // with its zero needs 4 elements and is offered 3.
        std::function<int()> call;
        DWORD error;
    } failures[] = {
        {"buffer too small", [&] { return MultiByteToWideChar(CP_UTF8, 0, "abc", -1, wide, 3); },
         ERROR_INSUFFICIENT_BUFFER},
        {"zero length", [&] { return MultiByteToWideChar(CP_UTF8, 0, "abc", 0, wide, 8); },
         ERROR_INVALID_PARAMETER},
        {"null text", [&] { return MultiByteToWideChar(CP_UTF8, 0, nullptr, -1, wide, 8); },
         ERROR_INVALID_PARAMETER},
        {"no buffer", [&] { return MultiByteToWideChar(CP_UTF8, 0, "abc", -1, nullptr, 8); },
         ERROR_INVALID_PARAMETER},
        {"unknown code page", [&] { return MultiByteToWideChar(437, 0, "abc", -1, wide, 8); },
         ERROR_INVALID_PARAMETER},
        {"flag utf-8 refuses",
         [&] { return MultiByteToWideChar(CP_UTF8, MB_PRECOMPOSED, "abc", -1, wide, 8); },
         ERROR_INVALID_FLAGS},
    };
    for (const auto& f : failures)
    {
        SetLastError(0);
        EXPECT_EQ(f.call(), 0) << f.id;
        EXPECT_EQ(GetLastError(), f.error) << f.id;
    }
}

TEST(Utf8Test, WideCharToMultiByteFollowsWin32Conventions)
{
    const WCHAR text[] = {L'a', 0xE9, 0x20AC, 0x1F600, 0};
    // The sizes are 1 + 2 + 3 + 4 bytes, and 1 for the terminating zero.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr), 11);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, text, 2, nullptr, 0, nullptr, nullptr), 3);
    char out[16] = {};
    ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, text, -1, out, sizeof out, nullptr, nullptr), 11);
    EXPECT_STREQ(out, "aé€😀");

    // 1252: what it lacks becomes the default character, and the caller is told.
    BOOL usedDefault = FALSE;
    ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, text, 4, out, sizeof out, nullptr, &usedDefault), 4);
    EXPECT_EQ(std::string(out, 4), "a\xE9\x80?");
    EXPECT_TRUE(usedDefault);
    // The flag is still TRUE from the call before. All three characters exist in 1252, so this
    // call has to reset it, although a default character is given.
    ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, text, 3, out, sizeof out, "#", &usedDefault), 3);
    EXPECT_FALSE(usedDefault);
    ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, text + 3, 1, out, sizeof out, "#", &usedDefault), 1);
    EXPECT_EQ(out[0], '#');

    // Surrogates and values past U+10FFFF are no characters.
    const WCHAR bad[] = {0xD800, 0x110000};
    // Each bad value turns into the three bytes of U+FFFD, 6 in all.
    ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, bad, 2, out, sizeof out, nullptr, nullptr), 6);
    EXPECT_EQ(std::string(out, 6), "\xEF\xBF\xBD\xEF\xBF\xBD");

    const struct
    {
        const char* id;
        // In the first entry, text + 1 with length 2 is 0xE9 and 0x20AC, which need 2 + 3 bytes
        // against a size of 4. In the second, asking for the used-default flag is enough to be
        // refused with UTF-8.
        std::function<int()> call;
        DWORD error;
    } failures[] = {
        // "a€" needs 4 bytes; the 3-byte sequence must not be cut after "a".
        {"sequence never split",
         [&] { return WideCharToMultiByte(CP_UTF8, 0, text + 1, 2, out, 4, nullptr, nullptr); },
         ERROR_INSUFFICIENT_BUFFER},
        {"default char with utf-8",
         [&] { return WideCharToMultiByte(CP_UTF8, 0, text, -1, out, 16, nullptr, &usedDefault); },
         ERROR_INVALID_PARAMETER},
        {"invalid characters refused",
         [&]
         { return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, bad, 1, out, 16, nullptr, nullptr); },
         ERROR_NO_UNICODE_TRANSLATION},
        {"zero length", [&] { return WideCharToMultiByte(CP_ACP, 0, text, 0, out, 16, nullptr, nullptr); },
         ERROR_INVALID_PARAMETER},
        {"unknown code page",
         [&] { return WideCharToMultiByte(850, 0, text, -1, out, 16, nullptr, nullptr); },
         ERROR_INVALID_PARAMETER},
    };
    for (const auto& f : failures)
    {
        SetLastError(0);
        EXPECT_EQ(f.call(), 0) << f.id;
        EXPECT_EQ(GetLastError(), f.error) << f.id;
    }
}
