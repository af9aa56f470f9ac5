// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Stand-in for tests: CChartTestHost, a top-level window that hosts one chart control (id 5000)
// the way the DBA toolbox's chart pane does: the chart fills its client area, the tooltip text
// is the point's label, a right click opens the context menu whose "Save chart as" (1187) asks
// the save-file dialog for a BMP path and saves the chart there. It records the double-clicked
// points, the plain double clicks and right clicks (host coordinates) and the tooltip requests.
// Tests only; nothing in the program links it.
#pragma once

#include "Chart/CChartCtrl.h"

#include "ui/CWnd.h"

#include <vector>

#define ID_CHART_SAVE_AS 1187

class CChartTestHost : public CWnd
{
public:
    // A double-clicked point as the host received it.
    struct PointClick
    {
        const CChartPoint* pPoint; // valid while the chart keeps it
        CString strLabel;
        int nSeries;
        int nID;
    };

    CChartTestHost() = default;
    ~CChartTestHost() override;

    // Shows the host with a client area of cx x cy and the chart filling it. FALSE when a window
    // could not be made.
    BOOL Create(int cx, int cy);
    // Gives the host a client area of cx x cy (the chart follows in WM_SIZE).
    void SetClientSize(int cx, int cy);
    CChartCtrl& Chart() { return m_chart; }

    const std::vector<PointClick>& GetPointClicks() const { return m_pointClicks; }
    // Positions of WM_LBUTTONDBLCLK and WM_RBUTTONDOWN in host client coordinates.
    const std::vector<CPoint>& GetDoubleClicks() const { return m_doubleClicks; }
    const std::vector<CPoint>& GetRightClicks() const { return m_rightClicks; }
    // Points the chart asked the tooltip text of, and the text each request held when sent.
    const std::vector<const CChartPoint*>& GetTipRequests() const { return m_tipRequests; }
    const std::vector<CString>& GetTipTextsSent() const { return m_tipTextsSent; }
    // Number of context menus shown, and SaveBitmap's last result (-1 before the first save).
    int GetMenuCount() const { return m_nMenus; }
    int GetLastSaveResult() const { return m_nLastSave; }
    void ClearRecords();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ShowContextMenu(CPoint point);
    void SaveChartAs();

    CChartCtrl m_chart;
    std::vector<PointClick> m_pointClicks;
    std::vector<CPoint> m_doubleClicks;
    std::vector<CPoint> m_rightClicks;
    std::vector<const CChartPoint*> m_tipRequests;
    std::vector<CString> m_tipTextsSent;
    int m_nMenus = 0;
    int m_nLastSave = -1;
};
