// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window-layer demonstration: CDemoListsWnd (see CDemoListsWnd.h).
#include "CDemoListsWnd.h"

#include "ui/CBitmap.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/SystemMetrics.h"

#include <iterator>

namespace
{
// Shows a sorted list box, three kinds of combo box and a report list in one window. OnCreate
// makes the controls, draws a small image list shared by the icon combo and the report, and fills
// everything. Selections in the list box and the drop-down list go to the title. Each report row
// carries its index in kRows as item data, which lets a column click sort by the source values
// through CompareRows. The object comes from Open and is deleted in PostNcDestroy.
enum : UINT
{
    kListId = 100,
    kDropListId,
    kDropDownId,
    kIconBoxId,
    kReportId,
};

struct DemoRow
{
    const char* name;
    const char* kind;
    int size;
};
const DemoRow kRows[] = {{"CUSTOMERS", "table", 1200}, {"ORDERS", "table", 56000}, {"V_SALES", "view", 0},
                         {"PK_ORDERS", "index", 800},  {"SEQ_IDS", "sequence", 1}, {"ITEMS", "table", 99000}};
} // namespace

BEGIN_MESSAGE_MAP(CDemoListsWnd, CWnd)
ON_WM_CREATE()
ON_LBN_SELCHANGE(kListId, OnListSelChange)
ON_CBN_SELCHANGE(kDropListId, OnComboSelChange)
ON_NOTIFY(LVN_COLUMNCLICK, kReportId, OnColumnClick)
ON_NOTIFY(LVN_ENDLABELEDIT, kReportId, OnEndLabelEdit)
ON_NOTIFY(NM_CUSTOMDRAW, kReportId, OnCustomDraw)
END_MESSAGE_MAP()

CDemoListsWnd* CDemoListsWnd::Open(CWnd* pOwner)
{
    auto* wnd = new CDemoListsWnd;
    LPCTSTR cls = AfxRegisterWndClass(0, nullptr, (HBRUSH)(COLOR_3DFACE + 1));
    if (!wnd->CreateEx(0, cls, "List and combo controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 620, 380,
                       pOwner ? pOwner->GetSafeHwnd() : nullptr, nullptr))
        return nullptr; // PostNcDestroy deleted it
    return wnd;
}

int CDemoListsWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const DWORD child = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
    // A combo box's height includes its opened list, which is why these rectangles overlap: the
    // first runs from 160 to 300 while the next starts at 195. LBS_NOTIFY is needed for
    // OnListSelChange to be called.
    if (!m_list.Create(child | LBS_SORT | LBS_NOTIFY | WS_VSCROLL, CRect(10, 10, 170, 150), this, kListId) ||
        !m_dropList.Create(child | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(10, 160, 170, 300), this,
                           kDropListId) ||
        !m_dropDown.Create(child | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, CRect(10, 195, 170, 330),
                           this, kDropDownId) ||
        !m_iconBox.Create(child | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(10, 230, 170, 340), this,
                          kIconBoxId) ||
        !m_report.Create(child | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_EDITLABELS, CRect(180, 10, 600, 330),
                         this, kReportId))
        return -1;
    // The list box sorts (LBS_SORT) and starts with "apple"; the combo has no sort style and keeps
    // "pear" first.
    for (const char* fruit : {"pear", "apple", "cherry", "banana", "fig", "plum", "quince", "date"})
    {
        m_list.AddString(fruit);
        m_dropDown.AddString(fruit);
    }
    for (const char* kind : {"table", "view", "index", "sequence"})
        m_dropList.AddString(kind);
    m_dropList.SetCurSel(0);

    // Two 16x16 images drawn here: a blue square and a green one.
    CClientDC screen(this);
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    CBitmap strip;
    // Made compatible with the screen, not with the memory DC: a new memory DC holds a monochrome
    // bitmap, and the strip would lose its colours.
    strip.CreateCompatibleBitmap(&screen, 32, 16);
    CBitmap* old = memory.SelectObject(&strip);
    // Magenta fills the whole strip and is named again in Add as the colour to mask out. Each
    // 12-pixel square sits 2 pixels inside its 16-pixel cell, the second at 16 + 2 = 18.
    memory.FillSolidRect(0, 0, 32, 16, RGB(255, 0, 255));
    memory.FillSolidRect(2, 2, 12, 12, RGB(40, 80, 200));
    memory.FillSolidRect(18, 2, 12, 12, RGB(40, 160, 60));
    // The strip has to leave the DC before Add, which cannot use a bitmap that is still selected.
    memory.SelectObject(old);
    m_images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 2);
    // Cuts the 32-pixel strip into images 0 (blue) and 1 (green) and copies them, so the local
    // bitmap may go when the method ends.
    m_images.Add(&strip, RGB(255, 0, 255));
    m_iconBox.SetImageList(&m_images);
    const char* kinds[] = {"Tables", "Views", "Indexes"};
    for (int i = 0; i < 3; ++i)
    {
        COMBOBOXEXITEM item = {};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_INDENT;
        item.iItem = -1;
        item.pszText = const_cast<LPSTR>(kinds[i]);
        // Gives images 0, 1, 0; the next line indents the second and third entries below the
        // first.
        item.iImage = item.iSelectedImage = i % 2;
        item.iIndent = i == 0 ? 0 : 1;
        m_iconBox.InsertItem(&item);
    }
    m_iconBox.SetCurSel(0);

    m_report.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES |
                              LVS_EX_HEADERDRAGDROP);
    m_report.SetImageList(&m_images, LVSIL_SMALL);
    m_report.InsertColumn(0, "Name", LVCFMT_LEFT, 160);
    m_report.InsertColumn(1, "Kind", LVCFMT_LEFT, 100);
    m_report.InsertColumn(2, "Rows", LVCFMT_RIGHT, 90);
    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i)
    {
        // Sizes above 1000 get the blue image, the rest the green: CUSTOMERS with 1200 is blue,
        // PK_ORDERS with 800 green.
        m_report.InsertItem(i, kRows[i].name, kRows[i].size > 1000 ? 0 : 1);
        m_report.SetItemText(i, 1, kRows[i].kind);
        CString size;
        size.Format("%d", kRows[i].size);
        m_report.SetItemText(i, 2, size);
        // SortItems passes this value to CompareRows, not the row's position, so it must remain a
        // valid index into kRows.
        m_report.SetItemData(i, static_cast<DWORD_PTR>(i));
    }
    return 0;
}

