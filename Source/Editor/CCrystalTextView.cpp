// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView's model — construction and reset, the attachment to the buffer and
// the reaction to its changes, the text accessors, the caret and selection, the window's life.
#include "Editor/CCrystalTextView.h"

#include "Services/AChildFrameServices.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/Buffer/EditContext.h"

#include "ui/CBitmap.h"
#include "ui/CImageList.h"
#include "ui/CSplitterWnd.h"
#include "ui/CWinApp.h"
#include "ui/WinAccel.h"

#include <algorithm>
#include <cstring>

// Keeps a text view in step with the buffer it is attached to. AttachToBuffer and DetachFromBuffer
// register the view with the buffer and reset it; after that the buffer reports its changes
// through UpdateView, which corrects the per-line caches, moves the caret, selection and top line,
// and repaints from the changed line. Metrics and widths are set to -1 when they become stale and
// are measured again on demand. Most methods test for a window before they paint or touch scroll
// bars, because a view can hold a buffer without having one. The message map routes window
// messages and editor commands to the handlers.
IMPLEMENT_DYNCREATE(CCrystalTextView, AView)

BEGIN_MESSAGE_MAP(CCrystalTextView, AView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_SYSCOLORCHANGE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_SETCURSOR()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_TIMER()
ON_WM_MOUSEWHEEL()
ON_COMMAND(37100, OnCharLeft)
ON_COMMAND(37101, OnExtCharLeft)
ON_COMMAND(37102, OnCharRight)
ON_COMMAND(37103, OnExtCharRight)
ON_COMMAND(37104, OnWordLeft)
ON_COMMAND(37105, OnExtWordLeft)
ON_COMMAND(37106, OnWordRight)
ON_COMMAND(37107, OnExtWordRight)
ON_COMMAND(37108, OnLineUp)
ON_COMMAND(37109, OnExtLineUp)
ON_COMMAND(37110, OnLineDown)
ON_COMMAND(37111, OnExtLineDown)
ON_COMMAND(37112, OnScrollUp)
ON_COMMAND(37113, OnScrollDown)
ON_COMMAND(37114, OnPageUp)
ON_COMMAND(37115, OnExtPageUp)
ON_COMMAND(37116, OnPageDown)
ON_COMMAND(37117, OnExtPageDown)
ON_COMMAND(37118, OnLineEnd)
ON_COMMAND(37119, OnExtLineEnd)
ON_COMMAND(37120, OnHome)
ON_COMMAND(37121, OnExtHome)
ON_COMMAND(37122, OnTextBegin)
ON_COMMAND(37123, OnExtTextBegin)
ON_COMMAND(37124, OnTextEnd)
ON_COMMAND(37125, OnExtTextEnd)
ON_COMMAND(57634, OnEditCopy)
ON_UPDATE_COMMAND_UI(57634, OnUpdateEditCopy)
ON_COMMAND(57642, OnEditSelectAll)
ON_UPDATE_COMMAND_UI(57642, OnUpdateEditSelectAll)
ON_COMMAND(8838, OnToggleColumnSelection)
ON_UPDATE_COMMAND_UI(8838, OnUpdateToggleColumnSelection)
ON_COMMAND(57636, OnEditFind)
ON_COMMAND(57640, OnEditRepeat)
ON_UPDATE_COMMAND_UI(57640, OnUpdateEditRepeat)
ON_COMMAND(32791, OnEditFindPrevious)
ON_UPDATE_COMMAND_UI(32791, OnUpdateEditFindPrevious)
// Line commands, go to line, caret position
ON_COMMAND(8825, OnSelectLine)
ON_COMMAND(8826, OnSelectWord)
ON_COMMAND(8827, OnSelectPart)
ON_COMMAND(8828, OnDeleteLine)
ON_UPDATE_COMMAND_UI(8828, OnUpdateWritable)
ON_COMMAND(8831, OnDeleteToLineStart)
ON_UPDATE_COMMAND_UI(8831, OnUpdateWritable)
ON_COMMAND(8830, OnDeleteToLineEnd)
ON_UPDATE_COMMAND_UI(8830, OnUpdateWritable)
ON_COMMAND(8844, OnDeleteTrailingBlanks)
ON_UPDATE_COMMAND_UI(8844, OnUpdateWritable)
ON_COMMAND(32860, OnGoToLine)
ON_UPDATE_COMMAND_UI(282, OnUpdatePosition)
// Bookmarks
ON_COMMAND_RANGE(32802, 32811, OnToggleNumberedBookmark)
ON_COMMAND_RANGE(32814, 32823, OnGoNumberedBookmark)
ON_COMMAND(32801, OnClearNumberedBookmarks)
ON_COMMAND(32792, OnToggleBookmark)
ON_COMMAND(32793, OnNextBookmark)
ON_UPDATE_COMMAND_UI(32793, OnUpdateBookmarkExists)
ON_COMMAND(32794, OnPrevBookmark)
ON_UPDATE_COMMAND_UI(32794, OnUpdateBookmarkExists)
ON_COMMAND(32795, OnClearAllBookmarks)
ON_UPDATE_COMMAND_UI(32795, OnUpdateBookmarkExists)
// Printing and page setup
ON_COMMAND(32971, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
ON_COMMAND(8840, CView::OnFilePrintPreview)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
ON_COMMAND(8841, OnFilePageSetup)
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
} // namespace

CCrystalTextView::CCrystalTextView()
{
    GetViewTag().SetKind(2);
    m_bSelMargin = TRUE;
    SetDefaultBaseFont(m_lfBaseFont);
    // ResetView is virtual, but while this constructor runs the call reaches this class's version,
    // not a derived override. The pointers it deletes are already null from their member
    // initialisers.
    ResetView();
    std::memset(&m_lfMarginFont, 0, sizeof m_lfMarginFont);
    std::strcpy(m_lfMarginFont.lfFaceName, "Arial");
    m_lfMarginFont.lfWeight = FW_NORMAL;
    m_lfMarginFont.lfHeight = 14;
    m_marginFont.CreateFontIndirect(&m_lfMarginFont);
    m_nWidestLineNumberWidth = 0;
    m_crSelBkgnd = 0;
    SetUpProfileFromApplication();
}

CCrystalTextView::~CCrystalTextView()
{
    // A view without a window never got OnDestroy: it leaves its buffer here.
    if (m_pTextBuffer)
        m_pTextBuffer->DetachView(this);
    // The buffer is not owned, so it is only forgotten here; the fonts, bitmap, icon list and
    // profile records below belong to the view and are deleted.
    m_pTextBuffer = nullptr;
    DeleteFontVariants();
    DeleteCacheBitmap();
    delete m_pIcons;
    m_pIcons = nullptr;
    delete m_pProfileLines;
    m_pProfileLines = nullptr;
    delete m_pPrintFont;
    m_pPrintFont = nullptr;
}

// ---- Reset and buffer ---------------------------------------------------------------------------

void CCrystalTextView::ResetView()
{
    m_nTopLine = 0;
    m_nOffsetChar = 0;
    // -1 marks a metric as not measured, so the next request works it out from the current font
    // and window size.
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
    m_bDragSelection = FALSE;
    m_bWordSelection = FALSE;
    m_bLineSelection = FALSE;
    m_bVertScrollBarLocked = FALSE;
    m_bHorzScrollBarLocked = FALSE;
    m_bShowInactiveSelection = FALSE;
    m_bLastSearch = FALSE; // a new text needs the find command before F3
    m_bBookmarkExist = FALSE;
    m_bPrintHeader = FALSE;
    m_bPrintFooter = TRUE;
    // The caret can only be placed once a window exists; the constructor also comes through here
    // without one.
    if (GetSafeHwnd())
        UpdateCaret();
}

// Empties both per-line caches after a change that leaves no entry usable. The widest width goes
// back to unknown with them, since it may only be known while every line's width is.
void CCrystalTextView::ResetCaches()
{
    m_aLineWidths.clear();
    // clear() alone keeps the capacity, which for a very long text would hold the memory of the
    // old lines.
    m_aLineWidths.shrink_to_fit();
    m_nMaxLineWidth = -1;
    m_nWidestMeasured = 0;
    // Only a scan that has already advanced is rewound. The value -1, meaning that no scan runs,
    // has to survive, or a scan would seem to be active without its timer.
    if (m_nWidthScanLine > 0)
        m_nWidthScanLine = 0; // a running measurement starts again
    m_aParseStates.clear();
    m_aParseStates.shrink_to_fit();
    m_nParseValidTo = 0;
}

// Answers null, so a view that does not override this stays without a buffer when AttachToBuffer
// is called with null.
CCrystalTextBuffer* CCrystalTextView::LocateTextBuffer()
{
    return nullptr;
}

void CCrystalTextView::AttachToBuffer(CCrystalTextBuffer* pBuffer)
{
    // The old buffer must drop this view before the pointer is replaced; otherwise it would go on
    // reporting changes of a text that the view no longer shows.
    if (m_pTextBuffer)
        m_pTextBuffer->DetachView(this);
    m_pTextBuffer = pBuffer ? pBuffer : LocateTextBuffer();
    if (m_pTextBuffer)
        m_pTextBuffer->AttachView(this);
    // The reset comes after the pointer change, so the scroll bars recalculated below already use
    // the new buffer's line count, and caret and selection cannot point into the old text.
    ResetView();
    if (GetSafeHwnd())
    {
        Invalidate(FALSE);
        RecalcVertScrollBar();
        RecalcHorzScrollBar();
    }
}

void CCrystalTextView::DetachFromBuffer()
{
    // Makes a second call harmless: OnDestroy detaches first, and the destructor then finds a null
    // pointer and does not detach again.
    if (!m_pTextBuffer)
        return;
    m_pTextBuffer->DetachView(this);
    m_pTextBuffer = nullptr;
    ResetView();
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

// Handles a change report in a fixed order: caches first, then repainting, then the stored
// positions, and the scroll bars last, because each later step may ask for line counts or widths
// that the earlier ones corrected. A reset or a flags-only change leaves early.
void CCrystalTextView::UpdateView(ATextBufferView*, EditContext* pContext, DWORD dwFlags, int nLineIndex)
{
    if (dwFlags & UPDATE_RESET)
    {
        ResetView();
        if (GetSafeHwnd())
        {
            Invalidate(FALSE);
            RecalcVertScrollBar();
            RecalcHorzScrollBar();
        }
        // The edit context is ignored on a reset, since ResetView has already put every position
        // back to the start of the text.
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
        // The dragged range is a second pair of positions in the text. It only has to follow edits
        // while a drag is running, as the text is then still to be dealt with at its new place.
        if (m_bDraggingText)
        {
            pContext->AdjustPoint(m_ptDraggedTextBegin);
            pContext->AdjustPoint(m_ptDraggedTextEnd);
        }
        // The top line is adjusted as a position at character 0, so lines inserted or removed
        // above it shift it like the caret and the same text stays at the top of the window.
        CPoint ptTop(0, m_nTopLine);
        pContext->AdjustPoint(ptTop);
        if (ptTop.y != m_nTopLine)
        {
            m_nTopLine = ptTop.y;
            if (GetSafeHwnd())
                Invalidate(FALSE);
        }
        if (GetSafeHwnd())
            UpdateCaret();
    }
    if (!GetSafeHwnd())
        return;
    // A locked scroll bar is left alone here; whoever sets the lock has to have it recalculated
    // later.
    if ((dwFlags & UPDATE_VIEWPOS) && !m_bVertScrollBarLocked)
        RecalcVertScrollBar();
    if ((dwFlags & UPDATE_LINELEN) && !m_bHorzScrollBarLocked)
        RecalcHorzScrollBar();
}

// Works out from the difference between the buffer's line count and the cached count how many
// lines came or went after nLine. The width entries are shifted by that number, so unchanged lines
// below keep their measured widths. It must run before anything reads a width by line index.
void CCrystalTextView::AdjustCachesForLineCount(int nLine)
{
    const int nCount = GetLineCount();
    if (!m_aParseStates.empty())
    {
        m_aParseStates.resize(static_cast<size_t>(nCount), kUnknownParseState);
        m_nParseValidTo = std::min(m_nParseValidTo, nLine);
    }
    // An empty width cache has nothing to shift; it is filled when widths are next asked for.
    if (m_aLineWidths.empty())
        return;
    const int nOld = static_cast<int>(m_aLineWidths.size());
    const int nDelta = nCount - nOld;
    // The widest line is known: it stays known unless a line of that width changed or went.
    bool bMaxLost = false;
    if (m_nMaxLineWidth >= 0)
    {
        // When lines were removed, the changed line and the removed ones after it are checked,
        // still under their old indexes. With 5 cached lines, 3 left and nLine 1, nDelta is -2 and
        // old entries 1 to 3 are examined. This has to happen before the erase below discards
        // them.
        const int nLastGone = nDelta < 0 ? std::min(nOld - 1, nLine - nDelta) : nLine;
        for (int i = nLine; i <= nLastGone && i < nOld; ++i)
        {
            if (m_aLineWidths[static_cast<size_t>(i)] >= m_nMaxLineWidth)
                bMaxLost = true;
        }
    }
    // The position is limited to the end of the vector, so a change at the last line inserts or
    // erases there instead of forming an iterator beyond it.
    const auto at = [this](int i)
    { return m_aLineWidths.begin() + std::min<ptrdiff_t>(i, m_aLineWidths.size()); };
    // Going from 5 to 7 lines at nLine 1 puts two unknown entries at index 2, and old entries 2 to
    // 4 move to 4 to 6. Going from 5 to 3 erases entries 2 and 3, and old entry 4 becomes entry 2.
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
        // The maximum may only stay known while every line's width is, so the changed lines are
        // measured now. They can raise the maximum but not lower it, as the case of a lost widest
        // line was dealt with above.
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
    // Only the character indexes are put in order, because a column selection can run from right
    // to left. The lines are not: ptStart.y must not lie below ptEnd.y, or the loop adds nothing.
    const int nLeft = std::min(ptStart.x, ptEnd.x);
    const int nRight = std::max(ptStart.x, ptEnd.x);
    const int nLast = std::min(ptEnd.y, GetLineCount() - 1);
    for (int nLine = std::max(0, ptStart.y); nLine <= nLast; ++nLine)
    {
        // With indexes 5 and 2 a line of 6 bytes gives its bytes 2 to 4, while a line of 4 bytes
        // gives only the line end. The row is still written, so the number of rows matches the
        // number of lines.
        if (nLeft != nRight && GetLineLength(nLine) >= nRight)
            text += CString(GetLineText(nLine) + nLeft, nRight - nLeft);
        text += strEol;
    }
}

void CCrystalTextView::SetReadOnly(BOOL bReadOnly)
{
    // The flag is kept in the buffer, so it applies to every view attached to the same text.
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

// ---- Drawing position and repainting ------------------------------------------------------------

void CCrystalTextView::SetShowInactiveSelection(BOOL bShow)
{
    if (m_bShowInactiveSelection == bShow)
        return;
    m_bShowInactiveSelection = bShow;
    if (IsSelection())
        InvalidateLines(m_ptSelStart.y, m_ptSelEnd.y);
}

void CCrystalTextView::SetTopLine(int nTopLine)
{
    nTopLine = std::max(0, std::min(nTopLine, GetLineCount() - 1));
    if (nTopLine == m_nTopLine)
        return;
    m_nTopLine = nTopLine;
    if (GetSafeHwnd())
    {
        Invalidate(FALSE);
        // A new top line changes neither range nor page, so moving the scroll bar's position is
        // enough.
        RecalcVertScrollBar(TRUE);
        UpdateCaret();
    }
}

void CCrystalTextView::SetOffsetChar(int nOffsetChar)
{
    // There is no upper limit here: an offset beyond the widest line is accepted.
    nOffsetChar = std::max(0, nOffsetChar);
    if (nOffsetChar == m_nOffsetChar)
        return;
    m_nOffsetChar = nOffsetChar;
    if (GetSafeHwnd())
    {
        Invalidate(FALSE);
        RecalcHorzScrollBar(TRUE);
        UpdateCaret();
    }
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
    // The band is empty or inverted when all the lines lie outside the window, and then nothing
    // needs painting.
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
        // The margin's width takes part in the number of visible columns, so the cached count is
        // dropped before the scroll bar is recalculated from it.
        m_nScreenChars = -1;
        Invalidate(FALSE);
        RecalcHorzScrollBar();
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
        // A splitter without a parent frame, or in a frame without this interface, gives null
        // here, and the pane then shares the splitter's scroll bars.
        auto* pChildFrame = dynamic_cast<AChildFrameServices*>(pFrame);
        bOwnScrollBars = pChildFrame != nullptr && pChildFrame->PanesKeepOwnScrollBars();
    }
    if (bOwnScrollBars)
        cs.style |= WS_HSCROLL | WS_VSCROLL;
    // Without CS_DBLCLKS Windows sends no double-click messages, and OnLButtonDblClk in the
    // message map would not be reached.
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
    // Null makes the derived view's LocateTextBuffer choose the buffer. This has to precede the
    // sibling positions below, because attaching resets the top line and the offset to 0.
    AttachToBuffer(nullptr);
    // A new splitter pane takes the offset of the first pane of its column and the top line of
    // the first pane of its row.
    if (GetParent() == nullptr || !GetParent()->IsKindOf(RUNTIME_CLASS(CSplitterWnd)))
        return;
    // Pane ids are laid out 16 to a row from AFX_IDW_PANE_FIRST: an id 17 above it is row 1,
    // column 1.
    const int nRow = (GetDlgCtrlID() - AFX_IDW_PANE_FIRST) / 16;
    const int nCol = (GetDlgCtrlID() - AFX_IDW_PANE_FIRST) % 16;
    if (nRow > 0)
    {
        if (CCrystalTextView* pSibling = GetSiblingView(0, nCol))
            OnSiblingScrolled(pSibling, FALSE);
    }
    if (nCol > 0)
    {
        if (CCrystalTextView* pSibling = GetSiblingView(nRow, 0))
            OnSiblingScrolled(pSibling, TRUE);
    }
}

void CCrystalTextView::OnDestroy()
{
    // Detaching comes while the window still exists, so no change report from the buffer can reach
    // a view whose window is gone.
    DetachFromBuffer();
    m_hAccel = nullptr;
    AView::OnDestroy();
    // DetachFromBuffer drops the font variants only through its reset, which it skips when no
    // buffer was attached, so they are deleted here in any case.
    DeleteFontVariants();
    DeleteCacheBitmap();
}

BOOL CCrystalTextView::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased without painting it. The drawing covers the client area
    // itself, and erasing first would make it flicker.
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
    // The bitmap holds one line of the old client width and is of no use after a change of size.
    DeleteCacheBitmap();
    m_nScreenLines = -1;
    m_nScreenChars = -1;
    // Size messages already arrive while the window is being created, before OnInitialUpdate has
    // attached a buffer.
    if (m_pTextBuffer && m_pTextBuffer->IsInitialized())
    {
        RecalcVertScrollBar();
        RecalcHorzScrollBar();
    }
}

void CCrystalTextView::DeleteFontVariants()
{
    // The loop variable is a reference to the array slot, so setting it to null clears the slot
    // itself and GetFontVariant creates the font again on its next use.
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
