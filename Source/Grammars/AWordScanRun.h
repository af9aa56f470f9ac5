// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: AWordScanRun, the state of one run of a word scanner (WordCount.l,
// WordHarvest.l) and its parser: the text and the read position, the four counters, the word
// just read and what is done with each word. A run belongs to the thread that made it; the word
// scanners keep no other state, so the metrics in the user-interface thread and the harvest in
// the word-completion worker never share anything.
#pragma once

#include "core/CString.h"

#include <cstddef>
#include <functional>

class AWordScanRun
{
public:
    // The scanner reads the text in portions of at most this many bytes.
    static constexpr size_t kReadPortion = 8192;

    // onWord (may be empty) runs for every word the parser takes, with the word's text.
    AWordScanRun(const CString& text, std::function<void(const CString&)> onWord);

    // ---- What the scanner calls ----
    // Copies the next portion of the text into pBuffer (at most nMax bytes); 0 at the end.
    size_t ReadInput(char* pBuffer, size_t nMax);
    void CountBlank() { ++m_nCharacters, ++m_nBlanks; }
    void CountCharacter() { ++m_nCharacters; }
    void CountLineBreak() { ++m_nLineBreaks; }
    // A word of nLength bytes (letters, digits and signs, all one byte each).
    void CountWord(const char* pszText, size_t nLength);

    // ---- What the parser calls ----
    // The word the scanner read last runs through the word action.
    void TakeWord();

    int GetCharacterCount() const { return m_nCharacters; }
    int GetBlankCount() const { return m_nBlanks; }
    int GetWordCount() const { return m_nWords; }
    int GetLineBreakCount() const { return m_nLineBreaks; }

private:
    CString m_text;
    size_t m_nRead = 0;
    int m_nCharacters = 0;
    int m_nBlanks = 0;
    int m_nWords = 0;
    int m_nLineBreaks = 0;
    CString m_strWord; // the word the scanner returned last
    std::function<void(const CString&)> m_onWord;
};
