// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CFrameWnd — loading from a resource id, the client and its views, layout,
// activation, titles, status messages, accelerators and the command route (see CFrameWnd.h).
#include "ui/CFrameWnd.h"

#include "core/AfxRes.h"
#include "core/Diagnostics.h"
#include "ui/CCreateContext.h"
#include "ui/CDocTemplate.h"
#include "ui/CDocument.h"
#include "ui/CMenu.h"
#include "ui/CMenuCmdUI.h"
#include "ui/CMiniDockFrameWnd.h"
#include "core/StringTable.h"
#include "ui/CResourceManager.h"
#include "ui/CResourceScript.h"
#include "ui/CView.h"
#include "ui/CWinApp.h"
#include "ui/WinAccel.h"
#include "ui/WinMenu.h"

// Runs a top-level window that hosts one or more views of a document. LoadFrame reads the title,
// menu, icon and accelerators for one resource id. Create makes the window, and during that call
// OnCreate builds the client view from the CCreateContext carried in lpCreateParams.
// InitialUpdateFrame then picks the active view, sends the first update and shows the frame. From
// there m_pViewActive steers focus, caption, command routing and closing. Status texts travel as
// WM_SETMESSAGESTRING, whose handler also records the id that OnHelp uses. The object lives on the
// heap and is deleted in PostNcDestroy, so a caller must not touch it after a failed creation or a
// completed close.
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

// Both bars share one pair of handlers, and the four key indicators share OnUpdateKeyIndicator,
// which tells them apart by m_nID. A further indicator needs its own case there, or it will show
// the state of Scroll Lock.
BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_ACTIVATE()
ON_WM_ERASEBKGND()
ON_WM_MENUSELECT()
ON_WM_INITMENUPOPUP()
ON_WM_QUERYENDSESSION()
ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_OVR, OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
END_MESSAGE_MAP()

namespace
{
// The child with id nID; a child of it with the same id wins (a splitter's first pane).
CWnd* findPane(CWnd* pParent, UINT nID)
{
    HWND hWnd = ::GetDlgItem(pParent->GetSafeHwnd(), static_cast<int>(nID));
    if (!hWnd)
        return nullptr;
    // Goes down as long as a child carries the same id. With frame, splitter and view, where
    // splitter and view both have id nID, the first pass moves from the splitter to the view and
    // the second finds nothing, so the view is returned.
    while (HWND hInner = ::GetDlgItem(hWnd, static_cast<int>(nID)))
        hWnd = hInner;
    // Null also when the window has no permanent CWnd, so callers must test the result even if a
    // pane exists.
    return CWnd::FromHandlePermanent(hWnd);
}
} // namespace

CFrameWnd::CFrameWnd() : m_pFloatingFrameClass(RUNTIME_CLASS(CMiniDockFrameWnd)) {}

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::IsFrameWnd() const
{
    return TRUE;
}

// Last step of the window's life. Frames must therefore be made with new, never on the stack or as
// a member.
void CFrameWnd::PostNcDestroy()
{
    delete this;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // A class named by the caller is kept; the default applies just when none was given, as in
    // LoadFrame, which passes null.
    if (!cs.lpszClass)
        cs.lpszClass = "AfxFrameOrView";
    // The caption leads with the document: "Document - Application".
    if (cs.style & FWS_ADDTOTITLE)
        cs.style |= FWS_PREFIXTITLE;
    return CWnd::PreCreateWindow(cs);
}

// ---- Creation ------------------------------------------------------------------------------------

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU hMenu = nullptr;
    // A missing menu is traced but does not stop creation; the frame then comes up without a menu
    // bar.
    if (lpszMenuName)
    {
        hMenu = ::LoadMenu(nullptr, lpszMenuName);
        if (!hMenu)
            TRACE("CFrameWnd: no menu resource for the frame\n");
    }
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    // The window owns the menu from here on (it goes with the window).
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                  createExtent(rect.left, rect.right), createExtent(rect.top, rect.bottom),
                  GetSafeHwnd(pParentWnd), hMenu, pContext))
    {
        // PostNcDestroy has deleted the object when the window was started; the menu is ours.
        if (hMenu && ::IsMenu(hMenu))
            ::DestroyMenu(hMenu);
        // No member may be used on this path, since the object can already be gone. That is why
        // the cleanup above works on the local hMenu, and asks IsMenu first: a window that was
        // started may have taken the menu down with it.
        return FALSE;
    }
    return TRUE;
}

