// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: AWordScanRun, one run of a word scanner (see AWordScanRun.h).
#include "Grammars/AWordScanRun.h"

#include <algorithm>
#include <cstring>
#include <utility>

AWordScanRun::AWordScanRun(const CString& text, std::function<void(const CString&)> onWord)
    : m_text(text), m_onWord(std::move(onWord))
{
}

size_t AWordScanRun::ReadInput(char* pBuffer, size_t nMax)
{
    const size_t nLength = static_cast<size_t>(m_text.GetLength());
    // The smallest of the three bounds wins: 20000 bytes of text read into a large enough buffer
    // come as 8192, 8192 and 3616 bytes, then 0, which marks the end.
    const size_t n = std::min({nMax, kReadPortion, nLength - m_nRead});
    if (n > 0)
        std::memcpy(pBuffer, static_cast<LPCTSTR>(m_text) + m_nRead, n);
    m_nRead += n;
    return n;
}

void AWordScanRun::CountWord(const char* pszText, size_t nLength)
{
    ++m_nWords;
    m_nCharacters += static_cast<int>(nLength);
    // Kept for TakeWord, which gets no text of its own and hands on whatever word was counted
    // last.
    m_strWord = CString(pszText, static_cast<int>(nLength));
}

void AWordScanRun::TakeWord()
{
    if (m_onWord)
        m_onWord(m_strWord);
}
