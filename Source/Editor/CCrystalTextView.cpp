// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView's model — construction and reset, the attachment to the buffer and
// the reaction to its changes, the text accessors, the caret and selection, the window's life.
#include "Editor/CCrystalTextView.h"

#include "CBrowseChildFrame.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Editor/EditContext.h"

#include "ui/CBitmap.h"
#include "ui/CImageList.h"
#include "ui/CSplitterWnd.h"
#include "ui/CWinApp.h"
#include "ui/WinAccel.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CCrystalTextView, AView)

BEGIN_MESSAGE_MAP(CCrystalTextView, AView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_SYSCOLORCHANGE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace
{
// The text font every view starts with; the platform draws it with its monospace family.
void SetDefaultBaseFont(LOGFONT& lf)
{
    std::memset(&lf, 0, sizeof lf);
    std::strcpy(lf.lfFaceName, "FixedSys");
    lf.lfWeight = FW_NORMAL;
    lf.lfItalic = FALSE;
    lf.lfCharSet = DEFAULT_CHARSET;
}

bool Before(const CPoint& a, const CPoint& b)
{
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}
} // namespace

CCrystalTextView::CCrystalTextView()
{
    GetViewTag().SetKind(2);
    m_bSelMargin = TRUE;
    SetDefaultBaseFont(m_lfBaseFont);
    ResetView();
    std::memset(&m_lfMarginFont, 0, sizeof m_lfMarginFont);
    std::strcpy(m_lfMarginFont.lfFaceName, "Arial");
    m_lfMarginFont.lfWeight = FW_NORMAL;
    m_lfMarginFont.lfHeight = 14;
    m_marginFont.CreateFontIndirect(&m_lfMarginFont);
    m_nWidestLineNumberWidth = 0;
    m_crSelBkgnd = 0;
}

CCrystalTextView::~CCrystalTextView()
{
    // A view without a window never got OnDestroy: it leaves its buffer here.
    if (m_pTextBuffer)
        m_pTextBuffer->DetachView(this);
    m_pTextBuffer = nullptr;
    DeleteFontVariants();
    DeleteCacheBitmap();
    delete m_pIcons;
    m_pIcons = nullptr;
}

// ---- Reset and buffer ---------------------------------------------------------------------------

void CCrystalTextView::ResetView()
{
    m_nTopLine = 0;
    m_nOffsetChar = 0;
    m_nLineHeight = -1;
    m_nCharWidth = -1;
    m_nTabSize = 4;
    m_nScreenLines = -1;
    m_nScreenChars = -1;
    m_nIdealCharPos = -1;
    m_ptAnchor = CPoint(0, 0);
    delete m_pIcons;
    m_pIcons = nullptr;
    DeleteFontVariants();
    ResetCaches();
    m_ptCursorPos = CPoint(0, 0);
    m_ptSelStart = m_ptSelEnd = CPoint(0, 0);
    m_ptDrawSelStart = m_ptDrawSelEnd = CPoint(0, 0);
    m_bVertScrollBarLocked = FALSE;
    m_bHorzScrollBarLocked = FALSE;
    m_bShowInactiveSelection = FALSE;
}

void CCrystalTextView::ResetCaches()
{
    m_aLineWidths.clear();
    m_aLineWidths.shrink_to_fit();
    m_nMaxLineWidth = -1;
    m_aParseStates.clear();
    m_aParseStates.shrink_to_fit();
    m_nParseValidTo = 0;
}

CCrystalTextBuffer* CCrystalTextView::LocateTextBuffer()
{
    return nullptr;
}

void CCrystalTextView::AttachToBuffer(CCrystalTextBuffer* pBuffer)
{
    if (m_pTextBuffer)
        m_pTextBuffer->DetachView(this);
    m_pTextBuffer = pBuffer ? pBuffer : LocateTextBuffer();
    if (m_pTextBuffer)
        m_pTextBuffer->AttachView(this);
    ResetView();
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CCrystalTextView::DetachFromBuffer()
{
    if (!m_pTextBuffer)
        return;
    m_pTextBuffer->DetachView(this);
    m_pTextBuffer = nullptr;
    ResetView();
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CCrystalTextView::UpdateView(ATextBufferView*, EditContext* pContext, DWORD dwFlags, int nLineIndex)
{
    if (dwFlags & UPDATE_RESET)
    {
        ResetView();
        if (GetSafeHwnd())
            Invalidate(FALSE);
        return;
    }
    const int nLineCount = GetLineCount();
    ASSERT(nLineIndex >= -1 && nLineIndex < nLineCount);
    if (nLineIndex < 0)
        nLineIndex = 0;
    nLineIndex = std::min(nLineIndex, std::max(0, nLineCount - 1));

    if (dwFlags & UPDATE_FLAGSONLY)
    {
        // Widths and parse states do not depend on the flags.
        InvalidateLines(nLineIndex, nLineIndex);
        return;
    }
    AdjustCachesForLineCount(nLineIndex);
    // The state at the line's end may have changed, and with it the colours of the lines below.
    InvalidateLines(nLineIndex, -1);

    if (pContext)
    {
        pContext->AdjustPoint(m_ptCursorPos);
        pContext->AdjustPoint(m_ptSelStart);
        pContext->AdjustPoint(m_ptSelEnd);
        pContext->AdjustPoint(m_ptAnchor);
        CPoint ptTop(0, m_nTopLine);
        pContext->AdjustPoint(ptTop);
        if (ptTop.y != m_nTopLine)
        {
            m_nTopLine = ptTop.y;
            if (GetSafeHwnd())
                Invalidate(FALSE);
        }
    }
}

void CCrystalTextView::AdjustCachesForLineCount(int nLine)
{
    const int nCount = GetLineCount();
    if (!m_aParseStates.empty())
    {
        m_aParseStates.resize(static_cast<size_t>(nCount), kUnknownParseState);
        m_nParseValidTo = std::min(m_nParseValidTo, nLine);
    }
    if (m_aLineWidths.empty())
        return;
    const int nOld = static_cast<int>(m_aLineWidths.size());
    const int nDelta = nCount - nOld;
    // The widest line is known: it stays known unless a line of that width changed or went.
    bool bMaxLost = false;
    if (m_nMaxLineWidth >= 0)
    {
        const int nLastGone = nDelta < 0 ? std::min(nOld - 1, nLine - nDelta) : nLine;
        for (int i = nLine; i <= nLastGone && i < nOld; ++i)
        {
            if (m_aLineWidths[static_cast<size_t>(i)] >= m_nMaxLineWidth)
                bMaxLost = true;
        }
    }
    const auto at = [this](int i) { return m_aLineWidths.begin() + std::min<ptrdiff_t>(i, m_aLineWidths.size()); };
    if (nDelta > 0)
        m_aLineWidths.insert(at(nLine + 1), static_cast<size_t>(nDelta), -1);
    else if (nDelta < 0)
        m_aLineWidths.erase(at(nLine + 1), at(nLine + 1 - nDelta));
    const int nLastChanged = std::min(nCount - 1, nLine + std::max(0, nDelta));
    for (int i = nLine; i <= nLastChanged; ++i)
        m_aLineWidths[static_cast<size_t>(i)] = -1;
    if (bMaxLost)
        m_nMaxLineWidth = -1;
    else if (m_nMaxLineWidth >= 0)
    {
        for (int i = nLine; i <= nLastChanged; ++i)
            m_nMaxLineWidth = std::max(m_nMaxLineWidth, GetLineDisplayLength(i));
    }
}

// ---- Text accessors ---------------------------------------------------------------------------

int CCrystalTextView::GetLineCount()
{
    if (!m_pTextBuffer)
        return 1;
    return m_pTextBuffer->GetLineCount();
}

int CCrystalTextView::GetLineLength(int nLineIndex)
{
    if (!m_pTextBuffer)
        return 0;
    return m_pTextBuffer->GetLineLength(nLineIndex);
}

LPCTSTR CCrystalTextView::GetLineText(int nLineIndex)
{
    if (!m_pTextBuffer)
        return nullptr;
    return m_pTextBuffer->GetLineText(nLineIndex);
}

DWORD CCrystalTextView::GetLineFlags(int nLineIndex)
{
    if (!m_pTextBuffer)
        return 0;
    return m_pTextBuffer->GetLineFlags(nLineIndex);
}

void CCrystalTextView::GetTextRange(const CPoint& ptStart, const CPoint& ptEnd, CString& text)
{
    text.Empty();
    if (m_pTextBuffer)
        m_pTextBuffer->GetTextRange(ptStart.y, ptStart.x, ptEnd.y, ptEnd.x, text);
}

void CCrystalTextView::GetColumnSelectionText(const CPoint& ptStart, const CPoint& ptEnd, CString& text)
{
    text.Empty();
    if (!m_pTextBuffer)
        return;
    const CString strEol(m_pTextBuffer->GetLineEnding());
    const int nLeft = std::min(ptStart.x, ptEnd.x);
    const int nRight = std::max(ptStart.x, ptEnd.x);
    const int nLast = std::min(ptEnd.y, GetLineCount() - 1);
    for (int nLine = std::max(0, ptStart.y); nLine <= nLast; ++nLine)
    {
        if (nLeft != nRight && GetLineLength(nLine) >= nRight)
            text += CString(GetLineText(nLine) + nLeft, nRight - nLeft);
        text += strEol;
    }
}

void CCrystalTextView::SetReadOnly(BOOL bReadOnly)
{
    if (m_pTextBuffer)
        m_pTextBuffer->SetReadOnly(bReadOnly);
}

int CCrystalTextView::GetLineEndMode()
{
    return m_pTextBuffer ? m_pTextBuffer->GetLineEndMode() : -1;
}

void CCrystalTextView::SetLineEndMode(int nMode)
{
    if (m_pTextBuffer)
        m_pTextBuffer->SetLineEndMode(nMode);
}

// ---- Caret and selection ------------------------------------------------------------------------

void CCrystalTextView::SetCursorPos(const CPoint& ptCursorPos)
{
    SetSelection(ptCursorPos, ptCursorPos);
}

void CCrystalTextView::GetSelection(CPoint& ptStart, CPoint& ptEnd) const
{
    if (Before(m_ptSelEnd, m_ptSelStart))
    {
        ptStart = m_ptSelEnd;
        ptEnd = m_ptSelStart;
    }
    else
    {
        ptStart = m_ptSelStart;
        ptEnd = m_ptSelEnd;
    }
}

void CCrystalTextView::SetSelection(const CPoint& ptStart, const CPoint& ptEnd)
{
    // The lines of the old and the new selection repaint (a column rectangle spans all of them).
    const int nFirst = std::min({m_ptSelStart.y, m_ptSelEnd.y, ptStart.y, ptEnd.y});
    const int nLast = std::max({m_ptSelStart.y, m_ptSelEnd.y, ptStart.y, ptEnd.y});
    m_ptSelStart = ptStart;
    m_ptSelEnd = ptEnd;
    m_ptCursorPos = ptEnd;
    InvalidateLines(nFirst, nLast);
}

BOOL CCrystalTextView::IsSelection() const
{
    return m_ptSelStart != m_ptSelEnd;
}

void CCrystalTextView::SelectAll()
{
    if (!m_pTextBuffer || GetLineCount() == 0)
        return;
    const int nLast = GetLineCount() - 1;
    SetSelection(CPoint(0, 0), CPoint(GetLineLength(nLast), nLast));
}

void CCrystalTextView::NormalizeSelection()
{
    GetSelection(m_ptDrawSelStart, m_ptDrawSelEnd);
}

void CCrystalTextView::SetShowInactiveSelection(BOOL bShow)
{
    if (m_bShowInactiveSelection == bShow)
        return;
    m_bShowInactiveSelection = bShow;
    if (IsSelection())
        InvalidateLines(std::min(m_ptSelStart.y, m_ptSelEnd.y), std::max(m_ptSelStart.y, m_ptSelEnd.y));
}

void CCrystalTextView::SetTopLine(int nTopLine)
{
    nTopLine = std::max(0, std::min(nTopLine, GetLineCount() - 1));
    if (nTopLine == m_nTopLine)
        return;
    m_nTopLine = nTopLine;
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CCrystalTextView::SetOffsetChar(int nOffsetChar)
{
    nOffsetChar = std::max(0, nOffsetChar);
    if (nOffsetChar == m_nOffsetChar)
        return;
    m_nOffsetChar = nOffsetChar;
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CCrystalTextView::InvalidateLines(int nLine1, int nLine2)
{
    if (!GetSafeHwnd())
        return;
    CRect rcInvalid;
    GetClientRect(&rcInvalid);
    const int nLineHeight = GetLineHeight();
    if (nLine2 == -1)
    {
        rcInvalid.top = std::max(rcInvalid.top, (nLine1 - m_nTopLine) * nLineHeight);
    }
    else
    {
        if (nLine2 < nLine1)
            std::swap(nLine1, nLine2);
        rcInvalid.top = std::max(rcInvalid.top, (nLine1 - m_nTopLine) * nLineHeight);
        rcInvalid.bottom = std::min(rcInvalid.bottom, (nLine2 - m_nTopLine + 1) * nLineHeight);
    }
    if (rcInvalid.top < rcInvalid.bottom)
        InvalidateRect(&rcInvalid, FALSE);
}

// ---- Plain state --------------------------------------------------------------------------------

void CCrystalTextView::SetViewTabs(BOOL bViewTabs)
{
    if (bViewTabs == m_bViewTabs)
        return;
    m_bViewTabs = bViewTabs;
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

void CCrystalTextView::SetSelectionMargin(BOOL bSelMargin)
{
    if (bSelMargin == m_bSelMargin)
        return;
    m_bSelMargin = bSelMargin;
    if (GetSafeHwnd())
    {
        m_nScreenChars = -1;
        Invalidate(FALSE);
    }
}

void CCrystalTextView::SetPartnerWindow(CWnd* pWnd)
{
    m_pPartnerWnd = pWnd;
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

HINSTANCE CCrystalTextView::GetResourceHandle()
{
    return AfxGetResourceHandle();
}

// ---- Window life --------------------------------------------------------------------------------

BOOL CCrystalTextView::PreCreateWindow(CREATESTRUCT& cs)
{
    // A splitter pane shares its splitter's scroll bars, except in the table-data browser's frame,
    // whose splitter stacks the editor over the grid; anywhere else the view has its own.
    CWnd* pParent = CWnd::FromHandlePermanent(cs.hwndParent);
    BOOL bOwnScrollBars = pParent == nullptr || !pParent->IsKindOf(RUNTIME_CLASS(CSplitterWnd));
    if (!bOwnScrollBars)
    {
        CWnd* pFrame = pParent->GetParent();
        bOwnScrollBars = pFrame != nullptr && pFrame->IsKindOf(RUNTIME_CLASS(CBrowseChildFrame));
    }
    if (bOwnScrollBars)
        cs.style |= WS_HSCROLL | WS_VSCROLL;
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS);
    return AView::PreCreateWindow(cs);
}

int CCrystalTextView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    SetDefaultBaseFont(m_lfBaseFont);
    if (AView::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_hAccel = ::LoadAccelerators(GetResourceHandle(), MAKEINTRESOURCE(kAcceleratorTable));
    return 0;
}

void CCrystalTextView::OnInitialUpdate()
{
    AView::OnInitialUpdate();
    AttachToBuffer(nullptr);
}

void CCrystalTextView::OnDestroy()
{
    DetachFromBuffer();
    m_hAccel = nullptr;
    AView::OnDestroy();
    DeleteFontVariants();
    DeleteCacheBitmap();
}

BOOL CCrystalTextView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CCrystalTextView::OnSysColorChange()
{
    AView::OnSysColorChange();
    Invalidate(FALSE);
}

void CCrystalTextView::OnSize(UINT nType, int cx, int cy)
{
    AView::OnSize(nType, cx, cy);
    DeleteCacheBitmap();
    m_nScreenLines = -1;
    m_nScreenChars = -1;
}

void CCrystalTextView::OnSetFocus(CWnd* pOldWnd)
{
    AView::OnSetFocus(pOldWnd);
    m_bFocused = TRUE;
    if (IsSelection())
        InvalidateLines(std::min(m_ptSelStart.y, m_ptSelEnd.y), std::max(m_ptSelStart.y, m_ptSelEnd.y));
}

void CCrystalTextView::OnKillFocus(CWnd* pNewWnd)
{
    AView::OnKillFocus(pNewWnd);
    m_bFocused = FALSE;
    if (IsSelection())
        InvalidateLines(std::min(m_ptSelStart.y, m_ptSelEnd.y), std::max(m_ptSelStart.y, m_ptSelEnd.y));
}

void CCrystalTextView::DeleteFontVariants()
{
    for (CFont*& pFont : m_apFonts)
    {
        delete pFont;
        pFont = nullptr;
    }
}

void CCrystalTextView::DeleteCacheBitmap()
{
    delete m_pCacheBitmap;
    m_pCacheBitmap = nullptr;
}
