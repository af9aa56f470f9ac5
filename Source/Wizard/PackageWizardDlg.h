// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Wizards: PackageWizardDlg, the step wizard of a call into an Oracle package or package body
// (template 319, no parent window). Leaving the first page (the entry-point page) with Next first
// runs what its caller set with SetEntryPointLeft (the values page lists the arguments of the
// member now chosen), then steps on as every wizard does. User-interface thread only.
#pragma once

#include "Wizard/WizardDlg.h"

#include <functional>

class PackageWizardDlg : public WizardDlg
{
public:
    PackageWizardDlg();

    // What leaving page 0 with Next does first; none by default.
    void SetEntryPointLeft(std::function<void()> fnLeft) { m_fnEntryPointLeft = std::move(fnLeft); }

protected:
    void OnOK() override;

private:
    std::function<void()> m_fnEntryPointLeft;
};
