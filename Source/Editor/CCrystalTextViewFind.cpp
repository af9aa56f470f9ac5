// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView's search — plain and regular-expression searches through the text
// line by line (down or up, wrapping once), the selection of a found text, the find command
// (Ctrl+F, CFindTextDlg), find next (F3) and find previous (Shift+F3) repeating the last search,
// and the find settings kept in the profile section "CrystalEdit\Find" for the find dialog. The
// find and replace dialogs, the object-form and script views search a view through FindText.
//
// Case-insensitive plain searches compare ASCII letters upper-cased; other bytes compare as they
// are. The search text is upper-cased once; a line is scanned sixteen bytes at a time (eight
// where the processor has no vector registers, and for a line's tail) for the places where the
// text's first two bytes occur in either case and compared only there, never folded as a whole.
// A regular expression is always matched case-sensitively and sees the line from the current
// index on, so "^" matches where the search starts on a line; a match the engine gives up ends
// the search ("expression too complex").
#include "Editor/CCrystalTextView.h"

#include "DBUtilities/Base/AUtilBase.h"
#include "Editor/CFindTextDlg.h"
#include "RegularExpression/Regexp.h"

#include "core/CCmdUI.h"
#include "core/StringTable.h"
#include "ui/CWinApp.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
constexpr LPCTSTR kFindSection = "CrystalEdit\\Find";
constexpr UINT kCannotFindString = 8606;      // "Cannot find string '%s'"
constexpr UINT kExpressionTooComplex = 61280; // "expression too complex"
constexpr int kGivenUp = -2;                  // FindInLineRemainder: the regular expression gave up

// Letters, digits and "_"; every byte of a multi-byte character counts too, so a whole-word
// search never stops inside a word of another script (the word rules of the caret moves).
bool IsWordByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
           b == '_';
}

char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

void UpperAscii(std::string& text)
{
    for (char& c : text)
        c = UpperAscii(c);
}

// Whether the occurrence of n bytes at nPos stands between non-word characters or the line's ends.
bool IsWholeWord(std::string_view strLine, size_t nPos, size_t n)
{
    const size_t nEnd = nPos + n;
    return (nPos == 0 || !IsWordByte(strLine[nPos - 1])) &&
           (nEnd >= strLine.size() || !IsWordByte(strLine[nEnd]));
}

// The bytes of a word that are zero, each marked by its high bit; a byte after a zero byte may be
// marked too (a place to look at, never a place missed).
constexpr uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr uint64_t kHighBits = 0x8080808080808080ULL;
uint64_t ZeroBytes(uint64_t w)
{
    return (w - kEveryByte) & ~w & kHighBits;
}

uint64_t LoadWord(const char* p)
{
    uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The byte's two cases compare alike after OR-ing 0x20 where it is an ASCII letter.
unsigned char CaseBit(char cUpper)
{
    return cUpper >= 'A' && cUpper <= 'Z' ? 0x20 : 0;
}

// Index in the word of the marked byte that comes first in memory.
int FirstMarkedByte(uint64_t marks)
{
    if constexpr (std::endian::native == std::endian::little)
        return std::countr_zero(marks) / 8;
    else
        return std::countl_zero(marks) / 8;
}

// Clears the mark of that byte.
uint64_t WithoutByte(uint64_t marks, int nByte)
{
    if constexpr (std::endian::native == std::endian::little)
        return marks & ~(uint64_t{0x80} << (8 * nByte));
    else
        return marks & ~(uint64_t{0x80} << (8 * (7 - nByte)));
}

bool IsBefore(const CPoint& a, const CPoint& b)
{
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}
} // namespace

int FindInLine(std::string_view strLine, std::string_view strWhat, BOOL bWholeWord)
{
    if (strWhat.empty())
        return -1;
    size_t nPos = 0;
    for (;;)
    {
        nPos = strLine.find(strWhat, nPos);
        if (nPos == std::string_view::npos)
            return -1;
        if (!bWholeWord)
            return static_cast<int>(nPos);
        if (IsWholeWord(strLine, nPos, strWhat.size()))
            return static_cast<int>(nPos);
        ++nPos;
    }
}

