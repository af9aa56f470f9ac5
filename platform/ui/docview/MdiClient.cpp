// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: MdiClient — the "MDIClient" window over a QMdiArea: making, destroying and
// activating child frames, their arrangement and the Window menu's list (see MdiClient_p.h).
#include "ui/docview/MdiClient_p.h"

#include "core/AfxRes.h"
#include "core/Diagnostics.h"
#include "ui/CMDIFrameWnd.h"
#include "ui/SystemMetrics.h"
#include "ui/WinMenu.h"
#include "ui/window/WindowWidget_p.h"

#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <unordered_map>

namespace tarvik::ui
{
namespace
{
// Runs the MDI client window: WndProc finds the ClientState for its handle and works on that
// record's children, active child and Window menu. WM_CREATE makes the record and its QMdiArea,
// and WM_NCDESTROY removes it. A new child passes from onMdiCreate to adoptChild, which wraps it
// in a sub-window, and then to activateChild; onChildGone takes it out and picks a successor.
// Messages sent on the way can run program code that destroys the client, so the helpers look the
// state up again afterwards instead of keeping the old pointer.
struct ClientState
{
    // The area belongs to the client's widget; QPointer turns null when Qt deletes it, hence the
    // checks before use.
    QPointer<QMdiArea> area;
    HMENU hWindowMenu = nullptr; // the popup that lists the children
    UINT idFirstChild = AFX_IDM_FIRST_MDICHILD;
    HWND active = nullptr;
    // The position also gives the menu command, idFirstChild plus index, so removing a child
    // shifts the commands of those after it.
    std::vector<HWND> children; // creation order
    bool listed = false;        // the Window menu holds our separator and list
};

// User-interface thread only.
std::unordered_map<HWND, ClientState>& clients()
{
    // The map is deliberately not freed, so windows destroyed late in program exit can still look
    // themselves up. Its elements keep their address when others are added, which keeps a
    // ClientState pointer good until that client's own entry is erased.
    static auto* map = new std::unordered_map<HWND, ClientState>;
    return *map;
}

// Hand-over slot: SetCreatingWindow fills it and the next onMdiCreate on the same thread empties
// it.
thread_local CWnd* t_creatingWindow = nullptr;
thread_local DWORD t_creatingExStyle = 0; // the extended style its PreCreateWindow gave it

ClientState* stateOf(HWND hClient)
{
    auto it = clients().find(hClient);
    return it == clients().end() ? nullptr : &it->second;
}

bool isLiveChild(const ClientState& st, HWND hChild)
{
    const WindowWidget* w = WindowWidget::FromHandle(hChild);
    // A child being destroyed stays in the list until its WM_PARENTNOTIFY arrives, so being listed
    // is not enough.
    return w && !w->destroying &&
           std::find(st.children.begin(), st.children.end(), hChild) != st.children.end();
}

QMdiSubWindow* subWindowOf(HWND hChild)
{
    WindowWidget* w = WindowWidget::FromHandle(hChild);
    return w ? qobject_cast<QMdiSubWindow*>(w->outerFrame.data()) : nullptr;
}

// Takes the Window menu's list out and, with children, puts it back (the active one checked).
void refreshWindowMenu(HWND hClient, ClientState& st)
{
    if (!st.hWindowMenu || !::IsMenu(st.hWindowMenu))
        return;
    HMENU hMenu = st.hWindowMenu;
    // Counting down keeps the positions still to be visited unchanged when an item is deleted.
    for (int i = ::GetMenuItemCount(hMenu) - 1; i >= 0; --i)
    {
        const UINT id = ::GetMenuItemID(hMenu, i);
        // With a first ID of 1000, items 1000 to 1255 are taken out.
        if (id >= st.idFirstChild && id < st.idFirstChild + 0x100)
            ::DeleteMenu(hMenu, static_cast<UINT>(i), MF_BYPOSITION);
    }
    if (st.listed)
    {
        // The last separator is removed only when an earlier pass added it; one that the program
        // put at the end of its own menu stays.
        const int last = ::GetMenuItemCount(hMenu) - 1;
        if (last >= 0 && (::GetMenuState(hMenu, static_cast<UINT>(last), MF_BYPOSITION) & MF_SEPARATOR))
            ::DeleteMenu(hMenu, static_cast<UINT>(last), MF_BYPOSITION);
        st.listed = false;
    }
    int nListed = 0;
    // Nine entries at most, so each one has a single digit as its shortcut.
    for (size_t i = 0; i < st.children.size() && nListed < 9; ++i)
    {
        const HWND hChild = st.children[i];
        if (!isLiveChild(st, hChild) || !::IsWindowVisible(hChild))
            continue;
        if (!st.listed)
        {
            ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
            st.listed = true;
        }
        TCHAR title[256] = "";
        ::GetWindowText(hChild, title, sizeof title);
        CString text;
        // The label counts listed children, while the command ID uses the position in st.children,
        // which ChildFromMenuId turns back. With a first ID of 1000 and the first of two children
        // hidden, the second reads "&1" but has ID 1001.
        text.Format("&%d %s", nListed + 1, title);
        ::AppendMenu(hMenu, MF_STRING | (hChild == st.active ? MF_CHECKED : MF_UNCHECKED),
                     st.idFirstChild + static_cast<UINT>(i), text);
        ++nListed;
    }
    if (HWND hFrame = ::GetParent(hClient))
        ::DrawMenuBar(hFrame);
}

// Makes hNew the active child (nullptr: none) and tells both children, as Windows does.
void activateChild(HWND hClient, HWND hNew)
{
    ClientState* st = stateOf(hClient);
    // This also ends the loop through Qt: setActiveSubWindow below reports back through
    // subWindowActivated, which calls this function again with the same child.
    if (!st || st->active == hNew)
        return;
    // A handle that is not a live child of this client is ignored and the present child stays
    // active.
    if (hNew && !isLiveChild(*st, hNew))
        return;
    const HWND hOld = st->active;
    // Set before Qt is told and before messages go out, so nested calls and the handlers already
    // see the new child as active.
    st->active = hNew;
    if (QMdiSubWindow* sub = hNew ? subWindowOf(hNew) : nullptr)
    {
        if (st->area && st->area->activeSubWindow() != sub)
            st->area->setActiveSubWindow(sub);
    }
    // The old child may be gone by now, so its handle is tested before it is told.
    if (hOld && WindowWidget::IsHandle(hOld))
    {
        ::SendMessage(hOld, WM_NCACTIVATE, FALSE, 0);
        ::SendMessage(hOld, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hOld), reinterpret_cast<LPARAM>(hNew));
    }
    // The old child's handlers may have closed the client, destroyed the new child or activated
    // another; in these cases the new child must not be told that it is active.
    if (hNew && WindowWidget::IsHandle(hNew) && stateOf(hClient) && stateOf(hClient)->active == hNew)
    {
        ::SendMessage(hNew, WM_NCACTIVATE, TRUE, 0);
        ::SendMessage(hNew, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hOld), reinterpret_cast<LPARAM>(hNew));
    }
    if ((st = stateOf(hClient)))
        refreshWindowMenu(hClient, *st);
}

