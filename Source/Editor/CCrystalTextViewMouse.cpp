// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView's mouse and clipboard side — selecting by characters, words
// (Ctrl, double click) and lines (the margin), the scroll timer 1001 while the button is held
// outside the window, Shift+click switching column selection on, the right button and the wheel;
// copying the selection to the desktop clipboard as CF_TEXT and reading text from it.
#include "Editor/CCrystalTextView.h"

#include "Services/AMainFrameServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "core/WinMemory.h"
#include "ui/COleDataSource.h"
#include "ui/CWaitCursor.h"
#include "ui/CWinApp.h"
#include "ui/SystemMetrics.h"
#include "ui/WinClipboard.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
// Text order, line first and then column. Equal points are not before each other, so a pointer
// exactly on the anchor takes the forward branch in the callers.
bool Before(const CPoint& a, const CPoint& b)
{
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

constexpr UINT kToggleColumnSelection = 8838;
} // namespace

// ---- Selection helpers --------------------------------------------------------------------------

CPoint CCrystalTextView::SelectWords(const CPoint& ptAnchor, const CPoint& ptPos)
{
    // The word at the anchor stays selected whichever way the pointer goes. In "one two" with the
    // anchor in "two" and the pointer in "one", the selection runs from 7 back to 0, so its first
    // point lies behind its second. The returned point is the moving end, which callers store as
    // the caret.
    if (Before(ptPos, ptAnchor))
    {
        const CPoint ptStart = WordStartFrom(ptPos);
        SetSelection(WordEndFrom(ptAnchor), ptStart);
        return ptStart;
    }
    const CPoint ptEnd = WordEndFrom(ptPos);
    SetSelection(WordStartFrom(ptAnchor), ptEnd);
    return ptEnd;
}

// Selects whole lines between the anchor's line and ptPos.y and sets the caret itself, unlike
// SelectWords. While dragging, bCaretAfter is FALSE and the caret stays on the pointer's line; on
// release it is TRUE and the caret goes behind the selected lines. Upwards the caret is at the
// start of the top line in both cases.
void CCrystalTextView::SelectLines(const CPoint& ptPos, BOOL bCaretAfter)
{
    const int nLast = GetLineCount() - 1;
    const auto lineAfter = [&](int nLine)
    { return nLine >= nLast ? CPoint(GetLineLength(nLast), nLast) : CPoint(0, nLine + 1); };
    if (Before(ptPos, m_ptAnchor))
    {
        m_ptCursorPos = CPoint(0, ptPos.y);
        // The fixed end is put behind the anchor's line, so that line stays selected when the drag
        // goes upwards.
        SetSelection(lineAfter(m_ptAnchor.y), m_ptCursorPos);
        return;
    }
    const CPoint ptEnd = lineAfter(ptPos.y);
    m_ptCursorPos = bCaretAfter ? ptEnd : CPoint(0, ptPos.y);
    SetSelection(CPoint(0, m_ptAnchor.y), ptEnd);
}

void CCrystalTextView::EndMouseSelection()
{
    // Capture is released only if this view holds it; another window may have taken it meanwhile.
    if (CWnd::GetCapture() == this)
        ::ReleaseCapture();
    if (m_nDragSelTimer != 0)
        KillTimer(m_nDragSelTimer);
    // Timer id and mode flags are reset together, because OnMouseMove, OnLButtonUp and OnTimer
    // choose their path by them. An id of 0 means no timer is running.
    m_nDragSelTimer = 0;
    m_bDragSelection = FALSE;
    m_bWordSelection = FALSE;
    m_bLineSelection = FALSE;
}

// ---- Buttons ------------------------------------------------------------------------------------

