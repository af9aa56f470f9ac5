// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMDIFrameWnd — the MDI client, the MDI operations, menus and the command route
// through the active child (see CMDIFrameWnd.h).
#include "ui/CMDIFrameWnd.h"

#include "core/AfxRes.h"
#include "core/Diagnostics.h"
#include "ui/CCreateContext.h"
#include "ui/CDocTemplate.h"
#include "ui/CDocument.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CMenu.h"
#include "ui/CWinApp.h"
#include "ui/docview/MdiClient_p.h"
#include "ui/WinAccel.h"
#include "ui/WinMenu.h"

using tarvik::ui::MdiClient;

// Runs the main window of an MDI application: it makes the MDI client window, turns window
// commands into WM_MDI messages to that client, and keeps the menu bar and caption in step with
// the active child. MDIGetActive is the centre of it; titles, menus, accelerators and command
// routing all ask it afresh, so no pointer to the active child is kept here. The client handle
// m_hWndMDIClient and the frame's own menu m_hMenuDefault are the shared state. Commands and keys
// go to the active child first and to the frame after it.
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
ON_WM_DESTROY()
ON_COMMAND_EX(ID_WINDOW_ARRANGE, OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_CASCADE, OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_TILE_HORZ, OnMDIWindowCmd)
ON_COMMAND_EX(ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, OnUpdateMDIWindowCmd)
ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() = default;

// The default menu can be recorded only after the base class has made the window.
// OnUpdateFrameMenu falls back to it and OnDestroy puts it back, so it has to be the menu the
// frame started with.
BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext)
{
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    // The frame's own menu is what shows while no child is active.
    m_hMenuDefault = ::GetMenu(m_hWnd);
    return TRUE;
}

// Looks up the Window popup in the frame's menu and hands it to CreateClient. With no menu or no
// such popup the client is still made, but without a menu for its list of children.
BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    CMenu* pMenu = nullptr;
    if (HMENU hMenu = ::GetMenu(m_hWnd))
    {
        if (HMENU hWindowMenu = GetWindowMenuPopup(hMenu))
            pMenu = CMenu::FromHandle(hWindowMenu);
    }
    return CreateClient(lpcs, pMenu);
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu* pWindowMenu)
{
    MdiClient::Register();
    // The client adds an item for each child to this popup and numbers them from
    // AFX_IDM_FIRST_MDICHILD. OnCommand relies on the same first id to recognise a pick from that
    // list.
    CLIENTCREATESTRUCT ccs = {pWindowMenu ? pWindowMenu->GetSafeHmenu() : nullptr, AFX_IDM_FIRST_MDICHILD};
    RECT client;
    GetClientRect(&client);
    m_hWndMDIClient = ::CreateWindowEx(
        WS_EX_CLIENTEDGE, "MDIClient", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0,
        0, client.right, client.bottom, m_hWnd,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)), nullptr, &ccs);
    if (!m_hWndMDIClient)
    {
        TRACE("CMDIFrameWnd: the MDI client could not be made\n");
        return FALSE;
    }
    return TRUE;
}

// Finds the popup that takes the list of open children. It searches from the right end of the bar
// for a popup holding an id between AFX_IDM_WINDOW_FIRST and AFX_IDM_WINDOW_LAST. Without one, a
// bar of five items gives the popup at index 3, and a bar of fewer than two gives null.
HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar)
{
    if (!hMenuBar)
        return nullptr;
    const int nItems = ::GetMenuItemCount(hMenuBar);
    for (int i = nItems - 1; i >= 0; --i)
    {
        HMENU hPopup = ::GetSubMenu(hMenuBar, i);
        if (!hPopup)
            continue;
        for (int j = ::GetMenuItemCount(hPopup) - 1; j >= 0; --j)
        {
            const UINT id = ::GetMenuItemID(hPopup, j);
            if (id >= AFX_IDM_WINDOW_FIRST && id <= AFX_IDM_WINDOW_LAST)
                return hPopup;
        }
    }
    // No standard window command: the popup before the last one (Help), as Windows programs lay out.
    return nItems >= 2 ? ::GetSubMenu(hMenuBar, nItems - 2) : nullptr;
}

