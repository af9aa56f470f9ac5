// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AListBox: line heights with and without images, item data through the line records,
// records freed on delete, reset and destroy, and the selected, focused and disabled drawing in
// pixels.
#include "Dialogs/Controls/AListBox.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CBitmap.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"
#include "ui/WinGdi.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class AListBoxTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "lists", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 260,
                                    nullptr, nullptr));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY,
                                CRect(10, 10, 210, 230), &parent, 100));
    }
    // A 16 x 16 image list of solid squares in the given colours.
    void MakeImages(std::initializer_list<COLORREF> colours)
    {
        ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 1));
        CClientDC screen(&parent);
        for (COLORREF c : colours)
        {
            CDC memory;
            memory.CreateCompatibleDC(&screen);
            CBitmap bitmap;
            bitmap.CreateCompatibleBitmap(&screen, 16, 16);
            CBitmap* old = memory.SelectObject(&bitmap);
            memory.FillSolidRect(0, 0, 16, 16, c);
            memory.SelectObject(old);
            images.Add(&bitmap, RGB(255, 0, 255));
        }
    }
    int TextHeight(const CString& text, int width)
    {
        CClientDC dc(&list);
        CFont* old = list.GetFont() ? dc.SelectObject(list.GetFont()) : nullptr;
        CRect rc(0, 0, width, 0);
        const int h = dc.DrawText(text, &rc, DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK);
        if (old)
            dc.SelectObject(old);
        return h;
    }
    CWnd parent;
    AListBox list;
    CImageList images;
};

// Pixels of a colour within 40 of c (summed over the channels) in a rectangle.
int CountNear(const AFX_RENDERED_WINDOW& image, COLORREF c, const CRect& rc)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
        {
            const COLORREF p = image.At(x, y);
            if (p == CLR_NONE)
                continue;
            const int d = std::abs(GetRValue(p) - GetRValue(c)) + std::abs(GetGValue(p) - GetGValue(c)) +
                          std::abs(GetBValue(p) - GetBValue(c));
            n += d < 40 ? 1 : 0;
        }
    return n;
}
} // namespace

TEST_F(AListBoxTest, LineHeightsFollowTheWrappedTextAndTheIcons)
{
    CRect client;
    list.GetClientRect(&client);
    const CString shortText("one line");
    const CString longText(
        "a line long enough to wrap over several lines in a list box this narrow, and more");
    list.AddString(shortText);
    list.AddString(longText);
    EXPECT_EQ(list.GetItemHeight(0), TextHeight(shortText, client.Width()) + 4);
    EXPECT_EQ(list.GetItemHeight(1), TextHeight(longText, client.Width()) + 4);
    EXPECT_GT(list.GetItemHeight(1), list.GetItemHeight(0));

    MakeImages({RGB(200, 0, 0)});
    list.SetImageList(&images);
    list.AddString(shortText, 0);
    list.AddString(shortText, -1);
    // At least the icon height plus 4, plus 4 — also for a line without an icon.
    EXPECT_EQ(list.GetItemHeight(2), std::max(TextHeight(shortText, client.Width()), 16 + 4) + 4);
    EXPECT_EQ(list.GetItemHeight(3), list.GetItemHeight(2));
}

TEST_F(AListBoxTest, ItemDataLivesInTheRecords)
{
    list.AddString("a");
    list.InsertString(0, "b", 2);
    EXPECT_EQ(list.GetItemData(0), 0u);
    EXPECT_EQ(list.SetItemData(1, 77), 0);
    EXPECT_EQ(list.GetItemData(1), 77u);
    ASSERT_NE(list.GetItemRecord(0), nullptr);
    EXPECT_EQ(list.GetItemRecord(0)->nImage, 2);
    EXPECT_EQ(list.GetItemRecord(1)->nImage, -1);
    // Beyond the end, and before the start.
    EXPECT_EQ(list.GetItemData(2), static_cast<DWORD>(-1));
    EXPECT_EQ(list.GetItemData(-1), static_cast<DWORD>(-1));
    EXPECT_EQ(list.SetItemData(5, 1), LB_ERR);
    // A line that lost its record gets one again from SetItemData.
    std::unique_ptr<AListBoxItemData> dropped(list.GetItemRecord(0)); // the test took it away
    list.CListBox::SetItemDataPtr(0, nullptr);
    EXPECT_EQ(list.GetItemData(0), static_cast<DWORD>(-1));
    EXPECT_EQ(list.SetItemData(0, 5), 0);
    EXPECT_EQ(list.GetItemData(0), 5u);
}

