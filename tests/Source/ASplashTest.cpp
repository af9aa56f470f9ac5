// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the splash window: its template, the picture it paints and paints again while it
// exists, its progress range and gradient, and a second destroy.
#include "Windows/ASplash.h"

#include "Base/AProgramVersion.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CResourceManager.h"
#include "ui/CResourceScript.h"
#include "ui/SystemMetrics.h"
#include "ui/WinDialog.h"

#include "Source/ProgramResourcesTest.h"

#include <gtest/gtest.h>

namespace
{
// Builds on the program's own resources, from which the splash window takes its template and
// picture. The tests create the real window from template 195 and read its controls and pixels
// back.
class ASplashTest : public ProgramResourcesTest
{
protected:
    static CString className(CWnd* pWnd)
    {
        // Starts as an empty string, so a missing control gives "" and fails the comparison
        // instead of stopping the test.
        char name[64] = {};
        if (pWnd)
            GetClassName(pWnd->GetSafeHwnd(), name, sizeof name);
        return name;
    }
};
} // namespace

TEST_F(ASplashTest, ShowsABorderlessPopupWithLabelsAndProgressBar)
{
    // Only errors that name this template's script count; problems in other scripts do not fail
    // this test.
    for (const std::string& error : AfxGetResourceScriptErrors())
        EXPECT_EQ(error.find("195.rc"), std::string::npos) << error;
    ASplash splash;
    ASSERT_TRUE(splash.Create(195));
    EXPECT_TRUE(splash.IsWindowVisible());
    const DWORD style = splash.GetStyle();
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_BORDER | WS_THICKFRAME));

    // The template is measured in dialog units, whose size in pixels depends on the font. Mapping
    // them at run time avoids fixed pixel sizes.
    CRect units(0, 0, 384, 180);
    splash.MapDialogRect(&units);
    CRect client;
    splash.GetClientRect(&client);
    // The sizes can be equal only if no caption or border takes space from the client area.
    EXPECT_EQ(client.Size(), units.Size());

    EXPECT_EQ(className(splash.GetDlgItem(1144)), "Static");
    EXPECT_EQ(className(splash.GetDlgItem(1143)), "Static");
    EXPECT_EQ(className(splash.GetDlgItem(1332)), "msctls_progress32");
    CString product, file, version;
    // The call fills both strings, but the label shows the product version only.
    AProgramVersion::GetVersionStrings(product, file);
    splash.GetDlgItemText(1143, version);
    EXPECT_EQ(version, "Version " + product);
}

TEST_F(ASplashTest, ProgressRangeStartsAtZero)
{
    ASplash splash;
    ASSERT_TRUE(splash.Create(195));
    CProgressCtrl* progress = splash.GetProgressCtrl();
    ASSERT_EQ(progress->GetSafeHwnd(), splash.GetDlgItem(1332)->GetSafeHwnd());
    // Sets a different range and a position above zero first. Otherwise the check for position 0
    // below would also pass if SetProgressRange did not reset it.
    progress->SetRange32(0, 10);
    progress->SetPos(7);

    splash.SetProgressRange(270);
    // Neither value is a valid result, so limits left unwritten would be noticed.
    int lower = -1, upper = -1;
    progress->GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 270);
    EXPECT_EQ(progress->GetPos(), 0);
    // Shows that the control accepts positions again after the reset.
    progress->SetPos(1);
    EXPECT_EQ(progress->GetPos(), 1);
}

TEST_F(ASplashTest, PaintsThePictureAndAgainWhileItExists)
{
    ASplash splash;
    ASSERT_TRUE(splash.Create(195));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&splash, image));
    // Blue above, the white band of the labels below.
    const COLORREF top = image.At(image.cx / 20, image.cy / 20);
    // Blue must exceed red by more than 60. A margin is used because the spot lies in a picture
    // and not in a plain area.
    EXPECT_GT(GetBValue(top), GetRValue(top) + 60) << std::hex << top;
    EXPECT_EQ(image.At(image.cx - 3, image.cy - 3), RGB(255, 255, 255));

    // Every paint leaves the window invalid, so it is painted anew at the next idle moment.
    CRect update;
    // AfxRenderWindow has just painted the window, which would normally leave nothing to update.
    // The update area must nevertheless cover the whole client area.
    EXPECT_TRUE(splash.GetUpdateRect(&update));
    CRect client;
    splash.GetClientRect(&client);
    EXPECT_EQ(update, client);
}

TEST_F(ASplashTest, ASecondDestroyDoesNothing)
{
    ASplash splash;
    ASSERT_TRUE(splash.Create(195));
    EXPECT_TRUE(splash.DestroyWindow());
    // The handle is cleared by the first call, which is how the second one can tell that there is
    // nothing left to destroy and return FALSE.
    EXPECT_EQ(splash.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(splash.DestroyWindow());
}

TEST_F(ASplashTest, ProgressBarShowsAGradientFromWhiteToBlue)
{
    ASplash splash;
    ASSERT_TRUE(splash.Create(195));
    splash.SetProgressRange(270);
    // Half of 270, so the left half of the bar is filled and the right half is not.
    splash.GetProgressCtrl()->SetPos(135);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(splash.GetProgressCtrl(), image));
    const COLORREF left = image.At(1, image.cy / 2);
    // Two pixels left of the centre, to stay inside the filled half whatever the rounding at its
    // edge.
    const COLORREF middle = image.At(image.cx / 2 - 2, image.cy / 2);
    EXPECT_GE(GetRValue(left), 250) << std::hex << left;
    EXPECT_GT(GetBValue(middle), GetRValue(middle) + 40) << "half way to the blue: " << std::hex << middle;
    EXPECT_EQ(image.At(image.cx - 2, image.cy / 2), ::GetSysColor(COLOR_BACKGROUND)) << "not done yet";
}
