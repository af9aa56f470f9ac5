// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the report control's model: creation, styles and properties, columns with their
// limits, the column-layout string, cells and their texts, inserting and deleting items with
// selection and focus, the item-to-row map and sorting, virtual mode with the row cache, and hit
// tests.
#include "Source/ReportCtrlTestSupport.h"

#include "ui/CImageList.h"
#include "ui/CWinApp.h"

TEST_F(ReportCtrlTest, CreationTakesTheStyleAndPropertiesRefuseValuesOutsideTheirTable)
{
    Make(RCS_HGRIDLINES | RCS_SHOWSELALWAYS);
    EXPECT_EQ(m_ctrl.m_dwStyle & 0xFFFF, static_cast<DWORD>(RCS_HGRIDLINES | RCS_SHOWSELALWAYS));
    const int iRowHeight = m_ctrl.GetRowHeight();
    EXPECT_GT(iRowHeight, 10);
    EXPECT_EQ(m_ctrl.m_sizeCheck.cx, iRowHeight - 2); // creation does not count the grid-line pixel

    struct Case
    {
        const char* id;
        int property;
        DWORD_PTR value;
        BOOL result;
    };
    const Case cases[] = {
        {"spacing", RCP_SPACING, 4, TRUE},
        {"check size", RCP_CHECKSIZE, MAKELONG(9, 7), TRUE},
        {"grid dotted", RCP_GRIDSTYLE, 0, TRUE},
        {"grid style 3 refused", RCP_GRIDSTYLE, 3, FALSE},
        {"notify mask", RCP_NOTIFYMASK, 0x80, TRUE},
        {"no property 9", 9, 1, FALSE},
        {"no property 0", 0, 1, FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(m_ctrl.SetProperty(c.property, c.value), c.result);
    }
    EXPECT_EQ(m_ctrl.m_iSpacing, 4);
    EXPECT_EQ(m_ctrl.m_sizeCheck, CSize(9, 7));
    EXPECT_EQ(m_ctrl.m_iGridStyle, PS_DOT); // the refused value changed nothing

    // Styles: RCS_VIRTUAL is fixed; grid lines add and take back one pixel of row height.
    EXPECT_FALSE(m_ctrl.ModifyStyle(0, RCS_VIRTUAL));
    EXPECT_TRUE(m_ctrl.ModifyStyle(RCS_HGRIDLINES, 0));
    EXPECT_EQ(m_ctrl.GetRowHeight(), iRowHeight - 1);
    EXPECT_TRUE(m_ctrl.ModifyStyle(0, RCS_HGRIDLINES | RCS_NOSORT));
    EXPECT_EQ(m_ctrl.GetRowHeight(), iRowHeight);
    EXPECT_TRUE(m_ctrl.m_dwStyle & RCS_NOSORT);
}

TEST_F(ReportCtrlTest, ColumnsAreDefinedShownAndKeptWithinTheirWidthLimits)
{
    Make();
    REPORTCOLUMN column;
    column.lpszText = "Name";
    EXPECT_EQ(m_ctrl.DefineColumn(1, &column), -1) << "index beyond the defined columns";
    const std::string longCaption(80, 'x');
    column.lpszText = longCaption.c_str();
    EXPECT_EQ(m_ctrl.DefineColumn(0, &column), -1) << "caption of 80 characters";
    column.lpszText = nullptr;
    EXPECT_EQ(m_ctrl.DefineColumn(0, &column), -1) << "no caption";

    column.lpszText = "Name";
    column.iMinWidth = 50;
    ASSERT_EQ(m_ctrl.DefineColumn(0, &column), 0);
    REPORTCOLUMNDEF def;
    ASSERT_TRUE(m_ctrl.GetColumn(0, &def));
    EXPECT_EQ(def.iWidth, 200); // below 0: the default width

    // Not shown: only the stored width changes.
    EXPECT_FALSE(m_ctrl.SetColumnWidth(0, 10));
    ASSERT_TRUE(m_ctrl.GetColumn(0, &def));
    EXPECT_EQ(def.iWidth, 50);

    EXPECT_EQ(m_ctrl.ShowColumn(0, 0), 0);
    EXPECT_EQ(m_ctrl.ShowColumn(0, 0), -1) << "already shown";
    EXPECT_EQ(m_ctrl.m_iVirtualWidth, 50);
    EXPECT_TRUE(m_ctrl.SetColumnWidth(0, -5));
    EXPECT_EQ(m_ctrl.m_iVirtualWidth, 200);

    REPORTCOLUMN limited;
    limited.lpszText = "Size";
    limited.iWidth = 80;
    limited.iMinWidth = 50;
    limited.iMaxWidth = 120;
    limited.nFormat = HDF_STRING | RCF_SORTTIP;
    ASSERT_EQ(m_ctrl.DefineColumn(1, &limited), 1);
    EXPECT_EQ(m_ctrl.ShowColumn(1, 1), 1);
    EXPECT_TRUE(m_ctrl.SetColumnWidth(1, -5));
    ASSERT_TRUE(m_ctrl.GetColumn(1, &def));
    EXPECT_EQ(def.iWidth, 120);
    EXPECT_EQ(m_ctrl.m_iVirtualWidth, 320);

    // The header keeps the limits and the sort tip.
    HDITEMEX ex;
    ex.nMask = HDI_EX_MINWIDTH | HDI_EX_MAXWIDTH | HDI_EX_TOOLTIP;
    ASSERT_TRUE(m_ctrl.GetHeaderCtrl()->GetItemEx(1, &ex));
    EXPECT_EQ(ex.iMinWidth, 50);
    EXPECT_EQ(ex.iMaxWidth, 120);
    EXPECT_STREQ(ex.strToolTip, "Sort by : Size");
    HDITEM hdi = {};
    hdi.mask = HDI_WIDTH;
    hdi.cxy = 500;
    EXPECT_TRUE(m_ctrl.GetHeaderCtrl()->SetItem(1, &hdi));
    m_ctrl.GetHeaderCtrl()->GetItem(1, &hdi);
    EXPECT_EQ(hdi.cxy, 120);

    EXPECT_TRUE(m_ctrl.HideColumn(0));
    EXPECT_FALSE(m_ctrl.HideColumn(0)) << "already hidden";
    EXPECT_EQ(m_ctrl.GetShownColumnCount(), 1);
    EXPECT_EQ(m_ctrl.m_iVirtualWidth, 120);
    EXPECT_EQ(m_ctrl.GetColumnFromPosition(0), 1);
}

TEST_F(ReportCtrlTest, LayoutStringIsWrittenAndReadBackAndRefusedForAnotherColumnCount)
{
    Make();
    for (int i = 0; i < 3; ++i)
    {
        const std::string caption = "C" + std::to_string(i);
        REPORTCOLUMN column;
        column.iWidth = i == 0 ? 30 : (i == 1 ? 200 : 100);
        column.lpszText = caption.c_str();
        ASSERT_EQ(m_ctrl.DefineColumn(i, &column), i);
    }
    m_ctrl.ShowColumn(2, 0);
    m_ctrl.ShowColumn(0, 1);
    EXPECT_STREQ(m_ctrl.GetColumnLayout(), "(3,2) 30 200 100 2 0");

    CWinApp app("TarvikReportTest");
    app.SetRegistryKey("Tarvik");
    ASSERT_TRUE(m_ctrl.SaveColumnLayout("Settings", "ReportCtrl"));
    EXPECT_STREQ(app.GetProfileString("Settings", "ReportCtrl"), "(3,2) 30 200 100 2 0");

    TestReportCtrl other;
    ASSERT_TRUE(other.Create(WS_VISIBLE, CRect(0, 210, 400, 380), &m_owner, 78));
    for (int i = 0; i < 3; ++i)
    {
        REPORTCOLUMN column;
        column.lpszText = "X";
        ASSERT_EQ(other.DefineColumn(i, &column), i);
    }
    struct Case
    {
        const char* id;
        const char* layout;
    };
    const Case refused[] = {
        {"empty", ""},
        {"four defined", "(4,2) 30 200 100 7 2 0"},
        {"none shown", "(3,0) 30 200 100"},
        {"cut short", "(3,2) 30 200"},
        {"not a number", "(3,2) 30 x 100 2 0"},
        {"column outside", "(3,1) 30 200 100 9"},
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.id);
        EXPECT_FALSE(other.SetColumnLayout(c.layout));
        EXPECT_EQ(other.GetShownColumnCount(), 0);
    }
    ASSERT_TRUE(other.LoadColumnLayout("Settings", "ReportCtrl"));
    EXPECT_STREQ(other.GetColumnLayout(), "(3,2) 30 200 100 2 0");
    EXPECT_EQ(other.GetColumnFromPosition(0), 2);
    EXPECT_EQ(other.GetColumnFromPosition(1), 0);
    EXPECT_EQ(other.m_iVirtualWidth, 130);
}

