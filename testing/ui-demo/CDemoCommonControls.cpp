// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window-layer demonstration: CDemoCommonControls (see CDemoCommonControls.h).
#include "CDemoCommonControls.h"

#include "ui/CommCtrl.h"
#include "ui/SystemMetrics.h"

#include <cstdio>

namespace
{
// Builds a window with a tab strip whose three pages share one area. OnCreate makes all the
// children with a dummy size, fills the tree and the text, and shows the first page; OnSize then
// gives them their real places. After that the window is driven by notifications, which the
// message map routes by the child ids below: a tab change swaps the visible controls, a tree
// selection changes the title, and a date change moves the calendar. Tips work only because
// PreTranslateMessage hands the tree's mouse messages to the tip window.
enum : UINT
{
    kTabs = 100,
    kTree,
    kDate,
    kCalendar,
    kText
};
} // namespace

BEGIN_MESSAGE_MAP(CDemoCommonControls, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_NOTIFY(TCN_SELCHANGE, kTabs, OnTabChanged)
ON_NOTIFY(TVN_SELCHANGED, kTree, OnTreeSelChanged)
ON_NOTIFY(TVN_ENDLABELEDIT, kTree, OnTreeEndEdit)
ON_NOTIFY(DTN_DATETIMECHANGE, kDate, OnDateChanged)
END_MESSAGE_MAP()

BOOL CDemoCommonControls::Create(CWnd* pOwner)
{
    // A system colour stands in for a brush handle here. The + 1 is required by the window class,
    // so that colour 0 is not taken for a null brush.
    LPCTSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr, (HBRUSH)(COLOR_3DFACE + 1));
    return CreateEx(0, cls, "TarvikSQL common controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 420, 360,
                    pOwner ? pOwner->m_hWnd : nullptr, nullptr);
}

int CDemoCommonControls::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A placeholder only: WM_SIZE follows WM_CREATE, and OnSize computes the real rectangles.
    const CRect none(0, 0, 10, 10);
    // The page controls are siblings of the tab strip and lie over its display area, hence
    // WS_CLIPSIBLINGS on the strip. They are created without WS_VISIBLE, so nothing but ShowPage
    // decides which of them is seen. The first failure ends the chain, and -1 then cancels the
    // whole window.
    if (!m_tabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, none, this, kTabs) ||
        !m_tree.Create(WS_CHILD | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                           TVS_EDITLABELS | TVS_SHOWSELALWAYS,
                       none, this, kTree) ||
        !m_date.Create(WS_CHILD | DTS_SHOWNONE | DTS_LONGDATEFORMAT, none, this, kDate) ||
        !m_calendar.Create(WS_CHILD, none, this, kCalendar) ||
        !m_text.Create(WS_CHILD | WS_BORDER | ES_MULTILINE | WS_VSCROLL, none, this, kText))
        return -1;
    m_tabs.InsertItem(0, "Tree");
    m_tabs.InsertItem(1, "Dates");
    m_tabs.InsertItem(2, "Text");
    FillTree();
    FillText();
    m_tips.Create(this);
    m_tips.AddTool(&m_tree, "Double-click or press + and - to open and close; F2 renames");
    ShowPage(0);
    return 0;
}

void CDemoCommonControls::FillTree()
{
    const char* const schemas[] = {"SCOTT", "HR", "SYS"};
    const char* const kinds[] = {"Tables", "Views", "Procedures"};
    for (const char* schema : schemas)
    {
        // TVI_SORT places each schema alphabetically, so the display order is HR, SCOTT, SYS and
        // not that of the array.
        HTREEITEM hSchema = m_tree.InsertItem(schema, TVI_ROOT, TVI_SORT);
        m_tree.SetItemState(hSchema, TVIS_BOLD, TVIS_BOLD);
        for (const char* kind : kinds)
        {
            HTREEITEM hKind = m_tree.InsertItem(kind, hSchema);
            for (int i = 1; i <= 3; ++i)
            {
                char name[32];
                std::snprintf(name, sizeof name, "%s_%d", kind, i);
                m_tree.InsertItem(name, hKind);
            }
        }
    }
    // The root item is the first one shown, so after sorting HR is opened, not SCOTT. This must
    // follow the inserts, as an item without children cannot expand.
    m_tree.Expand(m_tree.GetRootItem(), TVE_EXPAND);
}

