// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleInstanceComplexDlg (see AOracleInstanceComplexDlg.h).
#include "Dialogs/OracleDialogs/AOracleInstanceComplexDlg.h"

IMPLEMENT_DYNCREATE(AOracleInstanceComplexDlg, AOracleInstancePage)

AOracleInstanceComplexDlg::AOracleInstanceComplexDlg() : AOracleInstancePage(IDD, IDC_PARAMETERS, 1201, 2) {}
