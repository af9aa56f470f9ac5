// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleInstanceComplexDlg, the instance manager's page of the complex
// optimisation parameters (form template 193, list box 1389, help id 1201, parameter group 2); see
// AOracleInstancePage.h.
#pragma once

#include "Dialogs/OracleDialogs/AOracleInstancePage.h"

class AOracleInstanceComplexDlg : public AOracleInstancePage
{
    DECLARE_DYNCREATE(AOracleInstanceComplexDlg)
public:
    enum : UINT
    {
        IDD = 193,
        IDC_PARAMETERS = 1389,
    };

protected:
    AOracleInstanceComplexDlg();
};
