// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CWnd and the window functions: creation and destruction order, handles, geometry,
// dispatch through message maps and command routing, mouse messages (a press on a size grip sizes
// the window), timers and scroll bars.
#include "WindowTestSupport.h"

#include "ui/CButton.h"
#include "ui/CComboBoxEx.h"
#include "ui/CDateTimeCtrl.h"
#include "ui/CEdit.h"
#include "ui/CHeaderCtrl.h"
#include "ui/CListBox.h"
#include "ui/CListCtrl.h"
#include "ui/CMenu.h"
#include "ui/CMonthCalCtrl.h"
#include "ui/CProgressCtrl.h"
#include "ui/CRichEditCtrl.h"
#include "ui/CScrollBar.h"
#include "ui/CSliderCtrl.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/CStatic.h"
#include "ui/CTabCtrl.h"
#include "ui/CToolTipCtrl.h"
#include "ui/CTreeCtrl.h"
#include "ui/CPaintDC.h"
#include "ui/CResourceManager.h"
#include "ui/SystemMetrics.h"

#include <string>
#include <thread>
#include <typeinfo>

namespace
{
// Counts destructor runs in a global, because the object itself is gone by the time the test
// looks. The test sets it back to 0 before it creates its window.
int g_destroyedObjects = 0;

// A window that deletes itself after its last message, as frames and views do.
class CSelfDeletingWnd : public CRecorderWnd
{
public:
    ~CSelfDeletingWnd() override { ++g_destroyedObjects; }

protected:
    // The object must come from new, since it frees itself here. Nothing touches a member after
    // the delete, and a caller must copy m_hWnd beforehand if it needs the handle later.
    void PostNcDestroy() override { delete this; }
};

// Children log into one shared list, so the order across windows shows.
std::vector<std::pair<int, UINT>> g_log;

// Writes its number and the message into g_log before handing the message to CWnd. A parent's
// WM_DESTROY entry therefore stands ahead of anything its children log during the same
// destruction.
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
            // Number 0 is the parent in the test. The check is limited to it because a window
            // without children would fail it.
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

// A top-level window whose minimum tracking size the test sets.
class CMinTrackWnd : public CRecorderWnd
{
public:
    POINT minTrack = {0, 0};

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The lParam points to the sender's structure, so the minimum is written in place for the
        // sender to read. The message still goes on to the recorder, so it is logged as well.
        if (message == WM_GETMINMAXINFO)
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = minTrack;
        return CRecorderWnd::WindowProc(message, wParam, lParam);
    }
};
} // namespace

class CWndTest : public UiTest
{
};

TEST_F(CWndTest, CreationSendsMessagesInWindowsOrder)
{
    CRecorderWnd wnd;
    // Watching starts before the window exists, or the messages sent during creation would be
    // missed. The list is compared as a whole below, so the filter also settles which messages the
    // expected order has to name.
    wnd.Watch({WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW});
    ASSERT_TRUE(wnd.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    // Showing a top-level window asks its size limits again, so that the desktop's sizing keeps them.
    const std::vector<UINT> expected = {WM_GETMINMAXINFO, WM_NCCREATE,   WM_CREATE,       WM_SIZE,
                                        WM_MOVE,          WM_SHOWWINDOW, WM_GETMINMAXINFO};
    EXPECT_EQ(wnd.Messages(), expected);
    const Received* size = wnd.Last(WM_SIZE);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(LOWORD(size->lParam), 300 - 0); // no frame inside the toolkit window
    EXPECT_TRUE(wnd.IsWindowVisible());
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
}

TEST_F(CWndTest, MinimumTrackingSizeGoesWhenDroppedAndShowingNeverEnlarges)
{
    CMinTrackWnd wnd;
    wnd.minTrack = {200, 150};
    ASSERT_TRUE(wnd.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    // The minimum is dropped: a size below the old one is taken (a window folding itself up).
    wnd.minTrack = {0, 0};
    // With SWP_NOMOVE and SWP_NOZORDER the null window and the two zeros are ignored; the size
    // alone changes. 120 x 60 lies below the earlier minimum of 200 x 150 in both directions, so a
    // minimum that was still remembered would show.
    wnd.SetWindowPos(nullptr, 0, 0, 120, 60, SWP_NOMOVE | SWP_NOZORDER);
    CRect rc;
    wnd.GetWindowRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(120, 60));

    // The minimum is back: showing the window again leaves the program's size alone.
    wnd.minTrack = {200, 150};
    // Hiding first makes the following SW_SHOW a real change of state. The window is then 120 x 60
    // while its minimum says 200 x 150, and the size must survive that.
    wnd.ShowWindow(SW_HIDE);
    wnd.ShowWindow(SW_SHOW);
    CRect shown;
    wnd.GetWindowRect(&shown);
    EXPECT_EQ(shown.Size(), CSize(120, 60));
}

TEST_F(CWndTest, DestroyWindowSendsDestroyToParentFirstAndNcDestroyToChildrenFirst)
{
    // The log is shared by all windows of the class and outlives them, so it starts empty here.
    g_log.clear();
    CLoggingWnd parent(0), child1(1), child2(2), grandchild(3);
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "p", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr));
    ASSERT_TRUE(child1.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &parent, 1));
    ASSERT_TRUE(child2.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &parent, 2));
    ASSERT_TRUE(grandchild.Create(nullptr, "", WS_CHILD, CRect(0, 0, 5, 5), &child1, 3));
    // Destruction sets m_hWnd to null, so the handle is copied now for the checks on a dead handle
    // at the end.
    const HWND hChild = child1.m_hWnd;

    EXPECT_TRUE(parent.DestroyWindow());
    // WM_DESTROY travels down and WM_NCDESTROY comes back up, one branch at a time. Child 1 and
    // its grandchild 3 are finished completely before child 2 hears of anything, and the parent's
    // WM_NCDESTROY closes the list.
    const std::vector<std::pair<int, UINT>> expected = {{0, WM_DESTROY},   {1, WM_DESTROY},   {3, WM_DESTROY},
                                                        {3, WM_NCDESTROY}, {1, WM_NCDESTROY}, {2, WM_DESTROY},
                                                        {2, WM_NCDESTROY}, {0, WM_NCDESTROY}};
    EXPECT_EQ(g_log, expected);
    EXPECT_EQ(parent.m_hWnd, nullptr) << "detached by OnNcDestroy";
    EXPECT_EQ(child1.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(hChild)) << "handles are never handed out again";
    EXPECT_EQ(CWnd::FromHandle(hChild), nullptr);
}

TEST_F(CWndTest, LookedUpHandlesGoWithTheirWindowsOnEveryThread)
{
    // Each thread remembers the handles it found last; destroying any window ends that.
    CWnd windows[6];
    std::vector<HWND> handles;
    for (CWnd& wnd : windows)
    {
        ASSERT_TRUE(wnd.CreateEx(0, nullptr, "w", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr));
        handles.push_back(wnd.m_hWnd);
    }
    // Starts a fresh thread for each call and joins it before returning. The join makes it fine to
    // read the vector without a lock, and the result holds one flag per handle in the order of the
    // handles.
    const auto seenFromAnotherThread = [&]
    {
        std::vector<bool> seen;
        std::thread(
            [&]
            {
                for (HWND h : handles)
                    seen.push_back(::IsWindow(h) != FALSE);
            })
            .join();
        return seen;
    };
    // The second round asks for the same handles again, so an answer taken from what the thread
    // remembers has to match the one found first.
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < handles.size(); ++i)
            EXPECT_EQ(CWnd::FromHandlePermanent(handles[i]), &windows[i]);
    EXPECT_EQ(seenFromAnotherThread(), std::vector<bool>(handles.size(), true));

    // Destroying from the middle, and not in creation order, leaves live windows on both sides of
    // the dead ones. A lookup that goes wrong for a neighbour would show as well as one that still
    // finds a dead window.
    windows[4].DestroyWindow();
    windows[1].DestroyWindow();
    for (size_t i = 0; i < handles.size(); ++i)
        EXPECT_EQ(::IsWindow(handles[i]) != FALSE, i != 1 && i != 4) << i;
    EXPECT_EQ(CWnd::FromHandle(handles[4]), nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(handles[5]), &windows[5]);
    EXPECT_EQ(seenFromAnotherThread(), (std::vector<bool>{true, false, true, true, false, true}));
}

