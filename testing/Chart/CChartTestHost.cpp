// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Stand-in for tests: the host window of the chart control tests (see the header).
#include "CChartTestHost.h"

#include "ui/CFileDialog.h"
#include "ui/CMenu.h"
#include "ui/WindowFunctions.h"

// Hosts a chart in a plain popup window and keeps what the chart and the mouse send to it, so that
// a test can act and then read the records. Create makes the host first and the chart inside it;
// from then on WindowProc receives everything, storing notifications and clicks and passing size
// changes on to the chart. A right click leads to a menu, whose command returns as WM_COMMAND and
// starts the save. The destructor destroys the window while the members still exist, since
// messages sent meanwhile use them.
CChartTestHost::~CChartTestHost()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CChartTestHost::Create(int cx, int cy)
{
    // No frame: the client area is the whole window.
    if (!CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "Chart test host", WS_POPUP, 0, 0, cx, cy, nullptr,
                  nullptr))
        return FALSE;
    // The chart starts with an empty rectangle and gets its real size from SetClientSize below. If
    // this fails, the host window remains until the destructor.
    if (!m_chart.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 5000))
        return FALSE;
    ShowWindow(SW_SHOW);
    SetClientSize(cx, cy);
    return TRUE;
}

void CChartTestHost::SetClientSize(int cx, int cy)
{
    SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect client;
    GetClientRect(&client);
    // Needed besides WM_SIZE: Create asks for the size the window already has, so no size message
    // need come and the chart would stay empty.
    if (m_chart.GetSafeHwnd())
        m_chart.MoveWindow(&client);
}

void CChartTestHost::ClearRecords()
{
    m_pointClicks.clear();
    m_doubleClicks.clear();
    m_rightClicks.clear();
    m_tipRequests.clear();
    m_tipTextsSent.clear();
}

LRESULT CChartTestHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CHART_TIPTEXT:
    {
        const auto* pPoint = reinterpret_cast<const CChartPoint*>(wParam);
        auto* pText = reinterpret_cast<CString*>(lParam);
        m_tipRequests.push_back(pPoint);
        // Copied before Format overwrites the buffer, so the record shows what the chart had put
        // there.
        m_tipTextsSent.push_back(*pText);
        pText->Format("%s", pPoint->m_strLabel.GetString());
        return 0;
    }
    case WM_CHART_POINTDBLCLK:
    {
        const auto* pPoint = reinterpret_cast<const CChartPoint*>(wParam);
        // The label and numbers are copied because the point may be gone when the test looks.
        m_pointClicks.push_back({pPoint, pPoint->m_strLabel, pPoint->m_nSeries, pPoint->m_nID});
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        m_doubleClicks.emplace_back(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_RBUTTONDOWN:
        m_rightClicks.emplace_back(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        ShowContextMenu(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return 0;
    case WM_SIZE:
        // The first WM_SIZE can arrive before the chart has a window.
        if (m_chart.GetSafeHwnd())
            m_chart.MoveWindow(0, 0, LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_COMMAND:
        if (LOWORD(wParam) == ID_CHART_SAVE_AS)
        {
            SaveChartAs();
            return 0;
        }
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CChartTestHost::ShowContextMenu(CPoint point)
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    menu.AppendMenu(MF_STRING, ID_CHART_SAVE_AS, "Save chart as");
    // Converts the point in place, as TrackPopupMenu takes screen coordinates.
    ClientToScreen(&point);
    ++m_nMenus;
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CChartTestHost::SaveChartAs()
{
    CFileDialog dialog(FALSE, "bmp", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Bitmap Files (*.bmp)|*.bmp||", this);
    // Cancelling leaves the previous save result as it was.
    if (dialog.DoModal() == IDOK)
        m_nLastSave = m_chart.SaveBitmap(dialog.GetPathName());
}
