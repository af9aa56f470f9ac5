// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the growable text and the number texts and readings.
#include "basic/BasicString.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <locale.h>
#include <new>

namespace
{
// The "C" locale for strtol and strtod, whatever LC_NUMERIC the desktop has set.
locale_t CLocale()
{
    // Made once on first use and kept for the life of the process. newlocale can fail and give 0,
    // so both number readers test the result and fall back to the plain C functions.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

bool IsInside(const char* pszText, const char* pData, int32_t nCapacity)
{
    // The end is inclusive: in a full buffer the terminator lies at pData + nCapacity and still
    // belongs to it.
    return pData && pszText >= pData && pszText <= pData + nCapacity;
}
} // namespace

BasicString::BasicString(const BasicString& other)
{
    if (other.m_nLength > 0)
    {
        // The new string gets its own buffer, inline up to 32 bytes and on the heap above that;
        // the two never share one. The extra byte in the copy is the terminator.
        Reserve(other.m_nLength);
        std::memcpy(m_pData, other.m_pData, static_cast<size_t>(other.m_nLength) + 1);
        m_nLength = other.m_nLength;
    }
}

void BasicString::Release() noexcept
{
    // The members are left as they are, so this suits only a string that is about to disappear.
    std::free(m_pData);
}

void BasicString::Swap(BasicString& other) noexcept
{
    // Swapping with itself would copy an inline buffer onto itself with memcpy, which must not
    // overlap.
    if (this == &other)
        return;
    // An inline text moves into the other string's own buffer; a heap buffer changes hands.
    const bool bMine = IsInline();
    // Both flags have to be taken before the pointers are exchanged, because IsInline compares the
    // pointer with the address of this object's own array.
    const bool bOther = other.IsInline();
    // Whole buffers: a copy of fixed size is a few moves.
    char szMine[kGrowthStep + 1];
    if (bMine)
        std::memcpy(szMine, m_szInline, sizeof szMine);
    if (bOther)
        std::memcpy(m_szInline, other.m_szInline, sizeof m_szInline);
    if (bMine)
        std::memcpy(other.m_szInline, szMine, sizeof szMine);
    // After the exchange, a pointer that was inline points into the wrong object. If the other
    // string held "abc" inline, its bytes are already in m_szInline, but m_pData still points at
    // the other's array until it is set right below.
    std::swap(m_pData, other.m_pData);
    std::swap(m_nCapacity, other.m_nCapacity);
    std::swap(m_nLength, other.m_nLength);
    if (bOther)
        m_pData = m_szInline;
    if (bMine)
        other.m_pData = other.m_szInline;
}

void BasicString::Reserve(int32_t nCapacity)
{
    // A smaller request changes nothing, so callers can ask without testing first.
    if (nCapacity <= m_nCapacity)
        return;
    // The capacity is recorded as asked, although the inline array always has room for 32 bytes. A
    // string assigned "hello" has capacity 5; appending one character then asks for 5 + 32 = 37,
    // and that moves it to the heap.
    if (nCapacity <= kGrowthStep)
    {
        // Only a capacity beyond the growth step lives on the heap.
        if (!m_pData)
        {
            m_pData = m_szInline;
            m_pData[0] = '\0';
        }
        m_nCapacity = nCapacity;
        return;
    }
    char* pData = nullptr;
    // Only a heap block may go to realloc. An inline text is copied into a fresh block instead,
    // and a string without any buffer starts with just a terminator.
    if (m_pData && !IsInline())
        pData = static_cast<char*>(std::realloc(m_pData, static_cast<size_t>(nCapacity) + 1));
    else
    {
        pData = static_cast<char*>(std::malloc(static_cast<size_t>(nCapacity) + 1));
        if (pData)
        {
            if (m_pData)
                std::memcpy(pData, m_pData, static_cast<size_t>(m_nLength) + 1);
            else
                pData[0] = '\0';
        }
    }
    // The members are still unchanged here and a failed realloc keeps the old block, so the string
    // remains intact when this throws.
    if (!pData)
        throw std::bad_alloc();
    m_pData = pData;
    m_nCapacity = nCapacity;
}

BasicString& BasicString::operator=(const BasicString& other)
{
    // GetText gives "" for a string without a buffer, so an empty source never passes a null
    // pointer on.
    if (this != &other)
        Assign(other.GetText(), other.m_nLength);
    return *this;
}

BasicString& BasicString::operator=(const char* pszText)
{
    Assign(pszText, pszText ? static_cast<int32_t>(std::strlen(pszText)) : 0);
    return *this;
}

void BasicString::Assign(const char* pszText, int32_t nCount)
{
    // The length ends at the first zero byte or at nCount, whichever comes first, so the source
    // needs no terminator if nCount bytes can be read. The test for a positive count comes before
    // the cast, which would turn a negative count into a huge one.
    const int32_t nLength =
        pszText && nCount > 0 ? static_cast<int32_t>(strnlen(pszText, static_cast<size_t>(nCount))) : 0;
    if (nLength == 0)
    {
        Empty();
        return;
    }
    // A text inside this buffer is no longer than the capacity, so it never moves here.
    Reserve(nLength);
    // memmove, because the source may be a part of this same buffer.
    std::memmove(m_pData, pszText, static_cast<size_t>(nLength));
    m_pData[nLength] = '\0';
    m_nLength = nLength;
}

void BasicString::SetInteger(int32_t nValue)
{
    char buffer[kMaxNumberText + 1];
    PutNumber(buffer, IntegerText(nValue, buffer), false);
}

void BasicString::SetFloating(double dValue)
{
    char buffer[kMaxNumberText + 1];
    PutNumber(buffer, FloatingText(dValue, buffer), false);
}

void BasicString::PutNumber(const char* pszNumber, int nLength, bool bAppend)
{
    // Either branch leaves at least 32 free bytes, enough for the longest number text of 31. When
    // appending with capacity 40 and length 20, only 20 are free, so the capacity becomes 72.
    if (!bAppend)
    {
        Reserve(kGrowthStep);
        m_nLength = 0;
    }
    else if (m_nCapacity - m_nLength < kGrowthStep)
        Reserve(m_nCapacity + kGrowthStep);
    std::memcpy(m_pData + m_nLength, pszNumber, static_cast<size_t>(nLength) + 1);
    m_nLength += nLength;
}

void BasicString::Append(const BasicString& other)
{
    // Appending a string to itself reads the text it had before.
    const int32_t nLength = other.m_nLength;
    // Returning here also keeps the null buffer of an empty string away from memcpy.
    if (nLength == 0)
        return;
    // When other is this string, the buffer may move here, so other.m_pData is read only
    // afterwards. With "ab" appended to itself, bytes 0 and 1 go to 2 and 3 and the result is
    // "abab"; the ranges don't overlap because the length was taken first.
    Reserve(m_nLength + nLength);
    std::memcpy(m_pData + m_nLength, other.m_pData, static_cast<size_t>(nLength));
    m_nLength += nLength;
    m_pData[m_nLength] = '\0';
}

void BasicString::Join(const BasicString& first, const BasicString& second)
{
    const int32_t nLength = first.m_nLength + second.m_nLength;
    if (nLength == 0)
    {
        Empty();
        return;
    }
    // The copying below starts at the front of this buffer. If the second text were this string,
    // it would be overwritten before it was read.
    Reserve(nLength);
    // An empty string may have no buffer at all, and memcpy must not be given a null pointer even
    // for zero bytes.
    if (first.m_nLength > 0)
        std::memcpy(m_pData, first.m_pData, static_cast<size_t>(first.m_nLength));
    if (second.m_nLength > 0)
        std::memcpy(m_pData + first.m_nLength, second.m_pData, static_cast<size_t>(second.m_nLength));
    m_pData[nLength] = '\0';
    m_nLength = nLength;
}

void BasicString::Append(const char* pszText)
{
    if (!pszText || !*pszText)
        return;
    const int32_t nLength = static_cast<int32_t>(std::strlen(pszText));
    // A text from this buffer is found again where the buffer moved to.
    const bool bInside = IsInside(pszText, m_pData, m_nCapacity);
    // The position is kept as an offset because Reserve may free the block the pointer refers to.
    // Appending "abcdef" from its third character has offset 2 and gives "abcdefcdef".
    const std::ptrdiff_t nOffset = bInside ? pszText - m_pData : 0;
    Reserve(m_nLength + nLength);
    if (bInside)
        pszText = m_pData + nOffset;
    std::memmove(m_pData + m_nLength, pszText, static_cast<size_t>(nLength));
    m_nLength += nLength;
    m_pData[m_nLength] = '\0';
}

void BasicString::Append(char ch)
{
    // This also covers a string without a buffer: 0 equals 0, and the request for 32 bytes sets up
    // the inline array.
    if (m_nLength == m_nCapacity)
        Reserve(m_nCapacity + kGrowthStep);
    m_pData[m_nLength++] = ch;
    m_pData[m_nLength] = '\0';
}

void BasicString::AppendInteger(int32_t nValue)
{
    char buffer[kMaxNumberText + 1];
    PutNumber(buffer, IntegerText(nValue, buffer), true);
}

void BasicString::AppendFloating(double dValue)
{
    char buffer[kMaxNumberText + 1];
    PutNumber(buffer, FloatingText(dValue, buffer), true);
}

void BasicString::Empty()
{
    m_nLength = 0;
    if (m_pData)
        m_pData[0] = '\0';
}

void BasicString::RemoveAt(int32_t nIndex)
{
    // An index equal to the length is refused too, so the terminator can't be removed.
    if (nIndex < 0 || nIndex >= m_nLength)
        return;
    // The terminator moves with the text.
    std::memmove(m_pData + nIndex, m_pData + nIndex + 1, static_cast<size_t>(m_nLength - nIndex));
    --m_nLength;
}

void BasicString::InsertAt(int32_t nIndex, char ch)
{
    // Here the length itself is a valid index: the byte then goes in front of the terminator.
    if (nIndex < 0 || nIndex > m_nLength)
        return;
    if (m_nLength == m_nCapacity)
        Reserve(m_nCapacity + kGrowthStep);
    // The extra byte moves the terminator along. Inserting into "abc" at 1 moves three bytes, "bc"
    // and the zero.
    std::memmove(m_pData + nIndex + 1, m_pData + nIndex, static_cast<size_t>(m_nLength - nIndex) + 1);
    m_pData[nIndex] = ch;
    ++m_nLength;
}

void BasicString::TrimLeft()
{
    // The blanks are counted first so that the text moves only once. A text of blanks alone moves
    // just its terminator and ends with length 0.
    int32_t nBlanks = 0;
    while (nBlanks < m_nLength && m_pData[nBlanks] == ' ')
        ++nBlanks;
    if (nBlanks == 0)
        return;
    std::memmove(m_pData, m_pData + nBlanks, static_cast<size_t>(m_nLength - nBlanks) + 1);
    m_nLength -= nBlanks;
}

void BasicString::TrimRight()
{
    // The terminator is written only if something was cut, which also keeps an empty string
    // without a buffer from being written to.
    const int32_t nBefore = m_nLength;
    while (m_nLength > 0 && m_pData[m_nLength - 1] == ' ')
        --m_nLength;
    if (m_nLength != nBefore)
        m_pData[m_nLength] = '\0';
}

void BasicString::MakeUpper()
{
    for (int32_t i = 0; i < m_nLength; ++i)
    {
        // Bytes of multi-byte UTF-8 characters lie outside this range and stay as they are.
        if (m_pData[i] >= 'a' && m_pData[i] <= 'z')
            m_pData[i] = static_cast<char>(m_pData[i] - 'a' + 'A');
    }
}

void BasicString::MakeLower()
{
    for (int32_t i = 0; i < m_nLength; ++i)
    {
        if (m_pData[i] >= 'A' && m_pData[i] <= 'Z')
            m_pData[i] = static_cast<char>(m_pData[i] - 'A' + 'a');
    }
}

int BasicString::CompareNoCase(const char* pszLeft, const char* pszRight)
{
    return CompareNoCase(pszLeft, pszRight, INT32_MAX);
}

int BasicString::CompareNoCase(const char* pszLeft, const char* pszRight, int32_t nMaxCount)
{
    // Read as unsigned, bytes above 127 sort after ASCII, as they do in strcmp.
    const unsigned char* pLeft = reinterpret_cast<const unsigned char*>(pszLeft ? pszLeft : "");
    const unsigned char* pRight = reinterpret_cast<const unsigned char*>(pszRight ? pszRight : "");
    for (int32_t nIndex = 0; nIndex < nMaxCount; ++nIndex, ++pLeft, ++pRight)
    {
        // Folding to lower case also settles the order against other characters: '_' (95) comes
        // before any letter, even 'A', which counts as 97.
        const int nLeft = *pLeft >= 'A' && *pLeft <= 'Z' ? *pLeft - 'A' + 'a' : *pLeft;
        const int nRight = *pRight >= 'A' && *pRight <= 'Z' ? *pRight - 'A' + 'a' : *pRight;
        // Equal zero bytes end both texts. If only one text ends, its zero differs from the
        // other's byte, so neither is read past its end.
        if (nLeft != nRight || nLeft == 0)
            return nLeft - nRight;
    }
    return 0;
}

int BasicString::IntegerText(int32_t nValue, char (&buffer)[kMaxNumberText + 1])
{
    // to_chars writes no terminator, so it is given one byte less than the buffer holds. The
    // longest integer, -2147483648, takes 11 characters.
    const std::to_chars_result result = std::to_chars(buffer, buffer + kMaxNumberText, nValue);
    *result.ptr = '\0';
    return static_cast<int>(result.ptr - buffer);
}

int BasicString::FloatingText(double dValue, char (&buffer)[kMaxNumberText + 1])
{
    // What glibc's printf writes for the values to_chars leaves to the caller's taste.
    const char* pszSpecial = nullptr;
    if (std::isnan(dValue))
        pszSpecial = std::signbit(dValue) ? "-nan" : "nan";
    else if (std::isinf(dValue))
        pszSpecial = dValue < 0 ? "-inf" : "inf";
    if (pszSpecial)
    {
        std::strcpy(buffer, pszSpecial);
        return static_cast<int>(std::strlen(pszSpecial));
    }
    // to_chars with a precision writes what printf writes in the C locale; "%.20g" never needs
    // more than 27 characters ("-2.2250738585072013831e-308").
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + kMaxNumberText, dValue, std::chars_format::general, 20);
    *result.ptr = '\0';
    return static_cast<int>(result.ptr - buffer);
}

int32_t BasicString::TextToInteger(const char* pszText)
{
    if (!pszText)
        return 0;
    const long nValue =
        CLocale() ? strtol_l(pszText, nullptr, 10, CLocale()) : std::strtol(pszText, nullptr, 10);
    // Going through unsigned keeps the low 32 bits: with a 64-bit long, "4294967297" reads as 1. A
    // value too large for long has already been limited by strtol.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long>(nValue)));
}

double BasicString::TextToFloating(const char* pszText)
{
    if (!pszText)
        return 0;
    // Reading stops at the first character that doesn't fit, so "1,5" gives 1 even on a desktop
    // whose decimal sign is the comma.
    return CLocale() ? strtod_l(pszText, nullptr, CLocale()) : std::strtod(pszText, nullptr);
}
