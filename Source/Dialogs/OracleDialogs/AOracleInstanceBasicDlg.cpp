// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleInstanceBasicDlg (see AOracleInstanceBasicDlg.h).
#include "Dialogs/OracleDialogs/AOracleInstanceBasicDlg.h"

IMPLEMENT_DYNCREATE(AOracleInstanceBasicDlg, AOracleInstancePage)

AOracleInstanceBasicDlg::AOracleInstanceBasicDlg() : AOracleInstancePage(IDD, IDC_PARAMETERS, 1200, 0) {}