TEST_F(CWndTest, PostNcDestroyMayDeleteTheObject)
{
    g_destroyedObjects = 0;
    auto* wnd = new CSelfDeletingWnd;
    ASSERT_TRUE(wnd->CreateTop(50, 50));
    // The object deletes itself during the destruction, so wnd must not be used after it. The
    // handle is copied first for the last check.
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
            // A result of -1 from WM_CREATE tells the creation to give up. The message stops here
            // and does not reach the recorder, while the two destroy messages that follow do.
            if (message == WM_CREATE)
                return -1;
            return CRecorderWnd::WindowProc(message, wParam, lParam);
        }
    };
    CRefusingWnd wnd;
    wnd.Watch({WM_DESTROY, WM_NCDESTROY});
    EXPECT_FALSE(wnd.CreateTop(40, 40));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    // The window existed when WM_CREATE was refused, so it goes through the ordinary destruction.
    // Clean-up code in those two handlers therefore also runs for a window whose creation failed.
    EXPECT_EQ(wnd.Messages(), (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(CWndTest, UnknownClassesAreRefused)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "p", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr));
    // "Edit32" begins with the name of an existing class, so a lookup that compares just the
    // beginning would accept it.
    for (LPCTSTR name : {"NoSuchClass", "Edit32"})
    {
        CWnd child;
        EXPECT_FALSE(child.Create(name, "", WS_CHILD, CRect(0, 0, 10, 10), &parent, 5)) << name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS)) << name;
    }
    CWnd orphan;
    // A null class name is accepted when a parent is given, as other tests here do. The missing
    // parent is thus the one reason for the refusal.
    EXPECT_FALSE(orphan.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), nullptr, 5))
        << "a child needs a parent";
}

TEST_F(CWndTest, ANamedClassIsRegisteredOnceAndATakenNameIsRefused)
{
    // A class may give a system colour instead of a brush handle, as the colour index plus one.
    // The added one keeps index 0 apart from a null brush.
    const HBRUSH hBrush = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_INFOBK + 1));
    ASSERT_TRUE(AfxRegisterNamedWndClass("TarvikNamedClassTest", CS_SAVEBITS, hBrush));
    EXPECT_TRUE(AfxRegisterNamedWndClass("TarvikNamedClassTest", CS_SAVEBITS, hBrush))
        << "again: already there";
    WNDCLASS wc = {};
    ASSERT_TRUE(::GetClassInfo(nullptr, "TarvikNamedClassTest", &wc));
    EXPECT_EQ(wc.style, static_cast<UINT>(CS_SAVEBITS));
    EXPECT_EQ(wc.hbrBackground, hBrush);
    // The registration takes no cursor, so the arrow is what a class made this way gets by
    // default.
    EXPECT_EQ(wc.hCursor, ::LoadCursor(nullptr, IDC_ARROW));
    CWnd wnd;
    EXPECT_TRUE(wnd.CreateEx(0, "TarvikNamedClassTest", "", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr));

    // A name that a class with a procedure of its own holds is not taken over.
    WNDCLASS other = {};
    // A lambda without captures converts to a plain function pointer, which the window class
    // needs. Its address differs from the procedure that the toolkit gives its own classes, and
    // that makes the name a foreign one.
    other.lpfnWndProc = [](HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) -> LRESULT
    { return ::DefWindowProc(hWnd, nMsg, wParam, lParam); };
    other.lpszClassName = "TarvikNamedClassTaken";
    WNDCLASS taken = {};
    // This test does not unregister the class, so when it runs again in the same process the
    // registration fails and the class is found instead. Either way the name is taken for the next
    // check.
    ASSERT_TRUE(::RegisterClass(&other) || ::GetClassInfo(nullptr, "TarvikNamedClassTaken", &taken));
    EXPECT_FALSE(AfxRegisterNamedWndClass("TarvikNamedClassTaken", 0, hBrush));
}

TEST_F(CWndTest, ChildGeometryIsRelativeToTheParentsClientArea)
{
    CRecorderWnd parent, child;
    ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPED | WS_VISIBLE));
    ASSERT_TRUE(
        child.CreateChild(&parent, CRect(20, 30, 120, 90), 7, WS_VISIBLE | WS_BORDER, WS_EX_CLIENTEDGE));

    CRect client;
    child.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 100 - 6, 60 - 6)) << "1 pixel border and 2 pixel edge on each side";
    CRect window;
    child.GetWindowRect(&window);
    parent.ScreenToClient(&window);
    // The rectangle comes back in screen coordinates and is converted through the parent. It
    // equals the one given at creation, so a child's position counts from the parent's client area
    // and includes the child's own frame.
    EXPECT_EQ(window, CRect(20, 30, 120, 90));

    CPoint origin(0, 0);
    child.ClientToScreen(&origin);
    parent.ScreenToClient(&origin);
    // The frame is 3 pixels wide on each side, 1 for the border and 2 for the edge. The client
    // origin is therefore 20 + 3 = 23 and 30 + 3 = 33 in the parent.
    EXPECT_EQ(origin, CPoint(23, 33));
    POINT pt = {5, 6};
    ::MapWindowPoints(child.m_hWnd, parent.m_hWnd, &pt, 1);
    // Mapping adds the child's client origin to the point: 23 + 5 = 28 across and 33 + 6 = 39
    // down.
    EXPECT_EQ(pt.x, 28);
    EXPECT_EQ(pt.y, 39);

    // Drops what creation sent, so the count of 1 below belongs to the move alone.
    child.received.clear();
    child.MoveWindow(40, 50, 80, 70);
    EXPECT_EQ(child.Count(WM_WINDOWPOSCHANGED), 1);
    const Received* size = child.Last(WM_SIZE);
    const Received* move = child.Last(WM_MOVE);
    ASSERT_TRUE(size && move);
    // WM_SIZE reports the client size, not the size passed to MoveWindow: 80 - 6 = 74 and 70 - 6 =
    // 64.
    EXPECT_EQ(size->lParam, MAKELPARAM(74, 64));
    EXPECT_EQ(move->lParam, MAKELPARAM(43, 53)) << "WM_MOVE gives the client origin";
    EXPECT_EQ(::ChildWindowFromPoint(parent.m_hWnd, POINT{45, 55}), child.m_hWnd);
    // A point inside the parent that no child covers gives the parent itself, not null.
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
    // The buffer of 4 bytes leaves room for 3 besides the terminating zero. "G" and "r" take two,
    // and the next letter needs two bytes in UTF-8, so it is left out whole. The result counts the
    // bytes copied, here 2.
    EXPECT_EQ(wnd.GetWindowText(small, sizeof small), 2) << "cut before a split character";
    EXPECT_STREQ(small, "Gr");
}

