// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: NORQStep1Dlg (template 30003), step 1 of the MySQL publishing wizard: the
// source table or view of the work tree's current node (read-only) and the proposed source
// SELECT "SELECT * FROM %s.%s", which the user may edit. NORQMSSQLStep1Dlg is the same page of
// the SQL Server wizard with "SELECT * FROM dbo.%s". A child page of NORQWizardDlg; the wizard
// reads its two edits when the user leaves it. User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AEdit.h"

class NORQWizard;

class NORQStep1Dlg : public ADialog
{
public:
    enum : UINT
    {
        IDD = 30003,
        kTableId = 1489,
        kSelectId = 1012,
        kHelpId = 1501,
    };

    explicit NORQStep1Dlg(CWnd* pParent = nullptr);

    // The generator the wizard feeds (not owned).
    void SetGenerator(NORQWizard* pGenerator) { m_pGenerator = pGenerator; }
    const DWORD* GetHelpIDs() override;

protected:
    NORQStep1Dlg(int nSourceKind, CWnd* pParent);
    void DoDataExchange(CDataExchange* pDX) override;
    // The current node's object name and the proposed SELECT; both empty without a node.
    BOOL OnInitDialog() override;

private:
    int m_nSourceKind;
    NORQWizard* m_pGenerator = nullptr; // not owned
    AEdit m_table;
    AEdit m_select;
};
