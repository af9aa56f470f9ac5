// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of IconListBox in the started program: the box takes the work bar's small image list at
// construction and attaches it with its first item; the list holds the server kinds' pictures in
// the catalogue's image numbering.
#include "Dialogs/Controls/IconListBox.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "WorkBarTestSupport.h"

#include "ui/CImageList.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

TEST_F(WorkBarTest, IconListBoxTakesTheWorkBarsSmallImages)
{
    CTarvikApp app;
    Start(app);
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    ASSERT_NE(pWorkBar, nullptr);
    CImageList* pImages = pWorkBar->GetSmallImageList();
    ASSERT_NE(pImages->GetSafeHandle(), nullptr);
    EXPECT_EQ(pImages->GetImageCount(), AWorkBarDlg::kCatalogueSteps - 1);
    int cx = 0, cy = 0;
    pImages->GetIconSize(&cx, &cy);
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    EXPECT_EQ(pImages->GetBkColor(), RGB(255, 255, 255));

    IconListBox box;
    ASSERT_TRUE(
        box.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(5, 5, 200, 200), app.GetMainFrame(), 77));
    EXPECT_EQ(box.GetImageList(), nullptr);
    box.AddItem(23, "Oracle");
    EXPECT_EQ(box.GetImageList(), pImages);
    box.AddItem(47, "MySql");
    box.SetCurSel(0);
    // The Oracle picture (red) shows left of the text.
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&box, image));
    int red = 0;
    for (int y = 0; y < image.cy; ++y)
        for (int x = 0; x < 24 && x < image.cx; ++x)
        {
            const COLORREF p = image.At(x, y);
            red += (GetRValue(p) > 150 && GetGValue(p) < 80 && GetBValue(p) < 80) ? 1 : 0;
        }
    EXPECT_GT(red, 10);
    box.DestroyWindow();
}
