// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the transfer manager window (for now its list, its settings and its show state).
#include "Ftp/CTransferManagerDlg.h"

#include "AMainFrameServices.h"

#include "ui/CWinApp.h"
#include "ui/DialogDataExchange.h"
#include "ui/SystemMetrics.h"

IMPLEMENT_DYNAMIC(CTransferManagerDlg, CDialog)

BEGIN_MESSAGE_MAP(CTransferManagerDlg, CDialog)
ON_WM_CLOSE()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace
{
const char* const kColumns[] = {"Filename", "Host", "From", "To", "Status", "Progress"};
} // namespace

CTransferManagerDlg::CTransferManagerDlg(AMainFrameServices* pParent) : CDialog(IDD, pParent)
{
    m_nIDHelp = 30200;
}

CTransferManagerDlg::~CTransferManagerDlg() = default;

BOOL CTransferManagerDlg::Create(BOOL bShow)
{
    m_bShow = bShow;
    // A window that goes again during creation must not take the object with it: the caller
    // still holds it.
    m_bCreating = TRUE;
    const BOOL bCreated = CDialog::Create(IDD);
    m_bCreating = FALSE;
    if (!bCreated)
        return FALSE;
    ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void CTransferManagerDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdList, m_ctlList);
}

BOOL CTransferManagerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect rect;
    m_ctlList.GetClientRect(&rect);
    const int nWidth = (rect.Width() - 7 * GetSystemMetrics(SM_CXBORDER)) / 6;
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        m_ctlList.InsertColumn(i, kColumns[i], LVCFMT_LEFT, nWidth);
    m_ctlList.SetExtendedStyle(m_ctlList.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

void CTransferManagerDlg::OnClose()
{
    // Closing only hides the window: the transfers go on, and the next start keeps it hidden.
    if (CWinApp* pApp = AfxGetApp())
        pApp->WriteProfileInt("Settings", "ShowTransferManager", 0);
    ShowWindow(SW_HIDE);
}

void CTransferManagerDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_ctlList.GetSafeHwnd())
        m_ctlList.MoveWindow(2, 2, cx - 4, cy - 4);
}

void CTransferManagerDlg::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    if (!m_bCreating)
        delete this;
}