// The live, visible children in creation order.
std::vector<HWND> visibleChildren(const ClientState& st)
{
    std::vector<HWND> result;
    for (HWND h : st.children)
    {
        if (isLiveChild(st, h) && ::IsWindowVisible(h))
            result.push_back(h);
    }
    return result;
}

LRESULT onCreate(HWND hWnd, const CREATESTRUCT* cs)
{
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    // Returning -1 from WM_CREATE makes the creation of the window fail.
    if (!w)
        return -1;
    ClientState& st = clients()[hWnd];
    // Without creation data the client has no Window menu and keeps its default first ID.
    if (const auto* ccs = static_cast<const CLIENTCREATESTRUCT*>(cs->lpCreateParams))
    {
        st.hWindowMenu = ccs->hWindowMenu;
        if (ccs->idFirstChild != 0)
            st.idFirstChild = ccs->idFirstChild;
    }
    auto* area = new QMdiArea(w);
    // The window draws its own edge; children that do not fit are the user's to move back.
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setGeometry(w->ClientRectInWidget());
    // The client window paints the background (its class brush, or a program's WM_ERASEBKGND)
    // and the area lets it show through.
    area->setBackground(QBrush(Qt::NoBrush));
    area->viewport()->setAutoFillBackground(false);
    // Clicks on the empty area are not taken by it: they reach the client window as its own.
    area->show();
    st.area = area;
    // The handler keeps the window handle and not the state, so activateChild looks the state up
    // when the signal comes.
    QObject::connect(area, &QMdiArea::subWindowActivated, area,
                     [hWnd](QMdiSubWindow* sub)
                     {
                         // Nothing active means the program's window lost the focus; the MDI
                         // child stays the active one, as on Windows.
                         if (!sub)
                             return;
                         if (WindowWidget* child = WindowWidget::WindowOf(sub->widget()))
                             activateChild(hWnd, child->hwnd);
                     });
    return 0;
}

