// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the report control's window side: rows painted with palette colours, check boxes and
// images, grid lines, selected and focus rows, the extra row and the no-items text; scrolling by
// line, page, thumb and wheel; and the notifications in order, filtered by the mask.
#include "Source/ReportCtrlTestSupport.h"

#include "core/Registry.h"
#include "ui/CBitmap.h"
#include "ui/CImageList.h"
#include "ui/SystemMetrics.h"

namespace
{
// Three colours far apart from each other, so that a pixel can be assigned to its source by colour
// alone.
constexpr COLORREF kPaletteBack = RGB(250, 200, 10);
constexpr COLORREF kPaletteText = RGB(10, 60, 250);
constexpr COLORREF kImageColour = RGB(200, 0, 200);

class ReportCtrlPaintTest : public ReportCtrlTest
{
protected:
    AFX_RENDERED_WINDOW Render()
    {
        // Marks the whole control for painting, so the picture shows the present state even after
        // a test has set members directly.
        m_ctrl.Invalidate();
        AFX_RENDERED_WINDOW image;
        EXPECT_TRUE(AfxRenderWindow(&m_ctrl, image));
        return image;
    }
    // Number of pixels in the area that differ from colour c.
    static int Others(const AFX_RENDERED_WINDOW& image, COLORREF c, const CRect& r)
    {
        // All pixels of the area less those of colour c. The right and bottom edges do not belong
        // to the area, as usual with a CRect.
        return r.Width() * r.Height() - image.Count(c, r.left, r.top, r.right, r.bottom);
    }
    CRect Row(int iRow)
    {
        CRect rect;
        // -1 in place of a column position asks for the whole row.
        EXPECT_TRUE(m_ctrl.GetRowRect(iRow, -1, &rect));
        return rect;
    }
    CRect Cell(int iRow, int iPosition)
    {
        CRect rect;
        EXPECT_TRUE(m_ctrl.GetRowRect(iRow, iPosition, &rect, TRUE));
        return rect;
    }
    void SetWheelLines(const char* pszLines)
    {
        HKEY hKey = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_ALL_ACCESS,
                                 nullptr, &hKey, nullptr),
                  ERROR_SUCCESS);
        // The length counts the closing zero, as a REG_SZ value requires.
        ASSERT_EQ(RegSetValueEx(hKey, "WheelScrollLines", 0, REG_SZ, reinterpret_cast<const BYTE*>(pszLines),
                                static_cast<DWORD>(strlen(pszLines) + 1)),
                  ERROR_SUCCESS);
        RegCloseKey(hKey);
        // Tells the control that the setting changed, as Windows would; the tests rely on it using
        // the new number from here on.
        m_ctrl.SendMessage(WM_SETTINGCHANGE);
    }
    void Wheel(short zDelta)
    {
        // The delta travels in the high word: negative values scroll down, and 120 is one notch.
        m_ctrl.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, zDelta), MAKELPARAM(50, 50));
        MSG msg;
        // Handles what is waiting in the queue for the control, so the scroll position is settled
        // when the test reads it.
        while (PeekMessage(&msg, m_ctrl.GetSafeHwnd(), 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
    }
    void Fill(int nItems)
    {
        for (int i = 0; i < nItems; ++i)
            Add(("row " + std::to_string(i)).c_str());
    }
    // Sends each of the sixteen codes with a record of its kind; returns the answers.
    std::vector<LRESULT> SendAll(std::vector<UINT>* pCodes)
    {
        std::vector<LRESULT> answers;
        for (int n = 0; n < 16; ++n)
        {
            // The codes count down from RCN_FIRST, so n = 0 is RCN_FIRST itself and n = 15 the
            // last one.
            const UINT code = RCN_FIRST - static_cast<UINT>(n);
            if (pCodes)
                pCodes->push_back(code);
            REPORTITEM item;
            if (code == RCN_GETITEM)
            {
                // The header is only the first part of a larger record whose kind depends on the
                // code. Each code is therefore sent with its full record, so that a receiver which
                // casts the header finds the fields it expects.
                NMREPORTITEM nm = {};
                nm.hdr.code = code;
                nm.item = item;
                answers.push_back(m_ctrl.SendNotification(&nm.hdr));
            }
            else if (code == RCN_DRAWITEM)
            {
                NMREPORTDRAW nm = {};
                nm.hdr.code = code;
                nm.pItem = &item;
                answers.push_back(m_ctrl.SendNotification(&nm.hdr));
            }
            else if (code == RCN_DRAWPREVIEW)
            {
                NMREPORTPREVIEW nm = {};
                nm.hdr.code = code;
                answers.push_back(m_ctrl.SendNotification(&nm.hdr));
            }
            else if (code == RCN_BEGINITEMEDIT || code == RCN_ENDITEMEDIT || code == RCN_EDITBUTTON)
            {
                NMREPORTEDIT nm = {};
                nm.hdr.code = code;
                answers.push_back(m_ctrl.SendNotification(&nm.hdr));
            }
            else if (code == RCN_HEADERCLICK || code == RCN_DIVIDERDBLCLICK)
                answers.push_back(m_ctrl.NotifyHeader(nullptr, code, 0));
            else
                answers.push_back(m_ctrl.Notify(code, 1, 0, 0, 9));
        }
        return answers;
    }
};
} // namespace