TEST_F(AListBoxTest, RecordsAreFreedOnDeleteResetAndDestroy)
{
    const int before = AListBox::GetLiveRecordCount();
    for (const char* s : {"a", "b", "c", "d", "e"})
        list.AddString(s);
    EXPECT_EQ(AListBox::GetLiveRecordCount(), before + 5);
    list.DeleteString(1);
    EXPECT_EQ(AListBox::GetLiveRecordCount(), before + 4);
    EXPECT_EQ(list.DeleteString(10), LB_ERR);
    EXPECT_EQ(AListBox::GetLiveRecordCount(), before + 4);
    list.ResetContent();
    EXPECT_EQ(AListBox::GetLiveRecordCount(), before);
    EXPECT_EQ(list.GetCount(), 0);
    list.AddString("x");
    list.AddString("y");
    EXPECT_EQ(AListBox::GetLiveRecordCount(), before + 2);
    list.DestroyWindow();
    EXPECT_EQ(AListBox::GetLiveRecordCount(), before);
}

// The records of lines removed by a message to the list box (as the dialog controller removes
// duplicate lines) leaked.
TEST_F(AListBoxTest, RecordsAreFreedWhenLinesAreRemovedByMessage)
{
    const int before = AListBox::GetLiveRecordCount();
    for (const char* s : {"a", "b", "c"})
        list.AddString(s);
    list.SendMessage(LB_DELETESTRING, 1);
    EXPECT_EQ(AListBox::GetLiveRecordCount(), before + 2);
    EXPECT_EQ(list.GetCount(), 2);
    list.SendMessage(LB_RESETCONTENT);
    EXPECT_EQ(AListBox::GetLiveRecordCount(), before);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(AListBoxTest, SelectedLineIsWhiteOnTheSelectionColourWithItsIcon)
{
    MakeImages({RGB(0, 160, 0)});
    list.SetImageList(&images);
    list.AddString("MMMM MMMM", 0);
    list.AddString("MMMM MMMM", 0);
    list.SetCurSel(0);
    list.SetFocus();
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&list, image));
    CRect first, second;
    list.GetItemRect(0, &first);
    list.GetItemRect(1, &second);
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF inverse = (~::GetSysColor(COLOR_WINDOWTEXT)) & 0xFFFFFF;
    // Icon column (icon plus 6 wide) filled with the selection colour around the icon.
    EXPECT_EQ(image.At(first.left + 1, first.top + 1), highlight);
    EXPECT_EQ(image.At(first.left + 3 + 8, first.top + 2 + 8), RGB(0, 160, 0));
    // Text area: selection colour with text in the inverse colour.
    EXPECT_GT(CountNear(image, highlight, CRect(22, first.top + 1, first.right - 1, first.bottom - 1)), 50);
    EXPECT_GT(CountNear(image, inverse, CRect(22, first.top, first.right, first.bottom)), 10);
    // The other line: window colour, text colour, the icon at 3, 2 in the icon column.
    EXPECT_EQ(image.At(second.left + 1, second.top + 1), ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(image.At(second.left + 3, second.top + 2), RGB(0, 160, 0));
    EXPECT_EQ(
        CountNear(image, highlight, CRect(second.left, second.top + 1, second.right, second.bottom - 1)), 0);
}

TEST_F(AListBoxTest, DisabledListDrawsGreyTextGreyedIconsAndNoFocus)
{
    MakeImages({RGB(0, 0, 0)});
    list.SetImageList(&images);
    list.AddString("MMMM MMMM", 0);
    list.SetCurSel(0);
    list.SetFocus();
    list.EnableWindow(FALSE);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&list, image));
    CRect line;
    list.GetItemRect(0, &line);
    const COLORREF grey = ::GetSysColor(COLOR_GRAYTEXT);
    EXPECT_GT(CountNear(image, grey, CRect(22, line.top, line.right, line.bottom)), 10);
    EXPECT_EQ(CountNear(image, ::GetSysColor(COLOR_HIGHLIGHT), line), 0);
    // The black icon is embossed: shadow colour in place, highlight colour at its lower right edge.
    EXPECT_EQ(image.At(line.left + 3 + 5, line.top + 2 + 5), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(image.At(line.left + 3 + 16, line.top + 2 + 16), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(image.Count(RGB(0, 0, 0), line.left, line.top, line.left + 22, line.bottom), 0);
}

TEST_F(AListBoxTest, ALineAddedByMessageIsDrawnAsAPlainLine)
{
    // The symptom: the lines the dialog controller adds with LB_ADDSTRING stayed blank.
    list.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("MMMM MMMM"));
    list.SetCurSel(0);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&list, image));
    CRect line;
    list.GetItemRect(0, &line);
    EXPECT_GT(CountNear(image, ::GetSysColor(COLOR_HIGHLIGHT), line), 50);
    EXPECT_GT(CountNear(image, (~::GetSysColor(COLOR_WINDOWTEXT)) & 0xFFFFFF, line), 10);
}