// Places the new child's sub-window and shows it as the create request asked.
void adoptChild(HWND hClient, ClientState& st, HWND hChild, const MDICREATESTRUCT& mcs, bool bVisible)
{
    WindowWidget* w = WindowWidget::FromHandle(hChild);
    auto* sub = new QMdiSubWindow;
    // Closing must not make Qt delete the sub-window, which holds the widget of a window that is
    // still alive.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWidget(w);
    sub->setWindowTitle(QString::fromUtf8(w->text.GetString()));
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    sub->setWindowIcon(QIcon(blank)); // the toolkit's own logo is no icon of ours
    st.area->addSubWindow(sub);
    // This link is how subWindowOf, SyncTitle and tile get from the child's handle to its
    // sub-window.
    w->outerFrame = sub;
    const QSize room = st.area->viewport()->size();
    // A default or non-positive size becomes three quarters of the room, but at least 240 by 160:
    // a room of 800 by 600 gives 600 by 450, one of 200 by 100 gives 240 by 160.
    const int cx = mcs.cx == CW_USEDEFAULT || mcs.cx <= 0 ? std::max(room.width() * 3 / 4, 240) : mcs.cx;
    const int cy = mcs.cy == CW_USEDEFAULT || mcs.cy <= 0 ? std::max(room.height() * 3 / 4, 160) : mcs.cy;
    // Default places step down by 24 pixels and start over after eight. The new child is not in
    // the list yet, so the first gets 0, the third 48 and the ninth 0 again.
    const int x = mcs.x == CW_USEDEFAULT ? 24 * static_cast<int>(st.children.size() % 8) : mcs.x;
    const int y = mcs.y == CW_USEDEFAULT ? 24 * static_cast<int>(st.children.size() % 8) : mcs.y;
    sub->setGeometry(x, y, cx, cy);
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, sub,
                     [hClient, hChild](Qt::WindowStates, Qt::WindowStates now)
                     {
                         // Looked up by handle each time, since the signal may come while the
                         // child is being destroyed.
                         WindowWidget* child = WindowWidget::FromHandle(hChild);
                         if (!child || child->destroying)
                             return;
                         // Both bits are cleared first, so going back to normal leaves neither
                         // set.
                         child->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
                         if (now & Qt::WindowMaximized)
                             child->style |= WS_MAXIMIZE;
                         if (now & Qt::WindowMinimized)
                             child->style |= WS_MINIMIZE;
                         // The main frame's caption shows the maximized child's document.
                         if (HWND hFrame = ::GetParent(hClient))
                             ::SendMessage(hFrame, WM_IDLEUPDATECMDUI, TRUE, 0);
                     });
    // The child must be in the list before it is activated, because activateChild refuses one that
    // isLiveChild does not find there.
    st.children.push_back(hChild);
    // A child created hidden is neither shown nor made active.
    if (!bVisible)
        return;
    ::ShowWindow(hChild, (mcs.style & WS_MAXIMIZE)   ? SW_SHOWMAXIMIZED
                         : (mcs.style & WS_MINIMIZE) ? SW_SHOWMINIMIZED
                                                     : SW_SHOWNORMAL);
    activateChild(hClient, hChild);
}

