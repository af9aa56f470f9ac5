// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleRollbackDlg, the property form of one Oracle rollback
// segment (dialog template 30007, first page of AOracleRollbackChildFrame). It creates a segment
// with the storage values that differ from the form's defaults, alters only the next extent,
// optimal size and maximum extents that differ from the snapshot taken after the last load, and
// brings the segment online or offline with a second statement when that choice changed. A new
// segment counts as offline in the snapshot, as the server creates it. The statement texts come
// from AOracleRollbackSql; the form is its row and its binding rows with the snapshot.
// User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleRollbackSql.h"

class AOracleRollbackDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleRollbackDlg)
public:
    enum ControlId
    {
        IDC_NAME = 1547,
        IDC_TABLESPACE = 1548,
        IDC_ONLINE = 1549,
        IDC_OFFLINE = 1550,
        IDC_PUBLIC = 1394,
        IDC_INITIAL = 1551,
        IDC_INITIAL_SPIN = 1552,
        IDC_INITIAL_UNIT = 1553,
        IDC_NEXT = 1554,
        IDC_NEXT_SPIN = 1555,
        IDC_NEXT_UNIT = 1556,
        IDC_OPTIMAL = 1557,
        IDC_OPTIMAL_SPIN = 1558,
        IDC_OPTIMAL_UNIT = 1559,
        IDC_MIN_EXTENTS = 1560,
        IDC_MIN_EXTENTS_SPIN = 1561,
        IDC_MAX_EXTENTS = 1562,
        IDC_MAX_EXTENTS_SPIN = 1563,
        IDC_UNLIMITED = 1595,
    };
    // The maximum extents the server reports for "unlimited".
    static constexpr const char* kUnlimitedExtents = "2147483645";

    AOracleRollbackSql::Values ReadValues();
    const AOracleRollbackSql::Values& GetSnapshot() const { return m_snapshot; }

    BOOL EnableControls(CString* pSchema, CString* pName) override;
    // The unlimited box, the units and the snapshot the alter compares with, in either mode.
    void ControlsFilled() override;
    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    CString GetNextAlterSQL(int nIndex, BOOL bFormatted) override;
    CString GetNextCreateSQL(int nIndex, BOOL bFormatted) override;

protected:
    AOracleRollbackDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnUnlimitedClicked();
    DECLARE_MESSAGE_MAP()

private:
    void enableMaxExtents();

    OracleIconListBox m_nameCombo;
    OracleIconListBox m_tablespaceCombo;
    CMacRadioButton m_online, m_offline;
    CMacCheckBox m_public, m_unlimited;
    AOracleRollbackSql::Values m_snapshot;
};