// Returns FALSE as soon as Create fails, without reading a member again. Icon and accelerators
// come after Create because SetIcon needs the window.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CString strFull;
    if (AfxLoadString(nIDResource, strFull))
    {
        // The resource string holds several fields parted by newlines, and the title is the first.
        // "Orders\nOrder\n" gives "Orders"; a string with no newline is taken whole.
        const int nl = strFull.Find('\n');
        m_strTitle = nl >= 0 ? strFull.Left(nl) : strFull;
    }
    else if (pContext && pContext->m_pNewDocTemplate)
    {
        // A template given its doc string directly: that string stands for the resource.
        CString title;
        if (pContext->m_pNewDocTemplate->GetDocString(title, CDocTemplate::windowTitle) && !title.IsEmpty())
            m_strTitle = title;
    }
    // The menu resource is optional: a frame without one has no menu bar.
    CResourceScript::Menu menuResource;
    const bool hasMenu = AfxFindMenuResource(MAKEINTRESOURCE(nIDResource), menuResource) != FALSE;
    // A copy, because Create assigns its lpszWindowName argument to m_strTitle; passing m_strTitle
    // itself would hand Create a pointer into the string it is overwriting.
    const CString title = m_strTitle;
    if (!Create(nullptr, title, dwDefaultStyle, rectDefault, pParentWnd,
                hasMenu ? MAKEINTRESOURCE(nIDResource) : nullptr, 0, pContext))
        return FALSE;
    if (HICON hIcon = AfxLoadIcon(nIDResource))
    {
        SetIcon(hIcon, TRUE);
        SetIcon(hIcon, FALSE);
    }
    m_hAccelTable = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(nIDResource));
    // With a context, the creator is expected to go on to InitialUpdateFrame, which sends this
    // message once the document is ready. Without one the frame stands alone, so the views get
    // their first update here.
    if (!pContext)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    return OnCreateHelper(lpcs, static_cast<CCreateContext*>(lpcs->lpCreateParams));
}

// Shared by CFrameWnd::OnCreate and CMDIChildWnd::OnCreate, which first fills in its template's
// menu and accelerators. A result of -1 makes Windows abandon the creation, so Create fails and
// the object is deleted.
int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // Remembered before anything can swap the menu bar; OnDestroy and the MDI child's menu
    // switching return to this handle.
    m_hMenuDefault = ::GetMenu(m_hWnd);
    if (!OnCreateClient(lpcs, pContext))
    {
        TRACE("CFrameWnd: the client area could not be made\n");
        return -1;
    }
    // Posted rather than sent, so the idle text is set when messages are next pumped, after a
    // derived OnCreate has had the chance to make its status bar.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    RecalcLayout();
    return 0;
}

// The view gets the id AFX_IDW_PANE_FIRST, which is how findPane and the layout recognise the
// client area. No context or no view class counts as success and leaves the client area empty.
BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext && pContext->m_pNewViewClass)
    {
        if (!CreateView(pContext, AFX_IDW_PANE_FIRST))
            return FALSE;
    }
    return TRUE;
}

// Makes the view by its runtime class and returns null on failure. The empty rectangle is
// deliberate: RecalcLayout gives the view its real size afterwards.
CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    SOFT_ASSERT(pContext && pContext->m_pNewViewClass, return nullptr);
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    auto* pView = dynamic_cast<CWnd*>(pObject);
    if (!pView)
    {
        TRACE("CFrameWnd: %s is not a creatable window class\n", pContext->m_pNewViewClass->m_lpszClassName);
        // The object may exist and yet not be a CWnd. It has no window that would delete it later,
        // so it is freed here; deleting null is harmless when CreateObject made nothing.
        delete pObject;
        return nullptr;
    }
    // A view that fails to be made deletes itself (PostNcDestroy).
    if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext))
    {
        TRACE("CFrameWnd: the view could not be made\n");
        return nullptr;
    }
    // The view draws the sunken edge; the frame must not draw a second one.
    if (pView->GetExStyle() & WS_EX_CLIENTEDGE)
        ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    return pView;
}

