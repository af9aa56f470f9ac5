// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView's search — plain and regular-expression searches through the text
// line by line (down or up, wrapping once), the selection of a found text, the find command
// (Ctrl+F, CFindTextDlg), find next (F3) and find previous (Shift+F3) repeating the last search,
// and the find settings kept in the profile section "CrystalEdit\Find" for the find dialog. The
// find and replace dialogs, the object-form and script views search a view through FindText.
//
// Case-insensitive plain searches compare ASCII letters upper-cased; other bytes compare as they
// are. The search text is upper-cased once; a line is scanned for the two cases of its first byte
// and compared only where one occurs, never folded as a whole. A regular expression is always
// matched case-sensitively and sees the line from the current index on, so "^" matches where the
// search starts on a line; a match the engine gives up ends the search ("expression too complex").
#include "Editor/CCrystalTextView.h"

#include "DBUtilities/AUtil.h"
#include "Editor/CFindTextDlg.h"
#include "RegularExpression/Regexp.h"

#include "core/CCmdUI.h"
#include "core/StringTable.h"
#include "ui/CWinApp.h"

#include <algorithm>
#include <cstring>
#include <memory>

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
    return b >= 0x80 || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_';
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

// The first place at or after nFrom (up to nLast) holding c, or npos.
size_t FindByte(std::string_view strLine, char c, size_t nFrom, size_t nLast)
{
    if (nFrom > nLast)
        return std::string_view::npos;
    const void* pFound = std::memchr(strLine.data() + nFrom, c, nLast - nFrom + 1);
    return pFound ? static_cast<size_t>(static_cast<const char*>(pFound) - strLine.data())
                  : std::string_view::npos;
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
    // The places of the first byte's two cases, each stream advanced past the place just tried.
    const char cUpper = strUpper[0];
    const char cLower = cUpper >= 'A' && cUpper <= 'Z' ? static_cast<char>(cUpper - 'A' + 'a') : cUpper;
    const size_t nLast = strLine.size() - strUpper.size();
    constexpr size_t npos = std::string_view::npos;
    size_t nUpper = FindByte(strLine, cUpper, 0, nLast);
    size_t nLower = cLower == cUpper ? npos : FindByte(strLine, cLower, 0, nLast);
    for (;;)
    {
        const size_t nPos = std::min(nUpper, nLower);
        if (nPos == npos)
            return -1;
        size_t i = 1;
        while (i < strUpper.size() && UpperAscii(strLine[nPos + i]) == strUpper[i])
            ++i;
        if (i == strUpper.size() && (!bWholeWord || IsWholeWord(strLine, nPos, strUpper.size())))
            return static_cast<int>(nPos);
        if (nPos == nUpper)
            nUpper = FindByte(strLine, cUpper, nPos + 1, nLast);
        else
            nLower = FindByte(strLine, cLower, nPos + 1, nLast);
    }
}

// ---- Searching ----------------------------------------------------------------------------------

BOOL CCrystalTextView::FindText(LPCTSTR pszText, const CPoint& ptStartPos, DWORD dwFlags, BOOL bWrapSearch,
                                CPoint* pptFoundPos, BOOL bRegExp, int* pnMatchLength)
{
    const int nLastLine = GetLineCount() - 1;
    if (nLastLine < 0)
        return FALSE;
    m_bLastSearchRegExp = bRegExp;
    return FindTextInRange(pszText, ptStartPos, CPoint(0, 0), CPoint(GetLineLength(nLastLine), nLastLine), dwFlags,
                           bWrapSearch, pptFoundPos, bRegExp, pnMatchLength);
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
        // The matcher wants a terminated subject: the remainder is copied once.
        m_strSearchLine.assign(pszRest, nRest);
        if (!pRegexp->Match(m_strSearchLine.c_str()))
            return pRegexp->GetError().IsEmpty() ? -1 : kGivenUp;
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

    std::unique_ptr<Regexp> pRegexp;
    CString strWhat = pszText;
    if (bRegExp)
    {
        pRegexp = std::make_unique<Regexp>(pszText, FALSE);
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
        if (ptBlockBegin != CPoint(0, 0) || ptBlockEnd != CPoint(GetLineLength(nLineCount - 1), nLineCount - 1))
            return FALSE;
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
                FindInLineRemainder(ptCurrent.y, ptCurrent.x, strWhat, dwFlags, pRegexp.get(), &nMatchLength);
            if (nOffset == kGivenUp)
            {
                m_bLastSearchTooComplex = TRUE;
                return FALSE;
            }
            if (nOffset >= 0)
            {
                ptFound = CPoint(std::max(0, ptCurrent.x) + nOffset, ptCurrent.y);
                bFound = TRUE;
                break;
            }
            ptCurrent = CPoint(0, ptCurrent.y - 1);
        }
    }
    else
    {
        const int nEndLine = std::min(ptBlockEnd.y, nLineCount - 1);
        for (;;)
        {
            while (ptCurrent.y <= nEndLine)
            {
                const int nOffset =
                    FindInLineRemainder(ptCurrent.y, ptCurrent.x, strWhat, dwFlags, pRegexp.get(), &nMatchLength);
                if (nOffset == kGivenUp)
                {
                    m_bLastSearchTooComplex = TRUE;
                    return FALSE;
                }
                if (nOffset >= 0)
                {
                    const CPoint pt(std::max(0, ptCurrent.x) + nOffset, ptCurrent.y);
                    // A match at or after the block end ends the block.
                    if (pt.y == ptBlockEnd.y && pt.x >= ptBlockEnd.x)
                        break;
                    ptFound = pt;
                    bFound = TRUE;
                    break;
                }
                ptCurrent = CPoint(0, ptCurrent.y + 1);
            }
            if (bFound || !bWrapSearch)
                break;
            ptCurrent = ptBlockBegin;
            bWrapSearch = FALSE;
        }
    }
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

void CCrystalTextView::GetFindSettings(BOOL& bMatchCase, BOOL& bWholeWord, BOOL& bDirectionUp, CString& strText)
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
    m_dwLastSearchFlags =
        (bMatchCase ? FIND_MATCH_CASE : 0) | (bWholeWord ? FIND_WHOLE_WORD : 0) | (bDirectionUp ? FIND_DIRECTION_UP : 0);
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
    if (FindText(m_strLastFindWhat, m_ptCursorPos, m_dwLastSearchFlags, TRUE, &ptFound, m_bLastSearchRegExp, &nLength))
    {
        if (!m_bLastSearchRegExp)
            nLength = m_strLastFindWhat.GetLength();
        HighlightText(ptFound, nLength);
        m_bMultipleSearch = TRUE;
        return;
    }
    AUtil().ShowInformation(GetSearchFailureMessage(kCannotFindString, m_strLastFindWhat));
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
