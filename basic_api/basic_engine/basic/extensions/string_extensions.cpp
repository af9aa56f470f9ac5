// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the procedures of the built-in text functions.
#include "basic/extensions/string_extensions.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace
{
// The argument's text; the empty text when the call brought none.
std::string_view Text(int32_t nArgs, BasicVariant* pArgs, int32_t nIndex)
{
    return nArgs > nIndex && pArgs ? std::string_view(pArgs[nIndex].GetString()) : std::string_view();
}

// A missing number counts as 0, so Left or Right called without a count gives the empty text.
int32_t Integer(int32_t nArgs, BasicVariant* pArgs, int32_t nIndex)
{
    return nArgs > nIndex && pArgs ? pArgs[nIndex].GetInteger() : 0;
}

// n below 0 counts as 0, above nLength as nLength.
size_t Clamp(int32_t n, size_t nLength)
{
    // The sign is tested before the cast, since -1 as size_t would be huge and std::min would then
    // give nLength instead of 0.
    return n < 0 ? 0 : std::min(static_cast<size_t>(n), nLength);
}

// The length is passed along because a view cut from a longer text has no terminator at its own
// end.
int32_t SetText(BasicVariant* pResult, std::string_view text)
{
    if (pResult)
        pResult->SetString(text.data(), static_cast<int32_t>(text.size()));
    return 1;
}

std::string_view TrimRight(std::string_view text)
{
    // Only spaces are trimmed; tabs and line ends stay. Text of nothing but spaces gives npos and
    // becomes empty.
    const size_t nEnd = text.find_last_not_of(' ');
    return nEnd == std::string_view::npos ? std::string_view() : text.substr(0, nEnd + 1);
}

std::string_view TrimLeft(std::string_view text)
{
    const size_t nStart = text.find_first_not_of(' ');
    // The npos test is needed here: substr throws when its start lies past the end of the text.
    return nStart == std::string_view::npos ? std::string_view() : text.substr(nStart);
}

int32_t MapLetters(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult, bool bUpper)
{
    // Works on a copy, so the caller's argument keeps its letters.
    std::string text(Text(nArgs, pArgs, 0));
    for (char& c : text)
    {
        // Only ASCII letters change; bytes of accented or multi-byte characters pass through
        // untouched.
        if (bUpper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!bUpper && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return SetText(pResult, text);
}
} // namespace

int32_t string_extensions::Len(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    // Counts bytes, so a character stored as two bytes counts as 2.
    if (pResult)
        pResult->SetInteger(static_cast<int32_t>(Text(nArgs, pArgs, 0).size()));
    return 1;
}

int32_t string_extensions::Instr(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    // Both texts are read before either is searched: a view must not outlive its argument's text.
    const std::string text(Text(nArgs, pArgs, 0));
    const std::string_view pattern = Text(nArgs, pArgs, 1);
    // Positions start at 0: "c" in "abc" gives 2. An empty pattern is found at 0, even in an empty
    // text.
    const size_t nPosition = text.find(pattern);
    if (pResult)
        pResult->SetInteger(nPosition == std::string::npos ? -1 : static_cast<int32_t>(nPosition));
    return 1;
}

int32_t string_extensions::Mid(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    const std::string_view text = Text(nArgs, pArgs, 0);
    // The start counts from 0 and is clamped to the length, where substr gives an empty text
    // instead of throwing.
    const size_t nStart = Clamp(Integer(nArgs, pArgs, 1), text.size());
    // The count is limited to the whole length and substr cuts it to what remains: "hello" with
    // start 3 and count 10 gives count 5 and the text "lo".
    const size_t nCount = Clamp(Integer(nArgs, pArgs, 2), text.size());
    return SetText(pResult, text.substr(nStart, nCount));
}

int32_t string_extensions::Left(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    const std::string_view text = Text(nArgs, pArgs, 0);
    return SetText(pResult, text.substr(0, Clamp(Integer(nArgs, pArgs, 1), text.size())));
}

int32_t string_extensions::Right(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    const std::string_view text = Text(nArgs, pArgs, 0);
    const size_t nCount = Clamp(Integer(nArgs, pArgs, 1), text.size());
    // The clamp keeps this subtraction from wrapping below 0: "hello" with 2 starts at 3 and gives
    // "lo", with 9 it starts at 0 and gives the whole text.
    return SetText(pResult, text.substr(text.size() - nCount));
}

int32_t string_extensions::RTrim(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    return SetText(pResult, TrimRight(Text(nArgs, pArgs, 0)));
}

int32_t string_extensions::LTrim(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    return SetText(pResult, TrimLeft(Text(nArgs, pArgs, 0)));
}

int32_t string_extensions::Trim(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    // Both trims only narrow a view of the argument's text; nothing is copied before SetText.
    return SetText(pResult, TrimLeft(TrimRight(Text(nArgs, pArgs, 0))));
}

int32_t string_extensions::UCase(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    return MapLetters(nArgs, pArgs, pResult, true);
}

int32_t string_extensions::LCase(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    return MapLetters(nArgs, pArgs, pResult, false);
}

int32_t string_extensions::Chr(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    std::string text;
    // Each argument adds one byte, the low 8 bits of its integer value, so 65 and 321 both give
    // "A". No arguments give the empty text.
    for (int32_t nIndex = 0; pArgs && nIndex < nArgs; ++nIndex)
        text += static_cast<char>(static_cast<uint32_t>(pArgs[nIndex].GetInteger()) & 0xFFu);
    return SetText(pResult, text);
}

int32_t string_extensions::Asc(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    const std::string_view text = Text(nArgs, pArgs, 0);
    // The first byte is read as signed: 0xE9 gives -23, not 233. Chr masks to 8 bits, so it turns
    // -23 back into the same byte.
    if (pResult)
        pResult->SetInteger(text.empty() ? 0 : static_cast<int32_t>(static_cast<signed char>(text[0])));
    return 1;
}
