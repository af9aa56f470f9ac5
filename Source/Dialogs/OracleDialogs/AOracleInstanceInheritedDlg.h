// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleInstanceInheritedDlg, the instance manager's page of the derived
// (inherited) parameters (form template 194, list box 1390, help id 1202, parameter group 3); see
// AOracleInstancePage.h.
#pragma once

#include "Dialogs/OracleDialogs/AOracleInstancePage.h"

class AOracleInstanceInheritedDlg : public AOracleInstancePage
{
    DECLARE_DYNCREATE(AOracleInstanceInheritedDlg)
public:
    enum : UINT
    {
        IDD = 194,
        IDC_PARAMETERS = 1390,
    };

protected:
    AOracleInstanceInheritedDlg();
};
