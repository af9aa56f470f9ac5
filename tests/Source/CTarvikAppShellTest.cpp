// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the start-up steps that tie the program to the desktop: an OLE layer that does not
// start ends the start-up with its message, the ".sql" file type and the open command are in the
// registry store afterwards, and the menu look follows the XP-style preference.
#include "CTarvikApp.h"

#include "BCMenu/BCMenu.h"
#include "CMainFrame.h"
#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "core/AfxRes.h"
#include "core/Registry.h"
#include "ui/CBitmap.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/OleTestHooks.h"
#include "ui/SystemMetrics.h"

#include "MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class CTarvikAppShellTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        AfxClearMessageBoxRecords();
    }
    void TearDown() override
    {
        AfxSetOleInitHook({});
        BCMenu::SetMenuDrawMode(BCMenu::BCMENU_DRAWMODE_ORIGINAL);
        BCMenu::SetBitmap3D(TRUE);
        StartedProgramTest::TearDown();
    }
};

CString ClassesDefault(const char* pszKey)
{
    char text[4096] = "";
    LONG cb = sizeof text;
    if (::RegQueryValue(HKEY_CLASSES_ROOT, pszKey, text, &cb) != ERROR_SUCCESS)
        return "<missing>";
    return text;
}
} // namespace

TEST_F(CTarvikAppShellTest, OleThatDoesNotStartEndsStartupWithItsMessage)
{
    AfxSetOleInitHook([] { return FALSE; });
    CTarvikApp app;
    EXPECT_FALSE(app.InitInstance());
    const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_STREQ(boxes[0].strText,
                 "Error initializing OLE. Please check if the versions of the OLE-libraries are correct.");
    EXPECT_EQ(boxes[0].nType & 0x0F, UINT(MB_OK)) << "an OK button only";
    EXPECT_EQ(app.GetMainFrame(), nullptr) << "nothing after the OLE step ran";
    EXPECT_EQ(app.GetTemplate(0), nullptr);
}

TEST_F(CTarvikAppShellTest, StartupEntersTheSqlFileTypeAndAcceptsDroppedFiles)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->GetExStyle() & WS_EX_ACCEPTFILES);
    EXPECT_TRUE(app.IsShellOpenEnabled());
    EXPECT_EQ(ClassesDefault(".sql"), "Tarvik.Profil");
    EXPECT_EQ(ClassesDefault("Tarvik.Profil"), "Tarvik Profil");
    EXPECT_NE(ClassesDefault("Tarvik.Profil\\DefaultIcon"), "<missing>");
    // The type's key now exists, so the program's own open command replaces the plain one.
    EXPECT_EQ(ClassesDefault("Tarvik.Profil\\shell\\open\\command"),
              "\"" + app.GetProgramPath() + "\" OPEN \"%1\"");
    EXPECT_EQ(ClassesDefault("Applications\\Tarvik.exe\\shell\\open\\command"), "<missing>");
    pFrame->DestroyWindow();
}

TEST_F(CTarvikAppShellTest, MenuLookFollowsTheXPStylePreference)
{
    struct Case
    {
        const char* id;
        const char* value;
        UINT nMode;
        BOOL b3D;
    };
    const Case cases[] = {
        {"XP look", "1", BCMenu::BCMENU_DRAWMODE_XP, FALSE},
        {"classic look", "0", BCMenu::BCMENU_DRAWMODE_ORIGINAL, TRUE},
    };
    for (const Case& c : cases)
    {
        WritePreferences({{"DrawWindowsXPMenuStyle", c.value}});
        // Start from the other look, so that the start-up has to switch.
        BCMenu::SetMenuDrawMode(c.nMode == BCMenu::BCMENU_DRAWMODE_XP ? BCMenu::BCMENU_DRAWMODE_ORIGINAL
                                                                      : BCMenu::BCMENU_DRAWMODE_XP);
        BCMenu::SetBitmap3D(!c.b3D);
        CTarvikApp app;
        ASSERT_TRUE(app.InitInstance()) << c.id;
        EXPECT_EQ(BCMenu::GetMenuDrawMode(), c.nMode) << c.id;
        EXPECT_EQ(BCMenu::GetBitmap3D(), c.b3D) << c.id;
        // The main menu's icons show it: the top-left pixel is lit on a raised icon.
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_BITMAP;
        ASSERT_TRUE(
            ::GetMenuItemInfo(app.GetMainFrame()->GetMenu()->GetSafeHmenu(), ID_FILE_NEW, FALSE, &info));
        ASSERT_NE(info.hbmpItem, nullptr) << c.id;
        DWORD bits[BCMenu::kImageSize * BCMenu::kImageSize] = {};
        ::GetBitmapBits(info.hbmpItem, sizeof bits, bits);
        const COLORREF lit = ::GetSysColor(COLOR_BTNHIGHLIGHT);
        const DWORD litPixel = (DWORD(GetRValue(lit)) << 16) | (DWORD(GetGValue(lit)) << 8) | GetBValue(lit);
        if (c.b3D)
        {
            EXPECT_EQ(bits[0] & 0x00FFFFFF, litPixel) << c.id;
        }
        app.GetMainFrame()->DestroyWindow();
        UnregisterClass("TarvikSQLClass", nullptr);
    }
}

TEST_F(CTarvikAppShellTest, EditorOpenedFromTheCommandLineShowsTheIconMenuWhenActivatedAgain)
{
    // The editor opened before the icon menu was installed kept the plain menu, which start-up
    // destroys, as the one to show whenever it became active again.
    std::string file = tarvik::test::SettingsFolder() + "/query.sql";
    ASSERT_TRUE(tarvik::test::WriteFile(file, "select 1 from dual;\n"));
    char szProgram[] = "tarvik";
    char szOpen[] = "OPEN";
    char* argv[] = {szProgram, szOpen, file.data(), nullptr};
    const int nOldArgc = __argc;
    char** pOldArgv = __argv;
    __argc = 3;
    __argv = argv;
    CTarvikApp app;
    const BOOL bStarted = app.InitInstance();
    __argc = nOldArgc;
    __argv = pOldArgv;
    ASSERT_TRUE(bStarted);
    CMainFrame* pFrame = app.GetMainFrame();
    const HMENU hIconMenu = pFrame->GetMainMenu()->GetSafeHmenu();
    CMDIChildWnd* pEditor = pFrame->MDIGetActive();
    ASSERT_NE(pEditor, nullptr);
    EXPECT_EQ(pEditor->m_hMenuShared, hIconMenu);

    ASSERT_TRUE(app.OpenProcedureTemplate());
    pFrame->MDIActivate(pEditor);
    EXPECT_EQ(::GetMenu(pFrame->GetSafeHwnd()), hIconMenu);
    pFrame->DestroyWindow();
}