void CDemoCommonControls::FillText()
{
    m_text.SetWindowText("SELECT ename, sal\r\n  FROM emp\r\n WHERE deptno = 10;");
    m_text.SetEventMask(ENM_CHANGE);
    // Character ranges, end exclusive, in which a line break counts as one position although the
    // string holds \r\n. The first line has 17 characters, its break is position 17, two spaces
    // follow, and FROM covers 20 to 24. Any change to the text above moves these numbers.
    const struct
    {
        long from, to;
        COLORREF colour;
    } words[] = {
        {0, 6, RGB(0, 0, 192)}, {20, 24, RGB(0, 0, 192)}, {30, 35, RGB(0, 0, 192)}, {45, 47, RGB(160, 0, 0)}};
    for (const auto& w : words)
    {
        // The format applies to the current selection, so each word is selected first. dwMask
        // names the fields that count; the rest of the font stays as it is.
        m_text.SetSel(w.from, w.to);
        CHARFORMAT cf = {};
        cf.cbSize = sizeof cf;
        cf.dwMask = CFM_COLOR | CFM_BOLD;
        cf.dwEffects = CFE_BOLD;
        cf.crTextColor = w.colour;
        m_text.SetSelectionCharFormat(cf);
    }
    m_text.SetSel(0, 0);
}

// Page numbers are the tab indexes given in OnCreate. Any other value, such as -1 for no
// selection, hides all the pages.
void CDemoCommonControls::ShowPage(int nPage)
{
    m_tree.ShowWindow(nPage == 0 ? SW_SHOW : SW_HIDE);
    m_date.ShowWindow(nPage == 1 ? SW_SHOW : SW_HIDE);
    m_calendar.ShowWindow(nPage == 1 ? SW_SHOW : SW_HIDE);
    m_text.ShowWindow(nPage == 2 ? SW_SHOW : SW_HIDE);
}

void CDemoCommonControls::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (!m_tabs.m_hWnd)
        return;
    m_tabs.MoveWindow(4, 4, cx - 8, cy - 8);
    // The same rectangle as the strip's, in edge form; AdjustRect with FALSE shrinks it to the
    // area below the tabs.
    CRect page(4, 4, cx - 4, cy - 4);
    m_tabs.AdjustRect(FALSE, &page);
    page.DeflateRect(4, 4);
    m_tree.MoveWindow(&page);
    m_text.MoveWindow(&page);
    m_date.MoveWindow(page.left, page.top, page.Width(), 24);
    // The picker takes 24 pixels and a gap of 8 follows, so the calendar starts at 32 and loses
    // that much height.
    m_calendar.MoveWindow(page.left, page.top + 32, page.Width(), page.Height() - 32);
    // The tree is one tool of its own; its area follows the window.
    if (m_tips.m_hWnd)
    {
        CRect client;
        m_tree.GetClientRect(&client);
        m_tips.SetToolRect(&m_tree, 0, &client);
    }
}

BOOL CDemoCommonControls::PreTranslateMessage(MSG* pMsg)
{
    // The tip window gets no mouse input of its own and learns of the pointer from these relayed
    // messages. Messages for other windows are left out, as the tree is its one tool.
    if (m_tips.m_hWnd && pMsg->hwnd == m_tree.m_hWnd && pMsg->message >= WM_MOUSEFIRST &&
        pMsg->message <= WM_MOUSELAST)
        m_tips.RelayEvent(pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

void CDemoCommonControls::OnTabChanged(NMHDR*, LRESULT* pResult)
{
    ShowPage(m_tabs.GetCurSel());
    *pResult = 0;
}

void CDemoCommonControls::OnTreeSelChanged(NMHDR*, LRESULT* pResult)
{
    const HTREEITEM hItem = m_tree.GetSelectedItem();
    SetWindowText(hItem ? "TarvikSQL common controls - " + m_tree.GetItemText(hItem)
                        : "TarvikSQL common controls");
    *pResult = 0;
}

void CDemoCommonControls::OnTreeEndEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    // Any non-empty name is taken.
    const auto* di = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    *pResult = di->item.pszText && di->item.pszText[0] ? TRUE : FALSE;
}

void CDemoCommonControls::OnDateChanged(NMHDR*, LRESULT* pResult)
{
    // With DTS_SHOWNONE the user can clear the date; GetTime then does not return GDT_VALID and
    // the calendar keeps its day.
    SYSTEMTIME st = {};
    if (m_date.GetTime(&st) == GDT_VALID)
        m_calendar.SetCurSel(&st);
    *pResult = 0;
}
