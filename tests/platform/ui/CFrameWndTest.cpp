// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the frame's layout and status text: control bars take their share of the client area
// through WM_SIZEPARENT and the view gets the rest; status texts go to the status-bar child.
#include "DocViewTestSupport.h"

#include "core/AfxRes.h"
#include "ui/CCreateContext.h"
#include "ui/CFrameWnd.h"

namespace
{
// A bar that docks at the top (or bottom) with a fixed height, as control bars answer layouts.
class CFakeBar : public CWnd
{
public:
    int m_cy = 20;
    bool m_bBottom = false;

protected:
    afx_msg LRESULT OnSizeParent(WPARAM, LPARAM lParam)
    {
        auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        RECT rect = layout->rect;
        if (m_bBottom)
        {
            rect.top = rect.bottom - m_cy;
            layout->rect.bottom -= m_cy;
        }
        else
        {
            rect.bottom = rect.top + m_cy;
            layout->rect.top += m_cy;
        }
        layout->sizeTotal.cy += m_cy;
        if (layout->hDWP)
            MoveWindow(&rect);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CFakeBar, CWnd)
ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

CRect RectInParent(CWnd* pWnd)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    pWnd->GetParent()->ScreenToClient(&rect);
    return rect;
}
} // namespace

TEST_F(UiTest, ControlBarsTakeTheirShareAndTheViewGetsTheRest)
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CNoteView);
    auto* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "Bars", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, nullptr,
                               0, &context));
    CFakeBar toolBar;
    CFakeBar statusBar;
    statusBar.m_cy = 16;
    statusBar.m_bBottom = true;
    ASSERT_TRUE(toolBar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), pFrame, AFX_IDW_TOOLBAR));
    ASSERT_TRUE(
        statusBar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), pFrame, AFX_IDW_STATUS_BAR));
    pFrame->RecalcLayout();
    CRect client;
    pFrame->GetClientRect(&client);
    CWnd* pView = pFrame->GetDlgItem(AFX_IDW_PANE_FIRST);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(RectInParent(&toolBar), CRect(0, 0, client.right, 20));
    EXPECT_EQ(RectInParent(&statusBar), CRect(0, client.bottom - 16, client.right, client.bottom));
    EXPECT_EQ(RectInParent(pView), CRect(0, 20, client.right, client.bottom - 16));
    CRect forView;
    pFrame->GetClientRectForView(&forView);
    EXPECT_EQ(forView, CRect(0, 20, client.right, client.bottom - 16));

    // Status texts go to the status bar's window text; a closed menu brings back the idle text.
    pFrame->SetMessageText("Connecting");
    CString text;
    statusBar.GetWindowText(text);
    EXPECT_EQ(text, "Connecting");
    pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    statusBar.GetWindowText(text);
    EXPECT_EQ(text, ""); // no idle string in this program's string table
    EXPECT_EQ(pFrame->m_nIDTracking, static_cast<UINT>(AFX_IDS_IDLEMESSAGE));
    toolBar.DestroyWindow();
    statusBar.DestroyWindow();
    pFrame->DestroyWindow();
}

// A frame made with rectDefault computed its size as 0 - CW_USEDEFAULT, an int overflow.
TEST_F(UiTest, RectDefaultLetsTheDesktopChooseTheFrameSize)
{
    auto* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "Default", WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault));
    CRect rect;
    pFrame->GetWindowRect(&rect);
    EXPECT_GT(rect.Width(), 0);
    EXPECT_GT(rect.Height(), 0);
    pFrame->DestroyWindow();
}
