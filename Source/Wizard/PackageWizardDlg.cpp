// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Wizards: PackageWizardDlg, the package call wizard (see PackageWizardDlg.h).
#include "Wizard/PackageWizardDlg.h"

PackageWizardDlg::PackageWizardDlg() : WizardDlg(nullptr) {}
