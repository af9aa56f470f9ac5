// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleInstanceInheritedDlg (see AOracleInstanceInheritedDlg.h).
#include "Dialogs/OracleDialogs/AOracleInstanceInheritedDlg.h"

IMPLEMENT_DYNCREATE(AOracleInstanceInheritedDlg, AOracleInstancePage)

AOracleInstanceInheritedDlg::AOracleInstanceInheritedDlg() : AOracleInstancePage(IDD, IDC_PARAMETERS, 1202, 3)
{
}