int FindInLineIgnoringCase(std::string_view strLine, std::string_view strUpper, BOOL bWholeWord)
{
    if (strUpper.empty() || strUpper.size() > strLine.size())
        return -1;
    const size_t nLast = strLine.size() - strUpper.size(); // the last place a match can start
    const auto matchesAt = [&](size_t nPos)
    {
        for (size_t i = 0; i < strUpper.size(); ++i)
        {
            if (UpperAscii(strLine[nPos + i]) != strUpper[i])
                return false;
        }
        return !bWholeWord || IsWholeWord(strLine, nPos, strUpper.size());
    };
    // Many places at a time: those where the first and the last byte of the text occur in either
    // case (after OR-ing their case bit) at the right distance are compared in full. Two bytes
    // apart are rarer in text than two neighbours, so fewer places are compared.
    const size_t nTail = strUpper.size() - 1;
    const unsigned char nBit0 = CaseBit(strUpper[0]);
    const unsigned char nWant0 = static_cast<unsigned char>(strUpper[0] | nBit0);
    const unsigned char nBitN = CaseBit(strUpper[nTail]);
    const unsigned char nWantN = static_cast<unsigned char>(strUpper[nTail] | nBitN);
    const char* pLine = strLine.data();
    size_t nBase = 0;
#if defined(__SSE2__)
    {
        const __m128i vCase0 = _mm_set1_epi8(static_cast<char>(nBit0));
        const __m128i vWant0 = _mm_set1_epi8(static_cast<char>(nWant0));
        const __m128i vCaseN = _mm_set1_epi8(static_cast<char>(nBitN));
        const __m128i vWantN = _mm_set1_epi8(static_cast<char>(nWantN));
        const auto marksAt = [](const char* p, __m128i vCase, __m128i vWant)
        {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(v, vCase), vWant)));
        };
        // The match in the sixteen places from nBlock (whose bytes start at p) that nPlaces marks:
        // its place, -1 for none, kPastEnd once a candidate lies beyond the last place a match can
        // start.
        constexpr int kPastEnd = -2;
        const auto findInBlock = [&](const char* p, size_t nBlock, unsigned nPlaces = 0xFFFF)
        {
            unsigned nMarks = marksAt(p, vCase0, vWant0) & nPlaces;
            if (nMarks && nTail)
                nMarks &= marksAt(p + nTail, vCaseN, vWantN);
            for (; nMarks; nMarks &= nMarks - 1)
            {
                const size_t nPos = nBlock + static_cast<size_t>(std::countr_zero(nMarks));
                if (nPos > nLast)
                    return kPastEnd;
                if (matchesAt(nPos))
                    return static_cast<int>(nPos);
            }
            return -1;
        };
        for (; nBase <= nLast && nBase + nTail + 16 <= strLine.size(); nBase += 16)
        {
            const int nFound = findInBlock(pLine + nBase, nBase);
            if (nFound != -1)
                return nFound == kPastEnd ? -1 : nFound;
        }
        if (nBase > nLast)
            return -1;
        // The line's tail: a last block that ends with the line, its places already scanned left
        // out; a line shorter than a block is copied behind zeros.
        if (nBase > 0)
        {
            const size_t nBlock = strLine.size() - nTail - 16;
            const int nFound = findInBlock(pLine + nBlock, nBlock, 0xFFFFu << (nBase - nBlock));
            return nFound == kPastEnd ? -1 : nFound;
        }
        constexpr size_t kShortLine = 48;
        if (strLine.size() <= kShortLine)
        {
            char line[kShortLine + 16] = {};
            std::memcpy(line, pLine, strLine.size());
            for (size_t nBlock = 0; nBlock <= nLast; nBlock += 16)
            {
                const int nFound = findInBlock(line + nBlock, nBlock);
                if (nFound != -1)
                    return nFound == kPastEnd ? -1 : nFound;
            }
            return -1;
        }
    }
