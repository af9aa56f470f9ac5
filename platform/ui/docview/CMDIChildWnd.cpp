// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMDIChildWnd — creation and destruction through the MDI client, activation with
// the shared menu, and the child's caption (see CMDIChildWnd.h).
#include "ui/CMDIChildWnd.h"

#include "core/Diagnostics.h"
#include "ui/CCreateContext.h"
#include "ui/CDocument.h"
#include "ui/CMDIFrameWnd.h"
#include "ui/CMultiDocTemplate.h"
#include "core/StringTable.h"
#include "ui/CResourceManager.h"
#include "ui/CView.h"
#include "ui/CWinApp.h"
#include "ui/docview/MdiClient_p.h"
#include "ui/window/WindowClassRegistry_p.h"

using tarvik::ui::MdiClient;

// Makes a document frame live inside the client window of a CMDIFrameWnd. Creation, activation and
// destruction go as WM_MDI messages to that client, so its record of the children stays right;
// GetMDIFrame finds the way there by the window's parents. OnCreate borrows the menu and
// accelerators of the document template, and OnMDIActivate puts that menu on the main frame while
// the child is active. Title changes are passed on both to the client and to the main caption. As
// with the base class, the object deletes itself, including when creation fails.
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
ON_WM_CREATE()
ON_WM_MDIACTIVATE()
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() = default;

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    return CFrameWnd::PreCreateWindow(cs);
}

// A null parent means the application's main window. Each failure before the window is started
// calls PostNcDestroy by hand, since no window exists to do it, so after FALSE the caller's
// pointer is dead on every path.
BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (!pParentWnd)
        pParentWnd = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (!pParentWnd || !pParentWnd->m_hWndMDIClient)
    {
        TRACE("CMDIChildWnd: no MDI frame to live in\n");
        PostNcDestroy();
        return FALSE;
    }
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    CREATESTRUCT cs = {};
    cs.style = static_cast<LONG>(dwStyle | WS_CHILD);
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.hwndParent = pParentWnd->m_hWndMDIClient;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = createExtent(rect.left, rect.right);
    cs.cy = createExtent(rect.top, rect.bottom);
    cs.lpCreateParams = pContext;
    // PreCreateWindow may change any field of cs, the class name included, so the class is looked
    // up afterwards and the MDI structure is filled from cs, not from the arguments.
    if (!PreCreateWindow(cs) || !tarvik::ui::WindowClassRegistry::Find(cs.lpszClass))
    {
        PostNcDestroy();
        return FALSE;
    }
    // An active child that is maximized hands that on to the new one.
    BOOL bMaximized = FALSE;
    pParentWnd->MDIGetActive(&bMaximized);
    if (bMaximized)
        cs.style |= WS_MAXIMIZE;
    MDICREATESTRUCT mcs = {cs.lpszClass,
                           cs.lpszName,
                           nullptr,
                           cs.x,
                           cs.y,
                           cs.cx,
                           cs.cy,
                           static_cast<DWORD>(cs.style),
                           reinterpret_cast<LPARAM>(cs.lpCreateParams)};
    // MDICREATESTRUCT has no room for the C++ object or the extended style, so both are handed
    // over beside the message. SendMessage returns after creation is over, and the entry is then
    // cleared so that a later window is not tied to this object.
    MdiClient::SetCreatingWindow(this, cs.dwExStyle);
    const HWND hWnd = reinterpret_cast<HWND>(
        ::SendMessage(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    MdiClient::SetCreatingWindow(nullptr);
    // When creation failed after the window was started, PostNcDestroy has deleted this object.
    return hWnd != nullptr;
}

// A parent that is null or no CMDIFrameWnd becomes null through the cast, and Create then falls
// back to the main window. If the string is missing, m_strTitle keeps what it held. Accelerators
// are not loaded here, as OnCreate has taken the template's.
BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CString strFull;
    if (AfxLoadString(nIDResource, strFull))
    {
        const int nl = strFull.Find('\n');
        m_strTitle = nl >= 0 ? strFull.Left(nl) : strFull;
    }
    // Copied for the same reason as in the base class: Create writes to m_strTitle while reading
    // its argument.
    const CString title = m_strTitle;
    if (!Create(nullptr, title, dwDefaultStyle, rectDefault, dynamic_cast<CMDIFrameWnd*>(pParentWnd),
                pContext))
        return FALSE;
    if (HICON hIcon = AfxLoadIcon(nIDResource))
        SetIcon(hIcon, FALSE);
    return TRUE;
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    // The template's shared menu and accelerators serve every child it makes.
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    // With no context, or a template of another kind, both handles keep their values and the child
    // goes on without a shared menu. The handles are set before OnCreateHelper, so they are ready
    // while the view is being made.
    if (auto* pTemplate = pContext ? dynamic_cast<CMultiDocTemplate*>(pContext->m_pNewDocTemplate) : nullptr)
    {
        m_hMenuShared = pTemplate->m_hMenuShared;
        m_hAccelTable = pTemplate->m_hAccelTable;
    }
    return OnCreateHelper(lpcs, pContext);
}