TEST_F(ReportCtrlPaintTest, RowsShowPaletteColoursCheckBoxesAndImages)
{
    Make();
    Columns({100, 100});
    ASSERT_EQ(m_ctrl.InsertColor(0, kPaletteBack), 0);
    ASSERT_EQ(m_ctrl.InsertColor(1, kPaletteText), 1);
    // The palette has two entries, so index 5 would leave a gap and is refused.
    EXPECT_EQ(m_ctrl.InsertColor(5, 0), -1);
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 1, 0));
    // The bitmap wants red in the third byte and blue in the lowest, the reverse of a COLORREF, so
    // the parts are put together by hand.
    std::vector<DWORD> bits(16 * 16, (GetRValue(kImageColour) << 16) | (GetGValue(kImageColour) << 8) |
                                         GetBValue(kImageColour));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.Attach(CreateBitmap(16, 16, 1, 32, bits.data())));
    ASSERT_EQ(images.Add(&bitmap, static_cast<CBitmap*>(nullptr)), 0);
    ASSERT_TRUE(m_ctrl.SetImageList(&images));
    Fill(4);

    REPORTITEM item;
    // The mask names the fields SetItem takes from the record; the rest of the cell stays as it
    // was.
    item.mask = RIF_BKCOLOR;
    item.iItem = 0;
    item.iSubItem = 1;
    item.iBkColor = 0;
    ASSERT_TRUE(m_ctrl.SetItem(&item));
    // Back to the defaults, so that nothing set for the previous cell goes along to the next.
    item = REPORTITEM();
    item.mask = RIF_TEXT | RIF_TEXTCOLOR;
    item.iItem = 1;
    item.iSubItem = 0;
    item.pszText = const_cast<char*>("WWWWWW");
    item.iTextColor = 1;
    ASSERT_TRUE(m_ctrl.SetItem(&item));
    item = REPORTITEM();
    item.mask = RIF_CHECK | RIF_BKCOLOR;
    item.iItem = 2;
    item.iSubItem = 1;
    item.iCheck = 1;
    item.iBkColor = 0;
    ASSERT_TRUE(m_ctrl.SetItem(&item));
    item = REPORTITEM();
    item.mask = RIF_IMAGE;
    item.iItem = 3;
    item.iSubItem = 0;
    item.iImage = 0;
    ASSERT_TRUE(m_ctrl.SetItem(&item));

    const AFX_RENDERED_WINDOW image = Render();
    const CRect row0 = Row(0);
    // The two columns end at x = 200, so 150 lies in the coloured second cell, and 300 is past all
    // columns, where only the base background may show.
    EXPECT_EQ(image.At(150, row0.CenterPoint().y), kPaletteBack);
    EXPECT_EQ(image.At(300, row0.CenterPoint().y), m_ctrl.m_crBackground) << "right of the columns";

    // Text in its palette colour: blue strokes, none of them black.
    const CRect text = Cell(1, 0);
    int blue = 0;
    for (int y = text.top; y < text.bottom; ++y)
    {
        for (int x = text.left; x < text.right; ++x)
        {
            const COLORREF c = image.At(x, y);
            // A range and not the exact colour, because the edges of letters may be blended with
            // the background.
            blue += (GetBValue(c) > 200 && GetRValue(c) < 150) ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 10);
    EXPECT_EQ(image.Count(RGB(0, 0, 0), text.left, text.top, text.right, text.bottom), 0);

    // The check box is filled with the base background inside the coloured row.
    const CRect check = Cell(2, 1);
    // The box stands at the left of the cell, so the first 30 pixels are enough to find its
    // filling.
    EXPECT_GT(image.Count(m_ctrl.m_crBackground, check.left, check.top, check.left + 30, check.bottom), 10);
    EXPECT_GT(image.Count(kPaletteBack, check.left, check.top, check.right, check.bottom), 100);
    // The counterpart in row 0: same background colour but no box, so no pixel of the base
    // background may appear there.
    EXPECT_EQ(image.Count(m_ctrl.m_crBackground, 150, row0.top, 200, row0.bottom), 0)
        << "a row without a box";

    // The image at the cell's left edge after the spacing.
    const CRect cellImage = Cell(3, 0);
    // The image is 16 pixels wide, so 8 past the spacing is its middle.
    EXPECT_EQ(image.At(cellImage.left + m_ctrl.m_iSpacing + 8, cellImage.CenterPoint().y), kImageColour);
    EXPECT_GT(image.Count(kImageColour, cellImage.left, cellImage.top, cellImage.right, cellImage.bottom),
              100);
}

