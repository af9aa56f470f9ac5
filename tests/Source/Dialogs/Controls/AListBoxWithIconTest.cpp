// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the list box with a picture per line: the image number kept as item data, the fixed
// line height, the text 21 pixels in beside the picture column and the selection drawn from the
// picture column's right edge.
#include "Dialogs/Controls/AListBoxWithIcon.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CBitmap.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"

#include <gtest/gtest.h>

namespace
{
class AListBoxWithIconTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(320, 260, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                                CRect(10, 10, 210, 230), &parent, 1087));
        ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 1));
        CClientDC screen(&parent);
        CDC memory;
        memory.CreateCompatibleDC(&screen);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&screen, 16, 16);
        CBitmap* old = memory.SelectObject(&bitmap);
        memory.FillSolidRect(0, 0, 16, 16, RGB(0, 160, 0));
        memory.SelectObject(old);
        images.Add(&bitmap, RGB(255, 0, 255));
    }
    // The first column of the line that holds a pixel of the colour, -1 when none.
    static int FirstColumnOf(const AFX_RENDERED_WINDOW& image, COLORREF colour, const CRect& line)
    {
        for (int x = line.left; x < line.right; ++x)
            for (int y = line.top; y < line.bottom; ++y)
                if (image.At(x, y) == colour)
                    return x;
        return -1;
    }
    CRecorderWnd parent;
    AListBoxWithIcon list;
    CImageList images;
};
} // namespace

TEST_F(AListBoxWithIconTest, KeepsTheImageAsItemDataAndLinesAreSixteenPixels)
{
    EXPECT_EQ(list.AddString("EMPNO", 18), 0);
    EXPECT_EQ(list.AddString("ENAME", -1), 1);
    EXPECT_EQ(static_cast<int>(list.GetItemData(0)), 18);
    EXPECT_EQ(static_cast<int>(static_cast<INT_PTR>(list.GetItemData(1))), -1);
    EXPECT_EQ(list.GetItemHeight(0), 16);
    CRect first, second;
    list.GetItemRect(0, &first);
    list.GetItemRect(1, &second);
    EXPECT_EQ(second.top - first.top, 16);
}

TEST_F(AListBoxWithIconTest, TextStandsBesideThePictureColumnAndTheSelectionLeavesItAlone)
{
    list.SetImageList(&images);
    list.AddString("MMMM", 0);
    list.AddString("MMMM", -1);
    list.SetCurSel(0);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&list, image));
    CRect first, second;
    list.GetItemRect(0, &first);
    list.GetItemRect(1, &second);
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    // The selected line: its picture at the left edge on the window colour, the selection from 16.
    EXPECT_EQ(image.At(first.left + 8, first.top + 8), RGB(0, 160, 0));
    EXPECT_EQ(FirstColumnOf(image, highlight, first), first.left + 16);
    EXPECT_GT(image.Count(::GetSysColor(COLOR_HIGHLIGHTTEXT), first.left + 21, first.top, first.right,
                          first.bottom),
              5);
    // The line without a picture: nothing in the picture column, its text from x = 21 on.
    EXPECT_EQ(image.Count(RGB(0, 160, 0), second.left, second.top, second.left + 16, second.bottom), 0);
    const int nText = FirstColumnOf(image, ::GetSysColor(COLOR_WINDOWTEXT), second);
    EXPECT_GE(nText, second.left + 21);
    EXPECT_LE(nText, second.left + 23);
    EXPECT_EQ(image.Count(highlight, second.left, second.top, second.right, second.bottom), 0);
}