// ---- Message maps and command routing ------------------------------------------------------------

namespace
{
// A control that handles BN_CLICKED itself (reflection) and lets BN_DOUBLECLICKED go to its parent.
class CReflectingControl : public CRecorderWnd
{
public:
    int reflected = 0;
    void OnReflectedClick() { ++reflected; }
    DECLARE_MESSAGE_MAP()
};
// BN_CLICKED is the one code listed here. A notification without an entry is not taken by the
// control and goes on to the parent's map.
BEGIN_MESSAGE_MAP(CReflectingControl, CWnd)
ON_CONTROL_REFLECT(BN_CLICKED, OnReflectedClick)
END_MESSAGE_MAP()

class CCommandWnd : public CRecorderWnd
{
public:
    // The handlers append a short text with their decoded parameters, so one list shows which of
    // them ran, in what order and with what values.
    std::vector<std::string> calls;
    // Read by OnUpdate101 when the command is about to run. It starts as FALSE, so a test has to
    // set it before command 101 can reach its handler.
    BOOL enable101 = FALSE;

    afx_msg void OnCommand100() { calls.push_back("100"); }
    afx_msg void OnCommand101() { calls.push_back("101"); }
    afx_msg void OnUpdate101(CCmdUI* pCmdUI) { pCmdUI->Enable(enable101); }
    afx_msg void OnChildClicked() { calls.push_back("clicked"); }
    afx_msg void OnChildDoubleClicked() { calls.push_back("double"); }
    // The value stored through pResult becomes the result of the WM_NOTIFY message. 42 is chosen
    // to be told apart from a plain handled or not handled.
    afx_msg void OnChildNotify(NMHDR* pNMHDR, LRESULT* pResult)
    {
        calls.push_back("notify " + std::to_string(static_cast<int>(pNMHDR->code)));
        *pResult = 42;
    }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        calls.push_back("size " + std::to_string(nType) + " " + std::to_string(cx) + "x" +
                        std::to_string(cy));
    }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        calls.push_back("key " + std::to_string(nChar) + " " + std::to_string(nRepCnt) + " " +
                        std::to_string(nFlags));
    }
    afx_msg LRESULT OnUser(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam + lParam); }
    DECLARE_MESSAGE_MAP()
};
// The three child entries share id 7, which tests must give to the control they create. The parent
// has an entry for BN_CLICKED too, so a click that is not reflected would show up as "clicked".
BEGIN_MESSAGE_MAP(CCommandWnd, CWnd)
ON_COMMAND(100, OnCommand100)
ON_COMMAND(101, OnCommand101)
ON_UPDATE_COMMAND_UI(101, OnUpdate101)
ON_BN_CLICKED(7, OnChildClicked)
ON_BN_DOUBLECLICKED(7, OnChildDoubleClicked)
ON_NOTIFY(NM_CLICK, 7, OnChildNotify)
ON_WM_SIZE()
ON_WM_KEYDOWN()
ON_MESSAGE(WM_USER + 100, OnUser)
END_MESSAGE_MAP()
} // namespace

TEST_F(CWndTest, WmCommandRoutesThroughTheMessageMap)
{
    CCommandWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(100, 80));
    // Creation has already sent WM_SIZE, and OnSize has logged it. Without this the comparison of
    // the whole list would fail.
    wnd.calls.clear();
    EXPECT_EQ(wnd.SendMessage(WM_COMMAND, 100, 0), 1);
    // The update handler is asked before the command handler, and it says disabled. The message
    // still returns 1, but "101" is not logged; the single "101" in the list comes from the send
    // after enable101 is set.
    EXPECT_EQ(wnd.SendMessage(WM_COMMAND, 101, 0), 1) << "a disabled command counts as handled";
    wnd.enable101 = TRUE;
    EXPECT_EQ(::SendMessage(wnd.m_hWnd, WM_COMMAND, 101, 0), 1);
    EXPECT_EQ(wnd.SendMessage(WM_COMMAND, 999, 0), 0) << "no handler";
    EXPECT_EQ(wnd.calls, (std::vector<std::string>{"100", "101"}));
    EXPECT_EQ(wnd.SendMessage(WM_USER + 100, 3, 4), 7) << "ON_MESSAGE gives the handler's result back";
}

TEST_F(CWndTest, ControlNotificationsAreReflectedBeforeTheParentSeesThem)
{
    CCommandWnd parent;
    CReflectingControl child;
    ASSERT_TRUE(parent.CreateTop(100, 80));
    ASSERT_TRUE(child.CreateChild(&parent, CRect(0, 0, 20, 20), 7));
    parent.calls.clear();
    // For a control's notification the lParam carries the control's handle. The parent needs it to
    // find the window to which the message is reflected; with 0 it would be a menu command.
    const LPARAM from = reinterpret_cast<LPARAM>(child.m_hWnd);
    // The child's own entry takes this one, so the parent's entry for the same id and code does
    // not run. The double click that follows has no entry in the child and arrives at the parent.
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(7, BN_CLICKED), from);
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(7, BN_DOUBLECLICKED), from);
    EXPECT_EQ(child.reflected, 1);
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"double"}));

    NMHDR header = {child.m_hWnd, 7, NM_CLICK};
    // The child's map has no entry for NM_CLICK, so the notification stays with the parent, and
    // the value its handler stored comes back to the sender.
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&header)), 42);
    EXPECT_EQ(parent.calls.back(), "notify " + std::to_string(static_cast<int>(NM_CLICK)));
}

TEST_F(CWndTest, WindowMessageHandlersGetTheirParametersDecoded)
{
    CCommandWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(100, 80));
    wnd.calls.clear();
    wnd.SetWindowPos(nullptr, 0, 0, 150, 60, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_FALSE(wnd.calls.empty());
    // The type 0 is SIZE_RESTORED. The last entry is compared, so it does not matter how many size
    // messages the change sends.
    EXPECT_EQ(wnd.calls.back(), "size 0 150x60");
    // The low word is the repeat count and the high word the flags. 3 and 0x4010 must reach the
    // handler as two numbers, 3 and 16400, and 'Q' as its code 81.
    wnd.SendMessage(WM_KEYDOWN, 'Q', MAKELPARAM(3, 0x4010));
    EXPECT_EQ(wnd.calls.back(), "key 81 3 16400");
}

// ---- Mouse ---------------------------------------------------------------------------------------

