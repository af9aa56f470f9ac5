// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleDatafileStandaloneDlg ("Oracle datafile dialog", template
// 30009), the modal dialog in which the tablespace form edits one data file record: name, size,
// reuse, status, autoextend with its increment and maximum size. Opening it gives the record its
// snapshot (a new record's is the proposal it was prepared with); OK writes the controls back and
// sets the rename mark when the name differs from the snapshot's. A file that needs recovery
// shows "Datafile need recover !!!" and cannot be set online. The record is the caller's.
// User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/CLabel.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"
#include "Dialogs/Controls/OracleIconListBox.h"

class AOracleDatafileClass;

class AOracleDatafileStandaloneDlg : public ADialog
{
public:
    enum : UINT
    {
        IDD = 30009,
        IDC_FILE_NAME = 1489,
        IDC_TABLESPACE = 1579,
        IDC_FILE_SIZE = 1580,
        IDC_FILE_SIZE_SPIN = 1581,
        IDC_FILE_SIZE_UNIT = 1582,
        IDC_REUSE = 1583,
        IDC_ONLINE = 1584,
        IDC_OFFLINE = 1585,
        IDC_RECOVERY = 1594,
        IDC_AUTOEXTEND = 1586,
        IDC_NEXT = 1587,
        IDC_NEXT_SPIN = 1588,
        IDC_NEXT_UNIT = 1589,
        IDC_UNLIMITED = 1590,
        IDC_MAX_SIZE = 1591,
        IDC_MAX_SIZE_SPIN = 1592,
        IDC_MAX_SIZE_UNIT = 1593,
        kHelpId = 4000,
        kRecoveryText = 1259, // "Datafile need recover !!!"
    };

    explicit AOracleDatafileStandaloneDlg(CWnd* pParent = nullptr);
    ~AOracleDatafileStandaloneDlg() override;

    // The record to edit (not owned) and the mode (TRUE: an existing entry, FALSE: a new one).
    void SetDatafile(AOracleDatafileClass* pRecord) { m_pRecord = pRecord; }
    void SetExistingMode(BOOL bExisting) { m_bExisting = bExisting; }

    const DWORD* GetHelpIDs() override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnUnlimitedClicked();
    afx_msg void OnAutoextendClicked();
    DECLARE_MESSAGE_MAP()

private:
    void fillControls();
    void maxSizeRule();
    void autoextendRule();

    AOracleDatafileClass* m_pRecord = nullptr;
    BOOL m_bExisting = FALSE;
    OracleIconListBox m_tablespaceCombo;
    CMacCheckBox m_reuse, m_autoextend, m_unlimited;
    CMacRadioButton m_online, m_offline;
    CLabel m_recoveryLabel;
};
