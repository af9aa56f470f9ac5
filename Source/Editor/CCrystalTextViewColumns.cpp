// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView's per-line services — screen columns with tab expansion, the
// line-width cache and the widest line, the parse-state cache, and the colour table.
#include "Editor/CCrystalTextView.h"

#include "Services/ATarvikAppServices.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "ui/SystemMetrics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
// TRUE for the first byte of a UTF-8 character (any byte that does not continue one).
inline bool StartsCharacter(char c)
{
    // Continuation bytes have the bit form 10xxxxxx, so masking with 0xC0 leaves 0x80 for them
    // alone. For the two bytes C2 BB the first gives 0xC0 and counts, the second gives 0x80 and
    // does not, which makes one character.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// The column after a character that starts in column nColumn.
inline int Advance(int nColumn, char c, int nTabSize)
{
    // A tab moves to the next multiple of the tab size and so takes at least one column: with size
    // 4, column 5 goes to 8 and column 8 goes to 12. Call it once per character, since it does not
    // filter out continuation bytes.
    return c == '\t' ? (nColumn / nTabSize + 1) * nTabSize : nColumn + 1;
}

// The column reached after the bytes [0, nLength) of a line, starting in column 0.
int ColumnAfter(LPCTSTR pszChars, int nLength, int nTabSize)
{
    int nColumn = 0;
    // nLength counts bytes, not characters. With a length of 0 the text pointer is not read.
    for (int i = 0; i < nLength; ++i)
    {
        const char c = pszChars[i];
        if (c == '\t')
            nColumn = (nColumn / nTabSize + 1) * nTabSize;
        else if (StartsCharacter(c))
            ++nColumn;
    }
    return nColumn;
}

// The colour a preference text holds (a COLORREF in decimal); 0 when it holds none.
COLORREF PreferenceColor(CString APreferenceSettings::*pMember)
{
    // The settings are read afresh on each call, so a changed preference shows at the next lookup.
    // Without an application object or a store the result is 0, which is black.
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    if (!pStore)
        return 0;
    return static_cast<COLORREF>(std::strtol((pStore->GetSettings().*pMember).GetString(), nullptr, 10));
}
} // namespace

// ---- Columns ------------------------------------------------------------------------------------

