// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: NORQMSSQLWizard, the gateway code generator for a SQL Server source: the
// generator of NORQWizard with the SQL Server wizard (NORQMSSQLWizardDlg, NORQMSSQLStep1Dlg,
// NORQMSSQLStep2Dlg, title string 1474), DB-Library type codes, "MSSQL" in the package's NORQ
// identifiers and the date mask 'YYYY-MM-DD HH24:MI:SS'. User-interface thread only.
#pragma once

#include "NORQ/NORQWizard.h"

class NORQMSSQLWizard : public NORQWizard
{
public:
    NORQMSSQLWizard();
};
