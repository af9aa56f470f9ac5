// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration: ASizeOracleDlg (template 271 "Tablespaces (Highwater Mark)"), the modal
// dialog of the main frame's Database size command (32839) that shows one bar per tablespace of
// the active node's Oracle connection. So far the dialog with its buttons and the place of its
// chart (control 1000); the chart window and its query come with the tablespace size chart.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/MacButtons/CMacButton.h"

class ASizeOracleDlg : public ADialog
{
    DECLARE_DYNAMIC(ASizeOracleDlg)
public:
    enum : UINT
    {
        IDD = 271,
        kChartId = 1000,
    };

    explicit ASizeOracleDlg(CWnd* pParent = nullptr);
    ~ASizeOracleDlg() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CMacButton m_ok;
    CMacButton m_cancel;
    CString m_strTitle;
};