TEST_F(CWndTest, MouseMessagesCarryClientCoordinatesAndKeyFlags)
{
    CRecorderWnd parent, child;
    ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPED | WS_VISIBLE));
    ASSERT_TRUE(child.CreateChild(&parent, CRect(50, 40, 150, 140), 3, WS_VISIBLE | WS_BORDER));
    child.Watch({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONUP, WM_CONTEXTMENU, WM_MOUSEMOVE,
                 WM_MOUSEACTIVATE, WM_SETCURSOR, WM_MOUSEWHEEL});

    // Point (10, 20) of the child's client area, given in the parent's client coordinates.
    ASSERT_TRUE(AfxTestMouse(&parent, WM_LBUTTONDOWN, 61, 61, MK_SHIFT));
    ASSERT_TRUE(AfxTestMouse(&parent, WM_LBUTTONUP, 61, 61, MK_SHIFT));
    ASSERT_TRUE(AfxTestMouse(&parent, WM_LBUTTONDBLCLK, 61, 61, MK_CONTROL));
    ASSERT_TRUE(AfxTestMouse(&parent, WM_MOUSEMOVE, 62, 61, MK_LBUTTON));
    // The window is asked about activation before the first press, and about the cursor before the
    // move. The indices used below follow this list: 1 is the press, 2 the release, 3 the double
    // click, 4 the cursor question and 5 the move.
    const std::vector<UINT> expected = {WM_MOUSEACTIVATE, WM_LBUTTONDOWN, WM_LBUTTONUP,
                                        WM_LBUTTONDBLCLK, WM_SETCURSOR,   WM_MOUSEMOVE};
    EXPECT_EQ(child.Messages(), expected);
    // The call passes the Shift key alone. The button being pressed is added to the flags, as the
    // release below takes it out again.
    EXPECT_EQ(child.received[1].wParam, static_cast<WPARAM>(MK_LBUTTON | MK_SHIFT));
    // The child starts at (50, 40) and has a border of 1, so its client origin is (51, 41) in the
    // parent. The point (61, 61) becomes 61 - 51 = 10 and 61 - 41 = 20.
    EXPECT_EQ(child.received[1].lParam, MAKELPARAM(10, 20));
    EXPECT_EQ(child.received[2].wParam, static_cast<WPARAM>(MK_SHIFT)) << "the released button is up";
    EXPECT_EQ(child.received[3].wParam, static_cast<WPARAM>(MK_LBUTTON | MK_CONTROL));
    // WM_SETCURSOR carries no position. Its low word is the hit-test code and its high word the
    // mouse message that caused it.
    EXPECT_EQ(child.received[4].lParam, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(child.received[5].lParam, MAKELPARAM(11, 20));

    // The right button's release asks for the context menu at the screen point, and a window
    // that does not handle it passes it to its parent.
    parent.Watch({WM_CONTEXTMENU});
    child.received.clear();
    ASSERT_TRUE(AfxTestMouse(&parent, WM_RBUTTONUP, 61, 61));
    CPoint screen(10, 20);
    child.ClientToScreen(&screen);
    ASSERT_EQ(child.Messages(), (std::vector<UINT>{WM_RBUTTONUP, WM_CONTEXTMENU}));
    EXPECT_EQ(child.received[1].lParam, MAKELPARAM(screen.x, screen.y));
    ASSERT_EQ(parent.Count(WM_CONTEXTMENU), 1);
    // The message that was passed up still names the window under the mouse, so the parent can
    // tell which child the menu is for.
    EXPECT_EQ(parent.received.back().wParam, reinterpret_cast<WPARAM>(child.m_hWnd));

    // -240 is two notches of 120 towards the user. The distance sits in the high word as a signed
    // number, hence the cast to short below; the keys are in the low word.
    ASSERT_TRUE(AfxTestWheel(&parent, 61, 61, -240, MK_SHIFT));
    const Received* wheel = child.Last(WM_MOUSEWHEEL);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(static_cast<short>(HIWORD(wheel->wParam)), -240);
    EXPECT_EQ(LOWORD(wheel->wParam), MK_SHIFT);
    EXPECT_EQ(wheel->lParam, MAKELPARAM(screen.x, screen.y)) << "wheel points are screen points";
}

TEST_F(CWndTest, CapturedMouseGoesToTheCapturingWindow)
{
    CRecorderWnd parent, left, right;
    ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPED | WS_VISIBLE));
    ASSERT_TRUE(left.CreateChild(&parent, CRect(0, 0, 100, 100), 1));
    ASSERT_TRUE(right.CreateChild(&parent, CRect(150, 0, 250, 100), 2));
    left.Watch({WM_MOUSEMOVE, WM_LBUTTONUP, WM_CAPTURECHANGED});
    right.Watch({WM_MOUSEMOVE, WM_LBUTTONUP, WM_CAPTURECHANGED});

    left.SetCapture();
    EXPECT_EQ(CWnd::GetCapture(), &left);
    // The point (160, 10) lies over the right child, which spans 150 to 250. Without the capture
    // the move and the release would go there.
    ASSERT_TRUE(AfxTestMouse(&parent, WM_MOUSEMOVE, 160, 10));
    ASSERT_TRUE(AfxTestMouse(&parent, WM_LBUTTONUP, 160, 10));
    EXPECT_TRUE(right.received.empty());
    ASSERT_EQ(left.Messages(), (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONUP}));
    // The left child sits at the parent's origin, so the numbers stay the same. The x of 160 lies
    // beyond its width of 100, which handlers must expect during a capture.
    EXPECT_EQ(left.received[0].lParam, MAKELPARAM(160, 10)) << "in the capturing window's coordinates";

    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(left.received.back().message, static_cast<UINT>(WM_CAPTURECHANGED));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(CWndTest, AMouseMessageCarriesItsEventsPositionAsTheMessagePosition)
{
    // Symptom: GetMessagePos in a handler of a click gave the cursor's position at the time the
    // message was taken, not the click's, so a tab strip hit-tested the wrong point.
    class CPositionWnd : public CRecorderWnd
    {
    public:
        DWORD dwPos = 0;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // The position is read inside the handler, because GetMessagePos speaks of the message
            // being handled at the moment.
            if (message == WM_RBUTTONUP)
                dwPos = ::GetMessagePos();
            return CRecorderWnd::WindowProc(message, wParam, lParam);
        }
    };
    CRecorderWnd parent;
    CPositionWnd child;
    ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPED | WS_VISIBLE));
    ASSERT_TRUE(child.CreateChild(&parent, CRect(20, 30, 220, 130), 1));
    ASSERT_TRUE(AfxTestMouse(&child, WM_RBUTTONDOWN, 57, 41, MK_RBUTTON));
    ASSERT_TRUE(AfxTestMouse(&child, WM_RBUTTONUP, 57, 41));
    CPoint pt(57, 41);
    child.ClientToScreen(&pt);
    // Screen coordinates may be negative on a desktop with several monitors. The packed words are
    // therefore widened as signed numbers before they are compared.
    EXPECT_EQ(static_cast<short>(LOWORD(child.dwPos)), pt.x);
    EXPECT_EQ(static_cast<short>(HIWORD(child.dwPos)), pt.y);
}

// ---- Focus ---------------------------------------------------------------------------------------

TEST_F(CWndTest, SetFocusSendsKillFocusThenSetFocus)
{
    CRecorderWnd parent, a, b;
    ASSERT_TRUE(parent.CreateTop(200, 100, WS_OVERLAPPED | WS_VISIBLE));
    ASSERT_TRUE(a.CreateChild(&parent, CRect(0, 0, 50, 50), 1));
    ASSERT_TRUE(b.CreateChild(&parent, CRect(60, 0, 110, 50), 2));
    a.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &a);
    a.Watch({WM_SETFOCUS, WM_KILLFOCUS});
    b.Watch({WM_SETFOCUS, WM_KILLFOCUS});
    a.received.clear();
    // SetFocus gives back the window that had the focus before, here a. Both windows then name
    // each other in wParam: the loser learns who gets the focus, and the winner who had it.
    EXPECT_EQ(b.SetFocus(), &a);
    ASSERT_EQ(a.Messages(), (std::vector<UINT>{WM_KILLFOCUS}));
    EXPECT_EQ(a.received[0].wParam, reinterpret_cast<WPARAM>(b.m_hWnd));
    ASSERT_EQ(b.Messages(), (std::vector<UINT>{WM_SETFOCUS}));
    EXPECT_EQ(b.received[0].wParam, reinterpret_cast<WPARAM>(a.m_hWnd));
    b.DestroyWindow();
    EXPECT_EQ(GetFocus(), nullptr) << "the focus goes with its window";
}

