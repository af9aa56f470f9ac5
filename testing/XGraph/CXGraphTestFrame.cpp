// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Stand-in for tests: CXGraphTestFrame, the host window of the chart tests (see the header).
#include "CXGraphTestFrame.h"

#include "ui/CMenu.h"
#include "ui/WindowFunctions.h"

CXGraphTestFrame::~CXGraphTestFrame()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

const std::vector<std::pair<UINT, const char*>>& CXGraphTestFrame::MenuItems()
{
    static const std::vector<std::pair<UINT, const char*>> items = {
        {ID_XGRAPH_SELECT, "Select"},        {ID_XGRAPH_ZOOM, "Zoom"},
        {ID_XGRAPH_RESET, "Reset"},          {ID_XGRAPH_PAN, "Pan"},
        {ID_XGRAPH_CURSOR, "Cursor"},        {ID_XGRAPH_INSERT_LABEL, "Insert label"},
        {ID_XGRAPH_PRINT, "Print"},          {0, nullptr},
        {ID_XGRAPH_PROPERTIES, "Properties"}};
    return items;
}

BOOL CXGraphTestFrame::Create(int nCharts, int cx, int cy)
{
    const int nRows = (nCharts + 1) / 2;
    if (!CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "XGraph test frame", WS_OVERLAPPEDWINDOW, 0, 0,
                  2 * cx + 20, nRows * cy + 40, nullptr, nullptr))
        return FALSE;
    ShowWindow(SW_SHOW);
    for (int i = 0; i < nCharts; ++i)
    {
        auto pChart = std::make_unique<CXGraph>();
        const CRect rect((i % 2) * cx, (i / 2) * cy, (i % 2 + 1) * cx, (i / 2 + 1) * cy);
        if (!pChart->Create(XGRAPH_WNDCLASS, "", WS_CHILD | WS_VISIBLE, rect, this, 1000 + i))
            return FALSE;
        m_charts.push_back(std::move(pChart));
    }
    return TRUE;
}

std::vector<UINT> CXGraphTestFrame::GetMessages() const
{
    std::vector<UINT> messages;
    for (const Notification& n : m_notifications)
        messages.push_back(n.message);
    return messages;
}

LRESULT CXGraphTestFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= XGN_SELECT_YAXIS && message <= XGN_CURSOR_MOVED)
    {
        m_notifications.push_back({message, wParam, lParam});
        if (message == XGN_RBUTTONUP)
            ShowChartMenu(reinterpret_cast<CWnd*>(lParam));
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CXGraphTestFrame::ShowChartMenu(CWnd* pChart)
{
    CMenu menu;
    if (!pChart || !menu.CreatePopupMenu())
        return;
    for (const auto& [nCommand, pszText] : MenuItems())
        menu.AppendMenu(nCommand ? MF_STRING : MF_SEPARATOR, nCommand, pszText);
    CPoint point;
    ::GetCursorPos(&point);
    ++m_nMenus;
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_NONOTIFY, point.x, point.y, pChart);
}
