// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: NORQMSSQLStep2Dlg, the SQL Server wizard's step 2 (see NORQMSSQLStep2Dlg.h).
#include "NORQ/NORQMSSQLStep2Dlg.h"

NORQMSSQLStep2Dlg::NORQMSSQLStep2Dlg(CWnd* pParent) : NORQStep2Dlg(pParent) {}
