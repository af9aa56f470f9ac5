// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Program windows: AView, the plain view base, and the helpers all view bases share.
#include "Windows/AView.h"

#include "AutoPane/CWheelPanWnd.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Windows/ViewContainer.h"

#include "core/AfxRes.h"
#include "core/Threads.h"
#include "ui/CDocument.h"
#include "ui/CFrameWnd.h"
#include "ui/CWinApp.h"
#include "ui/HtmlHelp.h"
#include "ui/WindowFunctions.h"

namespace
{
// Carries SetBusy from a worker thread to the window's own thread (wParam = the flag).
constexpr UINT kSetBusyMessage = WM_APP + 0x2F1;
constexpr UINT kShowHelpIdString = 1368; // "HelpID : %i"

ATarvikAppServices* tarvikApp()
{
    return TarvikApp();
}
} // namespace

namespace ViewBase
{
BOOL ProcessAdaptorKey(MSG* pMsg)
{
    ATarvikAppServices* pApp = tarvikApp();
    return pApp != nullptr && pApp->ProcessAdaptorKey(pMsg);
}

void CloseThroughDocument(CView* pView)
{
    CFrameWnd* pFrame = pView->GetParentFrame();
    if (pFrame == nullptr)
        return;
    CDocument* pDoc = pView->GetDocument();
    if (pDoc != nullptr && !pDoc->CanCloseFrame(pFrame))
        return;
    pFrame->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
}

void ShowHelp(CWnd* /*pWnd*/, int nHelpId)
{
    // The application shows the "HelpID" box when asked to and picks HTML help or WinHelp.
    if (CWinApp* pWinApp = AfxGetApp())
        pWinApp->WinHelp(static_cast<DWORD_PTR>(nHelpId), HELP_CONTEXT);
}

BOOL StartPanning(CWnd* pWnd, UINT nFlags)
{
    if (nFlags != MK_MBUTTON || (::GetKeyState(VK_CONTROL) & 0x8000) != 0)
        return FALSE;
    StartWheelPan(pWnd);
    return TRUE;
}

void ToggleFullScreen(CWnd* pWnd)
{
    // The main window owns full-screen mode. It is switched directly: the same command sent to
    // the main window would be routed to the active view again, which may be this one.
    auto* pMain = dynamic_cast<AMainFrameServices*>(AfxGetMainWnd());
    if (pMain != nullptr && pMain != pWnd && pMain->GetSafeHwnd() != nullptr)
        pMain->SwitchFullScreen();
}

void EndFullScreen()
{
    if (auto* pFrame = dynamic_cast<AMainFrameServices*>(AfxGetMainWnd()))
        pFrame->EndFullScreen();
}

void SetMainHelpContext(int nContext)
{
    // The main window's pointer is cleared when its window goes, so a view that outlives the
    // frame finds none.
    if (auto* pFrame = dynamic_cast<AMainFrameServices*>(AfxGetMainWnd()))
        pFrame->SetHelpContext(nContext);
}

void AttachContainer(CWnd* pView, AViewTag& tag)
{
    delete tag.GetContainer();
    tag.SetContainer(new ViewContainer(pView));
}
} // namespace ViewBase

IMPLEMENT_DYNCREATE(AView, CView)

BEGIN_MESSAGE_MAP(AView, CView)
ON_COMMAND(ID_VIEW_TOGGLE_FULLSCREEN, OnToggleFullScreen)
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_WM_CLOSE()
ON_COMMAND(ID_HELP, OnHelp)
ON_WM_MBUTTONDOWN()
ON_COMMAND(ID_VIEW_CLOSE_THROUGH_DOCUMENT, OnCloseThroughDocument)
ON_UPDATE_COMMAND_UI(ID_VIEW_CLOSE_THROUGH_DOCUMENT, OnUpdateCloseThroughDocument)
ON_MESSAGE(kSetBusyMessage, OnSetBusyMessage)
END_MESSAGE_MAP()

AView::AView() = default;

AView::~AView()
{
    delete m_viewTag.GetContainer();
    m_viewTag.SetContainer(nullptr);
}

BOOL AView::DestroyWindow()
{
    delete m_viewTag.GetContainer();
    m_viewTag.SetContainer(nullptr);
    ViewBase::EndFullScreen();
    return CView::DestroyWindow();
}

BOOL AView::PreTranslateMessage(MSG* pMsg)
{
    if (ViewBase::ProcessAdaptorKey(pMsg))
        return TRUE;
    return CView::PreTranslateMessage(pMsg);
}

void AView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    if (m_viewTag.GetContainer() == nullptr)
        ViewBase::AttachContainer(this, m_viewTag);
}

void AView::OnDraw(CDC* /*pDC*/) {}

BOOL AView::HandlesKey(const MSG* /*pMsg*/)
{
    return FALSE;
}

void AView::SetBusy(BOOL bBusy)
{
    HWND hWnd = GetSafeHwnd();
    if (hWnd != nullptr && ::GetWindowThreadProcessId(hWnd, nullptr) != ::GetCurrentThreadId())
    {
        // A worker that fills the view: the window is switched on its own thread.
        SendMessage(kSetBusyMessage, bBusy ? TRUE : FALSE, 0);
        return;
    }
    ApplyBusy(bBusy);
}

LRESULT AView::OnSetBusyMessage(WPARAM wParam, LPARAM)
{
    ApplyBusy(wParam != 0);
    return 0;
}

void AView::ApplyBusy(BOOL bBusy)
{
    m_bBusy = bBusy;
    if (GetSafeHwnd() == nullptr)
        return;
    if (bBusy)
    {
        SetRedraw(FALSE);
        return;
    }
    SetRedraw(TRUE);
    Invalidate();
}

void AView::OnToggleFullScreen()
{
    ViewBase::ToggleFullScreen(this);
}

void AView::OnMouseMove(UINT nFlags, CPoint point)
{
    m_bMouseInside = TRUE;
    AUtilBase().SetCursor(m_bBusy ? IDC_APPSTARTING : IDC_ARROW);
    CView::OnMouseMove(nFlags, point);
}

LRESULT AView::OnMouseLeave(WPARAM, LPARAM)
{
    m_bMouseInside = FALSE;
    AUtilBase().SetCursor(IDC_ARROW);
    return 1;
}

void AView::OnClose()
{
    // Deliberately empty: a view closes through its document and frame only.
}

void AView::OnHelp()
{
    ViewBase::ShowHelp(this, m_nHelpId);
}

void AView::OnMButtonDown(UINT nFlags, CPoint point)
{
    if (!ViewBase::StartPanning(this, nFlags))
        CView::OnMButtonDown(nFlags, point);
}

void AView::OnCloseThroughDocument()
{
    ViewBase::CloseThroughDocument(this);
}

void AView::OnUpdateCloseThroughDocument(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
