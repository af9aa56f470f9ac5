// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window-layer demonstration: CDemoFrame (see CDemoFrame.h).
#include "CDemoFrame.h"

#include "CDemoDialog.h"
#include "CDemoListsWnd.h"

#include "core/AfxRes.h"
#include "ui/CMenu.h"
#include "ui/CMenuCmdUI.h"
#include "ui/SystemMetrics.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Runs the demonstration's main window: the canvas on the left, the control panel on the right and
// a menu bar above. OnCreate builds both children and then the menu, and OnSize keeps the two side
// by side. The Controls menu opens further windows owned by this one. When the window is
// destroyed, the canvas's counters are printed before the object deletes itself.
const UINT kFaster = 40001;
const UINT kSlower = 40002;
const UINT kLists = 40003;
const UINT kDialog = 40004;
} // namespace

BEGIN_MESSAGE_MAP(CDemoFrame, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_DESTROY()
ON_COMMAND(kLists, OnLists)
ON_COMMAND(kDialog, OnDialog)
END_MESSAGE_MAP()

BOOL CDemoFrame::Create()
{
    LPCTSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr, (HBRUSH)(COLOR_3DFACE + 1));
    return CreateEx(0, cls, "TarvikSQL window layer demo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                    CW_USEDEFAULT, 760, 440, nullptr, nullptr);
}

int CDemoFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The order matters: the base class goes first, and the children need this window as their
    // parent. Any failure returns -1, which cancels the creation.
    if (CWnd::OnCreate(lpCreateStruct) == -1 || !m_canvas.Create(this, 1) || !m_controls.Create(this, 2))
        return -1;
    CMenu file, ball, bar;
    file.CreatePopupMenu();
    file.AppendMenu(MF_STRING, ID_APP_EXIT, "E&xit\tEsc");
    ball.CreatePopupMenu();
    ball.AppendMenu(MF_STRING, kFaster, "&Faster");
    ball.AppendMenu(MF_STRING, kSlower, "&Slower");
    bar.CreateMenu();
    // Detach gives the popup's handle to the bar, which from then on destroys it. Without it the
    // local CMenu would destroy a menu still in use when this method returns.
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.Detach()), "&File");
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(ball.Detach()), "&Ball");
    CMenu lists;
    lists.CreatePopupMenu();
    lists.AppendMenu(MF_STRING, kLists, "&List and combo controls...");
    lists.AppendMenu(MF_STRING, kDialog, "Every control in a &dialog...");
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(lists.Detach()), "&Controls");
    SetMenu(&bar);
    bar.Detach(); // the window keeps its menu
    return 0;
}

void CDemoFrame::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    if (!bSysMenu)
        AfxUpdateMenuCommandUI(pPopupMenu, this);
}

void CDemoFrame::OnExit()
{
    PostMessage(WM_CLOSE);
}

void CDemoFrame::OnFaster()
{
    m_canvas.SetInterval(m_canvas.Interval() / 2);
}

void CDemoFrame::OnSlower()
{
    m_canvas.SetInterval(m_canvas.Interval() * 2);
}

void CDemoFrame::OnLists()
{
    // Each choice opens one more window; none is reused and the returned pointer is not kept, as
    // the window deletes itself.
    CDemoListsWnd::Open(this);
}

void CDemoFrame::OnDialog()
{
    CDemoDialog::Open(this);
}

void CDemoFrame::OnUpdateFaster(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_canvas.Interval() > 10);
}

void CDemoFrame::OnUpdateSlower(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_canvas.Interval() < 500);
}

void CDemoFrame::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // The ball on the left, the controls on the right.
    const int panel = 260;
    // The handle is tested because a size message may come before the child exists. For a client
    // width of 744 the canvas is 744 - 260 - 18 = 466 wide and ends at 472; the panel starts at
    // 478 and ends at 738, which leaves gaps of 6 throughout. In a narrow window the width and the
    // left edge stop at 0.
    if (m_canvas.m_hWnd)
        m_canvas.MoveWindow(6, 6, std::max(cx - panel - 18, 0), cy - 12);
    if (m_controls.m_hWnd)
        m_controls.MoveWindow(std::max(cx - panel - 6, 0), 6, panel, cy - 12);
}

void CDemoFrame::OnSetFocus(CWnd*)
{
    // The frame has no use for keys itself; passing the focus on lets the arrow keys reach the
    // canvas.
    m_canvas.SetFocus();
}

void CDemoFrame::OnDestroy()
{
    // m_canvas is a member, so its counters remain readable whatever becomes of its window. The
    // flush brings the line out at once when output goes to a file or pipe.
    std::printf("tarvik_ui_demo: %d frames painted, %d timer ticks\n", m_canvas.Frames(), m_canvas.Ticks());
    std::fflush(stdout);
    CWnd::OnDestroy();
}

void CDemoFrame::PostNcDestroy()
{
    // The frame lives on the heap and goes with its window, as MFC frames do.
    delete this;
}