LRESULT onMdiCreate(HWND hClient, const MDICREATESTRUCT* mcs)
{
    // Both values are taken and cleared before the first return, so a failed request cannot pass
    // its CWnd on to a later one, and a child created from within this creation does not pick it
    // up either.
    CWnd* pWnd = t_creatingWindow;
    const DWORD dwExStyle = t_creatingExStyle;
    t_creatingWindow = nullptr;
    t_creatingExStyle = 0;
    ClientState* st = stateOf(hClient);
    if (!mcs || !st || !st->area)
        return 0;
    // Read from the request, as the visible bit is stripped from the style below.
    const bool bVisible = (mcs->style & WS_VISIBLE) != 0;
    CREATESTRUCT cs = {};
    cs.lpCreateParams = reinterpret_cast<LPVOID>(mcs->lParam);
    cs.hwndParent = hClient;
    // The child's control ID matches the menu command of the position it is about to take: with a
    // first ID of 1000 and two children present, it is 1002.
    cs.hMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(st->idFirstChild + st->children.size()));
    // Visible, maximized and minimized are held back here; adoptChild applies them once the child
    // sits in its sub-window.
    cs.style = static_cast<LONG>((mcs->style & ~(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE | WS_POPUP)) |
                                 WS_CHILD | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU);
    cs.lpszName = mcs->szTitle;
    cs.lpszClass = mcs->szClass;
    cs.dwExStyle = dwExStyle | WS_EX_MDICHILD;
    const HWND hChild = WindowWidget::Create(cs, pWnd);
    // Creating the window runs the program's handlers, which may have destroyed the client, so the
    // state is fetched again.
    if (!hChild || !(st = stateOf(hClient)))
        return 0;
    adoptChild(hClient, *st, hChild, *mcs, bVisible);
    if ((st = stateOf(hClient)))
        refreshWindowMenu(hClient, *st);
    return reinterpret_cast<LRESULT>(hChild);
}

// A child is going (destroyed through WM_MDIDESTROY or directly): another one takes over.
void onChildGone(HWND hClient, HWND hChild)
{
    ClientState* st = stateOf(hClient);
    if (!st)
        return;
    auto it = std::find(st->children.begin(), st->children.end(), hChild);
    // The notice can also concern a window that is not an MDI child, or one already taken out.
    if (it == st->children.end())
        return;
    // Removed before a successor is sought, so the dying child cannot be chosen.
    st->children.erase(it);
    if (st->active == hChild)
    {
        // The newest visible child takes over, not the one that was active before: with A, B and
        // C, losing an active B activates C, and losing an active C activates B.
        const std::vector<HWND> rest = visibleChildren(*st);
        activateChild(hClient, rest.empty() ? nullptr : rest.back());
    }
    if ((st = stateOf(hClient)))
        refreshWindowMenu(hClient, *st);
}

