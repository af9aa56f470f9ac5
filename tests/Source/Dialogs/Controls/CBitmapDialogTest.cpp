// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CBitmapDialog: the bitmap drawn once at the top left corner of the client area, static
// texts and check boxes transparent over it while a trackbar keeps its own background, a missing
// resource leaving the default background, and a copied bitmap independent of its source.
#include "Dialogs/Controls/CBitmapDialog.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CDC.h"
#include "ui/CResourceScript.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT kTemplate = 29990;
constexpr int kStatic = 301;
constexpr int kCheck = 302;
constexpr int kTrackbar = 303;
constexpr COLORREF kRed = RGB(220, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

const char* const kScript = R"(
29990 DIALOGEX 0, 0, 200, 100
STYLE WS_POPUP
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "Hi", 301, 4, 4, 60, 10
    CONTROL "Check", 302, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, 4, 16, 60, 10
    CONTROL "", 303, "msctls_trackbar32", WS_TABSTOP, 4, 28, 60, 14
END
)";

// A bitmap of one colour.
void MakeBitmap(CBitmap& bitmap, int cx, int cy, COLORREF color)
{
    const HDC hScreen = ::GetDC(nullptr);
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(CDC::FromHandle(hScreen), cx, cy));
    ::ReleaseDC(nullptr, hScreen);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* pOld = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, cx, cy, color);
    memory.SelectObject(pOld);
}

class CBitmapDialogTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        AfxAddResourceScript(kScript, "bitmapdialog.rc");
        MakeBitmap(red, 160, 90, kRed);
    }
    CRect Control(CDialog& dlg, int nID)
    {
        CRect rc;
        dlg.GetDlgItem(nID)->GetWindowRect(&rc);
        dlg.ScreenToClient(&rc);
        return rc;
    }
    AFX_RENDERED_WINDOW Render(CDialog& dlg)
    {
        dlg.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        AFX_RENDERED_WINDOW image;
        EXPECT_TRUE(AfxRenderWindow(&dlg, image));
        return image;
    }

    CBitmap red;
};
} // namespace

TEST_F(CBitmapDialogTest, StaticsShowTheBitmapThroughButATrackbarKeepsItsBackground)
{
    CBitmapDialog dlg(kTemplate, nullptr, nullptr, 0, &red);
    ASSERT_TRUE(dlg.Create(kTemplate));
    const AFX_RENDERED_WINDOW image = Render(dlg);
    const CRect text = Control(dlg, kStatic);
    const CRect check = Control(dlg, kCheck);
    const CRect track = Control(dlg, kTrackbar);
    ASSERT_LT(track.bottom, 90) << "the controls stand on the bitmap";
    ASSERT_LT(text.right, 160);

    EXPECT_EQ(image.At(text.right - 2, text.top + 1), kRed) << "static text";
    EXPECT_EQ(image.At(check.right - 2, check.top + 1), kRed) << "check box";
    EXPECT_GT(image.Count(kRed, text.left, text.top, text.right, text.bottom),
              text.Width() * text.Height() / 2);
    EXPECT_EQ(image.Count(kRed, track.left, track.top, track.right, track.bottom), 0) << "trackbar";

    // Drawn once: beyond the bitmap the dialog keeps its face colour.
    EXPECT_EQ(image.At(5, 5), kRed);
    EXPECT_EQ(image.At(170, 95), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(image.At(159, 89), kRed);
    EXPECT_EQ(image.At(160, 89), ::GetSysColor(COLOR_BTNFACE));
    dlg.DestroyWindow();
}

TEST_F(CBitmapDialogTest, AMissingResourceLeavesTheDefaultBackgroundAndACopyStandsAlone)
{
    CBitmapDialog dlg(kTemplate, nullptr, nullptr, 0, &red);
    ASSERT_TRUE(dlg.Create(kTemplate));
    EXPECT_FALSE(dlg.SetBitmap(59999));
    EXPECT_FALSE(dlg.LoadBitmap(nullptr, "/nonexistent/picture.bmp"));
    AFX_RENDERED_WINDOW image = Render(dlg);
    EXPECT_EQ(image.At(2, 2), ::GetSysColor(COLOR_BTNFACE));

    CBitmap blue;
    MakeBitmap(blue, 40, 30, kBlue);
    ASSERT_TRUE(dlg.CopyBitmap(&blue));
    blue.DeleteObject(); // the dialog drew from its own copy
    image = Render(dlg);
    EXPECT_EQ(image.At(2, 2), kBlue);
    EXPECT_EQ(image.At(39, 2), kBlue);
    EXPECT_EQ(image.At(2, 29), kBlue);
    EXPECT_EQ(image.At(41, 2), ::GetSysColor(COLOR_BTNFACE));
    dlg.DestroyWindow();
    EXPECT_NE(red.GetSafeHandle(), nullptr) << "an attached bitmap stays the caller's";
}