void CCrystalTextView::SetTabSize(int nTabSize)
{
    // A size of 0 would divide by zero in every column computation.
    nTabSize = std::max(kMinTabSize, std::min(kMaxTabSize, nTabSize));
    if (nTabSize == m_nTabSize)
        return;
    m_nTabSize = nTabSize;
    // An empty vector means that no width is cached; GetLineDisplayLength rebuilds it on demand.
    // Every stored width may depend on the old tab size, so the per-line widths, the maximum and
    // the running maximum are dropped together.
    m_aLineWidths.clear();
    m_aLineWidths.shrink_to_fit();
    m_nMaxLineWidth = -1;
    m_nWidestMeasured = 0;
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

// Gives the same column as ColumnAfter over the whole line. For "ab", a tab and "c" with tab size
// 4, the column goes 2, then 4, then 5.
int CCrystalTextView::ComputeLineWidth(int nLineIndex)
{
    // The widest line is asked for over the whole text (the horizontal scroll range): the runs
    // between tabs are counted in a loop without branches, which the compiler vectorises.
    LPCTSTR pszChars = GetLineText(nLineIndex);
    const int nLength = GetLineLength(nLineIndex);
    if (pszChars == nullptr)
        return 0;
    const char* p = pszChars;
    const char* const pEnd = pszChars + nLength;
    int nColumn = 0;
    while (p < pEnd)
    {
        const char* pTab = static_cast<const char*>(std::memchr(p, '\t', static_cast<size_t>(pEnd - p)));
        const char* pRunEnd = pTab ? pTab : pEnd;
        int nChars = 0;
        for (const char* q = p; q < pRunEnd; ++q)
            nChars += (static_cast<unsigned char>(*q) & 0xC0) != 0x80;
        nColumn += nChars;
        if (pTab == nullptr)
            break;
        nColumn = (nColumn / m_nTabSize + 1) * m_nTabSize;
        p = pTab + 1;
    }
    return nColumn;
}

// Measures a line at its first request and keeps the result; -1 marks a line not yet measured.
int CCrystalTextView::GetLineDisplayLength(int nLineIndex)
{
    const int nLineCount = GetLineCount();
    if (m_aLineWidths.empty())
        m_aLineWidths.assign(static_cast<size_t>(nLineCount), -1);
    // The cache can differ in size from the current text. A line that exists but lies beyond the
    // cache is measured without being stored, and an index outside the text gives 0.
    if (nLineIndex < 0 || nLineIndex >= static_cast<int>(m_aLineWidths.size()))
        return nLineIndex >= 0 && nLineIndex < nLineCount ? ComputeLineWidth(nLineIndex) : 0;
    int& nWidth = m_aLineWidths[static_cast<size_t>(nLineIndex)];
    if (nWidth < 0)
    {
        nWidth = ComputeLineWidth(nLineIndex);
        // This running maximum is what GetScrollWidth reports while the full width is still
        // unknown.
        m_nWidestMeasured = std::max(m_nWidestMeasured, nWidth);
    }
    return nWidth;
}

// Negative means unknown. Lines already in the width cache cost only a lookup here, so a call
// after most lines were measured is cheap.
int CCrystalTextView::GetMaxLineWidth()
{
    if (m_nMaxLineWidth < 0)
    {
        int nMax = 0;
        const int nLineCount = GetLineCount();
        for (int i = 0; i < nLineCount; ++i)
            nMax = std::max(nMax, GetLineDisplayLength(i));
        m_nMaxLineWidth = nMax;
    }
    return m_nMaxLineWidth;
}

int CCrystalTextView::GetScrollWidth()
{
    // Measure everything now if the answer is known, the text is short, or there is no window to
    // own a timer.
    if (m_nMaxLineWidth >= 0 || GetLineCount() <= kWidthScanStep || !GetSafeHwnd())
        return GetMaxLineWidth();
    // Measuring millions of lines at once would hold up the first paint: the timer does it.
    if (m_nWidthScanLine < 0)
    {
        // A value of 0 or more marks the scan as started, so repeated calls do not set the timer
        // again.
        m_nWidthScanLine = 0;
        SetTimer(kWidthScanTimer, 10, nullptr);
    }
    // Provisional: it covers only the lines measured so far and can still grow.
    return m_nWidestMeasured;
}

void CCrystalTextView::ExpandTabs(LPCTSTR pszChars, int nOffset, int nCount, CString& line)
{
    line.Empty();
    if (nCount <= 0 || pszChars == nullptr)
        return;
    const int nTabSize = m_nTabSize;
    // pszChars must point to the start of the line, not of the run, because the width of a tab
    // depends on the column where it begins.
    int nColumn = ColumnAfter(pszChars, nOffset, nTabSize);
    const char* pRun = pszChars + nOffset;
    // A run can be copied unchanged only if it has no tabs and whitespace is not being shown,
    // since showing it also replaces the spaces.
    bool bPlain = !m_bViewTabs;
    for (int i = 0; bPlain && i < nCount; ++i)
        bPlain = pRun[i] != '\t';
    if (bPlain)
    {
        line = CString(pRun, nCount);
        return;
    }
    std::string text;
    text.reserve(static_cast<size_t>(nCount) + 16);
    for (int i = 0; i < nCount; ++i)
    {
        const char c = pRun[i];
        if (c == '\t')
        {
            // Always between 1 and nTabSize: with size 4, a tab in column 5 becomes 3 spaces and
            // one in column 8 becomes 4.
            const int nSpaces = nTabSize - nColumn % nTabSize;
            if (m_bViewTabs)
            {
                // The mark is two bytes but one column, so one space fewer follows and the text
                // keeps its width.
                text += "\xC2\xBB"; // »
                text.append(static_cast<size_t>(nSpaces - 1), ' ');
            }
            else
                text.append(static_cast<size_t>(nSpaces), ' ');
            nColumn += nSpaces;
            continue;
        }
        if (c == ' ' && m_bViewTabs)
            text += "\xE2\x80\xA2"; // •
        else
            text += c;
        if (StartsCharacter(c))
            ++nColumn;
    }
    line = CString(text.data(), static_cast<int>(text.size()));
}

int CCrystalTextView::CalculateActualOffset(int nLineIndex, int nCharIndex)
{
    if (nLineIndex < 0 || nLineIndex >= GetLineCount())
        return 0;
    const int nLength = GetLineLength(nLineIndex);
    // An index equal to the length is valid: it is the position after the last character.
    if (nCharIndex < 0 || nCharIndex > nLength)
        return 0;
    return ColumnAfter(GetLineText(nLineIndex), nCharIndex, m_nTabSize);
}

// The reverse of CalculateActualOffset. It steps over whole UTF-8 characters, so the byte index
// returned does not split one, and a column past the end gives the line length.
int CCrystalTextView::ColumnToCharIndex(int nLineIndex, int nColumn)
{
    if (nColumn <= 0)
        return 0;
    const int nLength = GetLineLength(nLineIndex);
    LPCTSTR pszChars = GetLineText(nLineIndex);
    int nCurrent = 0;
    for (int i = 0; i < nLength;)
    {
        const char c = pszChars[i];
        int nNext = i + 1;
        while (nNext < nLength && !StartsCharacter(pszChars[nNext]))
            ++nNext;
        nCurrent = Advance(nCurrent, c, m_nTabSize);
        // With size 4 and a tab at the line start, nCurrent is 4: columns 1 and 2 return the tab's
        // own index, columns 3 and 4 the index after it.
        if (nCurrent >= nColumn)
        {
            // A column in the first half of a tab rounds back to the tab (a tab of size 1 is
            // one plain column).
            if (c == '\t' && nCurrent - std::max(1, m_nTabSize / 2) >= nColumn)
                return i;
            return nNext;
        }
        i = nNext;
    }
    return nLength;
}

// ---- Parse states -------------------------------------------------------------------------------

DWORD CCrystalTextView::ParseLine(DWORD, int, ColorBlock*, int&)
{
    return 0;
}

void CCrystalTextView::PrepareParseStates()
{
    const int nLineCount = GetLineCount();
    // Only a change in the number of lines is noticed here. Added entries start as unknown, and
    // the valid run is cut back when the text gets shorter.
    if (m_aParseStates.size() != static_cast<size_t>(nLineCount))
    {
        m_aParseStates.resize(static_cast<size_t>(nLineCount), kUnknownParseState);
        m_nParseValidTo = std::min(m_nParseValidTo, nLineCount);
    }
}

DWORD CCrystalTextView::GetParseState(int nLineIndex)
{
    if (nLineIndex < 0)
        return 0;
    const int nLineCount = GetLineCount();
    if (nLineIndex >= nLineCount)
        return 0;
    PrepareParseStates();
    // The known states always form the run of lines from the first one down to m_nParseValidTo.
    for (int i = m_nParseValidTo; i <= nLineIndex; ++i)
    {
        int nItems = 0;
        DWORD dwState =
            ParseLine(i == 0 ? 0 : m_aParseStates[static_cast<size_t>(i - 1)], i, nullptr, nItems);
        ASSERT(dwState != kUnknownParseState);
        // The unknown marker must not be stored as a real state; where ASSERT compiles to nothing,
        // 0 takes its place.
        if (dwState == kUnknownParseState)
            dwState = 0;
        m_aParseStates[static_cast<size_t>(i)] = dwState;
        m_nParseValidTo = i + 1;
    }
    return m_aParseStates[static_cast<size_t>(nLineIndex)];
}

// ---- Colours ------------------------------------------------------------------------------------

COLORREF CCrystalTextView::GetColor(int nColorIndex)
{
    switch (nColorIndex)
    {
    case COLORINDEX_WHITESPACE:
    case COLORINDEX_BKGND:
        return ::GetSysColor(COLOR_WINDOW);
    case COLORINDEX_NORMALTEXT:
        return ::GetSysColor(COLOR_WINDOWTEXT);
    case COLORINDEX_SELMARGIN:
        return ::GetSysColor(COLOR_SCROLLBAR);
    case COLORINDEX_SELBKGND:
        return m_crSelBkgnd;
    case COLORINDEX_SELTEXT:
        return RGB(255, 255, 255);
    case COLORINDEX_KEYWORD:
        return PreferenceColor(&APreferenceSettings::m_sKeywords);
    case COLORINDEX_FUNCNAME:
        return RGB(128, 0, 128);
    case COLORINDEX_COMMENT:
        return PreferenceColor(&APreferenceSettings::m_sComments);
    case COLORINDEX_NUMBER:
        return PreferenceColor(&APreferenceSettings::m_sNumbers);
    case COLORINDEX_OPERATOR:
        return PreferenceColor(&APreferenceSettings::m_sOperators);
    case COLORINDEX_PREPROCESSOR:
        return PreferenceColor(&APreferenceSettings::m_sPreprocessors);
    case COLORINDEX_KEYWORD2:
        return RGB(0, 0, 128);
    case COLORINDEX_SPARE:
        return RGB(0, 128, 192);
    // An index without a case of its own gets the string colour too.
    case COLORINDEX_STRING:
    default:
        return PreferenceColor(&APreferenceSettings::m_sStrings);
    }
}

void CCrystalTextView::GetLineColors(int nLineIndex, COLORREF& crBkgnd, COLORREF& crText,
                                     BOOL& bDrawWhitespace)
{
    const DWORD dwFlags = GetLineFlags(nLineIndex);
    // Either flag gives the same white on green, and it takes the place of both line colours.
    if (dwFlags & (LF_EXECUTION | LF_HIGHLIGHT))
    {
        crBkgnd = RGB(0, 128, 0);
        crText = RGB(255, 255, 255);
        bDrawWhitespace = TRUE;
        return;
    }
    // CLR_NONE is not a drawable colour; it says that the line sets none of its own.
    crBkgnd = CLR_NONE;
    crText = CLR_NONE;
    bDrawWhitespace = FALSE;
}

BOOL CCrystalTextView::IsItalic(int)
{
    return FALSE;
}

BOOL CCrystalTextView::IsBold(int)
{
    return FALSE;
}
