// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window-layer demonstration: CDemoCanvas (see CDemoCanvas.h).
#include "CDemoCanvas.h"

#include "ui/CBrush.h"
#include "ui/CFont.h"
#include "ui/CPaintDC.h"
#include "ui/CResourceManager.h"
#include "ui/CPen.h"
#include "ui/SystemMetrics.h"
#include "ui/CWinApp.h"

#include <cstdio>

namespace
{
// Animates a ball in a child window and reports to a script that drives the program. A timer
// started in OnCreate moves the ball and invalidates what changed; OnPaint then draws everything
// anew from m_ball and the counters. OnTimer also relies on the frame count from OnPaint: it
// announces the running program and posts the close only after a first paint. Keys and clicks just
// change the step or position that the next tick uses.
const UINT kMoveTimer = 1;
const int kBall = 24;
} // namespace

BEGIN_MESSAGE_MAP(CDemoCanvas, CWnd)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_TIMER()
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CDemoCanvas::Create(CWnd* pParent, UINT nID)
{
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, AfxLoadStandardCursor(IDC_CROSS), nullptr);
    return CreateEx(WS_EX_CLIENTEDGE, cls, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), pParent, nID);
}

int CDemoCanvas::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetTimer(kMoveTimer, m_nInterval, nullptr);
    return 0;
}

void CDemoCanvas::SetInterval(UINT nInterval)
{
    m_nInterval = nInterval;
    // Before the window exists the value is only stored, and OnCreate starts the timer with it.
    if (m_hWnd)
        SetTimer(kMoveTimer, m_nInterval, nullptr); // the same id restarts the timer
}

BOOL CDemoCanvas::OnEraseBkgnd(CDC*)
{
    return TRUE; // OnPaint covers everything
}

void CDemoCanvas::OnPaint()
{
    CPaintDC dc(this);
    // Counted before the text is drawn, so the first picture shows frame 1.
    ++m_nFrames;
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(250, 250, 245));

    CPen grid(PS_DOT, 1, RGB(200, 200, 200));
    CPen* oldPen = dc.SelectObject(&grid);
    for (int x = 0; x < client.right; x += 40)
    {
        dc.MoveTo(x, 0);
        dc.LineTo(x, client.bottom);
    }
    // The old pen goes back before grid is destroyed, which happens ahead of dc as grid was
    // declared later; a GDI object must not be deleted while selected. The font and the brush
    // follow the same pattern.
    dc.SelectObject(oldPen);

    CFont font;
    font.CreatePointFont(100, "Arial");
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 128));
    CString text;
    text.Format("TarvikSQL window layer - frame %d, tick %d", m_nFrames, m_nTicks);
    dc.TextOut(8, 6, text);
    dc.SelectObject(oldFont);

    CBrush ball(RGB(200, 40, 40));
    CBrush* oldBrush = dc.SelectObject(&ball);
    dc.Ellipse(m_ball.x, m_ball.y, m_ball.x + kBall, m_ball.y + kBall);
    dc.SelectObject(oldBrush);
    // Drawn last so that the edge lies over the grid and the ball.
    dc.Draw3dRect(&client, GetSysColor(COLOR_3DHIGHLIGHT), GetSysColor(COLOR_3DSHADOW));
}

void CDemoCanvas::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != kMoveTimer)
        return CWnd::OnTimer(nIDEvent);
    ++m_nTicks;
    if (m_nFrames > 0 && !m_bAnnounced)
    {
        // The message loop runs (and with it the session-end watcher) and the canvas has painted:
        // a script that waits for this line may now send signals or input.
        m_bAnnounced = true;
        std::printf("tarvik_ui_demo: running\n");
        std::fflush(stdout);
    }
    // Ticks can still arrive before WM_CLOSE is handled, so m_bQuitting lets it be posted once.
    // With a limit of 5 and a first paint after tick 6, the close is posted at tick 7.
    if (m_nQuitAfterTicks > 0 && m_nTicks >= m_nQuitAfterTicks && m_nFrames > 0 && !m_bQuitting)
    {
        m_bQuitting = true;
        if (CWnd* pMain = AfxGetMainWnd())
            pMain->PostMessage(WM_CLOSE);
    }
    CRect client;
    GetClientRect(&client);
    // Taken before the move, because the place the ball leaves must be repainted as well as the
    // one it reaches.
    CRect old(m_ball, CSize(kBall, kBall));
    m_ball += m_step;
    // The test follows the move, so the ball may pass the edge by part of a step before it turns:
    // in a width of 300 with a step of 4, x = 278 reaches 302, the step becomes -4 and the next
    // tick gives 274.
    if (m_ball.x < 0 || m_ball.x + kBall > client.right)
        m_step.cx = -m_step.cx;
    // The upper limit of 24 keeps the ball below the text strip, which is invalidated on each tick
    // because its tick number changes.
    if (m_ball.y < 24 || m_ball.y + kBall > client.bottom)
        m_step.cy = -m_step.cy;
    InvalidateRect(&old);
    InvalidateRect(CRect(m_ball, CSize(kBall, kBall)));
    InvalidateRect(CRect(0, 0, client.right, 24));
}

void CDemoCanvas::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar)
    {
    case VK_LEFT:
        // Sets the direction whatever it was, so a repeated key does not turn the ball back.
        m_step.cx = -abs(m_step.cx);
        break;
    case VK_RIGHT:
        m_step.cx = abs(m_step.cx);
        break;
    case VK_UP:
        m_step.cy = -abs(m_step.cy);
        break;
    case VK_DOWN:
        m_step.cy = abs(m_step.cy);
        break;
    case VK_ESCAPE:
        GetTopLevelParent()->PostMessage(WM_CLOSE);
        break;
    default:
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        break;
    }
}

void CDemoCanvas::OnLButtonDown(UINT, CPoint point)
{
    // The arrow keys and Escape reach this window only while it has the focus.
    SetFocus();
    // Centres the ball on the click: a click at (100, 60) puts its corner at (88, 48).
    m_ball = point - CSize(kBall / 2, kBall / 2);
    Invalidate(FALSE);
}

void CDemoCanvas::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // The edge follows the client size, so the whole area is repainted, not just the part that was
    // uncovered.
    Invalidate(FALSE);
}