void tile(ClientState& st, UINT how)
{
    if (!st.area)
        return;
    std::vector<QMdiSubWindow*> subs;
    for (HWND h : visibleChildren(st))
    {
        QMdiSubWindow* sub = subWindowOf(h);
        // Minimized children keep their place and take no share of the room.
        if (sub && !sub->isMinimized())
            subs.push_back(sub);
    }
    if (subs.empty())
        return;
    // Horizontal: full-width windows stacked; vertical: full-height windows side by side.
    const QSize room = st.area->viewport()->size();
    const int n = static_cast<int>(subs.size());
    for (int i = 0; i < n; ++i)
    {
        // A maximized child must go back to normal first, or it would not show the tile's size.
        subs[i]->showNormal();
        // Each size is the difference of two computed edges, so rounding leaves no gap: a height
        // of 100 for three windows gives 33, 33 and 34.
        if (how & MDITILE_HORIZONTAL)
            subs[i]->setGeometry(0, room.height() * i / n, room.width(),
                                 room.height() * (i + 1) / n - room.height() * i / n);
        else
            subs[i]->setGeometry(room.width() * i / n, 0, room.width() * (i + 1) / n - room.width() * i / n,
                                 room.height());
    }
}

LRESULT onMdiSetMenu(HWND hClient, ClientState& st, HMENU hMenuFrame, HMENU hMenuWindow)
{
    const HWND hFrame = ::GetParent(hClient);
    const HMENU hOld = hFrame ? ::GetMenu(hFrame) : nullptr;
    // A null or unchanged Window menu keeps the present one.
    if (hMenuWindow && hMenuWindow != st.hWindowMenu)
    {
        // The list leaves the old Window menu before it goes to the new one.
        std::vector<HWND> keep;
        // With the children set aside, refreshWindowMenu only takes the old entries out and finds
        // none to add.
        keep.swap(st.children);
        refreshWindowMenu(hClient, st);
        st.children.swap(keep);
        st.hWindowMenu = hMenuWindow;
        // The new menu does not hold our separator yet, so a separator at its end is the program's
        // and must stay.
        st.listed = false;
    }
    if (hMenuFrame && hFrame && hMenuFrame != hOld)
        ::SetMenu(hFrame, hMenuFrame);
    refreshWindowMenu(hClient, st);
    // The caller gets the frame's former menu, even when it was not replaced.
    return reinterpret_cast<LRESULT>(hOld);
}
} // namespace

void MdiClient::Register()
{
    // The static value makes registration run once; a class of this name that is already there
    // counts as success.
    static const bool registered = []
    {
        WNDCLASS wc = {};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &MdiClient::WndProc;
        // A class brush given as a system colour is the colour's index plus one.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_APPWORKSPACE + 1));
        wc.lpszClassName = "MDIClient";
        return WindowClassRegistry::Register(wc) != 0 || WindowClassRegistry::Find("MDIClient") != nullptr;
    }();
    (void)registered;
}

void MdiClient::SetCreatingWindow(CWnd* pWnd, DWORD dwExStyle)
{
    t_creatingWindow = pWnd;
    t_creatingExStyle = dwExStyle;
}

std::vector<HWND> MdiClient::Children(HWND hClient)
{
    ClientState* st = stateOf(hClient);
    return st ? visibleChildren(*st) : std::vector<HWND>();
}

void MdiClient::SyncTitle(HWND hChild)
{
    WindowWidget* w = WindowWidget::FromHandle(hChild);
    // Before adoptChild has made the sub-window there is nothing to update; adoptChild copies the
    // title itself.
    if (!w || !w->outerFrame)
        return;
    w->outerFrame->setWindowTitle(QString::fromUtf8(w->text.GetString()));
    const HWND hClient = ::GetParent(hChild);
    if (ClientState* st = stateOf(hClient))
        refreshWindowMenu(hClient, *st);
}

HWND MdiClient::ChildFromMenuId(HWND hClient, UINT nID)
{
    ClientState* st = stateOf(hClient);
    if (!st || nID < st->idFirstChild)
        return nullptr;
    // The range goes beyond the nine children shown in the menu: a tenth live child is found by
    // its ID as well.
    const size_t index = nID - st->idFirstChild;
    return index < st->children.size() && isLiveChild(*st, st->children[index]) ? st->children[index]
                                                                                : nullptr;
}

