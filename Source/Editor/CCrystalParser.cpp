// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalParser, the block parser base and its line breaking.
#include "Editor/CCrystalParser.h"

#include "Editor/CCrystalTextView.h"

IMPLEMENT_DYNAMIC(CCrystalParser, CObject)

DWORD CCrystalParser::ParseLine(DWORD, int, CCrystalTextBlock*)
{
    return 0;
}

void CCrystalParser::ComputeLineBreaks(int nLineIndex, int nMaxLineWidth, int* pBreaks, int& nBreaks)
{
    if (!m_pTextView || nMaxLineWidth <= 0)
        return;
    const int nLength = m_pTextView->GetLineLength(nLineIndex);
    LPCTSTR pszChars = m_pTextView->GetLineText(nLineIndex);
    const int nTabSize = m_pTextView->GetTabSize();
    if (!pszChars)
        return;

    int nLineWidth = 0;     // display width of the current line part
    int nColumn = 0;        // display column reached
    int nBreakPos = 0;      // the last break opportunity: its character index ...
    int nBreakColumn = 0;   // ... and the column before it
    int nLastBreakUsed = 0; // the opportunity the previous break took (0 before the first)
    bool bAfterBlank = false;
    for (int i = 0; i < nLength; ++i)
    {
        if (bAfterBlank)
        {
            nBreakPos = i;
            nBreakColumn = nColumn;
        }
        const char ch = pszChars[i];
        const int nAdvance = ch == '\t' ? nTabSize - nColumn % nTabSize : 1;
        nColumn += nAdvance;
        nLineWidth += nAdvance;
        bAfterBlank = ch == ' ' || ch == '\t';
        if (nLineWidth < nMaxLineWidth)
            continue;
        if (nBreakPos == nLastBreakUsed)
        {
            // No fresh opportunity: break at this character.
            nBreakPos = i;
            nBreakColumn = nColumn;
        }
        if (pBreaks)
            pBreaks[nBreaks] = nBreakPos;
        ++nBreaks;
        nLastBreakUsed = nBreakPos;
        nLineWidth = nColumn - nBreakColumn;
    }
}
