// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AStatusBar, progress, messages and the record indicator of the main window.
#include "Windows/AStatusBar.h"

#include "Dialogs/Controls/ExtendedStatusBar/XPaneText.h"

#include "core/AfxRes.h"
#include "ui/CBitmap.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/CResourceManager.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(AStatusBar, XStatusBar)

namespace
{
const COLORREF kMessageText = RGB(255, 255, 255);
const COLORREF kMessageBack = RGB(0, 0, 127);

// One status bar exists in the program, so the message on show and the colours pane 0 had
// before the first message belong to the process.
XPaneText* g_pMessage = nullptr;
XStatusBar* g_pMessageBar = nullptr;
COLORREF g_crSavedFg = 0;
COLORREF g_crSavedBk = 0;

void EndMessageText()
{
    delete g_pMessage;
    g_pMessage = nullptr;
    g_pMessageBar = nullptr;
}
} // namespace

AStatusBar::AStatusBar() = default;

AStatusBar::~AStatusBar()
{
    // The message's pane record lives in this bar; it must not outlive it.
    if (g_pMessageBar == this)
        EndMessageText();
}

void AStatusBar::PaintNow()
{
    if (GetSafeHwnd() == nullptr)
        return;
    // A repaint still pending would wipe the gradient at once.
    UpdateWindow();
    // The borders and the gripper are as that painting left them: only the gradient grows.
    CClientDC dc(this);
    DrawGradient(&dc);
    if (!m_panes.empty())
        GetItemRect(0, &m_rectPainted);
    m_nPaintedWidth = GradientWidthIn(m_rectPainted);
}

void AStatusBar::BeginProgress(int nLower, int nUpper)
{
    m_nLower = nLower;
    m_nUpper = nUpper;
    m_nCount = nUpper - nLower + 1;
    m_nPos = 0;
    SetPaneText(0, "", TRUE);
    PaintNow();
    m_bProgressActive = TRUE;
}

void AStatusBar::SetProgressPos(int nPos)
{
    // The gradient is drawn from its width alone: a step that leaves the width as it was leaves
    // the picture too, and a run of many small steps is not drawn once per step. The width is
    // reckoned in the pane as the last painting found it (a resize repaints the bar anyway), so
    // that a step costs no layout of the panes.
    m_nPos = nPos;
    if (m_rectPainted.IsRectEmpty() && !m_panes.empty())
        GetItemRect(0, &m_rectPainted);
    if (GradientWidthIn(m_rectPainted) != m_nPaintedWidth)
        PaintNow();
}

int AStatusBar::GradientWidth() const
{
    if (m_panes.empty())
        return 0;
    CRect rect;
    GetItemRect(0, &rect);
    return GradientWidthIn(rect);
}

int AStatusBar::GradientWidthIn(const CRect& rect) const
{
    if (m_nCount <= 0 || m_panes.empty())
        return 0;
    const int nWidth = rect.right - rect.left;
    const double dFill = m_nPos * (static_cast<double>(nWidth) / m_nCount);
    if (dFill <= 0)
        return 0;
    const int nLeft = rect.left + 2;
    int nRight = rect.left + static_cast<int>(std::min(dFill, static_cast<double>(nWidth)));
    nRight = std::max(std::min(nRight, static_cast<int>(rect.right) - 2), nLeft);
    return nRight - nLeft;
}

void AStatusBar::EndProgress()
{
    if (m_bMessagePending)
        ShowMessage(m_strPending, TRUE);
    else
    {
        CString ready;
        ready.LoadString(AFX_IDS_IDLEMESSAGE);
        SetPaneText(0, ready, TRUE);
    }
    m_bProgressActive = FALSE;
}

void AStatusBar::ShowMessage(CString text, BOOL bKeep)
{
    if (bKeep)
        m_bMessagePending = TRUE;
    m_strPending = text;
    EndMessageText();
    if (g_crSavedFg == 0 && g_crSavedBk == 0)
    {
        g_crSavedFg = GetFgColor(0, TRUE);
        g_crSavedBk = GetBkColor(0, TRUE);
    }
    SetFgColor(0, kMessageText, kMessageText);
    SetBkColor(0, kMessageBack, kMessageBack);
    g_pMessage = new XPaneText(text, 0, this);
    g_pMessageBar = this;
}

void AStatusBar::ClearMessage()
{
    m_bMessagePending = FALSE;
    if (GetSafeHwnd() != nullptr)
        Invalidate(TRUE);
    m_strPending.Empty();
    if (g_pMessage == nullptr)
        return;
    EndMessageText();
    if (g_crSavedFg != 0 || g_crSavedBk != 0)
    {
        SetFgColor(0, g_crSavedFg, g_crSavedFg);
        SetBkColor(0, g_crSavedBk, g_crSavedBk);
    }
}

void AStatusBar::SetRecordOn()
{
    SetText(1, "IDB_RECORD_ON", "IDB_RECORD_OFF");
}

void AStatusBar::SetRecordOff()
{
    SetText(1, "IDB_RECORD_OFF", "IDB_RECORD_ON");
}

void AStatusBar::DoPaint(CDC* pDC)
{
    // The control bar's own painting: borders and gripper. The panes stay as painted, so the
    // gradient goes over them.
    CRect rectBar;
    GetClientRect(&rectBar);
    DrawBorders(pDC, rectBar);
    DrawGripper(pDC, rectBar);
    DrawGradient(pDC);
}

void AStatusBar::DrawGradient(CDC* pDC)
{
    // A run over an empty range, or not yet begun, has nothing to show.
    const int w = GradientWidth();
    if (w <= 0)
        return;
    CRect rect;
    GetItemRect(0, &rect);
    const int nLeft = rect.left + 2;
    const int nTop = rect.top + 2;
    const int nBottom = rect.bottom - 2;
    const int h = nBottom - nTop;
    if (h <= 0)
        return;
    // Column i in RGB(255 - i*255/w, 255 - i*127/w, 255 - i*255/w): white at the left end to
    // dark green. The columns go into a bitmap of one row, stretched over the height in one blit
    // (a run repaints the bar at every pixel its gradient grows, so a fill per column would cost
    // the square of the width).
    std::vector<DWORD> bits(static_cast<size_t>(w));
    for (int i = 0; i < w; ++i)
    {
        const DWORD red = static_cast<DWORD>(255 - i * 255 / w),
                    green = static_cast<DWORD>(255 - i * 127 / w);
        bits[static_cast<size_t>(i)] = red << 16 | green << 8 | red; // bytes B, G, R, X (blue = red)
    }
    CBitmap gradient;
    CDC memory;
    if (!gradient.CreateBitmap(w, 1, 1, 32, bits.data()) || !memory.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = memory.SelectObject(&gradient);
    pDC->StretchBlt(nLeft, nTop, w, h, &memory, 0, 0, w, 1, SRCCOPY);
    memory.SelectObject(pOld);
}

void AStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    XStatusBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    if (m_panes.empty())
        return;
    BOOL bEnable = TRUE;
    if (m_bMessagePending && GetPaneText(0) != m_strPending)
    {
        ShowMessage(m_strPending, TRUE);
        bEnable = FALSE;
    }
    const UINT nStyle = GetPaneStyle(0) & ~SBPS_DISABLED;
    const UINT nNew = bEnable ? nStyle : (nStyle | SBPS_DISABLED);
    if (nNew != GetPaneStyle(0))
        SetPaneStyle(0, nNew);
}
