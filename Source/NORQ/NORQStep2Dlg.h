// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: NORQStep2Dlg (template 30004), step 2 of the MySQL publishing wizard (and,
// as NORQMSSQLStep2Dlg, of the SQL Server one): the Oracle schema (one entry "%s (%s)" per user
// of every connected Oracle root of the work bar, with the root's label), a bulb telling whether
// the NORQ package answers on the chosen entry's connection, Overwrite, and the four object names
// (upper case). Each entry keeps the connection of its own root: choosing it binds the generator
// to that connection. The server round trips (user lists, the IsActive blocks) run on a worker
// through the statement runner; their errors go to the trace. A child page of NORQWizardDlg.
// User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/OracleIconListBox.h"

#include "ui/CBitmap.h"
#include "ui/CStatic.h"

#include <vector>

class AConnection;
class NORQWizard;

class NORQStep2Dlg : public ADialog
{
public:
    enum : UINT
    {
        IDD = 30004,
        kSchemaId = 1524,
        kBulbId = 1525,
        kOverwriteId = 1394,
        kTypeId = 1489,
        kPackageId = 1490,
        kCollectionId = 1491,
        kViewId = 1492,
        kOracleRootType = 120,
    };

    explicit NORQStep2Dlg(CWnd* pParent = nullptr);

    void SetGenerator(NORQWizard* pGenerator) { m_pGenerator = pGenerator; }
    const DWORD* GetHelpIDs() override;

    // Fills the schema box from the connected Oracle roots (a failing user list ends the fill, no
    // entry selected and no check), selects the first entry and updates the bulb.
    void FillSchemaList();
    // "TYPE_%s", "NORQ_%s", "NT_%s", "VW_%s" of the current node's name (the part after its
    // first "." when it has one), upper-cased, into the four name edits.
    void SetDefaultNames();
    // Binds the generator to the chosen entry's connection (none without an entry) and asks the
    // NORQ package: 1 active, 0 not active, no entry, or both blocks failed.
    int CheckNORQActive();
    // CheckNORQActive and the matching bulb.
    void UpdateActiveBulb();

    // The label of an Oracle root's item text: after its first ":", trimmed; else the whole text.
    static CString RootLabel(const CString& itemText);
    BOOL IsBulbOn() const { return m_bBulbOn; }
    // The connection of entry nIndex of the schema box, null outside the list.
    AConnection* GetEntryConnection(int nIndex) const;
    OracleIconListBox& GetSchemaBox() { return m_schemas; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSchemaChange();
    DECLARE_MESSAGE_MAP()

private:
    NORQWizard* m_pGenerator = nullptr;           // not owned
    std::vector<AConnection*> m_entryConnections; // of each schema entry, in list order; not owned
    OracleIconListBox m_schemas;
    CStatic m_bulb;
    CBitmap m_bulbOn, m_bulbOff;
    BOOL m_bBulbOn = FALSE;
    AEdit m_type, m_package, m_collection, m_view;
};
