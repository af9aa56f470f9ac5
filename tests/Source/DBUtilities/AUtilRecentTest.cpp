// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil's recent files and projects: the order of the lists in the registry store, the
// two submenus built from it, and opening a file by its extension or activating its editor.
#include "DBUtilities/AUtil.h"

#include "CMainFrame.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "ImgViewer/CImgViewerDoc.h"
#include "SqlEditor/CSampleDoc.h"
#include "Windows/ViewContainer.h"
#include "WorkBarTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CMDIChildWnd.h"
#include "ui/WinMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> RecentFiles()
{
    std::vector<std::string> list;
    AUtil util;
    for (int k = 1; k <= 11; ++k)
    {
        const CString path = util.GetRecentFile(k);
        if (path.IsEmpty())
            break;
        list.push_back(static_cast<LPCTSTR>(path));
    }
    return list;
}

// The captions of the items of submenu nPos of the main menu's first menu.
std::vector<std::string> SubmenuTexts(CMainFrame& frame, int nPos)
{
    HMENU hMenu = ::GetSubMenu(::GetSubMenu(frame.GetMainMenu()->GetSafeHmenu(), 0), nPos);
    std::vector<std::string> texts;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
    {
        char text[512] = {};
        ::GetMenuString(hMenu, UINT(i), text, sizeof text, MF_BYPOSITION);
        texts.push_back(std::to_string(::GetMenuItemID(hMenu, i)) + " " + text);
    }
    return texts;
}
} // namespace

TEST(AUtilRecentTest, ListsKeepOrderAndTenEntries)
{
    AUtil util;
    EXPECT_EQ(util.GetRecentFile(1), "") << "no key yet";
    util.StoreRecentFile("/a.sql");
    util.StoreRecentFile("/b.sql");
    util.StoreRecentFile("/a.sql");
    EXPECT_EQ(RecentFiles(), (std::vector<std::string>{"/b.sql", "/a.sql"}))
        << "a listed path keeps its place";
    util.StoreRecentFile("/A.sql");
    EXPECT_EQ(RecentFiles(), (std::vector<std::string>{"/A.sql", "/b.sql", "/a.sql"})) << "the case counts";

    for (int i = 1; i <= 8; ++i)
        util.StoreRecentFile(CString("/f") + CString(std::to_string(i).c_str()));
    EXPECT_EQ(RecentFiles().size(), 10u);
    EXPECT_EQ(RecentFiles().back(), "/b.sql");
    util.StoreRecentFile("/eleventh");
    const std::vector<std::string> files = RecentFiles();
    ASSERT_EQ(files.size(), 10u);
    EXPECT_EQ(files.front(), "/eleventh");
    EXPECT_EQ(files[1], "/f8");
    EXPECT_EQ(files.back(), "/A.sql") << "the former tenth is gone";
    EXPECT_EQ(util.GetRecentFile(11), "");

    util.StoreRecentProject("/p1.tpj");
    util.StoreRecentProject("/p2.tpj");
    EXPECT_EQ(util.GetRecentProject(1), "/p2.tpj");
    EXPECT_EQ(util.GetRecentProject(2), "/p1.tpj");
    EXPECT_EQ(util.GetRecentFile(1), "/eleventh") << "the lists are apart";
}

namespace
{
class AUtilRecentMenuTest : public WorkBarTest
{
protected:
    void TearDown() override
    {
        m_containers.clear();
        if (m_app.GetMainFrame())
            m_app.GetMainFrame()->DestroyWindow();
        WorkBarTest::TearDown();
    }
    CDocument* activeDocument()
    {
        CMDIChildWnd* pChild = m_app.GetMainFrame()->MDIGetActive();
        CView* pView = pChild ? pChild->GetActiveView() : nullptr;
        return pView ? pView->GetDocument() : nullptr;
    }
    std::string file(const char* pszName)
    {
        const std::string path = tarvik::test::SettingsFolder() + "/" + pszName;
        EXPECT_TRUE(tarvik::test::WriteFile(path, "SELECT 1\n"));
        return path;
    }
    CTarvikApp m_app;
    std::vector<std::unique_ptr<ViewContainer>> m_containers;
};
} // namespace

