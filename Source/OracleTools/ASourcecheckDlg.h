// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle PL/SQL tools: ASourcecheckDlg (template 171 "Sourcecheck"), the options of the PL/SQL
// source check: ten check boxes and "Perform any check", which sets or clears all ten. OK (1038),
// enabled while an option is chosen (and at first), copies the options into the checker it was
// given. Modal; user-interface thread.
#pragma once

#include "OracleTools/ASourcecheck.h"
#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"

class ASourcecheckDlg : public ADialog
{
    DECLARE_DYNAMIC(ASourcecheckDlg)
public:
    enum : UINT
    {
        IDD = 171,
        kAllId = 1014,
        kOkId = 1038,
    };
    // The option boxes in the checker's order.
    static UINT ControlOf(int nOption);

    ASourcecheckDlg(ASourcecheck* pChecker, CWnd* pParent = nullptr);
    ~ASourcecheckDlg() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnOptionClicked(UINT nId);
    afx_msg void OnAllClicked();
    afx_msg void OnOkClicked();
    DECLARE_MESSAGE_MAP()

private:
    // "Perform any check" follows the ten options; OK is enabled while one is set.
    void UpdateState();

    ASourcecheck* m_pChecker;
    BOOL m_bAll = FALSE;
    BOOL m_bOptions[ASourcecheck::kOptionCount] = {};
    CMacCheckBox m_boxes[ASourcecheck::kOptionCount];
    CMacCheckBox m_all;
};
