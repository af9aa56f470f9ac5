// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CString, the program's string value type. It holds UTF-8 text; lengths and
// indexes are bytes, as in a multi-byte Windows build. Format and AppendFormat take CString
// arguments for "%s" (see StringFormat.h). Shared by every deliverable through platform core.
#pragma once

#include "core/StringFormat.h"
#include "core/WinTypes.h"

#include <string>
#include <string_view>

class CString
{
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(LPCTSTR psz) : m_str(psz ? psz : "") {}
    CString(const unsigned char* psz) : CString(reinterpret_cast<LPCTSTR>(psz)) {}
    CString(LPCTSTR pch, int nLength) : m_str(pch ? pch : "", pch && nLength > 0 ? nLength : 0) {}
    CString(TCHAR ch, int nRepeat = 1) : m_str(nRepeat > 0 ? nRepeat : 0, ch) {}
    CString(const std::string& s) : m_str(s) {}
    CString(std::string&& s) noexcept : m_str(std::move(s)) {}
    explicit CString(std::string_view s) : m_str(s) {}
    ~CString() = default;

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(LPCTSTR psz)
    {
        m_str = psz ? psz : "";
        return *this;
    }
    CString& operator=(TCHAR ch)
    {
        m_str.assign(1, ch);
        return *this;
    }
    CString& operator=(const std::string& s)
    {
        m_str = s;
        return *this;
    }

    // ---- Size and access (bytes) ----
    int GetLength() const { return static_cast<int>(m_str.size()); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    TCHAR GetAt(int nIndex) const { return nIndex >= 0 && nIndex < GetLength() ? m_str[nIndex] : 0; }
    void SetAt(int nIndex, TCHAR ch); // nIndex must lie in the string (asserted; ignored otherwise)
    TCHAR operator[](int nIndex) const { return GetAt(nIndex); }
    operator LPCTSTR() const { return m_str.c_str(); }
    LPCTSTR GetString() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }
    std::string& str() { return m_str; }

    // ---- Concatenation ----
    CString& operator+=(const CString& s)
    {
        m_str += s.m_str;
        return *this;
    }
    CString& operator+=(LPCTSTR psz)
    {
        if (psz)
            m_str += psz;
        return *this;
    }
    CString& operator+=(TCHAR ch)
    {
        m_str += ch;
        return *this;
    }
    // Appends at most nLength bytes of psz, stopping at its terminating zero as MFC does.
    void Append(LPCTSTR psz, int nLength);
    void AppendChar(TCHAR ch) { m_str += ch; }

    // ---- Comparison (-1, 0 or 1; a null psz counts as empty) ----
    // Byte order, which for UTF-8 is code point order.
    int Compare(LPCTSTR psz) const;
    // Code point order of the case-folded characters, for every script (Ä = ä, Σ = σ = ς), by
    // the same Unicode tables wherever the program runs. An invalid byte is a character of its
    // own, after all others.
    int CompareNoCase(LPCTSTR psz) const;
    // By the collation of the user's locale (LC_ALL, LC_COLLATE or LANG as the program started);
    // byte order when that locale is not installed.
    int Collate(LPCTSTR psz) const;
    int CollateNoCase(LPCTSTR psz) const; // Collate of the case-folded texts

    // ---- Extraction ----
    // Out-of-range arguments are clamped as in MFC: a negative first index counts from 0, a count
    // past the end stops at the end, a negative count gives an empty string.
    CString Mid(int nFirst) const { return Mid(nFirst, GetLength() - (nFirst > 0 ? nFirst : 0)); }
    CString Mid(int nFirst, int nCount) const
    {
        const int n = GetLength();
        if (nFirst < 0)
            nFirst = 0;
        if (nCount <= 0 || nFirst >= n)
            return CString();
        if (nCount > n - nFirst)
            nCount = n - nFirst;
        return CString(std::string_view(m_str.data() + nFirst, static_cast<size_t>(nCount)));
    }
    CString Left(int nCount) const { return Mid(0, nCount); }
    CString Right(int nCount) const
    {
        const int n = GetLength();
        if (nCount >= n)
            return *this;
        return nCount <= 0 ? CString() : Mid(n - nCount, nCount);
    }
    // Character sets (SpanIncluding, SpanExcluding, FindOneOf, Trim with a set, Tokenize) match
    // whole UTF-8 characters: the set "ä" never matches the first byte of "ö".
    // The leading characters that are in (not in) the set.
    CString SpanIncluding(LPCTSTR lpszCharSet) const;
    CString SpanExcluding(LPCTSTR lpszCharSet) const;
    // The next token from byte iStart on, skipping leading delimiters; iStart moves past the
    // delimiter that ends it. At the end it returns an empty string and sets iStart to -1.
    // Without delimiters it returns the rest of the string and leaves iStart alone, as MFC does.
    CString Tokenize(LPCTSTR pszTokens, int& iStart) const;

    // ---- Search (byte indexes; -1 when not found) ----
    // Find(ch) searches from nStart < GetLength(), Find(pszSub) from nStart <= GetLength(); an
    // empty pszSub is found at nStart.
    int Find(TCHAR ch, int nStart = 0) const
    {
        if (nStart < 0 || nStart >= GetLength())
            return -1;
        const size_t hit = m_str.find(ch, static_cast<size_t>(nStart));
        return hit == std::string::npos ? -1 : static_cast<int>(hit);
    }
    int Find(LPCTSTR pszSub, int nStart = 0) const
    {
        if (!pszSub || nStart < 0 || nStart > GetLength())
            return -1;
        const size_t hit = m_str.find(pszSub, static_cast<size_t>(nStart));
        return hit == std::string::npos ? -1 : static_cast<int>(hit);
    }
    int ReverseFind(TCHAR ch) const;
    int FindOneOf(LPCTSTR lpszCharSet) const; // byte index of the first character in the set