void CCrystalTextView::OnLButtonDown(UINT nFlags, CPoint point)
{
    AView::OnLButtonDown(nFlags, point);
    const BOOL bShift = (nFlags & MK_SHIFT) != 0;
    const BOOL bControl = (nFlags & MK_CONTROL) != 0;
    if (bShift && !AMainFrameServices::IsColumnSelectionMode())
    {
        // Set before SendMessage, which returns only after the command has been handled, so code
        // run by the command already sees the mark. OnLButtonUp takes it back.
        m_nColumnModeByShift = 1;
        SendMessage(WM_COMMAND, kToggleColumnSelection, 0);
        if (CWnd* pMainWnd = AfxGetMainWnd())
            pMainWnd->RedrawWindow();
    }
    if (GetLineCount() <= 0)
        return;

    // Compared before AdjustTextPoint changes the point. A press in the margin selects whole
    // lines, one to the right of it characters or words.
    if (point.x < GetMarginWidth())
    {
        AdjustTextPoint(point);
        if (bControl)
        {
            // The whole text stays selected: no line selection follows the button.
            SelectAll();
            return;
        }
        m_ptCursorPos = ClientToText(point);
        m_ptCursorPos.x = 0;
        // With Shift the old anchor stays, so the click extends the selection from there.
        if (!bShift)
            m_ptAnchor = m_ptCursorPos;
        const int nLast = GetLineCount() - 1;
        const CPoint ptStart =
            m_ptAnchor.y >= nLast ? CPoint(GetLineLength(nLast), nLast) : CPoint(0, m_ptAnchor.y + 1);
        UpdateCaret();
        EnsureVisible(m_ptCursorPos);
        SetSelection(ptStart, m_ptCursorPos);
        // Capture keeps the mouse messages coming when the pointer leaves the window. The 100 ms
        // timer lets OnTimer go on scrolling while the pointer rests out there and sends no moves.
        SetCapture();
        m_nDragSelTimer = SetTimer(kDragSelectionTimer, 100, nullptr);
        m_bDragSelection = TRUE;
        m_bWordSelection = FALSE;
        m_bLineSelection = TRUE;
        return;
    }

    NormalizeSelection();
    const CPoint ptText = ClientToText(point);
    // A press inside the selection may be the start of dragging the text, so the selection is kept
    // and the decision waits for OnMouseMove or OnLButtonUp. With dragging disabled every press
    // here starts a new selection.
    if (!IsInDrawnSelection(ptText) || m_bDisableDragAndDrop)
    {
        AdjustTextPoint(point);
        m_ptCursorPos = ClientToText(point);
        if (!bShift)
            m_ptAnchor = m_ptCursorPos;
        CPoint ptStart;
        CPoint ptEnd;
        if (bControl)
        {
            if (Before(m_ptCursorPos, m_ptAnchor))
            {
                ptStart = WordStartFrom(m_ptCursorPos);
                ptEnd = WordEndFrom(m_ptAnchor);
            }
            else
            {
                ptStart = WordStartFrom(m_ptAnchor);
                ptEnd = WordEndFrom(m_ptCursorPos);
            }
        }
        else
        {
            ptStart = m_ptAnchor;
            ptEnd = m_ptCursorPos;
        }
        m_ptCursorPos = ptEnd;
        // The caret's column as computed from its line and character index is stored anew with
        // each caret move by mouse.
        m_nIdealCharPos = CalculateActualOffset(m_ptCursorPos.y, m_ptCursorPos.x);
        UpdateCaret();
        EnsureVisible(m_ptCursorPos);
        SetSelection(ptStart, ptEnd);
        SetCapture();
        m_nDragSelTimer = SetTimer(kDragSelectionTimer, 100, nullptr);
        m_bDragSelection = TRUE;
        m_bWordSelection = bControl;
        m_bLineSelection = FALSE;
    }
    else
        m_bPreparingToDrag = TRUE;
}

void CCrystalTextView::OnMouseMove(UINT nFlags, CPoint point)
{
    AView::OnMouseMove(nFlags, point);
    if (m_bDragSelection)
    {
        // Taken from the raw point, because AdjustTextPoint may change it.
        const BOOL bInMargin = point.x < GetMarginWidth();
        AdjustTextPoint(point);
        const CPoint ptNew = ClientToText(point);
        if (m_bLineSelection)
        {
            if (bInMargin)
            {
                SelectLines(ptNew, FALSE);
                UpdateCaret();
                return;
            }
            AUtilBase().SetCursor(IDC_IBEAM);
            // Leaving the margin turns the line selection into one by characters for the rest of
            // the drag; moving back into the margin does not bring it back.
            m_bLineSelection = FALSE;
            m_bWordSelection = FALSE;
        }
        if (m_bWordSelection)
            m_ptCursorPos = SelectWords(m_ptAnchor, ptNew);
        else
        {
            m_ptCursorPos = ptNew;
            SetSelection(m_ptAnchor, m_ptCursorPos);
        }
        m_nIdealCharPos = CalculateActualOffset(m_ptCursorPos.y, m_ptCursorPos.x);
        UpdateCaret();
        return;
    }
    if (m_bPreparingToDrag)
    {
        // Cleared before the drag starts, since DoDragDrop runs its own message loop; a flag still
        // set could make OnLButtonUp treat the release as a plain click.
        m_bPreparingToDrag = FALSE;
        StartTextDrag();
    }
}

