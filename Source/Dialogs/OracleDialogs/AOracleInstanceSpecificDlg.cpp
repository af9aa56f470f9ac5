// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleInstanceSpecificDlg (see AOracleInstanceSpecificDlg.h).
#include "Dialogs/OracleDialogs/AOracleInstanceSpecificDlg.h"

IMPLEMENT_DYNCREATE(AOracleInstanceSpecificDlg, AOracleInstancePage)

AOracleInstanceSpecificDlg::AOracleInstanceSpecificDlg() : AOracleInstancePage(IDD, IDC_PARAMETERS, 1203, 1)
{
}
