// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Wizards: NORQMSSQLWizardDlg, the wizard of the SQL Server publishing generator
// (NORQMSSQLWizard): NORQWizardDlg, whose message 1201 names "MSSQL" through the generator.
// User-interface thread only.
#pragma once

#include "NORQ/NORQWizardDlg.h"

class NORQMSSQLWizard;

class NORQMSSQLWizardDlg : public NORQWizardDlg
{
public:
    NORQMSSQLWizardDlg();

    void SetGenerator(NORQMSSQLWizard* pGenerator);
    using NORQWizardDlg::SetGenerator;
};