// ---- Timers ----------------------------------------------------------------------------------------

namespace
{
int g_timerProcCalls = 0;
// A timer procedure is a plain function and cannot hold state of its own, so it counts in a global
// that the test sets to 0 first.
void CALLBACK countingTimerProc(HWND, UINT message, UINT_PTR, DWORD)
{
    if (message == WM_TIMER)
        ++g_timerProcCalls;
}
} // namespace

TEST_F(CWndTest, TimersSendWmTimerWithTheirIdUntilKilled)
{
    CRecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(50, 50));
    wnd.Watch({WM_TIMER});
    EXPECT_EQ(wnd.SetTimer(7, 10, nullptr), 7u);
    // The wait ends with the condition and not with a time limit, so a slow machine delays this
    // test but does not fail it.
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return wnd.Count(WM_TIMER) >= 3; }, INFINITE));
    for (const Received& r : wnd.received)
        EXPECT_EQ(r.wParam, 7u);
    EXPECT_TRUE(wnd.KillTimer(7));
    const int count = wnd.Count(WM_TIMER);
    // This waits several times the timer's interval of 10, so a timer that was still alive would
    // have fired and changed the count.
    AfxPumpTestEvents(60);
    EXPECT_EQ(wnd.Count(WM_TIMER), count) << "nothing after KillTimer";
    EXPECT_FALSE(wnd.KillTimer(7));

    g_timerProcCalls = 0;
    wnd.SetTimer(8, 10, countingTimerProc);
    // A timer without a window ignores the id passed in and gets one from the system. The returned
    // value is the one that KillTimer needs.
    const UINT_PTR threadTimer = ::SetTimer(nullptr, 0, 10, countingTimerProc);
    EXPECT_NE(threadTimer, 0u);
    // Both timers raise the same counter, so the four calls may come from either of them.
    EXPECT_TRUE(AfxPumpTestEventsUntil([] { return g_timerProcCalls >= 4; }, INFINITE));
    EXPECT_EQ(wnd.Count(WM_TIMER), count) << "a timer procedure is called instead of the window";
    EXPECT_TRUE(::KillTimer(nullptr, threadTimer));
}

// ---- Mouse tracking ------------------------------------------------------------------------------------

TEST_F(CWndTest, TrackMouseEventReportsHoverOnceAndLeaveWhenTheMouseGoes)
{
    CRecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(120, 80, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    wnd.Watch({WM_MOUSEHOVER, WM_MOUSELEAVE});
    // The mouse has to be inside the window before tracking is requested. A request for a window
    // that the mouse is not over is answered with a leave at once, as the last part shows.
    ASSERT_TRUE(AfxTestMouse(&wnd, WM_MOUSEMOVE, 30, 20));
    AfxPumpTestEvents(1);
    TRACKMOUSEEVENT tme = {sizeof tme, TME_HOVER | TME_LEAVE, wnd.GetSafeHwnd(), 5};
    ASSERT_TRUE(::TrackMouseEvent(&tme));
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return wnd.Count(WM_MOUSEHOVER) == 1; }, INFINITE));
    // Where the mouse rests, in client coordinates; and only once per request.
    EXPECT_EQ(wnd.Last(WM_MOUSEHOVER)->lParam, MAKELPARAM(30, 20));
    EXPECT_EQ(wnd.Count(WM_MOUSELEAVE), 0);
    // Waits much longer than the hover time of 5, so a request that kept repeating would have
    // reported again.
    AfxPumpTestEvents(30);
    EXPECT_EQ(wnd.Count(WM_MOUSEHOVER), 1);

    // A cancelled hover request reports nothing.
    tme.dwFlags = TME_HOVER;
    // The hover time is longer here and nothing is pumped between the two calls, so the
    // cancellation arrives before the hover is due. The wait of 60 afterwards gives a surviving
    // request time to report.
    tme.dwHoverTime = 20;
    ASSERT_TRUE(::TrackMouseEvent(&tme));
    tme.dwFlags = TME_HOVER | TME_CANCEL;
    ASSERT_TRUE(::TrackMouseEvent(&tme));
    AfxPumpTestEvents(60);
    EXPECT_EQ(wnd.Count(WM_MOUSEHOVER), 1);

    // A window the mouse is not over has left already, and does not hover.
    CRecorderWnd other;
    ASSERT_TRUE(other.CreateTop(60, 60, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    other.Watch({WM_MOUSEHOVER, WM_MOUSELEAVE});
    TRACKMOUSEEVENT away = {sizeof away, TME_HOVER | TME_LEAVE, other.GetSafeHwnd(), 1};
    ASSERT_TRUE(::TrackMouseEvent(&away));
    // The mouse still rests over the first window. The leave arrives although the mouse has not
    // moved since the request, so code that waits for it does not hang.
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return other.Count(WM_MOUSELEAVE) == 1; }, INFINITE));
    AfxPumpTestEvents(20);
    EXPECT_EQ(other.Count(WM_MOUSEHOVER), 0);
}

// ---- Scroll bars -------------------------------------------------------------------------------------

TEST_F(CWndTest, ScrollBarsTakeRoomOnlyWhileThereIsSomethingToScroll)
{
    CRecorderWnd wnd;
    wnd.Watch({WM_SIZE, WM_VSCROLL});
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "", WS_OVERLAPPED | WS_VSCROLL | WS_VISIBLE, 0, 0,
                             200, 100, nullptr, nullptr));
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 200 - bar) << "created with its bar";

    // The range 0 to 99 has 100 units and the page shows 100, so there is nothing to scroll. The
    // highest position is 99 - 100 + 1 = 0, and the 5 asked for becomes 0.
    SCROLLINFO si = {sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 100, 5, 0};
    wnd.received.clear();
    wnd.SetScrollInfo(SB_VERT, &si);
    wnd.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 200) << "a page that shows everything hides the bar";
    ASSERT_EQ(wnd.Count(WM_SIZE), 1);
    EXPECT_EQ(wnd.received.back().lParam, MAKELPARAM(200, 100));
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 0) << "the position stays within what the page allows";

    // With a page of 10 the highest position is 99 - 10 + 1 = 90. The 95 asked for is cut to that,
    // and the bar comes back because the page no longer covers the range.
    si.nPage = 10;
    si.nPos = 95;
    wnd.SetScrollInfo(SB_VERT, &si);
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 90);
    EXPECT_EQ(wnd.GetScrollLimit(SB_VERT), 90);
    wnd.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 200 - bar);

    // A click on the bar's lower arrow asks the window to scroll; the bar itself stays put.
    wnd.received.clear();
    // The point is half a bar's width from the right edge and 3 pixels above the bottom, which
    // lies on the lower arrow. A held arrow may repeat, so the checks look at the first and the
    // last message and not at an exact count.
    ASSERT_TRUE(AfxTestClick(&wnd, 200 - bar / 2, 100 - 3));
    ASSERT_GE(wnd.Count(WM_VSCROLL), 1);
    EXPECT_EQ(LOWORD(wnd.received.front().wParam), SB_LINEDOWN);
    // The window procedure of this test does nothing with the request, so the position stands.
    // Moving it is the task of the window that owns the bar.
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 90);
    EXPECT_EQ(LOWORD(wnd.received.back().wParam), SB_ENDSCROLL);
}

// ---- Modal loops -------------------------------------------------------------------------------------