// Windows destroys the menu attached to a window along with that window. Leaving a shared menu in
// place would pull it out from under other users, and the default one would be left over.
void CFrameWnd::OnDestroy()
{
    // The frame goes with its default menu, not with a template's shared one it showed last.
    if (m_hMenuDefault && ::GetMenu(m_hWnd) != m_hMenuDefault && ::IsMenu(m_hMenuDefault))
        ::SetMenu(m_hWnd, m_hMenuDefault);
    DestroyFloatingFrames();
    CWnd::OnDestroy();
}

// ---- Views and documents -------------------------------------------------------------------------

CView* CFrameWnd::GetActiveView() const
{
    return m_pViewActive;
}

// Setting the view that is already active does nothing and notifies no one. Otherwise the old view
// hears first, while GetActiveView returns null, and the new one hears once it is in place. With
// bNotify FALSE the switch is silent, and the caller must send the notice itself, as
// InitialUpdateFrame does.
void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    m_pViewActive = nullptr; // no one is active during the change
    if (bNotify && pViewOld)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    m_pViewActive = pViewNew;
    if (bNotify && pViewNew)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* pView = GetActiveView();
    return pView ? pView->GetDocument() : nullptr;
}

// The frame is its own active frame here. Callers go through this method so that a frame with
// child frames can answer with one of those.
CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

// For -1 the current state decides: a hidden frame is shown normally, a minimized one restored,
// and a visible one keeps its size and place and is just brought to the top.
void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1)
    {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    BringWindowToTop();
    if (nCmdShow != -1)
    {
        ShowWindow(nCmdShow);
        BringWindowToTop();
    }
}

// Called after LoadFrame, when the document has its content. pView stays null if a view was
// already active, and then neither activation notice below is sent.
void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* pView = nullptr;
    if (!GetActiveView())
    {
        pView = dynamic_cast<CView*>(findPane(this, AFX_IDW_PANE_FIRST));
        if (pView)
            SetActiveView(pView, FALSE);
    }
    if (bMakeVisible)
    {
        // The views take in the document before the frame becomes visible, so they do not first
        // appear empty.
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        if (pView)
            pView->OnActivateFrame(WA_INACTIVE, this);
        int nCmdShow = -1;
        CWinApp* pApp = AfxGetApp();
        if (pApp && pApp->m_pMainWnd == this)
        {
            // The show command the program was started with applies to the main window's first
            // showing. Once it is set to -1, later calls fall back to ActivateFrame's own choice.
            nCmdShow = pApp->m_nCmdShow;
            pApp->m_nCmdShow = -1; // only the first time
        }
        ActivateFrame(nCmdShow);
        if (pView)
            pView->OnActivateView(TRUE, pView, pView);
    }
    if (pDoc)
        pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

// ---- Title ------------------------------------------------------------------------------------------

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // Without FWS_ADDTOTITLE the caption is left as it is, whatever the document is called.
    if (GetStyle() & FWS_ADDTOTITLE)
    {
        CDocument* pDocument = GetActiveDocument();
        if (bAddToTitle && pDocument)
            UpdateFrameTitleForDocument(pDocument->GetTitle());
        else
            UpdateFrameTitleForDocument(nullptr);
    }
}

// With document "Orders", m_nWindow 2 and m_strTitle "App", the caption is "Orders:2 - App" under
// FWS_PREFIXTITLE and "App - Orders:2" without it. A null or empty name gives "App". The window
// number is added just when m_nWindow is above 0.
void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString text;
    if (lpszDocName && *lpszDocName)
    {
        CString doc = lpszDocName;
        if (m_nWindow > 0)
        {
            CString number;
            number.Format(":%d", m_nWindow);
            doc += number;
        }
        if (m_strTitle.IsEmpty())
            text = doc;
        else if (GetStyle() & FWS_PREFIXTITLE)
            text = doc + " - " + m_strTitle;
        else
            text = m_strTitle + " - " + doc;
    }
    else
        text = m_strTitle;
    // OnIdleUpdateCmdUI comes through here again and again; comparing first keeps the caption from
    // being repainted when nothing changed.
    CString current;
    GetWindowText(current);
    if (current != text)
        SetWindowText(text);
}