    // ---- Changing ----
    // Replace returns the number of replacements: matches are taken left to right without
    // overlap ("aaa": "aa" -> "b" gives "ba"); an empty or null lpszOld does nothing, a null
    // lpszNew deletes. The arguments may point into this string. Replace(ch, ch) returns 0.
    int Replace(TCHAR chOld, TCHAR chNew);
    int Replace(LPCTSTR lpszOld, LPCTSTR lpszNew);
    int Remove(TCHAR ch); // returns the number of bytes removed
    // Insert and Delete clamp their index into the string and return the new length.
    int Insert(int nIndex, TCHAR ch);
    int Insert(int nIndex, LPCTSTR pstr);
    int Delete(int nIndex, int nCount = 1);
    // Case mapping over whole characters of every script, by the Unicode tables of C.UTF-8
    // (never the process locale); one character maps to one (so "ß" stays), and the length in
    // bytes may change. Invalid bytes stay as they are.
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse(); // reverses characters, keeping each UTF-8 sequence intact
    // Trim() removes ASCII whitespace (space, \t, \r, \n, \v, \f); the other forms a byte or a set.
    CString& Trim();
    CString& Trim(TCHAR chTarget);
    CString& Trim(LPCTSTR pszTargets);
    CString& TrimLeft();
    CString& TrimLeft(TCHAR chTarget);
    CString& TrimLeft(LPCTSTR pszTargets);
    CString& TrimRight();
    CString& TrimRight(TCHAR chTarget);
    CString& TrimRight(LPCTSTR pszTargets);

    // ---- Formatting ----
    // printf-style formatting with typed arguments (see StringFormat.h). An argument, or the
    // format, may be this string itself: the text is formatted before it is replaced.
    template <typename... Args> void Format(LPCTSTR lpszFormat, const Args&... args)
    {
        if constexpr (sizeof...(Args) == 0)
            FormatArgs(lpszFormat, nullptr, 0, false);
        else
        {
            const AfxFormatArg list[] = {AfxFormatArg(args)...};
            FormatArgs(lpszFormat, list, sizeof...(Args), false);
        }
    }
    // As Format, with the format text taken from string resource nFormatID (empty when missing).
    template <typename... Args> void Format(UINT nFormatID, const Args&... args)
    {
        CString format;
        format.LoadString(nFormatID);
        Format(format.GetString(), args...);
    }
    template <typename... Args> void AppendFormat(LPCTSTR lpszFormat, const Args&... args)
    {
        if constexpr (sizeof...(Args) == 0)
            FormatArgs(lpszFormat, nullptr, 0, true);
        else
        {
            const AfxFormatArg list[] = {AfxFormatArg(args)...};
            FormatArgs(lpszFormat, list, sizeof...(Args), true);
        }
    }

    // ---- Buffer access ----
    // GetBuffer returns a writable buffer of at least nMinBufLength bytes plus a terminating zero,
    // holding the current text. ReleaseBuffer(-1) takes the length up to the first zero byte.
    LPTSTR GetBuffer(int nMinBufLength = 0);
    LPTSTR GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);
    void FreeExtra() { m_str.shrink_to_fit(); }
    void Preallocate(int nLength) { m_str.reserve(nLength > 0 ? nLength : 0); }

    // ---- Resources ----
    // Loads the text of string resource nID through the string-table loader (see StringTable.h).
    // Returns FALSE and leaves the string empty when there is no such string.
    BOOL LoadString(UINT nID);

private:
    void FormatArgs(LPCTSTR lpszFormat, const AfxFormatArg* args, size_t count, bool bAppend);

    std::string m_str;
};

// ---- Comparison and concatenation operators ----
inline bool operator==(const CString& a, const CString& b)
{
    return a.str() == b.str();
}
inline bool operator==(const CString& a, LPCTSTR b)
{
    return a.str() == (b ? b : "");
}
inline bool operator==(LPCTSTR a, const CString& b)
{
    return b == a;
}
inline bool operator!=(const CString& a, const CString& b)
{
    return !(a == b);
}
inline bool operator!=(const CString& a, LPCTSTR b)
{
    return !(a == b);
}
inline bool operator!=(LPCTSTR a, const CString& b)
{
    return !(b == a);
}
inline bool operator<(const CString& a, const CString& b)
{
    return a.str() < b.str();
}
inline bool operator<(const CString& a, LPCTSTR b)
{
    return a.str() < (b ? b : "");
}
inline bool operator>(const CString& a, const CString& b)
{
    return b < a;
}
inline bool operator<=(const CString& a, const CString& b)
{
    return !(b < a);
}
inline bool operator>=(const CString& a, const CString& b)
{
    return !(a < b);
}

inline CString operator+(const CString& a, const CString& b)
{
    std::string s;
    s.reserve(a.str().size() + b.str().size());
    s += a.str();
    s += b.str();
    return CString(std::move(s));
}
inline CString operator+(const CString& a, LPCTSTR b)
{
    CString r(a);
    r += b;
    return r;
}
inline CString operator+(LPCTSTR a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}
inline CString operator+(const CString& a, TCHAR ch)
{
    CString r(a);
    r += ch;
    return r;
}
inline CString operator+(TCHAR ch, const CString& b)
{
    CString r(ch);
    r += b;
    return r;
}

inline AfxFormatArg::AfxFormatArg(const CString& v)
    : kind(Text), s(v.GetString()), n(static_cast<size_t>(v.GetLength()))
{
}

template <> struct std::hash<CString>
{
    size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
