// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: NORQMSSQLStep1Dlg, the SQL Server wizard's step 1 (see NORQMSSQLStep1Dlg.h).
#include "NORQ/NORQMSSQLStep1Dlg.h"

#include "NORQ/NORQWizard.h"

NORQMSSQLStep1Dlg::NORQMSSQLStep1Dlg(CWnd* pParent) : NORQStep1Dlg(NORQWizard::kMSSQLKind, pParent) {}