#endif
    const uint64_t nCase0 = nBit0 * kEveryByte;
    const uint64_t nWant0s = nWant0 * kEveryByte;
    const uint64_t nCaseN = nBitN * kEveryByte;
    const uint64_t nWantNs = nWantN * kEveryByte;
    for (; nBase <= nLast && nBase + nTail + sizeof(uint64_t) <= strLine.size(); nBase += sizeof(uint64_t))
    {
        uint64_t marks = ZeroBytes((LoadWord(pLine + nBase) | nCase0) ^ nWant0s);
        if (marks && nTail)
            marks &= ZeroBytes((LoadWord(pLine + nBase + nTail) | nCaseN) ^ nWantNs);
        while (marks)
        {
            const int nByte = FirstMarkedByte(marks);
            const size_t nPos = nBase + static_cast<size_t>(nByte);
            if (nPos > nLast)
                return -1;
            if (matchesAt(nPos))
                return static_cast<int>(nPos);
            marks = WithoutByte(marks, nByte);
        }
    }
    for (size_t nPos = nBase; nPos <= nLast; ++nPos)
    {
        if (matchesAt(nPos))
            return static_cast<int>(nPos);
    }
    return -1;
}

// ---- Searching ----------------------------------------------------------------------------------

BOOL CCrystalTextView::FindText(LPCTSTR pszText, const CPoint& ptStartPos, DWORD dwFlags, BOOL bWrapSearch,
                                CPoint* pptFoundPos, BOOL bRegExp, int* pnMatchLength)
{
    const int nLastLine = GetLineCount() - 1;
    if (nLastLine < 0)
        return FALSE;
    m_bLastSearchRegExp = bRegExp;
    return FindTextInRange(pszText, ptStartPos, CPoint(0, 0), CPoint(GetLineLength(nLastLine), nLastLine),
                           dwFlags, bWrapSearch, pptFoundPos, bRegExp, pnMatchLength);
}

int CCrystalTextView::FindInLineRemainder(int nLine, int nIndex, const CString& strWhat, DWORD dwFlags,
                                          Regexp* pRegexp, int* pnLength)
{
    const int nLength = GetLineLength(nLine);
    LPCTSTR pszChars = GetLineText(nLine);
    if (!pszChars || nIndex >= nLength)
        return -1;
    nIndex = std::max(0, nIndex);
    const char* pszRest = pszChars + nIndex;
    const auto nRest = static_cast<size_t>(nLength - nIndex);
    if (pRegexp)
    {
        // The matcher wants a terminated subject: the remainder is copied once, unless it lacks a
        // literal that every match holds.
        if (!pRegexp->CanMatch(pszRest, nRest))
            return -1;
        m_strSearchLine.assign(pszRest, nRest);
        if (!pRegexp->Match(m_strSearchLine.c_str()))
        {
            if (pRegexp->GetError().IsEmpty())
                return -1;
            m_bLastSearchTooComplex = TRUE;
            return kGivenUp;
        }
        *pnLength = pRegexp->GroupLength(0);
        return pRegexp->GroupStart(0);
    }
    const std::string_view strLine(pszRest, nRest);
    const std::string_view strSought(strWhat.GetString(), static_cast<size_t>(strWhat.GetLength()));
    *pnLength = strWhat.GetLength();
    if (!(dwFlags & FIND_MATCH_CASE))
        return FindInLineIgnoringCase(strLine, strSought, (dwFlags & FIND_WHOLE_WORD) != 0);
    return FindInLine(strLine, strSought, (dwFlags & FIND_WHOLE_WORD) != 0);
}