// ---- Layout -----------------------------------------------------------------------------------------

void CFrameWnd::RecalcLayout(BOOL)
{
    // Moving the bars and the view can set off another layout request, which would recurse. A
    // request that arrives during a layout is dropped, not queued.
    if (m_bInRecalcLayout || !m_hWnd)
        return;
    m_bInRecalcLayout = TRUE;
    RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, AFX_IDW_PANE_FIRST, reposExtra,
                   nullptr);
    m_bInRecalcLayout = FALSE;
}

void CFrameWnd::GetClientRectForView(LPRECT lpRect)
{
    // Same call as in RecalcLayout but with reposQuery: the space left for the view is written to
    // lpRect and no window moves.
    RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, AFX_IDW_PANE_FIRST, reposQuery, lpRect);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized frame has no useful client area; laying out for it would squeeze the view to
    // nothing.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC)
{
    // The view covers the client area; erasing under it only flickers.
    if (GetActiveView() || findPane(this, AFX_IDW_PANE_FIRST))
        return TRUE;
    return CWnd::OnEraseBkgnd(pDC);
}

// ---- Activation and closing -----------------------------------------------------------------------

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    // The focus belongs to the active view.
    if (CView* pView = GetActiveView())
        pView->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

// The view hears of both activation and deactivation through OnActivateFrame, but OnActivateView
// is called just for activation. A deactivated frame keeps its active view, so the same one gets
// the notice on return.
void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    CFrameWnd* pActiveFrame = GetActiveFrame();
    if (!pActiveFrame)
        return;
    CView* pView = pActiveFrame->GetActiveView();
    if (!pView)
        return;
    pView->OnActivateFrame(nState, pActiveFrame);
    if (nState != WA_INACTIVE)
        pView->OnActivateView(TRUE, pView, pView);
}

// Three ways out: the main window closes the whole application's documents, the last frame of a
// self-deleting document closes that document, and any other frame destroys just itself.
void CFrameWnd::OnClose()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this)
    {
        // The main window: every document must agree before any closes.
        if (!pApp->SaveAllModified())
            return;
        pApp->CloseAllDocuments(FALSE);
        // Closing the documents may have deleted this frame, so the application's pointer is asked
        // and not a member of this object.
        if (pApp->m_pMainWnd)
            DestroyWindow(); // an SDI frame went with its document already
        return;
    }
    CDocument* pDocument = GetActiveDocument();
    if (pDocument && !pDocument->CanCloseFrame(this))
        return; // the user kept the document
    if (pDocument && pDocument->m_bAutoDelete)
    {
        // The last frame of the document takes the document along.
        bool bOtherFrame = false;
        // Looks for a view that sits in another frame. One is enough to keep the document open.
        POSITION pos = pDocument->GetFirstViewPosition();
        while (pos)
        {
            CView* pView = pDocument->GetNextView(pos);
            if (pView->GetParentFrame() != this)
            {
                bOtherFrame = true;
                break;
            }
        }
        if (!bOtherFrame)
        {
            // Closing the document takes its frames along, this one included, so return at once
            // without touching members.
            pDocument->OnCloseDocument();
            return;
        }
        pDocument->PreCloseFrame(this);
    }
    DestroyWindow();
}

// Asks about unsaved documents for the main window alone; FALSE tells Windows not to end the
// session. Nothing is closed here.
BOOL CFrameWnd::OnQueryEndSession()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this)
        return pApp->SaveAllModified();
    return TRUE;
}

// ---- Status messages ------------------------------------------------------------------------------

CWnd* CFrameWnd::GetMessageBar()
{
    return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
}

// A command's string can hold a status text and a tooltip, as in "Open a file\nOpen"; the part
// before the newline is returned. An unknown id leaves rMessage empty.
void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    rMessage.Empty();
    CString full;
    if (AfxLoadString(nID, full))
    {
        const int nl = full.Find('\n');
        rMessage = nl >= 0 ? full.Left(nl) : full;
    }
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    // Must be sent, not posted: the message carries the bare pointer, which has to stay valid
    // until the handler has copied the text to the bar.
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, nID, 0);
}

