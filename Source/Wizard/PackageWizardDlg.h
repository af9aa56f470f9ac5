// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Wizards: PackageWizardDlg, the step wizard of a call into an Oracle package or package body
// (template 319, no parent window). So far the step wizard itself. User-interface thread only.
#pragma once

#include "Wizard/WizardDlg.h"

class PackageWizardDlg : public WizardDlg
{
public:
    PackageWizardDlg();
};