TEST_F(ReportCtrlTest, CellsKeepTheirStringFormTextCutAndEmptyTextApartFromNoText)
{
    Make();
    Columns({80, 80});
    ASSERT_EQ(Add(nullptr), 0);
    EXPECT_STREQ(m_ctrl.GetItemCellString(0), "(-1,-1,-1,-1)\x01(-1,-1,-1,-1)\x01");

    REPORTITEM set;
    set.mask = RIF_TEXT | RIF_IMAGE | RIF_TEXTCOLOR;
    set.iItem = 0;
    set.iSubItem = 1;
    set.pszText = const_cast<char*>("ab");
    set.iImage = 2;
    set.iTextColor = 0;
    ASSERT_TRUE(m_ctrl.SetItem(&set));
    EXPECT_STREQ(m_ctrl.GetItemCellString(0), "(-1,-1,-1,-1)\x01(2,-1,0,2)ab\x01");

    // An empty text is a text of length 0; a null text is none.
    EXPECT_TRUE(m_ctrl.SetItemText(0, 0, ""));
    char sz[300] = "unchanged";
    REPORTITEM get;
    get.mask = RIF_TEXT;
    get.iItem = 0;
    get.iSubItem = 0;
    get.pszText = sz;
    get.cchTextMax = sizeof sz;
    ASSERT_TRUE(m_ctrl.GetItem(&get));
    EXPECT_TRUE(get.mask & RIF_TEXT);
    EXPECT_STREQ(sz, "");
    EXPECT_TRUE(m_ctrl.SetItemText(0, 0, nullptr));
    get.mask = RIF_TEXT;
    ASSERT_TRUE(m_ctrl.GetItem(&get));
    EXPECT_FALSE(get.mask & RIF_TEXT);
    EXPECT_EQ(get.mask & (RIF_STATE | RIF_DATA), static_cast<UINT>(RIF_STATE | RIF_DATA));

    const std::string longText(300, 'q');
    EXPECT_TRUE(m_ctrl.SetItemText(0, 0, longText.c_str()));
    EXPECT_EQ(Text(0), std::string(255, 'q'));

    // A cut never splits a character: 127 two-byte letters and one more start at byte 254.
    std::string umlauts;
    for (int i = 0; i < 130; ++i)
        umlauts += "\xC3\xA4";
    EXPECT_TRUE(m_ctrl.SetItemText(0, 0, umlauts.c_str()));
    EXPECT_EQ(Text(0).size(), 254u);

    // The item's state bits but focus and selection come from the caller.
    m_ctrl.SetRowState(0, RIS_SELECTED, RIS_SELECTED);
    REPORTITEM state;
    state.mask = RIF_STATE;
    state.iItem = 0;
    state.iSubItem = 0;
    state.nState = RIS_FOCUSED | RIS_BOLD;
    ASSERT_TRUE(m_ctrl.SetItem(&state));
    state.mask = 0;
    ASSERT_TRUE(m_ctrl.GetItem(&state));
    EXPECT_EQ(state.nState, static_cast<UINT>(RIS_SELECTED | RIS_BOLD));

    // Item -1 is the extra item.
    EXPECT_TRUE(m_ctrl.SetItemText(-1, 1, "extra"));
    EXPECT_EQ(Text(-1, 1), "extra");
    EXPECT_FALSE(m_ctrl.SetItemText(1, 0, "x")) << "no item 1";
    EXPECT_FALSE(m_ctrl.SetItemText(0, 2, "x")) << "no column 2";
}

