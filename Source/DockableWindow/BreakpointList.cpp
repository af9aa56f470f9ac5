// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Debugger bars: BreakpointList, the breakpoint bar (see the header).
#include "DockableWindow/BreakpointList.h"

// Create builds the bar, places the list inside it, then sets font and columns before the first
// fill. UpdateFont and Refresh can be called again later to follow changed preferences or
// breakpoints.
IMPLEMENT_DYNAMIC(BreakpointList, ADockingBar)

BreakpointList::BreakpointList() : m_pFont(new CFont) {}

BreakpointList::~BreakpointList()
{
    delete m_pFont;
}

BOOL BreakpointList::Create(LPCTSTR lpszTitle, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle)
{
    if (!ADockingBar::Create(lpszTitle, pParentWnd, sizeDefault, nID, dwStyle))
        return FALSE;
    if (!m_wndList.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LVS_REPORT, CRect(0, 0, 440, 220),
                          this, kIdControl))
        return FALSE;
    // The list must have its window before it becomes the bar's content.
    SetContentWindow(&m_wndList);
    UpdateFont();
    SetUpReportList(m_wndList, {{CString(), 200}, {Text(786, "Line"), 100}, {Text(788, "Status"), 80}});
    m_wndList.Refresh();
    return TRUE;
}

void BreakpointList::UpdateFont()
{
    // The font is rebuilt even before the list has a window, but is only set on an existing one.
    if (CreatePreferenceFont(*m_pFont) && m_wndList.GetSafeHwnd())
        m_wndList.SetFont(m_pFont, TRUE);
}

void BreakpointList::Refresh()
{
    m_wndList.Refresh();
}
