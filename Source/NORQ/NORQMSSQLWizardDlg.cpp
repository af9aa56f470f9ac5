// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Wizards: NORQMSSQLWizardDlg, the SQL Server publishing wizard (see NORQMSSQLWizardDlg.h).
#include "NORQ/NORQMSSQLWizardDlg.h"

#include "NORQ/NORQMSSQLWizard.h"

NORQMSSQLWizardDlg::NORQMSSQLWizardDlg() = default;

void NORQMSSQLWizardDlg::SetGenerator(NORQMSSQLWizard* pGenerator)
{
    NORQWizardDlg::SetGenerator(pGenerator);
}