TEST_F(CWndTest, ModalLoopHookActsAndEndsTheLoop)
{
    class CEndOnUserWnd : public CRecorderWnd
    {
    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_USER + 1)
                EndModalLoop(static_cast<int>(wParam));
            return CRecorderWnd::WindowProc(message, wParam, lParam);
        }
    };
    CEndOnUserWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(80, 60, WS_OVERLAPPED | WS_VISIBLE));
    // The hook is called with the window that runs the loop. Posting, not sending, leaves the
    // message in the queue, so the loop must really take it out before it can end with the 17 from
    // wParam.
    AfxSetModalLoopHook([](CWnd* pWnd) { pWnd->PostMessage(WM_USER + 1, 17); });
    EXPECT_EQ(wnd.RunModalLoop(), 17) << "the loop pumped the posted message that ended it";
    // Here the loop is ended from within the hook itself, with no message involved, and the result
    // must still come through.
    AfxSetModalLoopHook([](CWnd* pWnd) { pWnd->EndModalLoop(3); });
    EXPECT_EQ(wnd.RunModalLoop(), 3);
    // The hook stays in force until it is replaced, so it is removed here or it would end the
    // modal loops of later tests.
    AfxSetModalLoopHook(nullptr);
    EXPECT_FALSE(wnd.m_nFlags & WF_MODALLOOP);
}

TEST_F(CWndTest, ALeftPressOnASizeGripHandsTheSizingToTheWindowSystem)
{
    // A window that draws a 16-pixel size grip in the lower right corner of its client area.
    class CGripWnd : public CRecorderWnd
    {
    public:
        // The code that the grip answers with. A test changes it to ask for sizing from another
        // edge without moving the grip.
        UINT gripCode = HTBOTTOMRIGHT;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_NCHITTEST)
            {
                // WM_NCHITTEST gives a screen point with signed halves, so it is unpacked with the
                // sign-keeping macros and converted before it is compared with the client
                // rectangle.
                CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
                ScreenToClient(&pt);
                CRect rect;
                GetClientRect(&rect);
                // In a client area of 200 x 150 the grip takes the points from (184, 134) to (199,
                // 149). The test against the rectangle keeps out points beyond the right and
                // bottom edges.
                if (rect.PtInRect(pt) && pt.x >= rect.right - 16 && pt.y >= rect.bottom - 16)
                    return gripCode;
            }
            return CRecorderWnd::WindowProc(message, wParam, lParam);
        }
    };
    std::vector<std::pair<HWND, UINT>> resizes;
    // The hook records the request in place of a real sizing by the window system, which a test
    // could not end.
    AfxSetSystemResizeHook([&resizes](HWND hWnd, UINT nEdge) { resizes.emplace_back(hWnd, nEdge); });
    CGripWnd top;
    ASSERT_TRUE(top.CreateTop(200, 150, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    CGripWnd child;
    ASSERT_TRUE(child.CreateChild(&top, CRect(10, 10, 90, 70), 4));
    CRect rect;
    top.GetClientRect(&rect);
    top.Watch({WM_LBUTTONDOWN, WM_NCLBUTTONDOWN, WM_RBUTTONDOWN});

    ASSERT_TRUE(AfxTestMouse(&top, WM_LBUTTONDOWN, rect.right - 4, rect.bottom - 4, MK_LBUTTON));
    ASSERT_EQ(resizes.size(), 1u);
    EXPECT_EQ(resizes[0], std::make_pair(top.m_hWnd, static_cast<UINT>(WMSZ_BOTTOMRIGHT)));
    // The press reaches the window as a non-client press with the hit-test code. No WM_LBUTTONDOWN
    // comes as well, so the window's own click handling stays out of it.
    ASSERT_EQ(top.Messages(), (std::vector<UINT>{WM_NCLBUTTONDOWN}));
    EXPECT_EQ(top.received[0].wParam, static_cast<WPARAM>(HTBOTTOMRIGHT));

    // Beside the grip, with the right button, or on a child's grip: an ordinary press.
    ASSERT_TRUE(AfxTestMouse(&top, WM_LBUTTONDOWN, rect.right - 40, rect.bottom - 4, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&top, WM_RBUTTONDOWN, rect.right - 4, rect.bottom - 4, MK_RBUTTON));
    // The child spans (10, 10) to (90, 70), so this is its point (75, 55), inside its own 16-pixel
    // grip. The press goes to the child and does not add to the counts of the top window.
    ASSERT_TRUE(AfxTestMouse(&top, WM_LBUTTONDOWN, 85, 65, MK_LBUTTON));
    EXPECT_EQ(resizes.size(), 1u) << "a child window is not sized by the window system";
    EXPECT_EQ(top.Count(WM_LBUTTONDOWN), 1);
    EXPECT_EQ(top.Count(WM_RBUTTONDOWN), 1);

    // Another sizing code sizes from its own edge; a maximized window stays as it is.
    top.gripCode = HTLEFT;
    ASSERT_TRUE(AfxTestMouse(&top, WM_LBUTTONDOWN, rect.right - 4, rect.bottom - 4, MK_LBUTTON));
    ASSERT_EQ(resizes.size(), 2u);
    EXPECT_EQ(resizes[1].second, static_cast<UINT>(WMSZ_LEFT));
    top.ShowWindow(SW_MAXIMIZE);
    // Maximizing may change the client area, so it is read again to keep the press on the grip.
    top.GetClientRect(&rect);
    ASSERT_TRUE(AfxTestMouse(&top, WM_LBUTTONDOWN, rect.right - 4, rect.bottom - 4, MK_LBUTTON));
    EXPECT_EQ(resizes.size(), 2u);
    // The hook refers to the local list resizes, so it must be gone before the test returns.
    AfxSetSystemResizeHook({});
}

TEST_F(CWndTest, ChangingSystemColoursTellsTheTopLevelWindows)
{
    CRecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(50, 50));
    wnd.Watch({WM_SYSCOLORCHANGE});
    const INT element = COLOR_WINDOW;
    // System colours outlast this test, so the old value is kept and put back at the end. The
    // count is checked before that, because putting it back is a change too.
    const COLORREF before = GetSysColor(COLOR_WINDOW);
    const COLORREF changed = RGB(1, 2, 3);
    ASSERT_TRUE(SetSysColors(1, &element, &changed));
    EXPECT_EQ(wnd.Count(WM_SYSCOLORCHANGE), 1);
    SetSysColors(1, &element, &before);
}

// ---- Raw window procedures and subclassing ------------------------------------------------------------