void CCrystalTextView::OnLButtonUp(UINT nFlags, CPoint point)
{
    AView::OnLButtonUp(nFlags, point);
    if (m_nColumnModeByShift)
    {
        if (AMainFrameServices::IsColumnSelectionMode())
        {
            if (CWnd* pMainWnd = AfxGetMainWnd())
                pMainWnd->RedrawWindow();
        }
        // The mark lasts for one press and is dropped even if column mode has ended in between.
        m_nColumnModeByShift = 0;
    }
    if (m_bDragSelection)
    {
        AdjustTextPoint(point);
        const CPoint ptNew = ClientToText(point);
        // The release point is applied once more, as no move message need have reported it. The
        // mode flags are still needed here, so EndMouseSelection comes last.
        if (m_bLineSelection)
            SelectLines(ptNew, TRUE);
        else if (m_bWordSelection)
            m_ptCursorPos = SelectWords(m_ptAnchor, ptNew);
        else
        {
            m_ptCursorPos = ptNew;
            SetSelection(m_ptAnchor, m_ptCursorPos);
        }
        m_nIdealCharPos = CalculateActualOffset(m_ptCursorPos.y, m_ptCursorPos.x);
        EnsureVisible(m_ptCursorPos);
        UpdateCaret();
        EndMouseSelection();
    }
    // The button went down in the selection and came up without a move: it was a click, so the
    // caret goes there and the selection collapses.
    if (m_bPreparingToDrag)
    {
        m_bPreparingToDrag = FALSE;
        AdjustTextPoint(point);
        m_ptCursorPos = ClientToText(point);
        m_nIdealCharPos = CalculateActualOffset(m_ptCursorPos.y, m_ptCursorPos.x);
        EnsureVisible(m_ptCursorPos);
        UpdateCaret();
        SetSelection(m_ptCursorPos, m_ptCursorPos);
    }
}

void CCrystalTextView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    AView::OnLButtonDblClk(nFlags, point);
    // A selection already being dragged is left alone.
    if (m_bDragSelection || GetLineCount() <= 0)
        return;
    AdjustTextPoint(point);
    m_ptCursorPos = ClientToText(point);
    m_ptAnchor = m_ptCursorPos;
    const CPoint ptStart = WordStartFrom(m_ptCursorPos);
    const CPoint ptEnd = WordEndFrom(m_ptCursorPos);
    m_ptCursorPos = ptEnd;
    m_nIdealCharPos = CalculateActualOffset(m_ptCursorPos.y, m_ptCursorPos.x);
    UpdateCaret();
    EnsureVisible(m_ptCursorPos);
    SetSelection(ptStart, ptEnd);
    // Windows sends the double click in place of the second button-down, so capture, timer and
    // flags are set up here too. Moving on with the button held extends the selection word by
    // word.
    SetCapture();
    m_nDragSelTimer = SetTimer(kDragSelectionTimer, 100, nullptr);
    m_bDragSelection = TRUE;
    m_bWordSelection = TRUE;
    m_bLineSelection = FALSE;
}

void CCrystalTextView::OnRButtonDown(UINT nFlags, CPoint point)
{
    // The conversion works on a copy, because the base class gets the original point at the end.
    CPoint pt = point;
    AdjustTextPoint(pt);
    pt = ClientToText(pt);
    NormalizeSelection();
    // A right click inside the selection keeps it, so that a command chosen next can still act on
    // it. Elsewhere caret and anchor move to the click.
    if (!IsInDrawnSelection(pt))
    {
        m_ptCursorPos = pt;
        m_ptAnchor = pt;
        SetSelection(pt, pt);
        m_nIdealCharPos = CalculateActualOffset(pt.y, pt.x);
        EnsureVisible(pt);
        UpdateCaret();
    }
    AView::OnRButtonDown(nFlags, point);
}

