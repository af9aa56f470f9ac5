// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AWnd, the program's plain window base.
#include "Windows/AWnd.h"

#include "AutoPane/CWheelPanWnd.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Windows/ViewContainer.h"

#include "core/AfxRes.h"
#include "ui/CFrameWnd.h"
#include "ui/CWinApp.h"
#include "ui/HtmlHelp.h"

IMPLEMENT_DYNCREATE(AWnd, CWnd)

BEGIN_MESSAGE_MAP(AWnd, CWnd)
ON_COMMAND(ID_AWND_TOGGLE_FULLSCREEN, OnToggleFullScreen)
ON_COMMAND(ID_AWND_CLOSE_DOCUMENT, OnCloseDocument)
ON_COMMAND(ID_HELP, OnHelp)
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_WM_MBUTTONDOWN()
ON_WM_CLOSE()
END_MESSAGE_MAP()

AWnd::AWnd() = default;

AWnd::~AWnd()
{
    delete m_viewTag.GetContainer();
    m_viewTag.SetContainer(nullptr);
}

BOOL AWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void* pContext)
{
    // CWnd::Create makes the window through CreateEx, which attaches the container.
    return CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
}

BOOL AWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    const BOOL bCreated = CWnd::CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, nWidth,
                                         nHeight, hWndParent, nIDorHMenu, lpParam);
    // A window made again replaces its entry in the list of open windows.
    delete m_viewTag.GetContainer();
    m_viewTag.SetContainer(new ViewContainer(this));
    return bCreated;
}

BOOL AWnd::DestroyWindow()
{
    if (auto* pFrame = dynamic_cast<AMainFrameServices*>(AfxGetMainWnd()))
        pFrame->EndFullScreen();
    return CWnd::DestroyWindow();
}

BOOL AWnd::PreTranslateMessage(MSG* pMsg)
{
    auto* pApp = TarvikApp();
    if (pApp != nullptr && pApp->ProcessAdaptorKey(pMsg))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

void AWnd::OnToggleFullScreen()
{
    // The main window owns full-screen mode and toggles it on this same command.
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != nullptr && pMain != this && pMain->GetSafeHwnd() != nullptr)
        pMain->SendMessage(WM_COMMAND, ID_AWND_TOGGLE_FULLSCREEN);
}

void AWnd::OnCloseDocument()
{
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != nullptr)
        pFrame->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
}

void AWnd::OnHelp()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->WinHelp(m_nHelpContext, HELP_CONTEXT);
}

void AWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    m_bMouseInside = TRUE;
    AUtilBase().SetCursor(IDC_ARROW);
    CWnd::OnMouseMove(nFlags, point);
}

LRESULT AWnd::OnMouseLeave(WPARAM, LPARAM)
{
    m_bMouseInside = FALSE;
    AUtilBase().SetCursor(IDC_ARROW);
    return 1;
}

void AWnd::OnMButtonDown(UINT nFlags, CPoint point)
{
    if (nFlags == MK_MBUTTON && (::GetKeyState(VK_CONTROL) & 0x8000) == 0)
        StartWheelPan(this);
    else
        CWnd::OnMButtonDown(nFlags, point);
}

void AWnd::OnClose()
{
    // Deliberately empty: the window does not close itself.
}