namespace
{
std::vector<UINT> g_classProcMessages;
LRESULT CALLBACK classProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Answers one message with a value of its own, 300, so a test can tell that the class
    // procedure was reached and not DefWindowProc.
    if (message == WM_USER + 3)
    {
        g_classProcMessages.push_back(message);
        return 300;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

class CSubclassWnd : public CWnd
{
public:
    int seen = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Counts the message and lets it pass. The base class hands it to the procedure that the
        // window had before subclassing, which is why the sender still gets 300.
        if (message == WM_USER + 3)
            ++seen;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
} // namespace

TEST_F(CWndTest, SubclassingPutsTheObjectBeforeTheClassProcedure)
{
    WNDCLASS wc = {};
    wc.lpfnWndProc = classProc;
    wc.lpszClassName = "TarvikTestRawClass";
    ASSERT_NE(RegisterClass(&wc), 0);
    EXPECT_EQ(RegisterClass(&wc), 0) << "a class name is registered once";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    // The name is written in lower case although it was registered in mixed case, so this also
    // checks that class names ignore case.
    HWND hWnd = CreateWindowEx(0, "tarviktestrawclass", "raw", WS_OVERLAPPED, 0, 0, 30, 30, nullptr, nullptr,
                               nullptr, nullptr);
    ASSERT_NE(hWnd, nullptr);
    g_classProcMessages.clear();
    EXPECT_EQ(SendMessage(hWnd, WM_USER + 3, 0, 0), 300);
    // The window was made without a CWnd, so no permanent object belongs to it. FromHandle makes a
    // temporary one instead of giving null.
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    CWnd* temp = CWnd::FromHandle(hWnd);
    ASSERT_NE(temp, nullptr) << "a temporary object for a window without one";
    EXPECT_EQ(temp->m_hWnd, hWnd);

    CSubclassWnd wnd;
    ASSERT_TRUE(wnd.SubclassWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), &wnd);
    EXPECT_EQ(SendMessage(hWnd, WM_USER + 3, 0, 0), 300) << "the object's default is the class procedure";
    EXPECT_EQ(wnd.seen, 1);
    // One message came before the subclassing and one passed through the object, so the class
    // procedure has seen two.
    EXPECT_EQ(g_classProcMessages.size(), 2u);

    EXPECT_EQ(wnd.UnsubclassWindow(), hWnd);
    EXPECT_EQ(SendMessage(hWnd, WM_USER + 3, 0, 0), 300);
    EXPECT_EQ(wnd.seen, 1) << "no longer in the way";
    // The temporary object still carries the handle, so it is dropped before the window goes. The
    // window in turn must be gone before its class can be unregistered.
    CWnd::DeleteTempMap();
    DestroyWindow(hWnd);
    EXPECT_TRUE(UnregisterClass("TarvikTestRawClass", nullptr));
}

TEST_F(CWndTest, SiblingsKeepCreationOrderUntilMovedInZOrder)
{
    CRecorderWnd parent, a, b, c;
    ASSERT_TRUE(parent.CreateTop(200, 100));
    ASSERT_TRUE(a.CreateChild(&parent, CRect(0, 0, 10, 10), 1));
    ASSERT_TRUE(b.CreateChild(&parent, CRect(0, 0, 10, 10), 2));
    ASSERT_TRUE(c.CreateChild(&parent, CRect(0, 0, 10, 10), 3));
    EXPECT_EQ(parent.GetWindow(GW_CHILD), &a);
    EXPECT_EQ(a.GetNextWindow(), &b);
    EXPECT_EQ(c.GetNextWindow(GW_HWNDPREV), &b);
    EXPECT_EQ(b.GetWindow(GW_HWNDLAST), &c);

    // The order is a, b, c at first. This moves c to the front, giving c, a, b, and placing a
    // behind b then gives c, b, a.
    c.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(parent.GetWindow(GW_CHILD), &c);
    a.SetWindowPos(&b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(b.GetNextWindow(), &a) << "inserted after b";
    EXPECT_EQ(parent.GetDescendantWindow(2), &b);
}

TEST_F(CWndTest, GetDlgItemFindsTheFirstDirectChildWithTheIdInSiblingOrder)
{
    CRecorderWnd parent, first, second, other, grandchild;
    ASSERT_TRUE(parent.CreateTop(200, 100));
    ASSERT_TRUE(first.CreateChild(&parent, CRect(0, 0, 10, 10), 5));
    ASSERT_TRUE(other.CreateChild(&parent, CRect(0, 0, 10, 10), 6));
    ASSERT_TRUE(second.CreateChild(&parent, CRect(0, 0, 10, 10), 5));
    ASSERT_TRUE(grandchild.CreateChild(&other, CRect(0, 0, 5, 5), 9));

    EXPECT_EQ(::GetDlgItem(parent.m_hWnd, 5), first.m_hWnd);
    // Two children share id 5. Moving the second one to the front changes which of them is found,
    // so code that relies on duplicate ids depends on the z-order.
    second.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(::GetDlgItem(parent.m_hWnd, 5), second.m_hWnd) << "sibling order, not creation order";
    EXPECT_EQ(::GetDlgItem(parent.m_hWnd, 9), nullptr) << "only the direct children";
    EXPECT_EQ(::GetDlgItem(other.m_hWnd, 9), grandchild.m_hWnd);

    second.SetDlgCtrlID(7);
    EXPECT_EQ(::GetDlgItem(parent.m_hWnd, 5), first.m_hWnd);
    EXPECT_EQ(::GetDlgItem(parent.m_hWnd, 7), second.m_hWnd) << "the id as it is now";
    first.DestroyWindow();
    EXPECT_EQ(::GetDlgItem(parent.m_hWnd, 5), nullptr);
    EXPECT_EQ(::GetDlgItem(nullptr, 6), nullptr);
}

TEST_F(CWndTest, ModifyStyleWithFrameChangedResizesTheClientArea)
{
    CRecorderWnd parent, child;
    ASSERT_TRUE(parent.CreateTop(200, 100));
    ASSERT_TRUE(child.CreateChild(&parent, CRect(0, 0, 100, 50), 1));
    child.Watch({WM_SIZE});
    EXPECT_TRUE(child.ModifyStyle(0, WS_BORDER | WS_VSCROLL, SWP_FRAMECHANGED));
    CRect client;
    child.GetClientRect(&client);
    // The border takes 1 pixel from each side, so 100 becomes 98 and 50 becomes 48, and the scroll
    // bar takes its width from the 98. Both styles change in one call, so a single WM_SIZE is
    // expected.
    EXPECT_EQ(client, CRect(0, 0, 98 - GetSystemMetrics(SM_CXVSCROLL), 48));
    ASSERT_EQ(child.Count(WM_SIZE), 1);
    // The result tells whether the style changed, not whether the call worked. The border is set
    // already, so it is FALSE.
    EXPECT_FALSE(child.ModifyStyle(0, WS_BORDER)) << "nothing changed";
    EXPECT_TRUE(child.ModifyStyle(WS_VSCROLL, 0, SWP_FRAMECHANGED));
    child.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 98);
}

// ---- Keyboard and the menu bar -----------------------------------------------------------------------

TEST_F(CWndTest, AltLetterOpensTheMatchingMenuOfTheBar)
{
    CRecorderWnd frame;
    ASSERT_TRUE(frame.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    CMenu bar, file, edit;
    ASSERT_TRUE(bar.CreateMenu());
    ASSERT_TRUE(file.CreatePopupMenu());
    ASSERT_TRUE(edit.CreatePopupMenu());
    file.AppendMenu(MF_STRING, 100, "&Open");
    edit.AppendMenu(MF_STRING, 200, "&Copy");
    // Detach empties the CMenu, so the handle is copied first. It identifies the popup in the last
    // check.
    const HMENU hEdit = edit.GetSafeHmenu();
    // The bar takes over the popup's handle. Detach makes the CMenu let go of it; otherwise its
    // destructor would destroy a menu that the bar still uses.
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.Detach()), "&File");
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(edit.Detach()), "&Edit");
    ASSERT_TRUE(frame.SetMenu(&bar));
    bar.Detach(); // the window owns its menu now
    CRect client;
    frame.GetClientRect(&client);
    EXPECT_LT(client.Height(), 200) << "the menu bar is not part of the client area";

    frame.Watch({WM_SYSCHAR, WM_SYSCOMMAND, WM_INITMENUPOPUP});
    ASSERT_TRUE(AfxTestKeyPress(&frame, "Alt+E"));
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return frame.Count(WM_INITMENUPOPUP) > 0; }, INFINITE));
    EXPECT_EQ(frame.Last(WM_SYSCOMMAND)->wParam, static_cast<WPARAM>(SC_KEYMENU));
    // The key is given as a capital E, but the command carries the lower-case letter, and it still
    // has to match the "&E" of the menu's title.
    EXPECT_EQ(frame.Last(WM_SYSCOMMAND)->lParam, static_cast<LPARAM>('e'));
    EXPECT_EQ(frame.Last(WM_INITMENUPOPUP)->wParam, reinterpret_cast<WPARAM>(hEdit));
}

