// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: the user-defined autofilter dialog of the result grid (see ABrowseUserDefinedDlg.h).
#include "Dialogs/ABrowseUserDefinedDlg.h"

#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"

#include "ui/CFileDialog.h"
#include "ui/DialogDataExchange.h"

namespace
{
// Edits a user-defined autofilter held as plain fields: two conditions, how they are joined, an
// optional script and an optional name. OnInitDialog copies the fields into the controls and OnOK
// copies them back, so the caller sets the fields before running the dialog and reads them after
// OK. Cancel leaves the fields as they were.
constexpr const char* kScriptFilter = "Adaptor Scripts (*.bas)|*.bas||"
                                      "All Files (*.*)|*.*||";
} // namespace

// A label's index is the operator number kept in the fields, so inserting or reordering labels
// changes what existing numbers mean. "is greater", for example, is 2.
const char* const ABrowseUserDefinedDlg::kOperatorLabels[kOperatorCount] = {
    "is equal",    "is not equal",    "is greater", "is greater or equal", "is less",  "is less or equal",
    "starts with", "starts not with", "ends with",  "ends not with",       "contains", "contains not",
};

IMPLEMENT_DYNAMIC(ABrowseUserDefinedDlg, ADialog)

BEGIN_MESSAGE_MAP(ABrowseUserDefinedDlg, ADialog)
ON_BN_CLICKED(ABrowseUserDefinedDlg::kSaveId, UpdateNameBox)
ON_BN_CLICKED(ABrowseUserDefinedDlg::kBrowseId, OnBrowseScript)
END_MESSAGE_MAP()

ABrowseUserDefinedDlg::ABrowseUserDefinedDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

void ABrowseUserDefinedDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kFirstOperatorId, m_firstOperator);
    DDX_Control(pDX, kSecondOperatorId, m_secondOperator);
    DDX_Control(pDX, kFirstValueId, m_firstValue);
    DDX_Control(pDX, kSecondValueId, m_secondValue);
    DDX_Control(pDX, kNameId, m_name);
    DDX_Control(pDX, kScriptId, m_script);
    DDX_Control(pDX, kAndId, m_and);
    DDX_Control(pDX, kOrId, m_or);
    DDX_Control(pDX, kSaveId, m_save);
    DDX_Control(pDX, kBrowseId, m_browse);
    DDX_Control(pDX, IDOK, m_ok);
    DDX_Control(pDX, IDCANCEL, m_cancel);
}

BOOL ABrowseUserDefinedDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the controls used below.
    ADialog::OnInitDialog();
    m_browse.SetIconId(kBrowseIcon);
    for (AComboBox* pBox : {&m_firstOperator, &m_secondOperator})
    {
        // Old entries are removed first, so that list positions can match the indexes of
        // kOperatorLabels.
        pBox->ResetContent();
        for (const char* pszLabel : kOperatorLabels)
            pBox->AddString(pszLabel);
    }
    // An operator outside the list (-1: none) leaves its box without a selection.
    if (m_nFirstOperator >= 0 && m_nFirstOperator < kOperatorCount)
        m_firstOperator.SetCurSel(m_nFirstOperator);
    if (m_nSecondOperator >= 0 && m_nSecondOperator < kOperatorCount)
        m_secondOperator.SetCurSel(m_nSecondOperator);
    // Checks one button and clears the others in the id range, so kAndId and kOrId must stay
    // neighbours with no other button's id between them.
    CheckRadioButton(kAndId, kOrId, m_bJoinedByAnd ? kAndId : kOrId);
    if (!m_strFirstValue.IsEmpty())
        m_firstValue.SetWindowText(m_strFirstValue);
    if (!m_strSecondValue.IsEmpty())
        m_secondValue.SetWindowText(m_strSecondValue);
    if (!m_strScript.IsEmpty())
        m_script.SetWindowText(m_strScript);
    // There is no separate field for the check box: a non-empty name is what marks the filter as
    // saved.
    if (!m_strName.IsEmpty())
    {
        m_name.SetWindowText(m_strName);
        m_save.SetCheck(BST_CHECKED);
    }
    // Setting the check from code sends no click notification, so the name box has to be brought
    // in line by hand.
    UpdateNameBox();
    return TRUE;
}

void ABrowseUserDefinedDlg::UpdateNameBox()
{
    m_name.EnableWindow(IsDlgButtonChecked(kSaveId) == BST_CHECKED);
}

void ABrowseUserDefinedDlg::OnBrowseScript()
{
    CFileDialog dialog(TRUE, "bas", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kScriptFilter, this);
    dialog.m_ofn.lpstrTitle = "Select Adaptor script";
    // Declared outside the if because lpstrInitialDir only points into its buffer; it has to live
    // until DoModal returns. Without an application object it stays empty and the file dialog
    // picks its own start folder.
    CString folder;
    if (ATarvikAppServices* pApp = TarvikApp())
        folder = pApp->GetFileDialogFolder();
    if (!folder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = folder;
    // After Cancel the script box keeps its text.
    if (dialog.DoModal() == IDOK)
        m_script.SetWindowText(dialog.GetPathName());
}

void ABrowseUserDefinedDlg::OnOK()
{
    CString name;
    m_name.GetWindowText(name);
    // Tested before any field is written, so a refused OK leaves the whole record unchanged and
    // the dialog open.
    if (IsDlgButtonChecked(kSaveId) == BST_CHECKED && name.IsEmpty())
    {
        AUtilBase().ShowInformation("Please enter a name for the autofilter.");
        m_name.SetFocus();
        return;
    }
    // A box without a selection yields CB_ERR, which is stored as -1, the value OnInitDialog reads
    // as no operator.
    m_nFirstOperator = m_firstOperator.GetCurSel();
    m_nSecondOperator = m_secondOperator.GetCurSel();
    if (m_nFirstOperator == CB_ERR)
        m_nFirstOperator = -1;
    if (m_nSecondOperator == CB_ERR)
        m_nSecondOperator = -1;
    m_firstValue.GetWindowText(m_strFirstValue);
    m_secondValue.GetWindowText(m_strSecondValue);
    // Reading one button is enough, since the two exclude each other: if "and" is not checked, the
    // conditions are joined by "or".
    m_bJoinedByAnd = IsDlgButtonChecked(kAndId) == BST_CHECKED;
    m_script.GetWindowText(m_strScript);
    m_strName = name;
    EndDialog(IDOK);
}
