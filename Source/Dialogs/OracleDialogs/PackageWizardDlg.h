// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Wizards: PackageWizardDlg, the step wizard of a call into an Oracle package or package body
// (template 319, no parent window). Leaving the first page (the entry-point page) with Next first
// has the values page (AOracleProcWizard3, when the wizard has one) reload its argument list for
// the member now chosen, then steps on as every wizard does. User-interface thread only.
#pragma once

#include "Wizard/WizardDlg.h"

class PackageWizardDlg : public WizardDlg
{
public:
    PackageWizardDlg();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