// Getters handed out the window's CWnd cast to a control class it is not.
TEST_F(CWndTest, FromHandleAsGivesAnObjectOfTheAskedClass)
{
    CRecorderWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                nullptr, nullptr));
    // Made through the plain window function, so no object is attached yet and the lookups below
    // must supply one.
    HWND hEdit =
        ::CreateWindowEx(0, "Edit", "text", WS_CHILD, 0, 0, 80, 20, parent.m_hWnd, nullptr, nullptr, nullptr);
    ASSERT_NE(hEdit, nullptr);
    EXPECT_EQ(CWnd::FromHandleAs<CEdit>(nullptr), nullptr);

    CEdit* pEdit = CWnd::FromHandleAs<CEdit>(hEdit);
    ASSERT_NE(pEdit, nullptr);
    // The cast goes down from CWnd at run time, so it looks at what the object really is. A plain
    // CWnd that was merely cast to CEdit would give null here.
    EXPECT_NE(dynamic_cast<CEdit*>(static_cast<CWnd*>(pEdit)), nullptr) << "a real CEdit";
    EXPECT_EQ(pEdit->m_hWnd, hEdit);
    EXPECT_EQ(CWnd::FromHandleAs<CEdit>(hEdit), pEdit) << "one temporary per window and class";
    EXPECT_EQ(CWnd::FromHandle(hEdit), static_cast<CWnd*>(pEdit)) << "FromHandle sees the same CEdit";
    CString text;
    pEdit->GetWindowText(text);
    EXPECT_EQ(text, "text");

    // A permanent object of the class is itself; one of another class is not taken for it.
    EXPECT_EQ(CWnd::FromHandleAs<CRecorderWnd>(parent.m_hWnd), &parent);
    // The parent's own object is not a CEdit, so a separate temporary is made for the same handle.
    // Two objects then stand for one window.
    CEdit* pAsEdit = CWnd::FromHandleAs<CEdit>(parent.m_hWnd);
    ASSERT_NE(pAsEdit, nullptr);
    EXPECT_NE(static_cast<CWnd*>(pAsEdit), static_cast<CWnd*>(&parent));
    EXPECT_EQ(pAsEdit->m_hWnd, parent.m_hWnd);

    // Once an object subclasses the window, the temporaries no longer speak for it.
    CEdit owner;
    ASSERT_TRUE(owner.SubclassWindow(hEdit));
    // The temporary object still exists at this point, with its handle cleared, so code that kept
    // the pointer finds an empty object. After DeleteTempMap below the pointer must not be used.
    EXPECT_EQ(pEdit->m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandleAs<CEdit>(hEdit), &owner);
    CWnd::DeleteTempMap();
    owner.DestroyWindow();
    parent.DestroyWindow();
}

// GetDlgItem handed out a plain CWnd, which the dialogs cast to CButton, CEdit ... (undefined
// behaviour the sanitizer reported on every login).
TEST_F(CWndTest, GetDlgItemHandsOutAStandardControlAsAnObjectOfItsClass)
{
    struct Case
    {
        LPCTSTR lpszClass;
        // A type_info object lives until the program ends, so a reference to it can be kept in the
        // table.
        const std::type_info& type;
    };
    const Case cases[] = {
        {"Button", typeid(CButton)},
        {"edit", typeid(CEdit)}, // class names ignore case
        {"Static", typeid(CStatic)},
        {"ScrollBar", typeid(CScrollBar)},
        {"ListBox", typeid(CListBox)},
        {"ComboBox", typeid(CComboBox)},
        {"ComboBoxEx32", typeid(CComboBoxEx)},
        {"msctls_updown32", typeid(CSpinButtonCtrl)},
        {"msctls_progress32", typeid(CProgressCtrl)},
        {"msctls_trackbar32", typeid(CSliderCtrl)},
        {"SysTreeView32", typeid(CTreeCtrl)},
        {"SysTabControl32", typeid(CTabCtrl)},
        {"SysDateTimePick32", typeid(CDateTimeCtrl)},
        {"SysMonthCal32", typeid(CMonthCalCtrl)},
        {"RichEdit20A", typeid(CRichEditCtrl)},
        {"SysHeader32", typeid(CHeaderCtrl)},
        {"SysListView32", typeid(CListCtrl)},
        {"AfxWnd", typeid(CWnd)}, // not a control: a plain CWnd
    };
    CRecorderWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                                nullptr, nullptr));
    int nID = 100;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.lpszClass);
        // For a child window the menu parameter carries the control's id. The number is raised
        // before use, so the first case, the button, gets 101.
        HWND hWnd = ::CreateWindowEx(0, c.lpszClass, "", WS_CHILD, 0, 0, 80, 20, parent.m_hWnd,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(++nID)), nullptr, nullptr);
        ASSERT_NE(hWnd, nullptr);
        CWnd* pItem = parent.GetDlgItem(nID);
        ASSERT_NE(pItem, nullptr);
        // CWnd has virtual functions, so typeid of the dereferenced pointer gives the actual
        // class. The match is exact: an object of a derived or a base class would fail.
        EXPECT_EQ(typeid(*pItem), c.type);
        EXPECT_EQ(pItem->m_hWnd, hWnd);
        EXPECT_EQ(parent.GetDlgItem(nID), pItem) << "one temporary per window";
    }
    // A tool tip is a popup, not a dialog item: FromHandle sees it as its class as well.
    HWND hTip = ::CreateWindowEx(0, "tooltips_class32", nullptr, WS_POPUP, 0, 0, 0, 0, parent.m_hWnd, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(hTip, nullptr);
    CWnd* pTip = CWnd::FromHandle(hTip);
    ASSERT_NE(pTip, nullptr);
    EXPECT_EQ(typeid(*pTip), typeid(CToolTipCtrl));
    // The object that subclasses a control is what the getter gives from then on.
    CButton owner;
    // Id 101 is the button from the first case, which fits the CButton. The temporary object
    // handed out in the loop must give way to this one.
    ASSERT_TRUE(owner.SubclassDlgItem(101, &parent));
    EXPECT_EQ(parent.GetDlgItem(101), static_cast<CWnd*>(&owner));
    CWnd::DeleteTempMap();
    ::DestroyWindow(hTip);
    owner.DestroyWindow();
    parent.DestroyWindow();
}

// A popup made without a parent called the handle getter through the null pointer.
TEST_F(CWndTest, PopupWithoutParentGetsTheGivenRectangle)
{
    CWnd popup;
    ASSERT_TRUE(popup.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), "popup", WS_POPUP,
                               CRect(10, 20, 110, 70), nullptr, 0));
    CRect rect;
    popup.GetWindowRect(&rect);
    // With no parent there is nothing to convert the rectangle against. Its size comes out as 110
    // - 10 = 100 and 70 - 20 = 50.
    EXPECT_EQ(rect.Size(), CSize(100, 50));
    popup.DestroyWindow();
}
