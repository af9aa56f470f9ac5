// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLDatafilesDlg, one file of the database form's lists (see its header).
#include "Dialogs/MSSQLDialogs/AMSSQLDatafilesDlg.h"

#include "Services/ATarvikAppServices.h"

#include "ui/DialogDataExchange.h"
#include "core/StringTable.h"
#include "ui/CFileDialog.h"
#include "ui/CSliderCtrl.h"
#include "ui/CWinApp.h"

// Runs the dialog for one database file. Initialising it puts the icon on the browse button and
// disables the growth text, which then follows the slider each time the mouse lets it go. Browsing
// puts the chosen path into the file name field. The values live in the controls alone; no member
// holds them.
BEGIN_MESSAGE_MAP(AMSSQLDatafilesDlg, ADialog)
ON_NOTIFY(NM_RELEASEDCAPTURE, AMSSQLDatafilesDlg::IDC_GROWTH, OnGrowthReleased)
ON_BN_CLICKED(AMSSQLDatafilesDlg::IDC_BROWSE, OnBrowse)
END_MESSAGE_MAP()

namespace
{
// Pairs of control id and help topic, so 1701 (IDC_FILE_NAME) leads to 21002; the 0, 0 pair ends
// the table and must stay last.
const DWORD kHelpIds[] = {1012, 21001, 1701, 21002, 1704, 21003, 281, 21004,
                          282,  21005, 1702, 21006, 283,  21007, 0,   0};
} // namespace

AMSSQLDatafilesDlg::AMSSQLDatafilesDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    m_nHelpContextId = kHelpId;
}

AMSSQLDatafilesDlg::~AMSSQLDatafilesDlg() = default;

const DWORD* AMSSQLDatafilesDlg::GetHelpIDs()
{
    return kHelpIds;
}

CString AMSSQLDatafilesDlg::FileFilter()
{
    return AfxLoadText(kFilterText) + "|*.*||";
}

void AMSSQLDatafilesDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BROWSE, m_browse);
}

BOOL AMSSQLDatafilesDlg::OnInitDialog()
{
    // The base call comes first: its data exchange attaches m_browse, which SetIcon below needs.
    ADialog::OnInitDialog();
    if (m_hBrowseIcon == nullptr)
        m_hBrowseIcon = AfxGetApp() ? AfxGetApp()->LoadIcon(kBrowseIcon) : nullptr;
    m_browse.SetIcon(m_hBrowseIcon);
    if (CWnd* pGrowth = GetDlgItem(IDC_GROWTH_TEXT))
        pGrowth->EnableWindow(FALSE);
    return TRUE;
}

void AMSSQLDatafilesDlg::OnGrowthReleased(NMHDR*, LRESULT* pResult)
{
    if (auto* pSlider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_GROWTH)))
    {
        CString text;
        text.Format("%i", pSlider->GetPos());
        SetDlgItemText(IDC_GROWTH_TEXT, text);
    }
    if (pResult)
        *pResult = 0;
}

void AMSSQLDatafilesDlg::OnBrowse()
{
    // FALSE makes this a Save As dialog, so a file that does not exist yet can be named.
    CFileDialog dialog(FALSE, nullptr, nullptr, OFN_EXPLORER | OFN_NOTESTFILECREATE | OFN_EXTENSIONDIFFERENT,
                       FileFilter(), this);
    const CString title = AfxLoadText(kTitleText);
    ATarvikAppServices* pApp = TarvikApp();
    const CString folder = pApp ? pApp->GetTemplatePath() : CString();
    // m_ofn keeps bare pointers, so title and folder are locals that live until DoModal has
    // returned.
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return;
    SetDlgItemText(IDC_FILE_NAME, dialog.GetPathName());
}