TEST_F(ReportCtrlTest, TextHoldingTheSeparatorStaysInItsOwnCell)
{
    // Symptom: a text with the separator 0x01 shifted every later cell of its item.
    Make();
    Columns({80, 80, 80});
    ASSERT_EQ(Add("a\x01(1,1,1,1)b"), 0);
    ASSERT_TRUE(m_ctrl.SetItemText(0, 1, "middle"));
    ASSERT_TRUE(m_ctrl.SetItemText(0, 2, "last"));
    EXPECT_EQ(Text(0, 0), "a\x01(1,1,1,1)b");
    EXPECT_EQ(Text(0, 1), "middle");
    EXPECT_EQ(Text(0, 2), "last");
    REPORTITEM get;
    get.iItem = 0;
    get.iSubItem = 1;
    ASSERT_TRUE(m_ctrl.GetItem(&get));
    EXPECT_EQ(get.iImage, -1);
    EXPECT_EQ(get.iCheck, -1);
    // A column defined later still gets an empty cell of its own in every item.
    REPORTCOLUMN column;
    column.lpszText = "New";
    ASSERT_EQ(m_ctrl.DefineColumn(1, &column), 1);
    EXPECT_EQ(Text(0, 0), "a\x01(1,1,1,1)b");
    EXPECT_EQ(Text(0, 1), "");
    EXPECT_EQ(Text(0, 2), "middle");
}

