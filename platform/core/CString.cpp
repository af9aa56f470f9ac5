// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CString members that are not inline (see CString.h). ASCII text takes byte-wise
// fast paths; other text is stepped over whole UTF-8 characters with the helpers of Utf8.h.
#include "core/CString.h"

#include "core/Diagnostics.h"
#include "core/StringTable.h"
#include "core/Utf8.h"

#include <algorithm>
#include <cstring>
#include <locale.h>
#include <wctype.h>

namespace
{

const char kWhitespace[] = " \t\r\n\v\f";

// ---- Locales -------------------------------------------------------------------------------------
// Case mapping never follows the process locale (Qt sets it from the environment): it always
// uses the Unicode tables of C.UTF-8, so the result does not depend on where the program runs.
locale_t caseLocale()
{
    static const locale_t loc = []
    {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        if (!l)
            l = newlocale(LC_CTYPE_MASK, "C.utf8", static_cast<locale_t>(0));
        return l;
    }();
    return loc;
}

// Collation follows the user's locale; 0 when it cannot be had (then byte order is used).
locale_t collateLocale()
{
    static const locale_t loc = newlocale(LC_COLLATE_MASK, "", static_cast<locale_t>(0));
    return loc;
}

inline bool isAsciiUpper(unsigned c)
{
    return c - 'A' < 26u;
}

inline bool isAsciiLower(unsigned c)
{
    return c - 'a' < 26u;
}

DWORD toUpper(DWORD cp)
{
    if (cp < 0x80)
        return cp - 'a' < 26u ? cp - 32 : cp;
    const locale_t loc = caseLocale();
    return loc ? static_cast<DWORD>(towupper_l(static_cast<wint_t>(cp), loc)) : cp;
}

DWORD toLower(DWORD cp)
{
    if (cp < 0x80)
        return cp - 'A' < 26u ? cp + 32 : cp;
    const locale_t loc = caseLocale();
    return loc ? static_cast<DWORD>(towlower_l(static_cast<wint_t>(cp), loc)) : cp;
}

// Case folding for comparisons: lower case of the upper case, so that final and medial sigma,
// long s and s, and similar pairs meet.
DWORD fold(DWORD cp)
{
    if (cp < 0x80)
        return cp - 'A' < 26u ? cp + 32 : cp;
    return toLower(toUpper(cp));
}

// ---- Characters ----------------------------------------------------------------------------------
// One character of text: its code point, or for an invalid byte the byte itself above every
// code point, so invalid bytes compare apart from real characters and from each other.
const DWORD kInvalidBase = 0x110000;

DWORD charAt(const char* s, int n, int i, int& len)
{
    const DWORD cp = AfxUtf8Decode(s, n, i, &len);
    if (len == 1 && static_cast<unsigned char>(s[i]) >= 0x80)
        return kInvalidBase + static_cast<unsigned char>(s[i]);
    return cp;
}

// Rewrites text character by character through map, from byte start on (the bytes before it are
// already mapped). Invalid bytes are copied as they stand.
template <typename Map> void mapCharacters(std::string& text, size_t start, Map map)
{
    std::string out;
    out.reserve(text.size() + 8);
    out.append(text, 0, start);
    const char* s = text.data();
    const int n = static_cast<int>(text.size());
    for (int i = static_cast<int>(start); i < n;)
    {
        int len;
        const DWORD cp = charAt(s, n, i, len);
        if (cp >= kInvalidBase)
            out += s[i];
        else
        {
            char buf[4];
            out.append(buf, static_cast<size_t>(AfxUtf8Encode(map(cp), buf)));
        }
        i += len;
    }
    text.swap(out);
}

std::string foldedCopy(const char* s, size_t n)
{
    std::string text(s, n);
    mapCharacters(text, 0, fold);
    return text;
}

// ---- Character sets --------------------------------------------------------------------------------
// A set of characters given as text ("Trim(" \t")", "Tokenize(";,")"). A set of ASCII characters
// is matched byte by byte (an ASCII byte never occurs inside a longer UTF-8 sequence); a set with
// other characters is matched character by character, since the sets "ä" and "ö" share their
// first byte.
class CharSet
{
public:
    explicit CharSet(const char* set) : m_set(set ? set : ""), m_n(std::strlen(m_set))
    {
        for (size_t k = 0; k < m_n; ++k)
            if (static_cast<unsigned char>(m_set[k]) >= 0x80)
                m_ascii = false;
    }
    bool empty() const { return m_n == 0; }
    bool ascii() const { return m_ascii; }
    bool hasByte(char c) const { return c != 0 && std::memchr(m_set, c, m_n) != nullptr; }
    // Whether the character of len bytes at ch is in the set.
    bool has(const char* ch, int len) const
    {
        if (len == 1)
            return hasByte(*ch);
        const int n = static_cast<int>(m_n);
        for (int k = 0; k < n;)
        {
            const int l = AfxUtf8CharLength(m_set, n, k);
            if (l == len && std::memcmp(m_set + k, ch, static_cast<size_t>(len)) == 0)
                return true;
            k += l;
        }
        return false;
    }

private:
    const char* m_set;
    size_t m_n;
    bool m_ascii = true;
};

// Bytes from start on that are characters in the set (bIn) or not in it (!bIn).
int span(const std::string& text, int start, const CharSet& set, bool bIn)
{
    const char* s = text.data();
    const int n = static_cast<int>(text.size());
    int i = start;
    if (set.ascii())
    {
        while (i < n && set.hasByte(s[i]) == bIn)
            ++i;
        return i - start;
    }
    while (i < n)
    {
        const int len = AfxUtf8CharLength(s, n, i);
        if (set.has(s + i, len) != bIn)
            break;
        i += len;
    }
    return i - start;
}

// Byte index after the last character that is not in the set.
int endWithout(const std::string& text, const CharSet& set)
{
    const char* s = text.data();
    int n = static_cast<int>(text.size());
    if (set.ascii())
    {
        while (n > 0 && set.hasByte(s[n - 1]))
            --n;
        return n;
    }
    int end = 0;
    for (int i = 0; i < n;)
    {
        const int len = AfxUtf8CharLength(s, n, i);
        i += len;
        if (!set.has(s + i - len, len))
            end = i;
    }
    return end;
}

bool isAscii(const std::string& text)
{
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

int sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

// ---- Access and concatenation ------------------------------------------------------------------------

void CString::SetAt(int nIndex, TCHAR ch)
{
    ASSERT(nIndex >= 0 && nIndex < GetLength());
    if (nIndex >= 0 && nIndex < GetLength())
        m_str[static_cast<size_t>(nIndex)] = ch;
}

void CString::Append(LPCTSTR psz, int nLength)
{
    if (!psz || nLength <= 0)
        return;
    // As MFC: never past the terminating zero of the source.
    const void* zero = std::memchr(psz, 0, static_cast<size_t>(nLength));
    m_str.append(psz, zero ? static_cast<size_t>(static_cast<const char*>(zero) - psz)
                           : static_cast<size_t>(nLength));
}

// ---- Comparison ------------------------------------------------------------------------------------

int CString::Compare(LPCTSTR psz) const
{
    return sign(std::string_view(m_str).compare(psz ? psz : ""));
}

int CString::CompareNoCase(LPCTSTR psz) const
{
    const char* a = m_str.c_str();
    const char* b = psz ? psz : "";
    const int na = GetLength();
    const int nb = static_cast<int>(std::strlen(b));
    int i = 0, j = 0;
    while (i < na && j < nb)
    {
        const unsigned char ca = static_cast<unsigned char>(a[i]);
        const unsigned char cb = static_cast<unsigned char>(b[j]);
        if ((ca | cb) < 0x80)
        {
            const int la = isAsciiUpper(ca) ? ca + 32 : ca;
            const int lb = isAsciiUpper(cb) ? cb + 32 : cb;
            if (la != lb)
                return la < lb ? -1 : 1;
            ++i, ++j;
            continue;
        }
        int lenA, lenB;
        const DWORD fa = fold(charAt(a, na, i, lenA));
        const DWORD fb = fold(charAt(b, nb, j, lenB));
        if (fa != fb)
            return fa < fb ? -1 : 1;
        i += lenA;
        j += lenB;
    }
    return (i < na) - (j < nb);
}

int CString::Collate(LPCTSTR psz) const
{
    const locale_t loc = collateLocale();
    if (!loc)
        return Compare(psz);
    return sign(strcoll_l(m_str.c_str(), psz ? psz : "", loc));
}

int CString::CollateNoCase(LPCTSTR psz) const
{
    const std::string a = foldedCopy(m_str.data(), m_str.size());
    const std::string b = psz ? foldedCopy(psz, std::strlen(psz)) : std::string();
    const locale_t loc = collateLocale();
    if (!loc)
        return sign(a.compare(b));
    return sign(strcoll_l(a.c_str(), b.c_str(), loc));
}

// ---- Extraction --------------------------------------------------------------------------------------

CString CString::SpanIncluding(LPCTSTR lpszCharSet) const
{
    return Left(span(m_str, 0, CharSet(lpszCharSet), true));
}

CString CString::SpanExcluding(LPCTSTR lpszCharSet) const
{
    return Left(span(m_str, 0, CharSet(lpszCharSet), false));
}

CString CString::Tokenize(LPCTSTR pszTokens, int& iStart) const
{
    const int n = GetLength();
    const CharSet tokens(pszTokens);
    if (iStart >= 0 && iStart < n)
    {
        // Without delimiters the rest is one token. iStart moves past the end so that the usual
        // "until -1" loop ends; left where it was, the loop would never stop.
        if (tokens.empty())
        {
            const int from = iStart;
            iStart = n;
            return Mid(from);
        }
        const int from = iStart + span(m_str, iStart, tokens, true);
        if (from < n)
        {
            const int count = span(m_str, from, tokens, false);
            // Step over the delimiter that ended the token (a whole character of it).
            const int delimiter = from + count < n ? AfxUtf8CharLength(m_str.data(), n, from + count) : 1;
            iStart = from + count + delimiter;
            return Mid(from, count);
        }
    }
    iStart = -1;
    return CString();
}

// ---- Search ----------------------------------------------------------------------------------------

int CString::ReverseFind(TCHAR ch) const
{
    const size_t hit = m_str.rfind(ch);
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::FindOneOf(LPCTSTR lpszCharSet) const
{
    const CharSet set(lpszCharSet);
    if (set.empty())
        return -1;
    const int at = span(m_str, 0, set, false);
    return at < GetLength() ? at : -1;
}

// ---- Changing ----------------------------------------------------------------------------------------

int CString::Replace(TCHAR chOld, TCHAR chNew)
{
    if (chOld == chNew)
        return 0;
    int count = 0;
    char* p = m_str.data();
    char* end = p + m_str.size();
    while ((p = static_cast<char*>(std::memchr(p, chOld, static_cast<size_t>(end - p)))) != nullptr)
    {
        *p++ = chNew;
        ++count;
    }
    return count;
}

int CString::Replace(LPCTSTR lpszOld, LPCTSTR lpszNew)
{
    if (!lpszOld || !*lpszOld)
        return 0;
    const size_t oldLen = std::strlen(lpszOld);
    size_t pos = m_str.find(lpszOld, 0, oldLen);
    if (pos == std::string::npos)
        return 0;
    // The arguments may point into this string's own text: then keep copies before it changes.
    std::string_view from(lpszOld, oldLen);
    std::string_view to(lpszNew ? lpszNew : "");
    std::string keepFrom, keepTo;
    const auto begin = reinterpret_cast<uintptr_t>(m_str.data());
    auto inside = [&](const char* p) { return reinterpret_cast<uintptr_t>(p) - begin <= m_str.size(); };
    if (inside(lpszOld))
        from = keepFrom.assign(from);
    if (lpszNew && inside(lpszNew))
        to = keepTo.assign(to);
    int count = 0;
    if (to.size() == oldLen)
    {
        for (; pos != std::string::npos; pos = m_str.find(from, pos + oldLen), ++count)
            std::memcpy(m_str.data() + pos, to.data(), oldLen);
        return count;
    }
    std::string out;
    out.reserve(to.size() > oldLen ? m_str.size() + 4 * (to.size() - oldLen) + 16 : m_str.size());
    size_t done = 0;
    for (; pos != std::string::npos; pos = m_str.find(from, done), ++count)
    {
        out.append(m_str, done, pos - done);
        out += to;
        done = pos + oldLen;
    }
    out.append(m_str, done, std::string::npos);
    m_str.swap(out);
    return count;
}

int CString::Remove(TCHAR ch)
{
    const auto end = std::remove(m_str.begin(), m_str.end(), ch);
    const int count = static_cast<int>(m_str.end() - end);
    m_str.erase(end, m_str.end());
    return count;
}

int CString::Insert(int nIndex, TCHAR ch)
{
    nIndex = std::clamp(nIndex, 0, GetLength());
    m_str.insert(static_cast<size_t>(nIndex), 1, ch);
    return GetLength();
}

int CString::Insert(int nIndex, LPCTSTR pstr)
{
    if (pstr && *pstr)
    {
        nIndex = std::clamp(nIndex, 0, GetLength());
        m_str.insert(static_cast<size_t>(nIndex), pstr);
    }
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    const int n = GetLength();
    if (nIndex < 0)
        nIndex = 0;
    if (nCount > n - nIndex)
        nCount = n - nIndex;
    if (nCount > 0)
        m_str.erase(static_cast<size_t>(nIndex), static_cast<size_t>(nCount));
    return GetLength();
}

CString& CString::MakeUpper()
{
    size_t i = 0;
    for (const size_t n = m_str.size(); i < n; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(m_str[i]);
        if (c >= 0x80)
            break;
        if (isAsciiLower(c))
            m_str[i] = static_cast<char>(c - 32);
    }
    if (i < m_str.size())
        mapCharacters(m_str, i, toUpper);
    return *this;
}

CString& CString::MakeLower()
{
    size_t i = 0;
    for (const size_t n = m_str.size(); i < n; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(m_str[i]);
        if (c >= 0x80)
            break;
        if (isAsciiUpper(c))
            m_str[i] = static_cast<char>(c + 32);
    }
    if (i < m_str.size())
        mapCharacters(m_str, i, toLower);
    return *this;
}

CString& CString::MakeReverse()
{
    if (isAscii(m_str))
    {
        std::reverse(m_str.begin(), m_str.end());
        return *this;
    }
    const char* s = m_str.data();
    const int n = GetLength();
    std::string out(m_str.size(), '\0');
    for (int i = 0; i < n;)
    {
        const int len = AfxUtf8CharLength(s, n, i);
        std::memcpy(out.data() + (n - i - len), s + i, static_cast<size_t>(len));
        i += len;
    }
    m_str.swap(out);
    return *this;
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::Trim(TCHAR chTarget)
{
    return TrimRight(chTarget).TrimLeft(chTarget);
}

CString& CString::Trim(LPCTSTR pszTargets)
{
    return TrimRight(pszTargets).TrimLeft(pszTargets);
}

CString& CString::TrimLeft()
{
    return TrimLeft(kWhitespace);
}

CString& CString::TrimLeft(TCHAR chTarget)
{
    size_t i = 0;
    while (i < m_str.size() && m_str[i] == chTarget)
        ++i;
    m_str.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(LPCTSTR pszTargets)
{
    // Most texts start with no target: told by their first character alone.
    if (m_str.empty() || (pszTargets && std::strchr(pszTargets, m_str.front()) == nullptr))
        return *this;
    const CharSet set(pszTargets);
    if (!set.empty())
        m_str.erase(0, static_cast<size_t>(span(m_str, 0, set, true)));
    return *this;
}

CString& CString::TrimRight()
{
    return TrimRight(kWhitespace);
}

CString& CString::TrimRight(TCHAR chTarget)
{
    size_t n = m_str.size();
    while (n > 0 && m_str[n - 1] == chTarget)
        --n;
    m_str.resize(n);
    return *this;
}

CString& CString::TrimRight(LPCTSTR pszTargets)
{
    // Most texts end in no target: told by their last character alone.
    if (m_str.empty() || (pszTargets && std::strchr(pszTargets, m_str.back()) == nullptr))
        return *this;
    const CharSet set(pszTargets);
    if (!set.empty())
        m_str.resize(static_cast<size_t>(endWithout(m_str, set)));
    return *this;
}

// ---- Formatting ----------------------------------------------------------------------------------------

void CString::FormatArgs(LPCTSTR lpszFormat, const AfxFormatArg* args, size_t count, bool bAppend)
{
    // An argument or the format may point into this string's own buffer (str.Format("%s.", str)):
    // then format into a separate string, as formatting in place would read text already replaced
    // or a buffer already freed.
    const auto begin = reinterpret_cast<uintptr_t>(m_str.data());
    const auto end = begin + m_str.capacity() + 1;
    auto inside = [&](const char* p) { return reinterpret_cast<uintptr_t>(p) - begin < end - begin; };
    bool alias = lpszFormat && inside(lpszFormat);
    for (size_t k = 0; k < count && !alias; ++k)
        alias = args[k].kind == AfxFormatArg::Text && args[k].s && inside(args[k].s);
    if (!alias)
    {
        if (!bAppend)
            m_str.clear();
        AfxFormatAppend(m_str, lpszFormat, args, count);
        return;
    }
    std::string out;
    if (bAppend)
        out = m_str;
    AfxFormatAppend(out, lpszFormat, args, count);
    m_str.swap(out);
}

// ---- Buffer access ---------------------------------------------------------------------------------------

LPTSTR CString::GetBuffer(int nMinBufLength)
{
    if (nMinBufLength > GetLength())
        m_str.resize(static_cast<size_t>(nMinBufLength));
    return m_str.data();
}

LPTSTR CString::GetBufferSetLength(int nNewLength)
{
    m_str.resize(static_cast<size_t>(std::max(nNewLength, 0)));
    return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength)
{
    // The buffer holds size() bytes and a terminating zero; never read or keep more than that.
    if (nNewLength < 0)
        nNewLength = static_cast<int>(strnlen(m_str.data(), m_str.size()));
    m_str.resize(std::min(static_cast<size_t>(nNewLength), m_str.size()));
}

// ---- Resources -----------------------------------------------------------------------------------------

BOOL CString::LoadString(UINT nID)
{
    return AfxLoadString(nID, *this);
}
