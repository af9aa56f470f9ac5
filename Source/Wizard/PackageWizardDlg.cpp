// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Wizards: PackageWizardDlg, the package call wizard (see PackageWizardDlg.h).
#include "Wizard/PackageWizardDlg.h"

PackageWizardDlg::PackageWizardDlg() : WizardDlg(nullptr) {}

void PackageWizardDlg::OnOK()
{
    if (GetCurrentPage() == 0 && m_fnEntryPointLeft)
        m_fnEntryPointLeft();
    WizardDlg::OnOK();
}
