// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration: ASizeOracleDlg (template 271 "Tablespaces (Highwater Mark)"), the modal
// dialog of the main frame's Database size command (32839) that shows one bar per tablespace of
// the active node's Oracle connection in its chart (ASizeChartWnd over control 1000). The chart
// is filled once, when the dialog opens; when its query fails the chart keeps its initial title
// and background and the dialog sets no anchors. User-interface thread only.
#pragma once

#include "OracleTools/ASizeChartWnd.h"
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

    ASizeChartWnd& GetChart() { return m_chart; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Fills the chart; then the anchors (the chart grows with the dialog, OK and Cancel keep to
    // the bottom centre), the title "all Tablespaces" and the white background. FALSE when the
    // chart's query failed.
    BOOL OnInitDialog() override;

private:
    CMacButton m_ok;
    CMacButton m_cancel;
    ASizeChartWnd m_chart;
    CString m_strTitle;
};
