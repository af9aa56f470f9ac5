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
    void SetAt(int nIndex, TCHAR ch);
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
    void Append(LPCTSTR psz, int nLength);
    void AppendChar(TCHAR ch) { m_str += ch; }

    // ---- Comparison ----
    int Compare(LPCTSTR psz) const;
    int CompareNoCase(LPCTSTR psz) const;   // case-insensitive over whole characters, not only ASCII
    int Collate(LPCTSTR psz) const;         // by the user's locale
    int CollateNoCase(LPCTSTR psz) const;

    // ---- Extraction ----
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(LPCTSTR lpszCharSet) const;
    CString SpanExcluding(LPCTSTR lpszCharSet) const;
    CString Tokenize(LPCTSTR pszTokens, int& iStart) const;

    // ---- Search (byte indexes; -1 when not found) ----
    int Find(TCHAR ch, int nStart = 0) const;
    int Find(LPCTSTR pszSub, int nStart = 0) const;
    int ReverseFind(TCHAR ch) const;
    int FindOneOf(LPCTSTR lpszCharSet) const;

    // ---- Changing ----
    int Replace(TCHAR chOld, TCHAR chNew);
    int Replace(LPCTSTR lpszOld, LPCTSTR lpszNew);
    int Remove(TCHAR ch);
    int Insert(int nIndex, TCHAR ch);
    int Insert(int nIndex, LPCTSTR pstr);
    int Delete(int nIndex, int nCount = 1);
    CString& MakeUpper();   // whole characters, not only ASCII
    CString& MakeLower();
    CString& MakeReverse(); // reverses characters, keeping each UTF-8 sequence intact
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
    template <typename... Args>
    void Format(LPCTSTR lpszFormat, const Args&... args)
    {
        m_str.clear();
        AppendFormat(lpszFormat, args...);
    }
    template <typename... Args>
    void Format(UINT nFormatID, const Args&... args)
    {
        CString format;
        format.LoadString(nFormatID);
        Format(format.GetString(), args...);
    }
    template <typename... Args>
    void AppendFormat(LPCTSTR lpszFormat, const Args&... args)
    {
        if constexpr (sizeof...(Args) == 0)
            AfxFormatAppend(m_str, lpszFormat, nullptr, 0);
        else
        {
            const AfxFormatArg list[] = {AfxFormatArg(args)...};
            AfxFormatAppend(m_str, lpszFormat, list, sizeof...(Args));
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
    std::string m_str;
};

// ---- Comparison and concatenation operators ----
inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
inline bool operator==(const CString& a, LPCTSTR b) { return a.str() == (b ? b : ""); }
inline bool operator==(LPCTSTR a, const CString& b) { return b == a; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, LPCTSTR b) { return !(a == b); }
inline bool operator!=(LPCTSTR a, const CString& b) { return !(b == a); }
inline bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
inline bool operator<(const CString& a, LPCTSTR b) { return a.str() < (b ? b : ""); }
inline bool operator>(const CString& a, const CString& b) { return b < a; }
inline bool operator<=(const CString& a, const CString& b) { return !(b < a); }
inline bool operator>=(const CString& a, const CString& b) { return !(a < b); }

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

inline AfxFormatArg::AfxFormatArg(const CString& v) : kind(Text), s(v.GetString()), n(static_cast<size_t>(v.GetLength())) {}

template <>
struct std::hash<CString>
{
    size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