BOOL CCrystalTextView::FindTextInRange(LPCTSTR pszText, const CPoint& ptStartPos, const CPoint& ptBlockBegin,
                                       const CPoint& ptBlockEnd, DWORD dwFlags, BOOL bWrapSearch,
                                       CPoint* pptFoundPos, BOOL bRegExp, int* pnMatchLength)
{
    m_bLastSearchRegExp = bRegExp;
    m_bLastSearchTooComplex = FALSE;
    if (!pszText || !*pszText)
        return FALSE;
    CPoint ptCurrent = IsBefore(ptStartPos, ptBlockBegin) ? ptBlockBegin : ptStartPos;
    if (ptBlockBegin == ptBlockEnd)
        return FALSE;
    const int nLineCount = GetLineCount();
    if (nLineCount <= 0)
        return FALSE;
    if (ptCurrent.y >= nLineCount)
        ptCurrent = CPoint(GetLineLength(nLineCount - 1), nLineCount - 1);

    Regexp* pRegexp = nullptr;
    CString strWhat = pszText;
    if (bRegExp)
    {
        // A find-all calls again with the same expression for every match: it is compiled once.
        if (!m_pSearchRegexp || m_strSearchRegexp != pszText)
        {
            m_pSearchRegexp = std::make_shared<Regexp>(pszText, FALSE);
            m_strSearchRegexp = pszText;
        }
        pRegexp = m_pSearchRegexp.get();
        if (!pRegexp->IsCompiled())
            return FALSE;
    }
    else if (!(dwFlags & FIND_MATCH_CASE))
    {
        std::string upper(pszText);
        UpperAscii(upper);
        strWhat = upper.c_str();
    }

    CPoint ptFound;
    int nMatchLength = 0;
    BOOL bFound = FALSE;
    if (dwFlags & FIND_DIRECTION_UP)
    {
        // Only the whole text is searched upwards.
        if (ptBlockBegin != CPoint(0, 0) ||
            ptBlockEnd != CPoint(GetLineLength(nLineCount - 1), nLineCount - 1))
            return FALSE;
        bFound = FindUpwards(ptCurrent, strWhat, dwFlags, pRegexp, bWrapSearch, ptFound, nMatchLength);
    }
    else
        bFound = FindDownwards(ptCurrent, ptBlockBegin, ptBlockEnd, strWhat, dwFlags, pRegexp, bWrapSearch,
                               ptFound, nMatchLength);
    if (!bFound)
        return FALSE;
    if (pptFoundPos)
        *pptFoundPos = ptFound;
    if (bRegExp)
    {
        m_nLastFindWhatLen = nMatchLength;
        if (pnMatchLength)
            *pnMatchLength = nMatchLength;
    }
    return TRUE;
}

BOOL CCrystalTextView::FindUpwards(CPoint ptCurrent, const CString& strWhat, DWORD dwFlags, Regexp* pRegexp,
                                   BOOL bWrapSearch, CPoint& ptFound, int& nMatchLength)
{
    const int nLineCount = GetLineCount();
    for (;;)
    {
        if (ptCurrent.y < 0)
        {
            if (!bWrapSearch)
                return FALSE;
            ptCurrent = CPoint(0, nLineCount - 1);
            bWrapSearch = FALSE;
            continue;
        }
        const int nOffset =
            FindInLineRemainder(ptCurrent.y, ptCurrent.x, strWhat, dwFlags, pRegexp, &nMatchLength);
        if (nOffset == kGivenUp)
            return FALSE;
        if (nOffset >= 0)
        {
            ptFound = CPoint(std::max(0, ptCurrent.x) + nOffset, ptCurrent.y);
            return TRUE;
        }
        ptCurrent = CPoint(0, ptCurrent.y - 1);
    }
}

BOOL CCrystalTextView::FindDownwards(CPoint ptCurrent, const CPoint& ptBlockBegin, const CPoint& ptBlockEnd,
                                     const CString& strWhat, DWORD dwFlags, Regexp* pRegexp, BOOL bWrapSearch,
                                     CPoint& ptFound, int& nMatchLength)
{
    const int nEndLine = std::min(ptBlockEnd.y, GetLineCount() - 1);
    for (;;)
    {
        while (ptCurrent.y <= nEndLine)
        {
            const int nOffset =
                FindInLineRemainder(ptCurrent.y, ptCurrent.x, strWhat, dwFlags, pRegexp, &nMatchLength);
            if (nOffset == kGivenUp)
                return FALSE;
            if (nOffset >= 0)
            {
                const CPoint pt(std::max(0, ptCurrent.x) + nOffset, ptCurrent.y);
                // A match at or after the block end ends the block.
                if (pt.y == ptBlockEnd.y && pt.x >= ptBlockEnd.x)
                    break;
                ptFound = pt;
                return TRUE;
            }
            ptCurrent = CPoint(0, ptCurrent.y + 1);
        }
        if (!bWrapSearch)
            return FALSE;
        ptCurrent = ptBlockBegin;
        bWrapSearch = FALSE;
    }
}

BOOL CCrystalTextView::HighlightText(const CPoint& ptStartPos, int nLength)
{
    m_ptCursorPos = CPoint(ptStartPos.x + nLength, ptStartPos.y);
    m_ptAnchor = m_ptCursorPos;
    SetSelection(ptStartPos, m_ptCursorPos);
    UpdateCaret();
    if (GetSafeHwnd())
        EnsureVisible(m_ptCursorPos);
    return TRUE;
}

// ---- Settings and the repeated search -----------------------------------------------------------