TEST_F(AUtilRecentMenuTest, SubmenusAreBuiltFromTheRegistry)
{
    AUtil util;
    util.StoreRecentFile("/old.sql");
    util.StoreRecentProject("/old.tpj");
    Start(m_app);
    CMainFrame& frame = *m_app.GetMainFrame();
    std::vector<std::string> files = SubmenuTexts(frame, 18);
    ASSERT_EQ(files.size(), 10u);
    EXPECT_EQ(files[0], "8706 /old.sql");
    EXPECT_EQ(files[1], "8707 Number 2") << "items beyond the entries keep their text";
    EXPECT_EQ(files[9], "8715 Number 10");
    EXPECT_EQ(SubmenuTexts(frame, 19)[0], "8759 /old.tpj");

    util.AddRecentFile("/new.sql");
    files = SubmenuTexts(frame, 18);
    EXPECT_EQ(files[0], "8706 /new.sql");
    EXPECT_EQ(files[1], "8707 /old.sql");

    util.AddRecentProject("/new.tpj");
    EXPECT_EQ(util.GetRecentProject(1), "/new.tpj");
    EXPECT_EQ(SubmenuTexts(frame, 19)[0], "8759 /old.tpj") << "shown when the menu is built again";
    util.UpdateRecentProjectsMenu();
    EXPECT_EQ(SubmenuTexts(frame, 19)[0], "8759 /new.tpj");
}

TEST_F(AUtilRecentMenuTest, FilesOpenByTheirExtensionOrActivateTheirEditor)
{
    Start(m_app);
    AUtil util;
    struct Case
    {
        const char* pszName;
        bool bImage;
    } const cases[] = {
        {"picture.jpg", true}, {"picture.Gif", true},  {"icon.ico", true},
        {"script.sql", false}, {"noextension", false}, {"archive.jpg.sql", false},
    };
    // The image viewer reads a picture by its content: the pictures here are one small GIF.
    const std::string gif = tarvik::test::ReadFile(TARVIK_TEST_DATA_DIR "/ImgViewer/transparent.gif");
    for (const Case& c : cases)
    {
        const std::string path = file(c.pszName);
        if (c.bImage)
            ASSERT_TRUE(tarvik::test::WriteFile(path, gif));
        ASSERT_TRUE(util.OpenFile(path.c_str(), FALSE)) << c.pszName;
        CDocument* pDoc = activeDocument();
        EXPECT_EQ(dynamic_cast<CImgViewerDoc*>(pDoc) != nullptr, c.bImage) << c.pszName;
        EXPECT_EQ(dynamic_cast<CSampleDoc*>(pDoc) != nullptr, !c.bImage) << c.pszName;
    }
    // A metafile goes to the image viewer too, which cannot show it here: a message, no window.
    CMDIChildWnd* pBefore = m_app.GetMainFrame()->MDIGetActive();
    EXPECT_FALSE(util.OpenFile(file("chart.emf").c_str(), FALSE));
    EXPECT_EQ(m_app.GetMainFrame()->MDIGetActive(), pBefore);

    // An editor that shows the file (its letter case aside) is activated instead.
    const std::string path = file("emp.sql");
    ASSERT_TRUE(util.OpenFile(path.c_str(), FALSE));
    CMDIChildWnd* pEditorFrame = m_app.GetMainFrame()->MDIGetActive();
    m_containers.push_back(std::make_unique<ViewContainer>(pEditorFrame->GetActiveView()));
    ASSERT_TRUE(util.OpenFile(file("other.sql").c_str(), FALSE));
    ASSERT_NE(m_app.GetMainFrame()->MDIGetActive(), pEditorFrame);
    CString upper(path.c_str());
    upper.MakeUpper();
    EXPECT_EQ(util.FindEditorByPath(upper), pEditorFrame->GetActiveView());
    ASSERT_TRUE(util.OpenFile(upper, TRUE));
    EXPECT_EQ(m_app.GetMainFrame()->MDIGetActive(), pEditorFrame) << "activated, not opened again";
}