// A non-null lParam is the text itself and wins; otherwise wParam is a string id, and 0 for both
// clears the bar. Returns the previous id. The ids are recorded even when there is no status bar,
// because OnHelp relies on m_nIDTracking.
LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    const UINT nIDLast = m_nIDLastMessage;
    m_nIDLastMessage = static_cast<UINT>(wParam);
    m_nIDTracking = static_cast<UINT>(wParam);
    CWnd* pMessageBar = GetMessageBar();
    if (!pMessageBar)
        return nIDLast;
    CString text;
    LPCTSTR lpsz = nullptr;
    if (lParam)
        lpsz = reinterpret_cast<LPCTSTR>(lParam);
    else if (wParam)
    {
        GetMessageString(static_cast<UINT>(wParam), text);
        lpsz = text;
    }
    // The status bar shows its first pane's text as the window text.
    pMessageBar->SetWindowText(lpsz ? lpsz : "");
    return nIDLast;
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    // This pair of values is how Windows reports that a menu was closed, so it must be tested
    // before the flags are read as bits.
    if (nFlags == 0xFFFF && hSysMenu == nullptr)
    {
        // The menu closed: back to the idle message.
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;
        SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
        return;
    }
    // For a popup entry Windows passes a position instead of a command id, and separators have no
    // text; both leave the previous message standing.
    if (nItemID != 0 && !(nFlags & (MF_SEPARATOR | MF_POPUP)))
    {
        m_nIDTracking = nItemID;
        SendMessage(WM_SETMESSAGESTRING, nItemID);
    }
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    // The system menu's items are managed by Windows and do not belong to the command route.
    if (bSysMenu || !pPopupMenu)
        return;
    AfxUpdateMenuCommandUI(pPopupMenu, this, m_bAutoMenuEnable);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // The caption follows the active document's title.
    OnUpdateFrameTitle(TRUE);
    if (m_nIdleFlags & idleLayout)
    {
        // Cleared before the layout runs, so that a request raised while laying out survives until
        // the next idle pass.
        m_nIdleFlags &= ~idleLayout;
        RecalcLayout();
    }
    UpdateFloatingBars(static_cast<BOOL>(wParam));
    return 0;
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    const int vk = pCmdUI->m_nID == ID_INDICATOR_CAPS  ? VK_CAPITAL
                   : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK
                   : pCmdUI->m_nID == ID_INDICATOR_OVR ? VK_INSERT
                                                       : VK_SCROLL;
    // The low bit of GetKeyState is the toggle state, while the high bit says whether the key is
    // held down. The pane is enabled while the toggle is on.
    pCmdUI->Enable((::GetKeyState(vk) & 1) != 0);
}

// ---- Messages and commands ---------------------------------------------------------------------------

HACCEL CFrameWnd::GetDefaultAccelerator()
{
    return m_hAccelTable;
}

// The base class gets the message first. The accelerator table is fetched through
// GetDefaultAccelerator, so a derived frame can supply another one without replacing this method.
BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
    {
        HACCEL hAccel = GetDefaultAccelerator();
        return hAccel && ::TranslateAccelerator(m_hWnd, hAccel, pMsg);
    }
    return FALSE;
}

// The first handler to return TRUE ends the route, so a view can override a command that the frame
// or the application also handles. Update handlers travel the same way, which keeps a menu item's
// state in step with whoever would carry out the command.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active view first (it passes on to its document), then this frame, then the application.
    CView* pView = GetActiveView();
    if (pView && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- Help ---------------------------------------------------------------------------------------

void CFrameWnd::OnHelp()
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return;
    // A tracked command, such as the highlighted menu item, gets its own topic. With the idle
    // message or 0, the topic of the active frame's resource is shown instead.
    if (m_nIDTracking != 0 && m_nIDTracking != AFX_IDS_IDLEMESSAGE)
    {
        pApp->WinHelp(HID_BASE_COMMAND + m_nIDTracking);
        return;
    }
    CFrameWnd* pFrame = GetActiveFrame();
    pApp->WinHelp(HID_BASE_RESOURCE + (pFrame ? pFrame->m_nIDHelp : m_nIDHelp));
}

void CFrameWnd::OnHelpIndex()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->WinHelp(0, HELP_INDEX);
}

void CFrameWnd::OnHelpFinder()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->WinHelp(0, HELP_FINDER);
}
