// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleInstanceBasicDlg, the instance manager's page of the basic
// parameters (form template 180, list box 1387, help id 1200, parameter group 0); see
// AOracleInstancePage.h.
#pragma once

#include "Dialogs/OracleDialogs/AOracleInstancePage.h"

class AOracleInstanceBasicDlg : public AOracleInstancePage
{
    DECLARE_DYNCREATE(AOracleInstanceBasicDlg)
public:
    enum : UINT
    {
        IDD = 180,
        IDC_PARAMETERS = 1387,
    };

protected:
    AOracleInstanceBasicDlg();
};
