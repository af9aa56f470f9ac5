// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script engine: the source text reader and its numeric literals.
#include "basic/c_source_reader.h"

#include "basic/BasicString.h"

#include <cstring>

c_source_reader::c_source_reader() : m_pText(new char[1]{'\0'}) {}

c_source_reader::~c_source_reader()
{
    delete[] m_pText;
}

void c_source_reader::SetText(const char* pszText)
{
    const size_t nLength = pszText ? std::strlen(pszText) : 0;
    char* pCopy = new char[nLength + 1];
    if (nLength)
        std::memcpy(pCopy, pszText, nLength);
    pCopy[nLength] = '\0';
    delete[] m_pText;
    m_pText = pCopy;
    m_nLength = static_cast<int32_t>(nLength);
    Reset();
}

void c_source_reader::Reset()
{
    m_nPosition = 0;
    m_nLine = 0;
}

char c_source_reader::NextChar()
{
    const char ch = PeekChar();
    Advance();
    return ch;
}

int c_source_reader::Advance()
{
    if (m_nPosition >= m_nLength)
        return 0;
    if (m_pText[m_nPosition] == '\n')
        ++m_nLine;
    ++m_nPosition;
    return 1;
}

int c_source_reader::Back()
{
    if (m_nPosition == 0)
        return 0;
    --m_nPosition;
    if (m_pText[m_nPosition] == '\n')
        --m_nLine;
    return 1;
}

void c_source_reader::Unread(char ch)
{
    // Stepping back from the end over a byte never read there would hand out the last byte
    // of the text again, and again: a text ending in a name or a number would never end.
    if (ch != '\0')
        Back();
}

void c_source_reader::Seek(int32_t nPosition)
{
    if (nPosition < 0)
        nPosition = 0;
    if (nPosition > m_nLength)
        nPosition = m_nLength;
    while (m_nPosition < nPosition)
        Advance();
    while (m_nPosition > nPosition)
        Back();
}

int c_source_reader::ReadNumber(int32_t& nInteger, double& dFloating)
{
    const int32_t nStart = m_nPosition;
    uint32_t nValue = 0; // wraps at 32 bits, as the literal's value does
    char ch = NextChar();
    while (BasicString::IsDigit(ch))
    {
        nValue = nValue * 10u + static_cast<uint32_t>(ch - '0');
        ch = NextChar();
    }
    Unread(ch);
    if (ch != '.')
    {
        nInteger = static_cast<int32_t>(nValue);
        return 1;
    }

    // A floating literal: its first 19 bytes of digits and points, and the byte that ended them
    // when there is room, converted by atof (which stops where the number ends: 1.2.3 is 1.2).
    constexpr int kMaxLiteral = 19;
    Seek(nStart);
    char buffer[kMaxLiteral + 1];
    int nStored = 0;
    while ((BasicString::IsDigit(ch) || ch == '.') && nStored < kMaxLiteral)
    {
        ch = NextChar();
        buffer[nStored++] = ch;
    }
    Unread(ch);
    buffer[nStored] = '\0';
    dFloating = BasicString::TextToFloating(buffer);
    return 0;
}
