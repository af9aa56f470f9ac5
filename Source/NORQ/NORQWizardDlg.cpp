// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Wizards: NORQWizardDlg, the publishing wizard (see NORQWizardDlg.h).
#include "NORQ/NORQWizardDlg.h"

#include "DBUtilities/AUtil.h"
#include "NORQ/NORQStep1Dlg.h"
#include "NORQ/NORQStep2Dlg.h"
#include "NORQ/NORQWizard.h"

#include "ui/CButton.h"

// Feeds the entries of two wizard pages to a generator through its setters and then runs it. OnOK
// handles both the step forward and the final step, told apart by the current page index.
// WizardDlg::OnOK carries the wizard on, so not calling it leaves the user on the page. Finish
// depends on the table name and SELECT that OnOK stored when page 0 was left.
NORQWizardDlg::NORQWizardDlg() : WizardDlg(nullptr) {}

BOOL NORQWizardDlg::OnInitDialog()
{
    WizardDlg::OnInitDialog();
    return TRUE;
}

void NORQWizardDlg::EnableButtons(BOOL bEnable)
{
    for (const UINT nId : {static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL), static_cast<UINT>(kBackId)})
        if (CWnd* pButton = GetDlgItem(nId))
            pButton->EnableWindow(bEnable);
}

void NORQWizardDlg::OnOK()
{
    // Lets the base class handle a wizard without a generator or second page; the code below and
    // Finish then use m_pGenerator without testing it again.
    if (m_pGenerator == nullptr || GetPageCount() < 2)
    {
        WizardDlg::OnOK();
        return;
    }
    if (GetCurrentPage() == 0)
    {
        CDialog* pStep1 = GetPage(0);
        CString table, select;
        pStep1->GetDlgItemText(NORQStep1Dlg::kTableId, table);
        pStep1->GetDlgItemText(NORQStep1Dlg::kSelectId, select);
        m_pGenerator->SetTableName(table);
        m_pGenerator->SetSelect(select);
        WizardDlg::OnOK();
        return;
    }
    if (GetCurrentPage() != 1)
    {
        WizardDlg::OnOK();
        return;
    }
    if (Finish())
        WizardDlg::OnOK();
}

BOOL NORQWizardDlg::Finish()
{
    auto* pStep2 = dynamic_cast<NORQStep2Dlg*>(GetPage(1));
    if (pStep2 == nullptr)
        return FALSE;
    // A schema box without a window gives an empty schema name.
    m_pGenerator->SetSchema(pStep2->GetSchemaBox().GetSafeHwnd()
                                ? CString(pStep2->GetSchemaBox().GetSelectedText(TRUE))
                                : CString());
    m_pGenerator->SetOverwrite(pStep2->IsDlgButtonChecked(NORQStep2Dlg::kOverwriteId) == BST_CHECKED ? "1"
                                                                                                     : "0");
    // Pairs each edit control with the setter for its text, so one loop serves all four names.
    const struct
    {
        UINT nId;
        void (NORQWizard::*pfnSet)(CString);
    } names[] = {{NORQStep2Dlg::kTypeId, &NORQWizard::SetTypeName},
                 {NORQStep2Dlg::kPackageId, &NORQWizard::SetPackageName},
                 {NORQStep2Dlg::kCollectionId, &NORQWizard::SetCollectionName},
                 {NORQStep2Dlg::kViewId, &NORQWizard::SetViewName}};
    for (const auto& name : names)
    {
        CString text;
        pStep2->GetDlgItemText(name.nId, text);
        (m_pGenerator->*name.pfnSet)(text);
    }
    AUtil util;
    util.SetCursor(IDC_WAIT);
    EnableButtons(FALSE);
    // With Overwrite "1" the check is skipped and Generate runs at once; with "0" Generate runs
    // only if the check succeeds.
    BOOL bDone = (m_pGenerator->GetOverwrite() != "0" || m_pGenerator->CheckExistingObjects()) &&
                 m_pGenerator->Generate();
    // Undone before the result is tested, so a refusal also leaves the buttons usable.
    EnableButtons(TRUE);
    util.SetCursor(IDC_ARROW);
    if (!bDone)
        return FALSE;
    CString text;
    text.Format(NORQWizard::kPublished, m_pGenerator->GetTableName(), m_pGenerator->GetSourceWord(),
                m_pGenerator->GetViewName());
    util.ShowInformation(text);
    return TRUE;
}
