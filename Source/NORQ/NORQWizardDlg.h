// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Wizards: NORQWizardDlg, the wizard of the MySQL publishing generator (NORQWizard), and the base
// of NORQMSSQLWizardDlg: Next on step 1 hands the source object and SELECT to the generator; End
// on step 2 hands it the schema entry, Overwrite and the four names (read from the page's
// controls), has it check them (CheckExistingObjects unless Overwrite is checked) and generate,
// with the wait cursor and the wizard's buttons disabled meanwhile; a refusal keeps the wizard on
// step 2 with what the user entered. Success shows string 1201 and ends with IDOK. The generator
// is not owned. User-interface thread only.
#pragma once

#include "Wizard/WizardDlg.h"

class NORQWizard;

class NORQWizardDlg : public WizardDlg
{
public:
    NORQWizardDlg();

    void SetGenerator(NORQWizard* pGenerator) { m_pGenerator = pGenerator; }
    NORQWizard* GetGenerator() const { return m_pGenerator; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // End on step 2; TRUE when the objects were created.
    BOOL Finish();
    void EnableButtons(BOOL bEnable);

    NORQWizard* m_pGenerator = nullptr; // not owned
};