// Windows destroys the menu attached to a window together with the window. A shared menu belongs
// to its template, which destroys it itself, so it has to be off the frame before the base class
// goes on.
void CMDIFrameWnd::OnDestroy()
{
    // Show the frame's own menu again so that a template's shared menu is not destroyed with it.
    if (m_hMenuDefault && ::IsMenu(m_hMenuDefault) && ::GetMenu(m_hWnd) != m_hMenuDefault)
        ::SetMenu(m_hWnd, m_hMenuDefault);
    CFrameWnd::OnDestroy();
}

// ---- The MDI operations --------------------------------------------------------------------------

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(GetSafeHwnd(pWndActivate)), 0);
}

// Works before the client exists too: the result is then null and the flag FALSE. A window that is
// not a permanent CMDIChildWnd also gives null, so callers have to test the result.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    BOOL bMaximized = FALSE;
    HWND hWnd = m_hWndMDIClient ? reinterpret_cast<HWND>(::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0,
                                                                       reinterpret_cast<LPARAM>(&bMaximized)))
                                : nullptr;
    if (pbMaximized)
        *pbMaximized = bMaximized;
    return dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(hWnd));
}

void CMDIFrameWnd::MDIIconArrange()
{
    ::SendMessage(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0);
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(GetSafeHwnd(pWnd)), 0);
}

void CMDIFrameWnd::MDINext()
{
    ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 0);
}

// WM_MDINEXT takes the direction in lParam: 0 goes to the next child, anything else to the
// previous one. The zero wParam means to start from the active child.
void CMDIFrameWnd::MDIPrev()
{
    ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 1);
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(GetSafeHwnd(pWnd)), 0);
}

// The result wraps the frame menu that was shown before the call, as the client returns it.
CMenu* CMDIFrameWnd::MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu)
{
    const LRESULT old =
        ::SendMessage(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(pFrameMenu->GetSafeHmenu()),
                      reinterpret_cast<LPARAM>(pWindowMenu->GetSafeHmenu()));
    return CMenu::FromHandle(reinterpret_cast<HMENU>(old));
}

// Zero is the value of MDITILE_VERTICAL, so this places the children side by side.
void CMDIFrameWnd::MDITile()
{
    ::SendMessage(m_hWndMDIClient, WM_MDITILE, 0, 0);
}

void CMDIFrameWnd::MDITile(int nType)
{
    ::SendMessage(m_hWndMDIClient, WM_MDITILE, static_cast<WPARAM>(nType), 0);
}

void CMDIFrameWnd::MDICascade()
{
    ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, 0, 0);
}

void CMDIFrameWnd::MDICascade(int nType)
{
    ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, static_cast<WPARAM>(nType), 0);
}

// ---- Frames, menus and titles ----------------------------------------------------------------------

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild ? pChild->GetActiveDocument() : nullptr;
}

// With no active child the frame stands for itself, so the result is never null.
CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild ? static_cast<CFrameWnd*>(pChild) : this;
}

// Picks the menu in a fixed order: the one passed in, the active child's shared menu, then the
// frame's own. If all are null, the bar stays as it is. The Window popup is looked up again for
// the chosen bar, because the list of children has to move to the new menu.
void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    if (!hMenuAlt)
    {
        CMDIChildWnd* pChild = MDIGetActive();
        hMenuAlt = pChild && pChild->m_hMenuShared ? pChild->m_hMenuShared : m_hMenuDefault;
    }
    if (!hMenuAlt)
        return;
    ::SendMessage(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hMenuAlt),
                  reinterpret_cast<LPARAM>(GetWindowMenuPopup(hMenuAlt)));
}

