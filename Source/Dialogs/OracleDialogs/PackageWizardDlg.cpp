// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Wizards: PackageWizardDlg, the package call wizard (see PackageWizardDlg.h).
#include "Dialogs/OracleDialogs/PackageWizardDlg.h"

#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"

PackageWizardDlg::PackageWizardDlg() : WizardDlg(nullptr) {}

BOOL PackageWizardDlg::OnInitDialog()
{
    WizardDlg::OnInitDialog();
    return TRUE;
}

void PackageWizardDlg::OnOK()
{
    if (GetCurrentPage() == 0)
    {
        for (int i = 0; i < GetPageCount(); ++i)
            if (auto* pValues = dynamic_cast<AOracleProcWizard3*>(GetPage(i)))
                pValues->ReloadArguments();
    }
    WizardDlg::OnOK();
}
