// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration: AOracleTablespaceSizeDlg, the scroll view of document template 42 that
// holds a tablespace size chart (ASizeChartWnd) as a member: its first update fills the chart
// from the catalogue and sets its title and background. The view draws nothing of its own and
// makes no window for the chart; no command opens the template. User-interface thread only.
#pragma once

#include "Frames/AScrollView.h"
#include "OracleTools/ASizeChartWnd.h"

class AOracleTablespaceSizeDlg : public AScrollView
{
    DECLARE_DYNCREATE(AOracleTablespaceSizeDlg)
public:
    // The base's update, scroll sizes of 100 x 100 in text mapping mode, the chart filled (and,
    // when that worked, titled "all Tablespaces" on white).
    void OnInitialUpdate() override;

    ASizeChartWnd& GetChart() { return m_chart; }

protected:
    AOracleTablespaceSizeDlg() = default;

private:
    ASizeChartWnd m_chart;
};
