// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: UTF-8 stepping, the Windows-1252 code page and Win32's code page conversions
// (see Utf8.h).
#include "core/Utf8.h"

#include "core/WinError.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace
{

// Decodes the sequence at p (end: one past the last byte, p < end). Returns its length, or 0 when
// no well-formed sequence starts there. Well-formed means the shortest form, no surrogate and no
// value past U+10FFFF.
int decodeSequence(const unsigned char* p, const unsigned char* end, DWORD& cp)
{
    const unsigned c = p[0];
    if (c < 0x80)
    {
        cp = c;
        return 1;
    }
    // The caller guarantees p < end, so the difference is positive and the cast keeps its value.
    const size_t avail = static_cast<size_t>(end - p);
    // Checks the bound before reading the byte, so a sequence cut off by the end of the text fails
    // here instead of being read past it.
    auto cont = [&](size_t k) { return k < avail && (p[k] & 0xC0) == 0x80; };
    // The range starts at 0xC2 because 0xC0 and 0xC1 could only lead overlong forms of ASCII; they
    // fall through to the final return 0.
    if (c >= 0xC2 && c <= 0xDF)
    {
        if (!cont(1))
            return 0;
        // C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        cp = ((c & 0x1F) << 6) | (p[1] & 0x3F);
        return 2;
    }
    if (c >= 0xE0 && c <= 0xEF)
    {
        if (!cont(1) || !cont(2))
            return 0;
        // E0 9F BF would decode to 0x7FF, which fits in two bytes, and ED A0 80 to 0xD800, the
        // first surrogate. The second byte alone decides both cases.
        if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] > 0x9F))
            return 0; // overlong, or a surrogate
        cp = ((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4)
    {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        // F0 8F BF BF would be 0xFFFF, which fits in three bytes, and F4 90 80 80 would be
        // 0x110000.
        if ((c == 0xF0 && p[1] < 0x90) || (c == 0xF4 && p[1] > 0x8F))
            return 0; // overlong, or past U+10FFFF
        cp = ((c & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
        return 4;
    }
    // Reached by a stray continuation byte (0x80–0xBF) and by 0xC0, 0xC1 and 0xF5–0xFF, which lead
    // no well-formed sequence.
    return 0;
}

// A negative length means the text is null-terminated. A null pointer counts as empty whatever
// length came with it, so the callers' loops never touch it.
int lengthOf(LPCSTR psz, int nLength)
{
    if (!psz)
        return 0;
    return nLength < 0 ? static_cast<int>(std::strlen(psz)) : nLength;
}

bool isValidCodePoint(DWORD cp)
{
    return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

// Windows-1252 bytes 0x80–0x9F as code points; the unassigned five keep their own value.
const unsigned short kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80–0x9F a 1252 byte equals its code point: 0xE9 is U+00E9, while 0x80 goes through the
// table to U+20AC.
DWORD ansiToCodePoint(unsigned char b)
{
    return b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : b;
}

// The 1252 byte for a code point, or -1 when the code page lacks it.
int codePointToAnsi(DWORD cp)
{
    // Code points 0x80–0x9F must not pass straight through. They are looked up like any other, so
    // U+0081 is found and keeps its value, but U+0080 is not in the table and gives -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int k = 0; k < 32; ++k)
        if (kCp1252High[k] == cp)
            return 0x80 + k;
    return -1;
}

enum class PageKind
{
    Ansi,
    Utf8,
    Unknown
};

// CP_OEMCP is 1252 too: the OEM text the program converts lives in the ANSI code page here.
PageKind codePageOf(UINT cp)
{
    switch (cp)
    {
    case CP_ACP:
    case CP_OEMCP:
    case CP_THREAD_ACP:
    case 1252:
        return PageKind::Ansi;
    case CP_UTF8:
        return PageKind::Utf8;
    default:
        return PageKind::Unknown;
    }
}

// Lets a conversion set the last error and return in one statement. 0 is unambiguous as failure
// there: empty input is rejected, so a success counts at least 1.
int fail(DWORD error)
{
    SetLastError(error);
    return 0;
}

} // namespace

// Returns 0 only for an index outside the text. A malformed byte counts as a character of length
// 1, so a loop that steps by this result always moves on.
int AfxUtf8CharLength(LPCSTR psz, int nLength, int nIndex)
{
    nLength = lengthOf(psz, nLength);
    if (nIndex < 0 || nIndex >= nLength)
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(psz);
    if (p[nIndex] < 0x80)
        return 1;
    DWORD cp;
    const int n = decodeSequence(p + nIndex, p + nLength, cp);
    return n ? n : 1;
}

// Clamps rather than fails: a negative index gives 0, an index at or past the end gives the
// length.
int AfxUtf8NextChar(LPCSTR psz, int nLength, int nIndex)
{
    nLength = lengthOf(psz, nLength);
    if (nIndex < 0)
        return 0;
    if (nIndex >= nLength)
        return nLength;
    return nIndex + AfxUtf8CharLength(psz, nLength, nIndex);
}

int AfxUtf8PrevChar(LPCSTR psz, int nLength, int nIndex)
{
    nLength = lengthOf(psz, nLength);
    if (nIndex > nLength)
        nIndex = nLength;
    if (nIndex <= 0)
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(psz);
    // A lead byte at most three bytes back whose sequence ends exactly at nIndex; otherwise the
    // byte before nIndex stands alone. No well-formed sequence spans a lead byte, so this agrees
    // with stepping forward.
    int j = nIndex - 1;
    // Walks back over continuation bytes to nIndex - 4 at the furthest. For 61 E2 82 AC and nIndex
    // 4, j goes from 3 to 1 and stops at the lead byte E2.
    while (j > 0 && nIndex - j < 4 && (p[j] & 0xC0) == 0x80)
        --j;
    if (j < nIndex - 1)
    {
        DWORD cp;
        // The length must match exactly. In C3 A9 A9 with nIndex 3, j is 0 but the sequence is 2
        // long, not 3, so the last A9 is a character of its own and the result is 2.
        if (decodeSequence(p + j, p + nLength, cp) == nIndex - j)
            return j;
    }
    return nIndex - 1;
}

// Copies as much as fits, always terminates the buffer and returns the bytes copied without the
// terminator. With no usable buffer nothing is written.
int AfxUtf8CopyOut(LPCSTR psz, int nLength, LPSTR pBuffer, int cbBuffer)
{
    if (!pBuffer || cbBuffer <= 0)
        return 0;
    nLength = psz ? lengthOf(psz, nLength) : 0;
    int n = std::min(nLength, cbBuffer - 1);
    // psz[n] is the first byte left out; if it is a continuation byte, the cut would split a
    // character. 61 E2 82 AC into 4 bytes starts at n = 3 and backs up to 1, leaving just the 'a'.
    // When everything fits, n == nLength ends the loop before psz[n] is read.
    while (n > 0 && n < nLength && (static_cast<unsigned char>(psz[n]) & 0xC0) == 0x80)
        --n;
    if (n > 0)
        std::memcpy(pBuffer, psz, static_cast<size_t>(n));
    pBuffer[n] = 0;
    return n;
}

int AfxUtf8CharCount(LPCSTR psz, int nLength)
{
    nLength = lengthOf(psz, nLength);
    int count = 0;
    for (int i = 0; i < nLength; i += AfxUtf8CharLength(psz, nLength, i))
        ++count;
    return count;
}

// The byte count tells the two zero results apart: out of range reports 0 bytes, a real NUL
// character reports 1.
DWORD AfxUtf8Decode(LPCSTR psz, int nLength, int nIndex, int* pnBytes)
{
    nLength = lengthOf(psz, nLength);
    if (nIndex < 0 || nIndex >= nLength)
    {
        if (pnBytes)
            *pnBytes = 0;
        return 0;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(psz);
    DWORD cp = 0;
    int n = decodeSequence(p + nIndex, p + nLength, cp);
    if (n == 0)
    {
        n = 1;
        cp = AFX_UTF8_REPLACEMENT;
    }
    if (pnBytes)
        *pnBytes = n;
    return cp;
}

// pBuf needs room for 4 bytes; no terminator is written.
int AfxUtf8Encode(DWORD cp, char* pBuf)
{
    // Must come before the size is chosen, so that surrogates never reach the three-byte branch
    // and values past U+10FFFF never reach the four-byte one.
    if (!isValidCodePoint(cp))
        cp = AFX_UTF8_REPLACEMENT;
    if (cp < 0x80)
    {
        pBuf[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800)
    {
        pBuf[0] = static_cast<char>(0xC0 | (cp >> 6));
        pBuf[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000)
    {
        pBuf[0] = static_cast<char>(0xE0 | (cp >> 12));
        pBuf[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        pBuf[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    // U+1F600 becomes F0 9F 98 80.
    pBuf[0] = static_cast<char>(0xF0 | (cp >> 18));
    pBuf[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    pBuf[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    pBuf[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

void AfxUtf8Append(CString& str, DWORD nCodePoint)
{
    char buf[4];
    str.Append(buf, AfxUtf8Encode(nCodePoint, buf));
}

// Empty or null text is valid, since the loop never runs.
BOOL AfxUtf8IsValid(LPCSTR psz, int nLength)
{
    nLength = lengthOf(psz, nLength);
    const auto* p = reinterpret_cast<const unsigned char*>(psz);
    const auto* end = p + nLength;
    while (p < end)
    {
        if (*p < 0x80)
        {
            ++p;
            continue;
        }
        DWORD cp;
        const int n = decodeSequence(p, end, cp);
        if (n == 0)
            return FALSE;
        p += n;
    }
    return TRUE;
}

CString AfxAnsiToUtf8(LPCSTR pszAnsi, int nLength)
{
    nLength = lengthOf(pszAnsi, nLength);
    std::string out;
    // Only a starting size: 0x80 alone grows to the three bytes E2 82 AC.
    out.reserve(static_cast<size_t>(nLength));
    const auto* p = reinterpret_cast<const unsigned char*>(pszAnsi);
    for (int i = 0; i < nLength; ++i)
    {
        if (p[i] < 0x80)
        {
            out += static_cast<char>(p[i]);
            continue;
        }
        char buf[4];
        out.append(buf, static_cast<size_t>(AfxUtf8Encode(ansiToCodePoint(p[i]), buf)));
    }
    return CString(std::move(out));
}

CString AfxUtf8ToAnsi(LPCSTR pszUtf8, int nLength, BOOL* pbUsedDefault)
{
    nLength = lengthOf(pszUtf8, nLength);
    if (pbUsedDefault)
        *pbUsedDefault = FALSE;
    std::string out;
    out.reserve(static_cast<size_t>(nLength));
    const auto* p = reinterpret_cast<const unsigned char*>(pszUtf8);
    const auto* end = p + nLength;
    while (p < end)
    {
        DWORD cp = 0;
        int n = decodeSequence(p, end, cp);
        // Malformed input and characters that 1252 lacks share the -1 path, but advance
        // differently: E4 B8 AD gives one '?', the truncated E4 B8 gives two. A '?' already in the
        // text does not set the flag.
        const int b = n ? codePointToAnsi(cp) : -1;
        p += n ? n : 1;
        if (b < 0 && pbUsedDefault)
            *pbUsedDefault = TRUE;
        out += static_cast<char>(b < 0 ? '?' : b);
    }
    return CString(std::move(out));
}

UINT GetACP()
{
    // Fixed, whatever the process locale is, and in step with codePageOf, which maps CP_ACP to the
    // same page.
    return 1252;
}

UINT GetOEMCP()
{
    return 1252;
}

int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar)
{
    // A cchWideChar of 0 asks for the needed size only, so a null output buffer is accepted just
    // then.
    if (!lpMultiByteStr || cbMultiByte == 0 || cbMultiByte < -1 || cchWideChar < 0 ||
        (cchWideChar > 0 && !lpWideCharStr))
        return fail(ERROR_INVALID_PARAMETER);
    const PageKind page = codePageOf(CodePage);
    if (page == PageKind::Unknown)
        return fail(ERROR_INVALID_PARAMETER);
    const DWORD allowed = page == PageKind::Utf8
                              ? MB_ERR_INVALID_CHARS
                              : MB_PRECOMPOSED | MB_COMPOSITE | MB_USEGLYPHCHARS | MB_ERR_INVALID_CHARS;
    if (dwFlags & ~allowed)
        return fail(ERROR_INVALID_FLAGS);

    // With -1 the terminator is converted and counted too: C3 A9 00 returns 2. An explicit count
    // adds no terminator.
    const size_t n = cbMultiByte < 0 ? std::strlen(lpMultiByteStr) + 1 : static_cast<size_t>(cbMultiByte);
    const auto* p = reinterpret_cast<const unsigned char*>(lpMultiByteStr);
    const auto* end = p + n;
    int written = 0;
    while (p < end)
    {
        DWORD cp;
        // Every byte has a code point here, so MB_ERR_INVALID_CHARS is accepted but never triggers
        // for this page.
        if (page == PageKind::Ansi)
            cp = ansiToCodePoint(*p++);
        else
        {
            const int len = decodeSequence(p, end, cp);
            if (len == 0)
            {
                if (dwFlags & MB_ERR_INVALID_CHARS)
                    return fail(ERROR_NO_UNICODE_TRANSLATION);
                cp = AFX_UTF8_REPLACEMENT;
            }
            p += len ? len : 1;
        }
        if (cchWideChar > 0)
        {
            // On failure the characters converted so far stay in the buffer.
            if (written >= cchWideChar)
                return fail(ERROR_INSUFFICIENT_BUFFER);
            // One wide character per code point; no surrogate pairs are produced.
            lpWideCharStr[written] = static_cast<WCHAR>(cp);
        }
        ++written;
    }
    return written;
}

int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar, LPBOOL lpUsedDefaultChar)
{
    if (!lpWideCharStr || cchWideChar == 0 || cchWideChar < -1 || cbMultiByte < 0 ||
        (cbMultiByte > 0 && !lpMultiByteStr))
        return fail(ERROR_INVALID_PARAMETER);
    const PageKind page = codePageOf(CodePage);
    if (page == PageKind::Unknown)
        return fail(ERROR_INVALID_PARAMETER);
    // A default character has a use only where characters can be missing from the page; UTF-8 puts
    // AFX_UTF8_REPLACEMENT for invalid values instead.
    if (page == PageKind::Utf8 && (lpDefaultChar || lpUsedDefaultChar))
        return fail(ERROR_INVALID_PARAMETER);
    const DWORD allowed = page == PageKind::Utf8 ? WC_ERR_INVALID_CHARS
                                                 : WC_DISCARDNS | WC_SEPCHARS | WC_DEFAULTCHAR |
                                                       WC_COMPOSITECHECK | WC_NO_BEST_FIT_CHARS;
    if (dwFlags & ~allowed)
        return fail(ERROR_INVALID_FLAGS);

    const size_t n = cchWideChar < 0 ? std::wcslen(lpWideCharStr) + 1 : static_cast<size_t>(cchWideChar);
    const char defaultChar = lpDefaultChar ? *lpDefaultChar : '?';
    if (lpUsedDefaultChar)
        *lpUsedDefaultChar = FALSE;
    int written = 0;
    for (size_t i = 0; i < n; ++i)
    {
        // wchar_t may be signed: read the value as unsigned so a negative one is out of range.
        const DWORD cp = static_cast<DWORD>(lpWideCharStr[i]);
        char buf[4];
        int len = 1;
        if (page == PageKind::Ansi)
        {
            const int b = codePointToAnsi(cp);
            if (b < 0 && lpUsedDefaultChar)
                *lpUsedDefaultChar = TRUE;
            buf[0] = b < 0 ? defaultChar : static_cast<char>(b);
        }
        else
        {
            // Surrogates are judged singly, never joined: a pair fails under WC_ERR_INVALID_CHARS
            // and otherwise becomes two replacement characters.
            if (!isValidCodePoint(cp) && (dwFlags & WC_ERR_INVALID_CHARS))
                return fail(ERROR_NO_UNICODE_TRANSLATION);
            len = AfxUtf8Encode(cp, buf);
        }
        if (cbMultiByte > 0)
        {
            // Tests the whole sequence before copying, so the buffer never ends in part of a
            // character.
            if (written + len > cbMultiByte)
                return fail(ERROR_INSUFFICIENT_BUFFER);
            std::memcpy(lpMultiByteStr + written, buf, static_cast<size_t>(len));
        }
        written += len;
    }
    return written;
}