// ---- Scrolling while selecting, the wheel -------------------------------------------------------

void CCrystalTextView::OnTimer(UINT nIDEvent)
{
    if (nIDEvent == kWidthScanTimer)
    {
        MeasureWidthStep();
        return;
    }
    if (nIDEvent != kDragSelectionTimer)
    {
        AView::OnTimer(nIDEvent);
        return;
    }
    // KillTimer does not remove timer messages already in the queue, so a tick can still arrive
    // after the drag has ended.
    if (!m_bDragSelection)
        return;
    // A timer message carries no usable pointer position, so it is asked for and converted to
    // client coordinates.
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    CRect rcClient;
    GetClientRect(&rcClient);
    const int nLineHeight = GetLineHeight();
    BOOL bChanged = FALSE;

    int nNewTopLine = m_nTopLine;
    // One line per tick near the edge, three when the pointer is further out than a line height.
    // With a height of 16 and the bottom at 400, y 405 scrolls by 1 and y 420 by 3.
    if (pt.y < rcClient.top)
        nNewTopLine -= pt.y < rcClient.top - nLineHeight ? 3 : 1;
    else if (pt.y >= rcClient.bottom)
        nNewTopLine += pt.y >= rcClient.bottom + nLineHeight ? 3 : 1;
    nNewTopLine = std::max(0, std::min(nNewTopLine, GetLineCount() - 1));
    if (nNewTopLine != m_nTopLine)
    {
        ScrollToLine(nNewTopLine, TRUE, TRUE);
        SyncSiblingScroll(TRUE);
        bChanged = TRUE;
    }

    int nNewOffset = m_nOffsetChar;
    if (pt.x < rcClient.left)
        --nNewOffset;
    else if (pt.x >= rcClient.right)
        ++nNewOffset;
    // The inner min can give -1 for a width of 0; the outer max turns that into column 0.
    nNewOffset = std::max(0, std::min(nNewOffset, GetScrollWidth() - 1));
    if (nNewOffset != m_nOffsetChar)
    {
        ScrollToColumn(nNewOffset, TRUE, TRUE);
        UpdateCaret();
        SyncSiblingScroll(FALSE);
        bChanged = TRUE;
    }

    // The selection follows here only after a scroll. Without one the text under the pointer is
    // unchanged and OnMouseMove has already dealt with it.
    if (bChanged)
    {
        AdjustTextPoint(pt);
        const CPoint ptNew = ClientToText(pt);
        if (ptNew != m_ptCursorPos)
        {
            m_ptCursorPos = ptNew;
            UpdateCaret();
        }
        SetSelection(m_ptAnchor, m_ptCursorPos);
    }
}

BOOL CCrystalTextView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    UINT nLinesPerNotch = 0;
    // Windows reports scrolling by whole pages as a huge number. That, 0 and a failed call all
    // fall back to 3 lines.
    if (!::SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &nLinesPerNotch, 0) || nLinesPerNotch == 0 ||
        nLinesPerNotch > 1000)
        nLinesPerNotch = 3;
    // Finely stepped wheels send less than WHEEL_DELTA (120), which divides to 0 and is raised to
    // one notch. A delta of 240 is two notches, at 3 lines each 6 steps.
    const int nNotches = std::max(1, std::abs(static_cast<int>(zDelta)) / WHEEL_DELTA);
    for (int i = 0; i < nNotches * static_cast<int>(nLinesPerNotch); ++i)
    {
        if (zDelta < 0)
            ScrollLineDown();
        else
            ScrollLineUp();
    }
    AView::OnMouseWheel(nFlags, zDelta, pt);
    return TRUE;
}

// Measures one slice of lines per timer tick, so that a long text does not block the window.
// m_nWidthScanLine is the next line to measure, -1 when no scan is running.
void CCrystalTextView::MeasureWidthStep()
{
    const int nLineCount = GetLineCount();
    // The text may have become shorter between two ticks; the scan then ends without touching the
    // scroll bar.
    if (m_nWidthScanLine < 0 || m_nWidthScanLine >= nLineCount)
    {
        KillTimer(kWidthScanTimer);
        m_nWidthScanLine = -1;
        return;
    }
    const int nEnd = std::min(nLineCount, m_nWidthScanLine + kWidthScanStep);
    // Called for the width it leaves in the cache; the result is not needed here.
    for (int i = m_nWidthScanLine; i < nEnd; ++i)
        GetLineDisplayLength(i);
    m_nWidthScanLine = nEnd;
    if (nEnd < nLineCount)
        return;
    KillTimer(kWidthScanTimer);
    m_nWidthScanLine = -1;
    GetMaxLineWidth(); // every width is cached now (edits meanwhile are measured here)
    if (!m_bHorzScrollBarLocked)
        RecalcHorzScrollBar();
}