void CDemoListsWnd::OnListSelChange()
{
    CString text;
    const int i = m_list.GetCurSel();
    // Without a selection the index is negative, and the title ends after the colon.
    if (i >= 0)
        m_list.GetText(i, text);
    SetWindowText("List box: " + text);
}

void CDemoListsWnd::OnComboSelChange()
{
    CString text;
    m_dropList.GetWindowText(text);
    SetWindowText("Drop-down list: " + text);
}

// Both parameters are indexes into kRows and lParamSort is the column. The names compared are
// those of the table, so a label renamed in the list still sorts under its old name.
int CALLBACK CDemoListsWnd::CompareRows(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    const DemoRow& a = kRows[lParam1];
    const DemoRow& b = kRows[lParam2];
    switch (lParamSort)
    {
    case 1:
        return CString(a.kind).Compare(b.kind);
    case 2:
        // Sorts by number and not by the text shown: 800 comes before 1200, although as strings
        // "1200" would be first.
        return a.size < b.size ? -1 : a.size > b.size ? 1 : 0;
    default:
        return CString(a.name).Compare(b.name);
    }
}

void CDemoListsWnd::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* nm = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    // iSubItem is the column's own index, which does not change when the user drags the headers
    // into another order. Every click sorts ascending.
    m_sortColumn = nm->iSubItem;
    m_report.SortItems(CompareRows, static_cast<DWORD_PTR>(m_sortColumn));
    *pResult = 0;
}

void CDemoListsWnd::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    // Any non-empty new name is taken.
    const auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = info->item.pszText && *info->item.pszText ? TRUE : FALSE;
}

void CDemoListsWnd::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // Drawing is a dialogue in two stages: this reply asks for a notice per row, and without it
    // the row stage below would not arrive. There the odd rows get a pale background. dwItemSpec
    // is the current position, so the stripes stay regular after sorting.
    if (cd->nmcd.dwDrawStage == CDDS_PREPAINT)
        *pResult = CDRF_NOTIFYITEMDRAW;
    else if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && cd->nmcd.dwItemSpec % 2 == 1)
        cd->clrTextBk = RGB(235, 242, 255);
}

void CDemoListsWnd::PostNcDestroy()
{
    // Matches the new in Open; the window is gone by now and nothing may use the object
    // afterwards.
    delete this;
}