void CCrystalTextView::GetFindSettings(BOOL& bMatchCase, BOOL& bWholeWord, BOOL& bDirectionUp,
                                       CString& strText)
{
    if (m_bLastSearch)
    {
        bMatchCase = (m_dwLastSearchFlags & FIND_MATCH_CASE) != 0;
        bWholeWord = (m_dwLastSearchFlags & FIND_WHOLE_WORD) != 0;
        bDirectionUp = (m_dwLastSearchFlags & FIND_DIRECTION_UP) != 0;
        strText = m_strLastFindWhat;
        return;
    }
    CWinApp* pApp = AfxGetApp();
    bMatchCase = pApp && pApp->GetProfileInt(kFindSection, "MatchCase", 0) != 0;
    bWholeWord = pApp && pApp->GetProfileInt(kFindSection, "WholeWord", 0) != 0;
    bDirectionUp = FALSE;
    strText = pApp ? pApp->GetProfileString(kFindSection, "FindWhat", "") : CString();
}

void CCrystalTextView::SetLastSearch(LPCTSTR pszText, BOOL bMatchCase, BOOL bWholeWord, BOOL bDirectionUp)
{
    m_bLastSearch = TRUE;
    m_strLastFindWhat = pszText ? pszText : "";
    m_dwLastSearchFlags = (bMatchCase ? FIND_MATCH_CASE : 0) | (bWholeWord ? FIND_WHOLE_WORD : 0) |
                          (bDirectionUp ? FIND_DIRECTION_UP : 0);
    if (CWinApp* pApp = AfxGetApp())
    {
        pApp->WriteProfileInt(kFindSection, "MatchCase", bMatchCase ? 1 : 0);
        pApp->WriteProfileInt(kFindSection, "WholeWord", bWholeWord ? 1 : 0);
        pApp->WriteProfileString(kFindSection, "FindWhat", m_strLastFindWhat);
    }
}

void CCrystalTextView::OnEditFind()
{
    CFindTextDlg dlg(this);
    BOOL bMatchCase = FALSE;
    BOOL bWholeWord = FALSE;
    BOOL bDirectionUp = FALSE;
    GetFindSettings(bMatchCase, bWholeWord, bDirectionUp, dlg.m_findText);
    dlg.m_matchCase = bMatchCase;
    dlg.m_wholeWord = bWholeWord;
    dlg.m_searchDown = bDirectionUp ? 0 : 1;
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    if (ptStart != ptEnd && ptStart.y == ptEnd.y)
        GetTextRange(ptStart, ptEnd, dlg.m_findText);
    dlg.m_startPos = m_ptCursorPos;

    // The found text stays visibly selected while the dialog has the focus.
    SetShowInactiveSelection(TRUE);
    dlg.DoModal();
    SetShowInactiveSelection(FALSE);
    SetLastSearch(dlg.m_findText, dlg.m_matchCase, dlg.m_wholeWord, dlg.m_searchDown == 0);
}

void CCrystalTextView::OnEditRepeat()
{
    if (!m_bLastSearch)
        return;
    CPoint ptFound;
    int nLength = 0;
    if (FindText(m_strLastFindWhat, m_ptCursorPos, m_dwLastSearchFlags, TRUE, &ptFound, m_bLastSearchRegExp,
                 &nLength))
    {
        if (!m_bLastSearchRegExp)
            nLength = m_strLastFindWhat.GetLength();
        HighlightText(ptFound, nLength);
        m_bMultipleSearch = TRUE;
        return;
    }
    AUtilBase().ShowInformation(GetSearchFailureMessage(kCannotFindString, m_strLastFindWhat));
}

CString CCrystalTextView::GetSearchFailureMessage(UINT nNotFoundId, LPCTSTR pszText) const
{
    if (m_bLastSearchTooComplex)
        return AfxLoadText(kExpressionTooComplex);
    CString strMessage;
    strMessage.Format(nNotFoundId, pszText);
    return strMessage;
}

void CCrystalTextView::OnUpdateEditRepeat(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bLastSearch);
}

void CCrystalTextView::OnEditFindPrevious()
{
    const DWORD dwSaved = m_dwLastSearchFlags;
    m_dwLastSearchFlags ^= FIND_DIRECTION_UP;
    OnEditRepeat();
    m_dwLastSearchFlags = dwSaved;
}

void CCrystalTextView::OnUpdateEditFindPrevious(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bLastSearch);
}
