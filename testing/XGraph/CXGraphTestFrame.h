// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Stand-in for tests: CXGraphTestFrame, a small top-level window that hosts XGraph charts the way
// a graphic pane view does: n children of the class "XGraph" with the control ids 1000 + i, two per
// row, the chart menu on the message 1032 (its commands go to the chart that asked), and a record
// of every notification 1025 to 1033 the charts post. Tests only; nothing in the program links it.
#pragma once

#include "XGraph/CXGraph.h"

#include "ui/CWnd.h"

#include <memory>
#include <vector>

class CXGraphTestFrame : public CWnd
{
public:
    // One notification as the frame received it.
    struct Notification
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam; // the chart that posted it
    };

    CXGraphTestFrame() = default;
    ~CXGraphTestFrame() override;

    // Shows the frame and creates nCharts charts of cx x cy pixels each, two per row from the
    // frame's top-left corner. FALSE when a window could not be made.
    BOOL Create(int nCharts, int cx = 400, int cy = 300);
    CXGraph& Chart(int nIndex) { return *m_charts[static_cast<size_t>(nIndex)]; }
    int GetChartCount() const { return static_cast<int>(m_charts.size()); }

    // Every notification since the last clear, oldest first (run the posted messages first).
    const std::vector<Notification>& GetNotifications() const { return m_notifications; }
    std::vector<UINT> GetMessages() const;
    void ClearNotifications() { m_notifications.clear(); }
    // The number of times the chart menu was shown.
    int GetMenuCount() const { return m_nMenus; }

    // The items of the chart menu: the commands in menu order (0 for the separator) and texts.
    static const std::vector<std::pair<UINT, const char*>>& MenuItems();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Shows the chart menu at the mouse for pChart, which receives the chosen command.
    void ShowChartMenu(CWnd* pChart);

    std::vector<std::unique_ptr<CXGraph>> m_charts;
    std::vector<Notification> m_notifications;
    int m_nMenus = 0;
};