TEST_F(ReportCtrlPaintTest, GridLinesFollowRowsAndColumnsAndReachTheBottomWhenAsked)
{
    Make(RCS_HGRIDLINES | RCS_VGRIDLINES);
    Columns({100, 120});
    Fill(2);
    // If both colours were the same, the checks below would pass without any line being drawn.
    ASSERT_NE(m_ctrl.m_crGrid, m_ctrl.m_crBackground);
    AFX_RENDERED_WINDOW image = Render();
    const CRect row0 = Row(0);
    const CRect row1 = Row(1);
    // The line is the last pixel line inside the row, since the rectangle's bottom is already
    // outside it. In the same way the columns of 100 and 120 pixels have their lines at x = 99 and
    // x = 219.
    EXPECT_EQ(image.At(50, row0.bottom - 1), m_ctrl.m_crGrid);
    EXPECT_EQ(image.At(50, row1.bottom - 1), m_ctrl.m_crGrid);
    EXPECT_EQ(image.At(99, row0.CenterPoint().y), m_ctrl.m_crGrid);
    EXPECT_EQ(image.At(219, row1.CenterPoint().y), m_ctrl.m_crGrid);
    // The place where the line of a third row would be, if there were one.
    EXPECT_EQ(image.At(50, row1.bottom + m_ctrl.GetRowHeight() - 1), m_ctrl.m_crBackground)
        << "no rows, no lines";
    EXPECT_EQ(image.At(99, row1.bottom + 5), m_ctrl.m_crBackground);

    // Only the style changes, so the same two points must now show the grid colour.
    ASSERT_TRUE(m_ctrl.ModifyStyle(0, RCS_GRIDTOBOTTOM));
    image = Render();
    EXPECT_EQ(image.At(50, row1.bottom + m_ctrl.GetRowHeight() - 1), m_ctrl.m_crGrid);
    EXPECT_EQ(image.At(99, row1.bottom + 5), m_ctrl.m_crGrid);
    EXPECT_EQ(image.At(99, m_ctrl.GetReportRect().bottom - 2), m_ctrl.m_crGrid);
}

TEST_F(ReportCtrlPaintTest, SelectedAndFocusRowsDependOnTheControlsFocus)
{
    Make();
    Columns({100, 100});
    Fill(3);
    // Selection and focus are put on different rows, so that each can be checked without the
    // other's painting.
    m_ctrl.SetRowState(1, RIS_SELECTED, RIS_SELECTED);
    m_ctrl.m_iFocusRow = 2;
    const CRect row1 = Row(1);
    const CRect row2 = Row(2);
    // One pixel high and two pixels short of both ends, so it holds the top edge without the
    // corners.
    const CRect top2(row2.left + 2, row2.top, row2.right - 2, row2.top + 1); // the focus frame's top edge

    // Set directly, so the result does not depend on whether the test window really gets the
    // focus.
    m_ctrl.m_bFocus = TRUE;
    AFX_RENDERED_WINDOW image = Render();
    EXPECT_EQ(image.At(150, row1.CenterPoint().y), m_ctrl.m_crBkSelected);
    EXPECT_GT(Others(image, m_ctrl.m_crBackground, top2), 10) << "a dotted frame around the focus row";

    m_ctrl.m_bFocus = FALSE;
    image = Render();
    // Without RCS_SHOWSELALWAYS a selected row looks like any other once the control has lost the
    // focus. With the style it gets a colour of its own, as checked next.
    EXPECT_EQ(image.At(150, row1.CenterPoint().y), m_ctrl.m_crBackground);
    EXPECT_EQ(Others(image, m_ctrl.m_crBackground, top2), 0) << "no focus frame without the focus";

    ASSERT_TRUE(m_ctrl.ModifyStyle(0, RCS_SHOWSELALWAYS));
    image = Render();
    EXPECT_EQ(image.At(150, row1.CenterPoint().y), m_ctrl.m_crBkSelectedNoFocus);

    // With cell focus the focus cell of a selected row is painted unselected.
    ASSERT_TRUE(m_ctrl.ModifyStyle(0, RCS_CELLFOCUS));
    m_ctrl.m_bFocus = TRUE;
    m_ctrl.m_iFocusRow = 1;
    m_ctrl.m_iFocusColumn = 1;
    image = Render();
    // x = 80 is in the first column and still shows the selection; x = 150 is in column 1, the
    // focus cell.
    EXPECT_EQ(image.At(80, row1.CenterPoint().y), m_ctrl.m_crBkSelected);
    EXPECT_EQ(image.At(150, row1.CenterPoint().y), m_ctrl.m_crBackground);
}