// ---- Dragging the selection ---------------------------------------------------------------------

void CCrystalTextView::StartTextDrag()
{
    // The data is made before the undo group is opened, so this early return leaves no group open.
    HGLOBAL hData = CreateDragData();
    if (hData == nullptr)
        return;
    // The drop into this text and the removal of the moved text make one undo step.
    if (m_pTextBuffer)
        m_pTextBuffer->BeginUndoGroup(FALSE);
    COleDataSource source;
    source.CacheGlobalData(CF_TEXT, hData);
    m_bDraggingText = TRUE;
    // Returns only when the drop is done or given up, so m_bDraggingText covers the whole drag,
    // including a drop into this view.
    const DROPEFFECT dwEffect = source.DoDragDrop(GetDragEffects());
    // DROPEFFECT_NONE means nothing was dropped, so the text stays. Otherwise OnDragFinished has
    // to run before the undo group is flushed, or its change would fall outside the step.
    if (dwEffect != DROPEFFECT_NONE)
        OnDragFinished(dwEffect);
    m_bDraggingText = FALSE;
    if (m_pTextBuffer)
        m_pTextBuffer->FlushUndoGroup(this);
}

// ---- Clipboard ----------------------------------------------------------------------------------

BOOL CCrystalTextView::IsTextInClipboard()
{
    // Needs no open clipboard, so asking does not block other programs.
    return ::IsClipboardFormatAvailable(CF_TEXT);
}

BOOL CCrystalTextView::PutToClipboard(const CString& text)
{
    // Returns before the clipboard is opened, so its present content survives an empty text.
    if (text.IsEmpty())
        return FALSE;
    CWaitCursor wait;
    if (!::OpenClipboard(GetSafeHwnd()))
        return FALSE;
    BOOL bOk = FALSE;
    // Emptying also makes this window the clipboard's owner, which has to come before
    // SetClipboardData.
    if (::EmptyClipboard())
    {
        // CF_TEXT ends with a zero byte, so one more is reserved and copied from the string's own
        // end: "abc" takes 4 bytes.
        const SIZE_T nSize = static_cast<SIZE_T>(text.GetLength()) + 1;
        HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, nSize);
        if (hData != nullptr)
        {
            std::memcpy(::GlobalLock(hData), text.GetString(), nSize);
            ::GlobalUnlock(hData);
            // On success the memory belongs to the system and must not be freed here; only after a
            // failure does it still belong to this method.
            bOk = ::SetClipboardData(CF_TEXT, hData) != nullptr;
            if (!bOk)
                ::GlobalFree(hData);
        }
    }
    ::CloseClipboard();
    return bOk;
}

BOOL CCrystalTextView::GetFromClipboard(CString& text)
{
    if (!::OpenClipboard(GetSafeHwnd()))
        return FALSE;
    BOOL bOk = FALSE;
    if (HANDLE hData = ::GetClipboardData(CF_TEXT))
    {
        // The handle stays the clipboard's property: it is locked and unlocked but not freed, and
        // the text is copied out before the clipboard closes. On failure text keeps its old value.
        if (const auto* pszData = static_cast<const char*>(::GlobalLock(hData)))
        {
            text = pszData;
            ::GlobalUnlock(hData);
            bOk = TRUE;
        }
    }
    ::CloseClipboard();
    return bOk;
}

void CCrystalTextView::CopySelection()
{
    if (!IsSelection())
        return;
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    CString text;
    // Column mode needs its own reader, because the two points then span a block of columns and
    // not a continuous run of text.
    if (AMainFrameServices::IsColumnSelectionMode())
        GetColumnSelectionText(ptStart, ptEnd, text);
    else
        GetTextRange(ptStart, ptEnd, text);
    PutToClipboard(text);
}
