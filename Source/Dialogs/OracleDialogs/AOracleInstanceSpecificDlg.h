// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleInstanceSpecificDlg, the instance manager's page of the
// instance-specific parameters (form template 184, list box 1388, help id 1203, parameter group 1); see
// AOracleInstancePage.h.
#pragma once

#include "Dialogs/OracleDialogs/AOracleInstancePage.h"

class AOracleInstanceSpecificDlg : public AOracleInstancePage
{
    DECLARE_DYNCREATE(AOracleInstanceSpecificDlg)
public:
    enum : UINT
    {
        IDD = 184,
        IDC_PARAMETERS = 1388,
    };

protected:
    AOracleInstanceSpecificDlg();
};
