// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CWnd and the window functions: creation and destruction order, handles, geometry,
// dispatch through message maps and command routing, mouse messages, timers and scroll bars.
#include "WindowTestSupport.h"

#include "ui/CPaintDC.h"

#include <string>

namespace
{
int g_destroyedObjects = 0;

// A window that deletes itself after its last message, as frames and views do.
class CSelfDeletingWnd : public CRecorderWnd
{
public:
    ~CSelfDeletingWnd() override { ++g_destroyedObjects; }

protected:
    void PostNcDestroy() override { delete this; }
};

// Children log into one shared list, so the order across windows shows.
std::vector<std::pair<int, UINT>> g_log;

class CLoggingWnd : public CWnd
{
public:
    explicit CLoggingWnd(int nName) : m_nName(nName) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DESTROY || message == WM_NCDESTROY)
        {
            // During the parent's WM_DESTROY its children still exist; at its WM_NCDESTROY they are gone.
            g_log.push_back({m_nName, message});
            if (m_nName == 0 && message == WM_DESTROY)
            {
                EXPECT_NE(::GetWindow(m_hWnd, GW_CHILD), nullptr);
            }
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    int m_nName;
};
} // namespace

class CWndTest : public UiTest
{
};

TEST_F(CWndTest, CreationSendsMessagesInWindowsOrder)
{
    CRecorderWnd wnd;
    wnd.only = {WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW};
    ASSERT_TRUE(wnd.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    const std::vector<UINT> expected = {WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW};
    EXPECT_EQ(wnd.Messages(), expected);
    const Received* size = wnd.Last(WM_SIZE);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(LOWORD(size->lParam), 300 - 0); // no frame inside the toolkit window
    EXPECT_TRUE(wnd.IsWindowVisible());
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
}

TEST_F(CWndTest, DestroyWindowSendsDestroyToParentFirstAndNcDestroyToChildrenFirst)
{
    g_log.clear();
    CLoggingWnd parent(0), child1(1), child2(2), grandchild(3);
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "p", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr));
    ASSERT_TRUE(child1.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &parent, 1));
    ASSERT_TRUE(child2.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &parent, 2));
    ASSERT_TRUE(grandchild.Create(nullptr, "", WS_CHILD, CRect(0, 0, 5, 5), &child1, 3));
    const HWND hChild = child1.m_hWnd;

    EXPECT_TRUE(parent.DestroyWindow());
    const std::vector<std::pair<int, UINT>> expected = {
        {0, WM_DESTROY},   {1, WM_DESTROY}, {3, WM_DESTROY}, {3, WM_NCDESTROY}, {1, WM_NCDESTROY},
        {2, WM_DESTROY},   {2, WM_NCDESTROY}, {0, WM_NCDESTROY}};
    EXPECT_EQ(g_log, expected);
    EXPECT_EQ(parent.m_hWnd, nullptr) << "detached by OnNcDestroy";
    EXPECT_EQ(child1.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(hChild)) << "handles are never handed out again";
    EXPECT_EQ(CWnd::FromHandle(hChild), nullptr);
}

TEST_F(CWndTest, PostNcDestroyMayDeleteTheObject)
{
    g_destroyedObjects = 0;
    auto* wnd = new CSelfDeletingWnd;
    ASSERT_TRUE(wnd->CreateTop(50, 50));
    const HWND hWnd = wnd->m_hWnd;
    ::DestroyWindow(hWnd);
    EXPECT_EQ(g_destroyedObjects, 1);
    EXPECT_FALSE(IsWindow(hWnd));
}

TEST_F(CWndTest, OnCreateReturningMinusOneFailsCreationAndDestroysTheWindow)
{
    class CRefusingWnd : public CRecorderWnd
    {
    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_CREATE)
                return -1;
            return CRecorderWnd::WindowProc(message, wParam, lParam);
        }
    };
    CRefusingWnd wnd;
    wnd.only = {WM_DESTROY, WM_NCDESTROY};
    EXPECT_FALSE(wnd.CreateTop(40, 40));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(wnd.Messages(), (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(CWndTest, UnknownAndStandardControlClassesAreRefused)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "p", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr));
    for (LPCTSTR name : {"NoSuchClass", "BUTTON", "EDIT"})
    {
        CWnd child;
        EXPECT_FALSE(child.Create(name, "", WS_CHILD, CRect(0, 0, 10, 10), &parent, 5)) << name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS)) << name;
    }
    CWnd orphan;
    EXPECT_FALSE(orphan.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), nullptr, 5)) << "a child needs a parent";
}

TEST_F(CWndTest, ChildGeometryIsRelativeToTheParentsClientArea)
{
    CRecorderWnd parent, child;
    ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPED | WS_VISIBLE));
    ASSERT_TRUE(child.CreateChild(&parent, CRect(20, 30, 120, 90), 7, WS_VISIBLE | WS_BORDER, WS_EX_CLIENTEDGE));

    CRect client;
    child.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 100 - 6, 60 - 6)) << "1 pixel border and 2 pixel edge on each side";
    CRect window;
    child.GetWindowRect(&window);
    parent.ScreenToClient(&window);
    EXPECT_EQ(window, CRect(20, 30, 120, 90));

    CPoint origin(0, 0);
    child.ClientToScreen(&origin);
    parent.ScreenToClient(&origin);
    EXPECT_EQ(origin, CPoint(23, 33));
    POINT pt = {5, 6};
    ::MapWindowPoints(child.m_hWnd, parent.m_hWnd, &pt, 1);
    EXPECT_EQ(pt.x, 28);
    EXPECT_EQ(pt.y, 39);

    child.received.clear();
    child.MoveWindow(40, 50, 80, 70);
    EXPECT_EQ(child.Count(WM_WINDOWPOSCHANGED), 1);
    const Received* size = child.Last(WM_SIZE);
    const Received* move = child.Last(WM_MOVE);
    ASSERT_TRUE(size && move);
    EXPECT_EQ(size->lParam, MAKELPARAM(74, 64));
    EXPECT_EQ(move->lParam, MAKELPARAM(43, 53)) << "WM_MOVE gives the client origin";
    EXPECT_EQ(::ChildWindowFromPoint(parent.m_hWnd, POINT{45, 55}), child.m_hWnd);
    EXPECT_EQ(::ChildWindowFromPoint(parent.m_hWnd, POINT{5, 5}), parent.m_hWnd);
    EXPECT_EQ(parent.GetDlgItem(7), &child);
    EXPECT_EQ(child.GetDlgCtrlID(), 7);
    EXPECT_EQ(child.GetParent(), &parent);
    EXPECT_EQ(child.GetTopLevelParent(), &parent);
}

TEST_F(CWndTest, TextRoundTripsThroughWindowMessages)
{
    CRecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(50, 50));
    wnd.SetWindowText("Grüße [*] aus Köln");
    CString text;
    wnd.GetWindowText(text);
    EXPECT_STREQ(text, "Grüße [*] aus Köln");
    EXPECT_EQ(wnd.GetWindowTextLength(), text.GetLength());
    char small[4];
    EXPECT_EQ(wnd.GetWindowText(small, sizeof small), 2) << "cut before a split character";
    EXPECT_STREQ(small, "Gr");
}