// The client has to do the destroying so that it can drop the child and activate another. The
// direct way is left for a child whose MDI frame or client can't be found. After a TRUE result the
// object may be gone.
BOOL CMDIChildWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame && pFrame->m_hWndMDIClient && ::IsWindow(pFrame->m_hWndMDIClient))
    {
        MDIDestroy();
        return TRUE;
    }
    return CWnd::DestroyWindow();
}

// Goes past CFrameWnd's version on purpose: that one would translate m_hAccelTable for this
// child's window instead of the main frame.
BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg)
{
    // Accelerators are the MDI frame's business (it asks the active child's table first).
    return CWnd::PreTranslateMessage(pMsg);
}

// The parent is the MDI client and the grandparent the frame. Null if either is missing or the
// grandparent is no CMDIFrameWnd, so callers test it.
CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    HWND hClient = ::GetParent(GetSafeHwnd());
    return hClient ? dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(hClient))) : nullptr;
}

void CMDIChildWnd::MDIDestroy()
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIActivate()
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIMaximize()
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIRestore()
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

// A hidden child asked to show normally, or with -1, is shown maximized or normal. A visible one
// with -1 is restored if minimized and otherwise just activated. Other commands, such as
// SW_SHOWMINIMIZED, pass through unchanged.
void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (!IsWindowVisible() && (nCmdShow == -1 || nCmdShow == SW_SHOWNORMAL || nCmdShow == SW_SHOW))
    {
        // A new child shows maximized when the active one is (or it was made so).
        BOOL bMaximized = FALSE;
        if (pFrame)
            pFrame->MDIGetActive(&bMaximized);
        nCmdShow = bMaximized || (GetStyle() & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    }
    else if (nCmdShow == -1 && IsIconic())
        nCmdShow = SW_RESTORE;
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    MDIActivate();
    if (pFrame)
        pFrame->OnUpdateFrameTitle(TRUE);
}

// The child shows just the document's name, such as "Orders" or, with m_nWindow 2, "Orders:2";
// m_strTitle is not added. Without a document or FWS_ADDTOTITLE its caption stays, but the main
// frame is still told.
void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* pDocument = GetActiveDocument();
    if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE) && pDocument)
    {
        CString text = pDocument->GetTitle();
        if (m_nWindow > 0)
        {
            CString number;
            number.Format(":%d", m_nWindow);
            text += number;
        }
        CString current;
        GetWindowText(current);
        // Setting the text sends WM_SETTEXT, which leads to OnSetText and a title sync, so an
        // unchanged title is not set again.
        if (current != text)
            SetWindowText(text);
    }
    // The main caption shows this child's title when it is the active one.
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->OnUpdateFrameTitle(TRUE);
}

// On activation the first menu available is used: hMenuAlt, then the template's shared one, then
// the frame's default. On deactivation in favour of another child nothing is done, since that
// child puts up its own menu and a change here would only flicker.
void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (!pFrame)
        return;
    if (!hMenuAlt && bActivate)
        hMenuAlt = m_hMenuShared;
    if (bActivate)
        pFrame->OnUpdateFrameMenu(hMenuAlt ? hMenuAlt : pFrame->m_hMenuDefault);
    else if (!pActivateWnd)
        pFrame->OnUpdateFrameMenu(pFrame->m_hMenuDefault); // the last child went: the frame's own menu
}

// Arrives at both the child that loses activation and the one that gains it. A null pActivateWnd
// with bActivate FALSE means that no child takes over.
void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    // The active view hears that its frame became (in)active.
    if (CView* pView = GetActiveView())
    {
        if (bActivate)
            pView->OnActivateView(TRUE, pView, pView);
        else
            pView->OnActivateView(FALSE, pView, pView);
    }
    (void)pDeactivateWnd;
    OnUpdateFrameMenu(bActivate, pActivateWnd, nullptr);
    // The main caption follows the active child (or loses the title when none is left).
    if (CMDIFrameWnd* pFrame = GetMDIFrame(); pFrame && (bActivate || !pActivateWnd))
        pFrame->OnUpdateFrameTitle(TRUE);
}

LRESULT CMDIChildWnd::OnSetText(WPARAM, LPARAM)
{
    // The window must have stored the new text before the client is told, because SyncTitle gets
    // just the handle and not the text.
    const LRESULT result = Default();
    MdiClient::SyncTitle(m_hWnd);
    return result;
}

int CMDIChildWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    const int nResult = CFrameWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    // If the base class declined activation, that answer stands and the child is not brought
    // forward either.
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT)
        return nResult;
    // A click anywhere in an inactive child makes it the active one.
    CMDIFrameWnd* pFrame = GetMDIFrame();
    // Asking first avoids activating a child that is active already on each click inside it.
    if (pFrame && pFrame->MDIGetActive() != this)
        MDIActivate();
    return nResult;
}