LRESULT CALLBACK MdiClient::WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handled before the lookup, because this message is what creates the state.
    if (message == WM_CREATE)
        return onCreate(hWnd, reinterpret_cast<const CREATESTRUCT*>(lParam));
    ClientState* st = stateOf(hWnd);
    // Messages before WM_CREATE or after WM_NCDESTROY have no state and get the default handling.
    if (!st)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    switch (message)
    {
    case WM_SIZE:
        if (WindowWidget* w = WindowWidget::FromHandle(hWnd); w && st->area)
            st->area->setGeometry(w->ClientRectInWidget());
        break;
    case WM_MDICREATE:
        return onMdiCreate(hWnd, reinterpret_cast<const MDICREATESTRUCT*>(lParam));
    case WM_MDIDESTROY:
    {
        const HWND hChild = reinterpret_cast<HWND>(wParam);
        // The check keeps WM_MDIDESTROY to this client's own children and from destroying one
        // twice.
        if (isLiveChild(*st, hChild))
            ::DestroyWindow(hChild); // WM_PARENTNOTIFY brings us to onChildGone
        return 0;
    }
    case WM_PARENTNOTIFY:
        if (LOWORD(wParam) == WM_DESTROY)
            onChildGone(hWnd, reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_MDIACTIVATE:
        activateChild(hWnd, reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_MDIGETACTIVE:
        // The maximized flag is optional for the caller and FALSE when no child is active.
        if (lParam)
            *reinterpret_cast<BOOL*>(lParam) = st->active && ::IsZoomed(st->active);
        return reinterpret_cast<LRESULT>(st->active);
    case WM_MDINEXT:
    {
        const std::vector<HWND> order = visibleChildren(*st);
        if (order.size() < 2)
            return 0;
        // Without a starting child the step counts from the active one; a start that is not among
        // the visible children counts as the first.
        const HWND from = wParam ? reinterpret_cast<HWND>(wParam) : st->active;
        auto it = std::find(order.begin(), order.end(), from);
        const ptrdiff_t index = it == order.end() ? 0 : it - order.begin();
        const ptrdiff_t n = static_cast<ptrdiff_t>(order.size());
        // Adding n keeps the backward step from going negative: of three children, back from 0
        // gives (0 + 3 - 1) % 3 = 2, and forward from 2 gives 0.
        const ptrdiff_t next = lParam ? (index + n - 1) % n : (index + 1) % n;
        activateChild(hWnd, order[static_cast<size_t>(next)]);
        return 0;
    }
    case WM_MDIMAXIMIZE:
        if (isLiveChild(*st, reinterpret_cast<HWND>(wParam)))
            ::ShowWindow(reinterpret_cast<HWND>(wParam), SW_SHOWMAXIMIZED);
        return 0;
    case WM_MDIRESTORE:
        if (isLiveChild(*st, reinterpret_cast<HWND>(wParam)))
            ::ShowWindow(reinterpret_cast<HWND>(wParam), SW_RESTORE);
        return 0;
    case WM_MDITILE:
        tile(*st, static_cast<UINT>(wParam));
        return TRUE;
    case WM_MDICASCADE:
        if (st->area)
            st->area->cascadeSubWindows();
        return TRUE;
    case WM_MDIICONARRANGE:
        return 0; // the area keeps minimized children in a row by itself
    case WM_MDISETMENU:
        return onMdiSetMenu(hWnd, *st, reinterpret_cast<HMENU>(wParam), reinterpret_cast<HMENU>(lParam));
    case WM_MDIREFRESHMENU:
        refreshWindowMenu(hWnd, *st);
        return reinterpret_cast<LRESULT>(::GetMenu(::GetParent(hWnd)));
    case WM_SETTEXT:
        break;
    case WM_NCDESTROY:
        // From here st points to freed memory and must not be used; only the default handling
        // follows.
        clients().erase(hWnd);
        break;
    default:
        break;
    }
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}
} // namespace tarvik::ui