// Chooses between three captions. Without FWS_ADDTOTITLE nothing is touched; with no document or
// no wish for a title the frame is titled for no document; otherwise the document's title is
// added, or the child's caption if it is maximized.
void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pChild = MDIGetActive(&bMaximized);
    CDocument* pDocument = pChild ? pChild->GetActiveDocument() : nullptr;
    if (!bAddToTitle || !pDocument)
    {
        UpdateFrameTitleForDocument(nullptr);
        return;
    }
    if (bMaximized)
    {
        // The maximized child has no caption of its own: the main caption carries its title.
        CString childTitle;
        pChild->GetWindowText(childTitle);
        // With the frame title App and a child titled Query1 this gives App - [Query1]. An empty
        // frame title leaves just the child's text, without brackets.
        const CString text = m_strTitle.IsEmpty() ? childTitle : m_strTitle + " - [" + childTitle + "]";
        CString current;
        GetWindowText(current);
        // The caption is set only when it differs, so repeated updates do not redraw it.
        if (current != text)
            SetWindowText(text);
        return;
    }
    UpdateFrameTitleForDocument(pDocument->GetTitle());
}

void CMDIFrameWnd::RecalcLayout(BOOL bNotify)
{
    CFrameWnd::RecalcLayout(bNotify);
}

// ---- Messages and commands ---------------------------------------------------------------------------

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // Goes to CWnd and not to CFrameWnd, so that the order of the accelerator tables is decided
    // below.
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
    {
        // The active child's accelerators win over the frame's.
        CMDIChildWnd* pChild = MDIGetActive();
        // The accelerator is translated for the frame window, not the child. The command therefore
        // arrives at this frame and reaches the child through OnCmdMsg, as a menu pick does.
        if (pChild && pChild->m_hAccelTable && ::TranslateAccelerator(m_hWnd, pChild->m_hAccelTable, pMsg))
            return TRUE;
        // Tried when there is no active child, when it has no table, or when its table does not
        // hold the key.
        HACCEL hAccel = GetDefaultAccelerator();
        return hAccel && ::TranslateAccelerator(m_hWnd, hAccel, pMsg);
    }
    return FALSE;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active child first: its view, document, the child frame and the application.
    CMDIChildWnd* pChild = MDIGetActive();
    if (pChild && pChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Reached only when no handler on the child's route took the command, so a handler there hides
    // one of the frame for the same id.
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    // A zero lParam means a menu or accelerator, not a control. An id in this range that matches
    // no child goes on to the base class.
    if (lParam == 0 && nID >= AFX_IDM_FIRST_MDICHILD)
    {
        if (HWND hChild = MdiClient::ChildFromMenuId(m_hWndMDIClient, nID))
        {
            ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hChild), 0);
            // Activating a minimized child leaves it an icon, so it is restored as well; otherwise
            // picking it from the list would not show it.
            if (::IsIconic(hChild))
                ::SendMessage(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(hChild), 0);
            return TRUE;
        }
    }
    return CFrameWnd::OnCommand(wParam, lParam);
}

// Handles four ids through ON_COMMAND_EX, where the return value matters: TRUE ends the routing,
// FALSE lets the command go on to other handlers.
BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    switch (nID)
    {
    case ID_WINDOW_ARRANGE:
        MDIIconArrange();
        return TRUE;
    case ID_WINDOW_CASCADE:
        MDICascade();
        return TRUE;
    case ID_WINDOW_TILE_HORZ:
        MDITile(MDITILE_HORIZONTAL);
        return TRUE;
    case ID_WINDOW_TILE_VERT:
        MDITile(MDITILE_VERTICAL);
        return TRUE;
    default:
        return FALSE;
    }
}

// Serves all the window commands in the message map, New Window included: they are enabled while a
// child is active.
void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(MDIGetActive() != nullptr);
}

void CMDIFrameWnd::OnWindowNew()
{
    // Another frame for the active document, from its template.
    CMDIChildWnd* pActiveChild = MDIGetActive();
    CDocument* pDocument = pActiveChild ? pActiveChild->GetActiveDocument() : nullptr;
    // The new frame comes from the document's template, so a document without one cannot get a
    // second window and the command does nothing.
    if (!pDocument || !pDocument->GetDocTemplate())
        return;
    CDocTemplate* pTemplate = pDocument->GetDocTemplate();
    // The active child is passed along as the frame to model the new one on. Both frames then show
    // the same document.
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDocument, pActiveChild);
    if (!pFrame)
        return;
    // Follows creation as a separate step, since the views must exist before they can get their
    // first update.
    pTemplate->InitialUpdateFrame(pFrame, pDocument);
}
