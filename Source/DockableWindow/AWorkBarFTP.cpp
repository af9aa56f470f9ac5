// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the FTP Server page — the FTP tree with the desktop's small file icons, its
// notifications to the main frame, and the main frame's shortcuts.
#include "DockableWindow/AWorkBarFTP.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"

#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/ShellFileInfo.h"
#include "ui/WinAccel.h"

IMPLEMENT_DYNAMIC(AWorkBarFTP, CTabPageSSL)

BEGIN_MESSAGE_MAP(AWorkBarFTP, CTabPageSSL)
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace
{
CWnd* MainFrameWnd()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}
} // namespace

AWorkBarFTP::AWorkBarFTP() : CTabPageSSL(IDD) {}

AWorkBarFTP::~AWorkBarFTP() = default;

BOOL AWorkBarFTP::OnInitDialog()
{
    CTabPageSSL::OnInitDialog();
    m_wndFTPTree.SubclassDlgItem(kIdFTPTree, this);
    AddAnchor(m_wndFTPTree.GetSafeHwnd(), AnchorTopLeft, AnchorBottomRight);
    m_hAccel = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(kAccelerators));
    // The folder items show the desktop's own folder icon: the system's small image list.
    SHFILEINFO sfi = {};
    const auto hImages = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfo("/", 0, &sfi, sizeof(sfi), SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    if (hImages && m_wndFTPTree.GetSafeHwnd())
        m_wndFTPTree.SendMessage(TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(hImages));
    return TRUE;
}

BOOL AWorkBarFTP::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The main frame's FTP pane follows the tree's selection.
    if (CWnd* pFrame = MainFrameWnd(); pFrame && pFrame->GetSafeHwnd())
        pFrame->SendMessage(WM_NOTIFY, wParam, lParam);
    return CTabPageSSL::OnNotify(wParam, lParam, pResult);
}

BOOL AWorkBarFTP::PreTranslateMessage(MSG* pMsg)
{
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) && m_hAccel)
    {
        CWnd* pFrame = MainFrameWnd();
        if (pFrame && pFrame->GetSafeHwnd() && ::TranslateAccelerator(pFrame->GetSafeHwnd(), m_hAccel, pMsg))
            return TRUE;
    }
    return CTabPageSSL::PreTranslateMessage(pMsg);
}

void AWorkBarFTP::OnContextMenu(CWnd*, CPoint) {}
