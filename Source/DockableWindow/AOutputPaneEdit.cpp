// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the output panes' key filter, context menu and commands (see AOutputPaneEdit.h).
#include "DockableWindow/AOutputPaneEdit.h"

#include "AMenu/AMenu.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DockableWindow/AOutputBar.h"

#include "basic/windows/c_terminal.h"

#include "ui/WinMenu.h"
#include "ui/WindowFunctions.h"

namespace
{
// Posted to the pane itself so that text kept back reaches the screen once the burst is over.
constexpr UINT kFlushPending = WM_APP + 0x115;
} // namespace

IMPLEMENT_DYNAMIC(AOutputPaneEdit, CEdit)

BEGIN_MESSAGE_MAP(AOutputPaneEdit, CEdit)
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_CONTEXTMENU()
ON_WM_LBUTTONDBLCLK()
ON_COMMAND(AOutputPaneEdit::kCopyCommand, OnCopyPane)
ON_COMMAND(AOutputPaneEdit::kSelectAllCommand, OnSelectAllPane)
ON_COMMAND(AOutputPaneEdit::kClearCommand, OnClearPane)
ON_COMMAND(AOutputPaneEdit::kShowHideCommand, OnShowHide)
END_MESSAGE_MAP()

const int AOutputPaneEdit::kLogLines = c_terminal::kSlotCount;

AOutputPaneEdit::AOutputPaneEdit(PaneKind kind) : m_kind(kind) {}

AOutputPaneEdit::~AOutputPaneEdit() = default;

LRESULT AOutputPaneEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY || message == WM_NCDESTROY)
        DiscardPending();
    else if (!m_strPending.IsEmpty() && !m_bFlushing)
        FlushPending();
    if (message == kFlushPending)
    {
        m_bFlushPosted = FALSE;
        return 0;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}

int AOutputPaneEdit::AppendLine(const CString& strLine)
{
    if (m_strPending.IsEmpty())
    {
        m_nBaseLines = GetLineCount();
        m_nPendingDrops = 0;
    }
    m_strPending += strLine;
    m_strPending += "\r\n";
    ++m_nPendingLines;
    int nDropped = 0;
    // The control's text lines (its last line is the empty one after the last line break) that
    // stay, and the kept-back ones: one more than the pane keeps drops the oldest.
    const int nControlLines = m_nBaseLines - 1 - m_nPendingDrops;
    if (m_nKeptLines > 0 && nControlLines + m_nPendingLines > m_nKeptLines)
    {
        nDropped = 1;
        if (nControlLines > 0)
            ++m_nPendingDrops;
        else
        {
            // Every line of the control goes already: the oldest kept-back line goes unshown.
            m_strPending.Delete(0, m_strPending.Find("\r\n") + 2);
            --m_nPendingLines;
        }
    }
    if (!m_bFlushPosted && GetSafeHwnd())
        m_bFlushPosted = PostMessage(kFlushPending);
    return nDropped;
}

int AOutputPaneEdit::GetFinalLineCount()
{
    return m_strPending.IsEmpty() ? GetLineCount() : m_nBaseLines - m_nPendingDrops + m_nPendingLines;
}

void AOutputPaneEdit::ScrollDown(int nLines)
{
    if (m_strPending.IsEmpty())
        LineScroll(nLines);
    else
        m_nPendingScroll = nLines;
}

void AOutputPaneEdit::DiscardPending()
{
    m_strPending.Empty();
    m_nPendingLines = 0;
    m_nPendingDrops = 0;
    m_nPendingScroll = 0;
}

void AOutputPaneEdit::FlushPending()
{
    if (m_strPending.IsEmpty() || m_bFlushing || !GetSafeHwnd())
        return;
    m_bFlushing = TRUE;
    const CString strText = m_strPending;
    const int nScroll = m_nPendingScroll;
    const int nDrops = m_nPendingDrops;
    DiscardPending();
    const int nLength = GetWindowTextLength();
    // The limit grows as it would line by line: 1000 more whenever the text reached it.
    while (UINT(nLength + strText.GetLength()) > GetLimitText())
        SetLimitText(GetLimitText() + kLimitStep);
    SetSel(nLength, nLength);
    ReplaceSel(strText);
    if (nDrops > 0)
    {
        // The oldest lines go, and the caret is back at the end, where the new text is.
        SetSel(0, LineIndex(nDrops));
        ReplaceSel("");
        const int nEnd = GetWindowTextLength();
        SetSel(nEnd, nEnd);
    }
    Invalidate();
    if (nScroll)
        LineScroll(nScroll);
    m_bFlushing = FALSE;
}

void AOutputPaneEdit::OnChar(UINT, UINT, UINT)
{
    // Nothing can be typed into a pane.
}

void AOutputPaneEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar)
    {
    case VK_DELETE:
        SendMessage(WM_COMMAND, kClearCommand, 0);
        return;
    case VK_INSERT:
        // Ctrl+Insert copies; Shift+Insert would paste into the pane.
        if (::GetKeyState(VK_SHIFT) & 0x8000)
            return;
        [[fallthrough]];
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    default:
        return;
    }
}

void AOutputPaneEdit::TrackPaneMenu(CPoint ptScreen)
{
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendCommand(kCopyCommand, kCopyCaption);
    menu.AppendCommand(kClearCommand, kDeleteCaption);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(kShowHideCommand, kHideCaption);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, ptScreen.x, ptScreen.y, this);
}

void AOutputPaneEdit::OnContextMenu(CWnd*, CPoint point)
{
    TrackPaneMenu(point);
}

void AOutputPaneEdit::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_pBar && (m_kind == kOutputPane || m_kind == kFindPane))
        m_pBar->OnPaneDoubleClick();
    CEdit::OnLButtonDblClk(nFlags, point);
}

void AOutputPaneEdit::OnCopyPane()
{
    Copy();
}

void AOutputPaneEdit::OnSelectAllPane()
{
    SetSel(0, -1);
}

void AOutputPaneEdit::OnClearPane()
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    if (pFrame && pFrame->GetOutputBar() == m_pBar)
    {
        switch (m_kind)
        {
        case kOutputPane:
            pFrame->ClearOutput();
            break;
        case kFindPane:
            pFrame->ClearFindResults();
            break;
        case kAdaptorPane:
            pFrame->ClearAdaptorOutput();
            break;
        case kFTPPane:
            pFrame->ClearFTPMessages();
            break;
        }
        return;
    }
    // A bar outside the main frame clears itself.
    if (m_pBar == nullptr)
        return;
    switch (m_kind)
    {
    case kOutputPane:
        m_pBar->ClearOutput();
        break;
    case kFindPane:
        m_pBar->ClearFindResults();
        break;
    case kAdaptorPane:
        m_pBar->ClearAdaptorOutput();
        break;
    case kFTPPane:
        m_pBar->ClearFTPMessages();
        break;
    }
}

void AOutputPaneEdit::OnShowHide()
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    if (pFrame && pFrame->GetSafeHwnd())
        pFrame->SendMessage(WM_COMMAND, kShowHideCommand, 0);
}