TEST_F(ReportCtrlTest, InsertingAndDeletingItemsMovesSelectionAndFocus)
{
    Make();
    Columns({100});
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(Add(("item" + std::to_string(i)).c_str(), 100 + i), i);
    m_ctrl.SetRowState(4, RIS_SELECTED, RIS_SELECTED);
    m_ctrl.SetRowState(1, RIS_SELECTED, RIS_SELECTED);
    m_ctrl.m_iFocusRow = 4;

    REPORTITEM item;
    item.mask = RIF_TEXT;
    item.iItem = 3;
    item.iSubItem = 0;
    item.pszText = const_cast<char*>("new");
    ASSERT_EQ(m_ctrl.InsertItem(&item), 3);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 5}));
    EXPECT_EQ(m_ctrl.m_iFocusRow, 5);
    EXPECT_EQ(Rows(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Text(3), "new");

    ASSERT_TRUE(m_ctrl.DeleteItem(2));
    EXPECT_EQ(Selected(), (std::vector<int>{1, 4}));
    EXPECT_EQ(m_ctrl.m_listSelection.size(), 2u);
    EXPECT_EQ(m_ctrl.m_iFocusRow, 4);
    EXPECT_EQ(Text(2), "new");
    ASSERT_EQ(m_owner.Count(RCN_ITEMDELETED), 1);
    EXPECT_EQ(m_owner.notices.back().iItem, 2);
    EXPECT_EQ(m_owner.notices.back().lParam, 102);

    // Deleting the item of the last row removes that row; the focus stays within the rows.
    ASSERT_TRUE(m_ctrl.DeleteItem(4));
    EXPECT_EQ(Rows(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(m_ctrl.m_iFocusRow, 3);
    EXPECT_EQ(Selected(), (std::vector<int>{1}));
    EXPECT_FALSE(m_ctrl.DeleteItem(4));
    EXPECT_FALSE(m_ctrl.DeleteItem(-1));
    item.iItem = 7;
    EXPECT_EQ(m_ctrl.InsertItem(&item), -2) << "beyond the item count";
}

TEST_F(ReportCtrlTest, DeleteAllItemsNotifiesEachItemInOrderUnlessTheMaskBitIsClear)
{
    Make();
    Columns({100});
    for (int i = 0; i < 3; ++i)
        Add("x", 10 + i);
    ASSERT_TRUE(m_ctrl.DeleteAllItems());
    ASSERT_EQ(m_owner.notices.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(m_owner.notices[i].code, RCN_ITEMDELETED);
        EXPECT_EQ(m_owner.notices[i].iItem, i);
        EXPECT_EQ(m_owner.notices[i].lParam, 10 + i);
        EXPECT_EQ(m_owner.notices[i].hwndFrom, m_ctrl.GetSafeHwnd());
        EXPECT_EQ(m_owner.notices[i].idFrom, kId);
    }
    EXPECT_EQ(m_ctrl.GetItemCount(), 0);
    EXPECT_EQ(m_ctrl.m_iFocusRow, -2);

    m_owner.notices.clear();
    m_ctrl.SetProperty(RCP_NOTIFYMASK, ~static_cast<DWORD>(1U << 7));
    Add("y");
    ASSERT_TRUE(m_ctrl.DeleteAllItems());
    EXPECT_TRUE(m_owner.notices.empty());
}

TEST_F(ReportCtrlTest, SortingByTextAndByImageKeepsTheItemToRowMap)
{
    Make();
    Columns({100, 100});
    const char* texts[] = {"pear", "apple", "quince", "fig"};
    for (const char* text : texts)
        Add(text);
    const int images[] = {3, 1, 2, 0};
    for (int i = 0; i < 4; ++i)
    {
        REPORTITEM item;
        item.mask = RIF_IMAGE;
        item.iItem = i;
        item.iSubItem = 1;
        item.iImage = images[i];
        ASSERT_TRUE(m_ctrl.SetItem(&item));
    }
    m_ctrl.m_iFocusRow = 0; // on "pear"

    ASSERT_TRUE(m_ctrl.SortItems(0, TRUE));
    EXPECT_EQ(Rows(), (std::vector<int>{1, 3, 0, 2}));
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(m_ctrl.GetRowFromItem(m_ctrl.GetItemFromRow(r)), r);
    EXPECT_EQ(m_ctrl.m_iFocusRow, 2) << "the focus follows its item";
    BOOL bAscending = FALSE;
    EXPECT_EQ(m_ctrl.GetHeaderCtrl()->GetSortColumn(&bAscending), 0);
    EXPECT_TRUE(bAscending);

    ASSERT_TRUE(m_ctrl.SortItems(0, FALSE));
    EXPECT_EQ(Rows(), (std::vector<int>{2, 0, 3, 1}));

    // Cells without text sort by image.
    ASSERT_TRUE(m_ctrl.SortItems(1, TRUE));
    EXPECT_EQ(Rows(), (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(m_ctrl.GetRowFromItem(0), 3);
    EXPECT_EQ(m_ctrl.GetHeaderCtrl()->GetSortColumn(), 1);

    // Detail rows (bold) are dropped by a sort.
    REPORTITEM bold;
    bold.mask = RIF_STATE;
    bold.iItem = 2;
    bold.iSubItem = 0;
    bold.nState = RIS_BOLD;
    ASSERT_TRUE(m_ctrl.SetItem(&bold));
    ASSERT_TRUE(m_ctrl.SortItems(0, TRUE));
    EXPECT_EQ(m_ctrl.GetItemCount(), 3);
    EXPECT_EQ(Text(m_ctrl.GetItemFromRow(2)), "pear");

    // An empty control gets the mark but nothing to sort.
    m_ctrl.DeleteAllItems();
    EXPECT_EQ(m_ctrl.GetHeaderCtrl()->GetSortColumn(), -1);
    EXPECT_FALSE(m_ctrl.SortItems(1, FALSE));
    EXPECT_EQ(m_ctrl.GetHeaderCtrl()->GetSortColumn(&bAscending), 1);
    EXPECT_FALSE(bAscending);
}

TEST_F(ReportCtrlTest, VirtualModeFetchesThroughTheOwnerAndRowsShareCacheSlots)
{
    Make(RCS_VIRTUAL);
    Columns({100, 100});
    EXPECT_EQ(Add("x"), -2) << "virtual controls hold no items";
    EXPECT_FALSE(m_ctrl.SetItemText(0, 0, "x"));
    EXPECT_FALSE(m_ctrl.SortItems(0, TRUE));
    EXPECT_FALSE(m_ctrl.DeleteAllItems());
    ASSERT_TRUE(m_ctrl.SetItemCount(200));
    EXPECT_EQ(m_ctrl.GetItemCount(), 200);
    m_owner.notices.clear();

    EXPECT_EQ(Text(5, 1), "r5c1");
    EXPECT_EQ(m_owner.Count(RCN_GETITEM), 1);
    EXPECT_EQ(Text(5, 1), "r5c1");
    EXPECT_EQ(m_owner.Count(RCN_GETITEM), 1) << "a cell in the cache is not asked again";
    EXPECT_EQ(Text(5, 0), "r5c0");
    EXPECT_EQ(m_owner.Count(RCN_GETITEM), 2) << "another cell of the cached row is";

    // Items 5 and 133 share slot 5: each evicts the other.
    EXPECT_EQ(Text(133, 1), "r133c1");
    EXPECT_TRUE(m_ctrl.IsCached(133));
    EXPECT_FALSE(m_ctrl.IsCached(5));
    EXPECT_EQ(Text(5, 1), "r5c1");
    EXPECT_EQ(m_owner.Count(RCN_GETITEM), 4);
    const ReportNotice& last = m_owner.notices.back();
    EXPECT_EQ(last.iItem, 5);
    EXPECT_EQ(last.iSubItem, 1);

    // The owner's item-wide answers are read back.
    m_owner.getItem = [](REPORTITEM& item)
    {
        item.mask = RIF_STATE | RIF_BKCOLOR | RIF_IMAGE;
        item.nState = RIS_SELECTED;
        item.iBkColor = 2;
        item.iImage = 7;
    };
    m_ctrl.FlushCacheItem(9);
    REPORTITEM get;
    get.iItem = 9;
    get.iSubItem = 0;
    ASSERT_TRUE(m_ctrl.GetItem(&get));
    EXPECT_EQ(get.nState, static_cast<UINT>(RIS_SELECTED));
    EXPECT_EQ(get.iBkColor, 2);
    EXPECT_EQ(get.iImage, 7);
    EXPECT_FALSE(get.mask & RIF_TEXT);

    // A smaller count pulls the focus in and drops selections beyond it.
    m_ctrl.m_iFocusRow = 15;
    m_ctrl.m_listSelection = {3, 10, 12};
    Text(150, 0);
    ASSERT_TRUE(m_ctrl.IsCached(150));
    ASSERT_TRUE(m_ctrl.SetItemCount(10));
    EXPECT_EQ(m_ctrl.m_iFocusRow, 9);
    EXPECT_EQ(m_ctrl.m_listSelection, (std::vector<int>{3}));
    EXPECT_FALSE(m_ctrl.IsCached(150)) << "a new count empties the cache";
    EXPECT_FALSE(m_ctrl.SetItemCount(-1));
}

TEST_F(ReportCtrlTest, HitTestFindsCellsChecksAndImagesAndReportsOutsidePoints)
{
    Make();
    Columns({100, 100});
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 4, 0));
    ASSERT_TRUE(images.SetImageCount(4));
    ASSERT_TRUE(m_ctrl.SetImageList(&images));
    Add("text");
    Add("second");
    REPORTITEM item;
    item.mask = RIF_IMAGE | RIF_CHECK;
    item.iItem = 1;
    item.iSubItem = 1;
    item.iImage = 0;
    item.iCheck = 1;
    ASSERT_TRUE(m_ctrl.SetItem(&item));

    const CRect report = m_ctrl.GetReportRect();
    const int rowHeight = m_ctrl.GetRowHeight();
    const int spacing = m_ctrl.m_iSpacing;
    const int yRow1 = report.top + rowHeight + rowHeight / 2;
    struct Case
    {
        const char* id;
        CPoint pt;
        int item;
        int subItem;
        int row;
        UINT flags;
    };
    const Case cases[] = {
        {"text of row 0", CPoint(50, report.top + 2), 0, 0, 0, RHT_ONITEMTEXT},
        {"image of row 1 column 1", CPoint(100 + spacing + 3, yRow1), 1, 1, 1, RHT_ONITEMIMAGE},
        {"check of row 1 column 1", CPoint(100 + 2 * spacing + 16 + 3, yRow1), 1, 1, 1, RHT_ONITEMCHECK},
        {"text after the check", CPoint(195, yRow1), 1, 1, 1, RHT_ONITEMTEXT},
        {"right of the last column", CPoint(300, yRow1), 1, -1, 1, RHT_NOWHERE},
        {"below the last row", CPoint(50, report.top + 3 * rowHeight), -2, -1, -2, RHT_NOWHERE},
        {"above the report area", CPoint(50, report.top - 2), -2, -1, -2, RHT_ABOVE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        REPORTHITTEST hit;
        hit.pt = c.pt;
        EXPECT_EQ(m_ctrl.HitTest(&hit), c.item);
        EXPECT_EQ(hit.iSubItem, c.subItem);
        EXPECT_EQ(hit.iRow, c.row);
        EXPECT_EQ(hit.nFlags, c.flags);
    }
    REPORTHITTEST hit;
    hit.pt = CPoint(300, yRow1);
    m_ctrl.HitTest(&hit);
    EXPECT_EQ(hit.iColumn, 2) << "the number of positions";

    // Scrolled to the right the parts of a cell are still found where they are painted (they were
    // measured from the unscrolled point, so check and text read as the image).
    ASSERT_TRUE(m_ctrl.SetColumnWidth(1, 600));
    m_ctrl.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 50));
    ASSERT_EQ(m_ctrl.GetScrollPos(SB_HORZ), 50);
    hit = REPORTHITTEST();
    hit.pt = CPoint(100 - 50 + spacing + 3, yRow1);
    EXPECT_EQ(m_ctrl.HitTest(&hit), 1);
    EXPECT_EQ(hit.iSubItem, 1);
    EXPECT_EQ(hit.nFlags, static_cast<UINT>(RHT_ONITEMIMAGE));
    hit.pt = CPoint(100 - 50 + spacing + 16 + spacing + 3, yRow1);
    m_ctrl.HitTest(&hit);
    EXPECT_EQ(hit.nFlags, static_cast<UINT>(RHT_ONITEMCHECK));
    hit.pt = CPoint(100 - 50 + 3 * spacing + 16 + m_ctrl.m_sizeCheck.cx + 10, yRow1);
    m_ctrl.HitTest(&hit);
    EXPECT_EQ(hit.nFlags, static_cast<UINT>(RHT_ONITEMTEXT));
    m_ctrl.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LEFT, 0));

    // The parts of the cell by area.
    CRect rect;
    ASSERT_TRUE(m_ctrl.GetItemRect(1, 1, &rect, 1));
    EXPECT_EQ(rect.left, 100 + spacing);
    EXPECT_EQ(rect.Width(), 16);
    ASSERT_TRUE(m_ctrl.GetItemRect(1, 1, &rect, 2));
    EXPECT_EQ(rect.left, 100 + 2 * spacing + 16);
    EXPECT_FALSE(m_ctrl.GetItemRect(0, 1, &rect, 1)) << "no image";
    EXPECT_FALSE(m_ctrl.GetItemRect(1, 1, &rect, 4));
    RECT size;
    ASSERT_TRUE(m_ctrl.MeasureItem(1, 1, &size));
    EXPECT_EQ(size.right, spacing + 16 + spacing + m_ctrl.m_sizeCheck.cx + spacing);
}
