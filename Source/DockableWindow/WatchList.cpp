// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Debugger bars: WatchList, the watch bar (see the header).
#include "DockableWindow/WatchList.h"

// Hosts the watch list in a docking bar and passes the debugger's refreshes and the end of its
// thread on to the list. Create has to run before the rows can show, since it makes the list, its
// font and its columns in that order.
IMPLEMENT_DYNAMIC(WatchList, ADockingBar)

WatchList::WatchList() : m_pFont(new CFont) {}

WatchList::~WatchList()
{
    // The bar owns the font; the list only uses it.
    delete m_pFont;
}

BOOL WatchList::Create(LPCTSTR lpszTitle, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle)
{
    if (!ADockingBar::Create(lpszTitle, pParentWnd, sizeDefault, nID, dwStyle))
        return FALSE;
    if (!m_wndList.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LVS_REPORT | LVS_EDITLABELS,
                          CRect(0, 0, 440, 220), this, kIdControl))
        return FALSE;
    SetContentWindow(&m_wndList);
    UpdateFont();
    SetUpReportList(m_wndList, {{Text(744, "Variable"), 150},
                                {Text(745, "Value"), 300},
                                {Text(780, "Schema"), 100},
                                {Text(781, "Object"), 100}});
    // Filled last: Fill writes texts into columns 1 to 3, which must exist by then.
    m_wndList.Fill();
    return TRUE;
}

void WatchList::UpdateFont()
{
    if (CreatePreferenceFont(*m_pFont) && m_wndList.GetSafeHwnd())
        m_wndList.SetFont(m_pFont, TRUE);
}

void WatchList::Refresh(AOracleDebuggerDebug* pThread)
{
    m_wndList.RefreshValues(pThread);
}

void WatchList::ForgetDebuggerThread(AOracleDebuggerDebug* pThread)
{
    m_wndList.ForgetDebuggerThread(pThread);
}