TEST_F(ReportCtrlPaintTest, ExtraRowAndTheNoItemsTextArePainted)
{
    Make(RCS_EXTRAROW);
    Columns({100, 100});
    // Item -1 stands for the extra row, which is not one of the counted items. The list therefore
    // stays empty and the no-items text appears as well.
    ASSERT_TRUE(m_ctrl.SetItemText(-1, 0, "Filter"));
    const CRect extra = m_ctrl.GetExtraRect();
    const CRect report = m_ctrl.GetReportRect();
    ASSERT_FALSE(extra.IsRectEmpty());
    EXPECT_EQ(extra.top, m_ctrl.GetHeaderRect().bottom);
    EXPECT_EQ(report.top, extra.bottom);
    const int d = GetSystemMetrics(SM_CYDLGFRAME);
    // One row for the cell and below it a strip of twice the dialog frame's width, which separates
    // it from the rows.
    EXPECT_EQ(extra.Height(), m_ctrl.GetRowHeight() + 2 * d);

    const AFX_RENDERED_WINDOW image = Render();
    EXPECT_EQ(image.At(300, extra.bottom - d), m_ctrl.m_crBkDisabled) << "the separator strip";
    // The strip is left out at the bottom, because its own colour would otherwise be counted as
    // text.
    EXPECT_GT(Others(image, m_ctrl.m_crBackground, CRect(0, extra.top, 100, extra.bottom - 2 * d)), 10)
        << "the extra row's text";

    // The no-items text: one row high, two pixels below the report area's top, centred over the
    // columns (which are narrower than the window).
    const CRect band(0, report.top + 2, 400, report.top + m_ctrl.GetRowHeight() + 2);
    // The limits start crossed over. If nothing is painted in the band, right stays below left and
    // the assertion after the loops fails.
    int left = 400;
    int right = -1;
    for (int y = band.top; y < band.bottom; ++y)
    {
        for (int x = 0; x < 380; ++x)
        {
            if (image.At(x, y) != m_ctrl.m_crBackground)
            {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GT(right, left);
    // The columns cover 0 to 200, so their middle is 100; centred over the window the text would
    // be near 200. Three pixels are allowed because the outer letters need not fill their cells.
    EXPECT_NEAR((left + right) / 2, 100, 3);
    EXPECT_EQ(Others(image, m_ctrl.m_crBackground, CRect(0, band.bottom + 1, 380, report.bottom - 20)), 0);
}

TEST_F(ReportCtrlPaintTest, ScrollingByLinePageAndThumbStopsAtTheEnds)
{
    Make();
    Columns({300, 300, 300});
    Fill(100);
    // The number of rows that fit whole. It is the page step, and it puts the last scroll position
    // at 100 - n.
    const int n = m_ctrl.GetVisibleRows(TRUE, nullptr, nullptr);
    ASSERT_GT(n, 2);
    ASSERT_LT(n, 100);
    // Sends one scroll code and returns the position after it, so each line below starts from the
    // result of the one before.
    auto vscroll = [this](UINT code)
    {
        m_ctrl.SendMessage(WM_VSCROLL, MAKEWPARAM(code, 0));
        return m_ctrl.GetScrollPos(SB_VERT);
    };
    // The walk is 0, 1, 1 + n, 1, 0, and the second line up stays at 0.
    EXPECT_EQ(vscroll(SB_LINEDOWN), 1);
    EXPECT_EQ(vscroll(SB_PAGEDOWN), 1 + n);
    EXPECT_EQ(vscroll(SB_PAGEUP), 1);
    EXPECT_EQ(vscroll(SB_LINEUP), 0);
    EXPECT_EQ(vscroll(SB_LINEUP), 0);
    EXPECT_EQ(vscroll(SB_BOTTOM), 100 - n);
    EXPECT_EQ(vscroll(SB_LINEDOWN), 100 - n) << "the last row is already in view";
    EXPECT_EQ(vscroll(SB_PAGEDOWN), 100 - n);
    EXPECT_EQ(vscroll(SB_TOP), 0);

    const int w = m_ctrl.GetReportRect().Width();
    const int W = m_ctrl.m_iVirtualWidth;
    ASSERT_EQ(W, 900);
    auto hscroll = [this](UINT code, UINT pos = 0)
    {
        m_ctrl.SendMessage(WM_HSCROLL, MAKEWPARAM(code, pos));
        return m_ctrl.GetScrollPos(SB_HORZ);
    };
    // One step sideways is an eighth of the visible width, rounded down: 47 pixels for a width of
    // 380.
    EXPECT_EQ(hscroll(SB_LINERIGHT), w >> 3);
    EXPECT_EQ(hscroll(SB_THUMBTRACK, 37), 37);
    // Stops at 0 where a whole step would go past it: with a step of 47 the way from 37 ends at 0
    // and not at -10.
    EXPECT_EQ(hscroll(SB_LINELEFT), std::max(0, 37 - (w >> 3)));
    // Five pixels before the end, so that the next step has less than its full width left to go.
    EXPECT_EQ(hscroll(SB_THUMBPOSITION, W - w - 5), W - w - 5);
    EXPECT_EQ(hscroll(SB_LINERIGHT), W - w) << "the last step scrolls only the rest";
    // A page sideways is the full visible width, so from W - w it leads to W - 2 * w.
    EXPECT_EQ(hscroll(SB_PAGELEFT), W - 2 * w);
    EXPECT_EQ(hscroll(SB_LEFT), 0);
    EXPECT_EQ(hscroll(SB_PAGERIGHT), w);
    EXPECT_EQ(hscroll(SB_RIGHT), W - w);
    // The header moves with the columns.
    CRect header;
    m_ctrl.GetHeaderCtrl()->GetWindowRect(&header);
    m_ctrl.ScreenToClient(&header);
    // The header is a window of its own and has to be moved by the same distance to the left, or
    // the captions would no longer stand over their columns.
    EXPECT_EQ(header.left, -(W - w));
}

TEST_F(ReportCtrlPaintTest, WheelScrollsByTheDesktopsLinesOrByPage)
{
    Make();
    Columns({100});
    Fill(100);
    const int n = m_ctrl.GetVisibleRows(TRUE, nullptr, nullptr);
    SetWheelLines("2");
    EXPECT_EQ(m_ctrl.GetWheelScrollLinesValue(), 2u);
    // One notch down, so the two lines from the registry make two rows.
    Wheel(-120);
    EXPECT_EQ(m_ctrl.GetScrollPos(SB_VERT), 2);
    Wheel(120);
    EXPECT_EQ(m_ctrl.GetScrollPos(SB_VERT), 0);

    SetWheelLines("0");
    // Two notches, and still no movement: with 0 lines the wheel is switched off.
    Wheel(-240);
    EXPECT_EQ(m_ctrl.GetScrollPos(SB_VERT), 0);

    // -1 is the Windows value for scrolling by page, so one notch moves by all whole visible rows.
    SetWheelLines("-1");
    Wheel(-120);
    EXPECT_EQ(m_ctrl.GetScrollPos(SB_VERT), n);
}

TEST_F(ReportCtrlPaintTest, NotificationsArriveInOrderWithTheirRecordsAndAMaskOfZeroSendsNone)
{
    Make();
    Columns({100, 100});
    Fill(2);
    REPORTITEM item;
    item.mask = RIF_STATE | RIF_PREVIEW | RIF_DATA;
    item.iItem = 0;
    item.iSubItem = 0;
    item.nState = RIS_OWNERDRAW;
    item.nPreview = 12;
    item.lParam = 4711;
    ASSERT_TRUE(m_ctrl.SetItem(&item));
    // Drops what setting up the items has sent, so that only the painting is counted.
    m_owner.notices.clear();
    Render();
    // One request for each of the two columns and then the preview, all for item 0. Item 1 is not
    // owner-drawn and has no preview, so it adds nothing.
    ASSERT_EQ(m_owner.Codes(), (std::vector<UINT>{RCN_DRAWITEM, RCN_DRAWITEM, RCN_DRAWPREVIEW}));
    EXPECT_EQ(m_owner.notices[0].iSubItem, 0);
    EXPECT_EQ(m_owner.notices[1].iSubItem, 1);
    EXPECT_EQ(m_owner.notices[2].lParam, 4711);

    // All sixteen codes pass through with their records, in order.
    m_owner.notices.clear();
    // An answer other than 0, so that an answer passed on can be told from a notification that was
    // never sent.
    m_owner.answer = 1;
    std::vector<UINT> sent;
    const std::vector<LRESULT> answers = SendAll(&sent);
    EXPECT_EQ(m_owner.Codes(), sent);
    for (size_t n = 0; n < answers.size(); ++n)
        EXPECT_EQ(answers[n], sent[n] == RCN_GETITEM ? 0 : 1) << "code " << n;
    REPORTHITTEST hit;
    hit.pt = CPoint(150, Row(1).CenterPoint().y);
    ASSERT_EQ(m_ctrl.HitTest(&hit), 1);
    m_ctrl.NotifyHitTest(RCN_ITEMCLICK, MK_LBUTTON, &hit);
    // A reference into the list of notices, so it may be used only until the next notification is
    // recorded.
    const ReportNotice& click = m_owner.notices.back();
    EXPECT_EQ(click.iItem, 1);
    EXPECT_EQ(click.iSubItem, 1);
    EXPECT_EQ(click.nHitFlags, static_cast<UINT>(RHT_ONITEMTEXT));
    EXPECT_EQ(click.point.x, 150);
    EXPECT_EQ(click.nKeyFlags, static_cast<UINT>(MK_LBUTTON));
    NMREPORTHEADER header;
    m_ctrl.NotifyHeader(&header, RCN_HEADERCLICK, 1);
    EXPECT_EQ(header.iColumn, 1);
    EXPECT_EQ(m_owner.notices.back().iColumn, 1);

    // Mask 0: nothing reaches the owner and every answer is 0.
    m_owner.notices.clear();
    ASSERT_TRUE(m_ctrl.SetProperty(RCP_NOTIFYMASK, 0));
    // The owner would still answer 1, so sixteen zeros show that it was never asked.
    EXPECT_EQ(SendAll(nullptr), std::vector<LRESULT>(16, 0));
    Render();
    // Deleting and painting go through the same mask as the direct calls.
    m_ctrl.DeleteItem(1);
    EXPECT_TRUE(m_owner.notices.empty());

    // One bit lets one notification through.
    ASSERT_TRUE(m_ctrl.SetProperty(RCP_NOTIFYMASK, 1U << 5));
    m_ctrl.Notify(RCN_ITEMCLICK, 0, 0, 0, 0);
    m_ctrl.NotifyHeader(nullptr, RCN_HEADERCLICK, 0);
    EXPECT_EQ(m_owner.Codes(), (std::vector<UINT>{RCN_HEADERCLICK}));
}

TEST_F(ReportCtrlPaintTest, VirtualRowsArePaintedFromTheOwnersAnswers)
{
    Make(RCS_VIRTUAL);
    Columns({100, 100});
    // Only the number of rows is set; no texts are stored, so all that is painted has to come from
    // the owner.
    ASSERT_TRUE(m_ctrl.SetItemCount(1000));
    m_owner.notices.clear();
    const AFX_RENDERED_WINDOW image = Render();
    const int n = m_ctrl.GetVisibleRows(FALSE, nullptr, nullptr);
    // Each visible cell asked once (the row record comes with the first cell).
    EXPECT_GE(m_owner.Count(RCN_GETITEM), 2 * n);
    // With two columns, 2 * n is one request per cell and 3 * n leaves room for one more per row.
    // Asking twice for every cell would make 4 * n and fail.
    EXPECT_LE(m_owner.Count(RCN_GETITEM), 3 * n);
    EXPECT_GT(Others(image, m_ctrl.m_crBackground, Cell(0, 1)), 10);
    // The count is not cleared between the two paintings, so an unchanged number means that the
    // second one asked for nothing.
    const int asked = m_owner.Count(RCN_GETITEM);
    Render();
    EXPECT_EQ(m_owner.Count(RCN_GETITEM), asked) << "a repaint takes the rows from the cache";
}
