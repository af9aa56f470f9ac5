// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's menus after a whole start: the main menu as the editor template's
// menu, the command icons of the menu image list, the syntax-file submenu, the editor context menu
// built from the source-type preferences, the named setters of the command-enable flags, the status text
// that outlasts the idle message and the compare tool's backup copies.
#include "CMainFrame.h"

#include "CTarvikApp.h"
#include "Registry/APreferenceStore.h"
#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "core/AfxRes.h"
#include "core/CCmdUI.h"
#include "core/WinFile.h"
#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"

#include "Source/MainFrameTestSupport.h"

#include "Source/CStateCmdUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <utility>
#include <set>
#include <string>
#include <vector>

namespace
{
class CMainFrameMenusTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_app.InitInstance());
        m_pFrame = m_app.GetMainFrame();
        ASSERT_NE(m_pFrame, nullptr);
    }
    void TearDown() override
    {
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    BOOL Enabled(UINT nID)
    {
        CStateCmdUI state(nID);
        state.DoUpdate(m_pFrame, TRUE);
        return state.m_bEnabled;
    }

    CTarvikApp m_app;
    CMainFrame* m_pFrame = nullptr;
};

HBITMAP ItemBitmap(HMENU hMenu, UINT nID)
{
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_BITMAP;
    return ::GetMenuItemInfo(hMenu, nID, FALSE, &info) ? info.hbmpItem : nullptr;
}

std::vector<std::string> Captions(HMENU hMenu)
{
    std::vector<std::string> captions;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
    {
        char text[128] = "";
        ::GetMenuString(hMenu, UINT(i), text, sizeof text, MF_BYPOSITION);
        const bool bSeparator = ::GetSubMenu(hMenu, i) == nullptr && ::GetMenuItemID(hMenu, i) == 0;
        captions.push_back(bSeparator ? "-" : text);
    }
    return captions;
}

const int kImage = BCMenu::kImageSize;

// Icon resource nIcon as the XP look shows it: drawn on white, where the band shows instead.
std::vector<DWORD> IconOnBand(UINT nIcon)
{
    std::vector<DWORD> bits(kImage * kImage);
    CDC dc;
    CBitmap icon;
    if (!dc.CreateCompatibleDC(nullptr) || !icon.CreateBitmap(kImage, kImage, 1, 32, nullptr))
        return {};
    CBitmap* pOld = dc.SelectObject(&icon);
    dc.FillSolidRect(0, 0, kImage, kImage, RGB(255, 255, 255));
    const BOOL bDrawn = dc.DrawIcon(0, 0, AfxLoadIcon(nIcon));
    dc.SelectObject(pOld);
    if (!bDrawn)
        return {};
    icon.GetBitmapBits(DWORD(bits.size() * 4), bits.data());
    const COLORREF band = BCMenu::GetBandColor();
    for (DWORD& pixel : bits)
    {
        pixel &= 0x00FFFFFF;
        if (pixel == 0x00FFFFFF)
            pixel = (DWORD(GetRValue(band)) << 16) | (DWORD(GetGValue(band)) << 8) | GetBValue(band);
    }
    return bits;
}

// The image inside the frame of the picture that the items of command nID show.
std::vector<DWORD> ShownImage(UINT nID)
{
    const int kPicture = BCMenu::kPictureSize;
    std::vector<DWORD> shown(kPicture * kPicture);
    ::GetBitmapBits(BCMenu::GetCommandBitmap(nID), LONG(shown.size() * 4), shown.data());
    std::vector<DWORD> inner;
    for (int y = 0; y < kImage; ++y)
        for (int x = 0; x < kImage; ++x)
            inner.push_back(shown[(y + 1) * kPicture + x + 1] & 0x00FFFFFF);
    return inner;
}
} // namespace

TEST_F(CMainFrameMenusTest, MainMenuIsTheEditorTemplatesMenu)
{
    HMENU hMenu = m_pFrame->GetMenu()->GetSafeHmenu();
    EXPECT_EQ(hMenu, m_pFrame->GetMainMenu()->GetSafeHmenu());
    EXPECT_EQ(m_app.GetSqlEditorTemplate()->m_hMenuShared, hMenu);
    EXPECT_EQ(m_pFrame->m_hMenuDefault, hMenu);
    // An editor opened afterwards shows the same menu.
    ASSERT_TRUE(m_app.GetSqlEditorTemplate()->OpenDocumentFile(nullptr) != nullptr);
    EXPECT_EQ(m_pFrame->GetMenu()->GetSafeHmenu(), hMenu);
}

// Every command of the menu image table shows the icon resource at its place in the image list in
// the main menu.
TEST_F(CMainFrameMenusTest, MenuCommandsShowTheIconsOfTheirPlaceInTheImageList)
{
    static const UINT kCommandIcons[][2] = {
        {32847, 426},  {32833, 427}, {32837, 428}, {57600, 429}, {57601, 430}, {32857, 431}, {32829, 432},
        {32827, 433},  {32828, 434}, {32848, 435}, {32840, 436}, {32852, 437}, {32771, 438}, {8719, 953},
        {32773, 440},  {8718, 952},  {32834, 442}, {32934, 443}, {32842, 444}, {32776, 445}, {57635, 446},
        {57634, 447},  {57637, 448}, {57643, 449}, {57644, 450}, {57636, 451}, {57640, 452}, {32791, 453},
        {57641, 454},  {32953, 754}, {32854, 751}, {8741, 982},  {8751, 5196}, {8796, 5245}, {8822, 5291},
        {57642, 5293}, {8825, 5294}, {8827, 5295}, {8726, 5297}, {8727, 5296}, {8730, 5299}, {8728, 5298},
        {32798, 5300}, {8830, 5303}, {8831, 5302}, {8828, 5301}, {8832, 5304}, {8833, 5305}, {8810, 5289},
        {8835, 5306},  {8836, 5307}, {8837, 5308}, {8844, 5309}, {8852, 5313}, {8847, 5314}, {8848, 5311},
        {8851, 5312},  {8853, 5310}, {8870, 5332}, {8838, 5357}, {8806, 5280}, {8807, 5281}, {8823, 5326},
        {8774, 5382},  {8864, 5383}};
    const int kPicture = BCMenu::kPictureSize;
    BCMenu::SetMenuDrawMode(BCMenu::BCMENU_DRAWMODE_XP);
    BCMenu::SetBitmap3D(FALSE);

    HMENU hMain = m_pFrame->GetMenu()->GetSafeHmenu();
    std::set<std::vector<DWORD>> pictures;
    int nInMain = 0;
    for (const auto& entry : kCommandIcons)
    {
        const UINT nID = entry[0];
        HBITMAP hPicture = BCMenu::GetCommandBitmap(nID);
        ASSERT_NE(hPicture, nullptr) << nID;
        const std::vector<DWORD> inner = ShownImage(nID);
        ASSERT_EQ(inner, IconOnBand(entry[1])) << "command " << nID << ", icon " << entry[1];
        pictures.insert(inner);
        // Items of the command, wherever they are, show that picture.
        if (HBITMAP hItem = ItemBitmap(hMain, nID))
        {
            EXPECT_EQ(hItem, hPicture) << nID;
            ++nInMain;
        }
    }
    EXPECT_EQ(pictures.size(), std::size(kCommandIcons)) << "every command has a picture of its own";
    EXPECT_GE(nInMain, 20);
    // Commands outside the table show none, even one with a toolbar button (a debugger step).
    for (UINT nID : {UINT(ID_FILE_CLOSE), 32881u})
        EXPECT_EQ(ItemBitmap(hMain, nID), nullptr) << nID;

    // The classic look puts the same picture on the menu colour.
    const std::vector<DWORD> xp = [&]
    {
        std::vector<DWORD> bits(kPicture * kPicture);
        ::GetBitmapBits(BCMenu::GetCommandBitmap(ID_FILE_NEW), LONG(bits.size() * 4), bits.data());
        return bits;
    }();
    BCMenu::SetMenuDrawMode(BCMenu::BCMENU_DRAWMODE_ORIGINAL);
    std::vector<DWORD> classic(kPicture * kPicture);
    ::GetBitmapBits(BCMenu::GetCommandBitmap(ID_FILE_NEW), LONG(classic.size() * 4), classic.data());
    EXPECT_NE(classic, xp);
    BCMenu::SetBitmap3D(TRUE);
}

// A missing icon resource keeps its place in the image list, so the commands after it still show
// their own icons instead of their neighbours'.
TEST_F(CMainFrameMenusTest, MissingMenuIconLeavesTheOthersAtTheirPlaces)
{
    namespace fs = std::filesystem;
    const fs::path copy = fs::path(tarvik::test::SettingsFolder()) / "Resources";
    fs::copy(TARVIK_PROGRAM_RESOURCE_DIR, copy, fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(copy / "icons" / "430.png"));
    CResourceManager::Instance().RemoveAllFolders();
    ASSERT_TRUE(AfxAddResourceFolder(copy.string().c_str()));
    BCMenu::SetMenuDrawMode(BCMenu::BCMENU_DRAWMODE_XP);
    BCMenu::SetBitmap3D(FALSE);

    m_pFrame->BuildMainMenu();
    const COLORREF band = BCMenu::GetBandColor();
    const std::vector<DWORD> blank(kImage * kImage, (DWORD(GetRValue(band)) << 16) |
                                                        (DWORD(GetGValue(band)) << 8) | GetBValue(band));
    EXPECT_EQ(ShownImage(ID_FILE_OPEN), blank) << "the command of the missing icon";
    for (const auto& entry : {std::pair<UINT, UINT>{ID_FILE_NEW, 429}, {32857, 431}, {8864, 5383}})
        EXPECT_EQ(ShownImage(entry.first), IconOnBand(entry.second)) << entry.first;
    BCMenu::SetBitmap3D(TRUE);
}

TEST_F(CMainFrameMenusTest, SyntaxFileSubmenuHoldsAtMostTwentyFilesWithoutThePlaceholder)
{
    struct Case
    {
        const char* id;
        int nFiles;
        int nShown;
    };
    const Case cases[] = {{"none", 0, 0}, {"seven", 7, 7}, {"twenty-five", 25, 20}};
    for (const Case& c : cases)
    {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(99));
        CStringArray files;
        for (int i = 0; i < c.nFiles; ++i)
        {
            CString path;
            path.Format("/usr/share/tarvik/syntax/lang%02d.syn", i);
            files.Add(path);
        }
        ASSERT_TRUE(CMainFrame::FillSyntaxFilesMenu(menu, files)) << c.id;
        HMENU hSyntax = ::GetSubMenu(::GetSubMenu(::GetSubMenu(menu, 4), 5), 23);
        ASSERT_EQ(::GetMenuItemCount(hSyntax), c.nShown) << c.id;
        for (int i = 0; i < c.nShown; ++i)
        {
            EXPECT_EQ(::GetMenuItemID(hSyntax, i), 1202u + UINT(i)) << c.id;
            CString expected;
            expected.Format("lang%02d", i);
            char text[64] = "";
            ::GetMenuString(hSyntax, UINT(i), text, sizeof text, MF_BYPOSITION);
            EXPECT_STREQ(text, expected) << c.id;
        }
        EXPECT_EQ(::GetMenuState(hSyntax, 8898, MF_BYCOMMAND), UINT(-1)) << c.id;
    }
    CMenu bare;
    ASSERT_TRUE(bare.CreateMenu());
    EXPECT_FALSE(CMainFrame::FillSyntaxFilesMenu(bare, CStringArray()));
}

TEST_F(CMainFrameMenusTest, EditorContextMenuFollowsTheSourceTypePreferences)
{
    AMenu* pMenu = m_pFrame->GetEditorContextMenu();
    ASSERT_NE(pMenu->GetSafeHmenu(), nullptr) << "built when the frame was created";
    std::vector<std::string> top = Captions(*pMenu);
    ASSERT_GE(top.size(), 6u);
    EXPECT_EQ(top[0], "&Execute statement");
    EXPECT_EQ(top[4], "View as ...");
    EXPECT_EQ(top.back(), "Properties\tAlt+Enter");
    EXPECT_EQ(pMenu->GetMenuItemID(int(top.size()) - 1), 8822u);
    EXPECT_TRUE(pMenu->GetMenuState(8903, MF_BYCOMMAND) & MF_CHECKED);
    // The entries show the pictures of the command menu's own table, the main menu's not.
    for (UINT nID : {8826u, 8729u})
        EXPECT_EQ(ItemBitmap(*pMenu, nID), nullptr) << nID;
    for (UINT nID : {57635u, 32911u, 8822u})
    {
        EXPECT_NE(ItemBitmap(*pMenu, nID), nullptr) << nID;
        EXPECT_NE(ItemBitmap(*pMenu, nID), BCMenu::GetCommandBitmap(nID)) << nID;
    }
    EXPECT_EQ(pMenu->GetMenuState(32854, MF_BYCOMMAND), UINT(-1)) << "explain plan was off";
    EXPECT_NE(ItemBitmap(*pMenu, ID_EDIT_CUT), nullptr);
    // Every source type is on in the delivered preferences.
    std::vector<std::string> viewAs = Captions(::GetSubMenu(*pMenu, 4));
    ASSERT_EQ(viewAs.size(), 23u);
    EXPECT_EQ(viewAs[2], "SQL");
    EXPECT_EQ(::GetMenuItemCount(::GetSubMenu(::GetSubMenu(*pMenu, 4), 2)), 11);
    EXPECT_EQ(viewAs[3], "ASP");
    EXPECT_EQ(viewAs[22], "TEX");

    // SQL off and only Java on; the explain-plan flag set when the menu is built.
    APreferenceSettings& settings = m_pFrame->GetPreferenceStore()->GetSettings();
    for (CString* pValue :
         {&settings.m_sASP,         &settings.m_sVisualBasic, &settings.m_sBatch, &settings.m_sCPlusPlus,
          &settings.m_sAutocadDCL,  &settings.m_sFortran,     &settings.m_sHTML,  &settings.m_sInstallShield,
          &settings.m_sAutocadLISP, &settings.m_sPascal,      &settings.m_sPerl,  &settings.m_sPHP,
          &settings.m_sREXX,        &settings.m_sResources,   &settings.m_sSGML,  &settings.m_sShellScript,
          &settings.m_sSIOD,        &settings.m_sSQL,         &settings.m_sTCL,   &settings.m_sTEX})
        *pValue = "0";
    settings.m_sJava = "1";
    m_pFrame->SetExplainPlanEnabled(TRUE);
    m_pFrame->BuildEditorContextMenu();
    EXPECT_EQ(Captions(::GetSubMenu(*pMenu, 4)), (std::vector<std::string>{"none", "-", "Java"}));
    EXPECT_EQ(::GetMenuItemID(::GetSubMenu(*pMenu, 4), 2), 32880u);
    EXPECT_NE(pMenu->GetMenuState(32854, MF_BYCOMMAND), UINT(-1));
}

TEST_F(CMainFrameMenusTest, SettersEnableTheirCommandsThroughTheUpdateHandlers)
{
    struct Case
    {
        const char* id;
        void (CMainFrame::*pSetter)(BOOL);
        std::vector<UINT> commands;
    };
    const Case cases[] = {
        {"ConnectOracle (and the drop-down)", &CMainFrame::SetConnectOracleEnabled, {32787, 32899}},
        {"ConnectMySql", &CMainFrame::SetConnectMySqlEnabled, {32826}},
        {"ConnectInterbase", &CMainFrame::SetConnectInterbaseEnabled, {32898}},
        {"ConnectVelocis", &CMainFrame::SetConnectVelocisEnabled, {32892}},
        {"ConnectPostgreSQL", &CMainFrame::SetConnectPostgreSQLEnabled, {32983}},
        {"ConnectMSSQL", &CMainFrame::SetConnectMSSQLEnabled, {33007}},
        {"ConnectDB2", &CMainFrame::SetConnectDB2Enabled, {33008}},
        {"ConnectIngres", &CMainFrame::SetConnectIngresEnabled, {33009}},
        {"ConnectAnalytic", &CMainFrame::SetConnectAnalyticEnabled, {33015}},
        {"ConnectArchiver", &CMainFrame::SetConnectArchiverEnabled, {33016}},
        {"ConnectNORQ", &CMainFrame::SetConnectNORQEnabled, {33018}},
        {"ConnectionFolder", &CMainFrame::SetConnectionFolderEnabled, {32833}},
        {"EditText", &CMainFrame::SetEditTextEnabled, {32827}},
        {"CheckPlsql", &CMainFrame::SetCheckPlsqlEnabled, {32773}},
        {"LockedObjects", &CMainFrame::SetLockedObjectsEnabled, {32834}},
        {"Sessions", &CMainFrame::SetSessionsEnabled, {32934}},
        {"Browser", &CMainFrame::SetBrowserEnabled, {32837}},
        {"DatabaseSize", &CMainFrame::SetDatabaseSizeEnabled, {32839}},
        {"Execute", &CMainFrame::SetExecuteEnabled, {32840}},
        {"AddObject", &CMainFrame::SetAddObjectEnabled, {32843}},
        {"AlterObject", &CMainFrame::SetAlterObjectEnabled, {32844}},
        {"DropObject", &CMainFrame::SetDropObjectEnabled, {32845}},
        {"SaveObject", &CMainFrame::SetSaveObjectEnabled, {32851}},
        {"ExtractObject", &CMainFrame::SetExtractObjectEnabled, {32846}},
        {"ObjectFinder", &CMainFrame::SetObjectFinderEnabled, {32847}},
        {"Refresh", &CMainFrame::SetRefreshEnabled, {32848}},
        {"Disconnect", &CMainFrame::SetDisconnectEnabled, {32852}},
        {"ExplainPlan", &CMainFrame::SetExplainPlanEnabled, {32854}},
        {"Debugger", &CMainFrame::SetDebuggerEnabled, {32910}},
        {"Profiler", &CMainFrame::SetProfilerEnabled, {32909}},
        {"CheckTable (four modes)", &CMainFrame::SetCheckTableEnabled, {32870, 32871, 32872, 32873}},
        {"RepairTable (two modes)", &CMainFrame::SetRepairTableEnabled, {32875, 32876}},
        {"OptimizeTable", &CMainFrame::SetOptimizeTableEnabled, {32862}},
        {"AnalyzeTable", &CMainFrame::SetAnalyzeTableEnabled, {32874}},
        {"CancelSql", &CMainFrame::SetCancelSqlEnabled, {32908}},
        {"RemoveFromProject", &CMainFrame::SetRemoveFromProjectEnabled, {32925}},
        {"AddFilesToProject", &CMainFrame::SetAddFilesToProjectEnabled, {32831}},
        {"DeleteFolder", &CMainFrame::SetDeleteFolderEnabled, {32945}},
        {"NewFolder", &CMainFrame::SetNewFolderEnabled, {32789}},
        {"CreateDatabase", &CMainFrame::SetCreateDatabaseEnabled, {32929}},
        {"DropDatabase", &CMainFrame::SetDropDatabaseEnabled, {32930}},
        {"MarkColumnUnused", &CMainFrame::SetMarkColumnUnusedEnabled, {32937}},
        {"EnableObject", &CMainFrame::SetEnableObjectEnabled, {32938}},
        {"DisableObject", &CMainFrame::SetDisableObjectEnabled, {32939}},
        {"TablespaceCheck", &CMainFrame::SetTablespaceCheckEnabled, {32920}},
        {"Online", &CMainFrame::SetOnlineEnabled, {8757}},
        {"Offline", &CMainFrame::SetOfflineEnabled, {8758}},
        {"UserManager", &CMainFrame::SetUserManagerEnabled, {32953}},
        {"ImageViewer", &CMainFrame::SetImageViewerEnabled, {32924}},
        {"Mp3Player (play and stop)", &CMainFrame::SetMp3PlayerEnabled, {32947, 32948}},
        {"Compile", &CMainFrame::SetCompileEnabled, {32856}},
        {"InstanceInfo", &CMainFrame::SetInstanceInfoEnabled, {8718}},
        {"DropUnusedColumns", &CMainFrame::SetDropUnusedColumnsEnabled, {32941}},
        {"DatabaseMonitor", &CMainFrame::SetDatabaseMonitorEnabled, {8719}},
        {"DbaToolbox", &CMainFrame::SetDbaToolboxEnabled, {8773}},
        {"Properties", &CMainFrame::SetPropertiesEnabled, {8822}},
    };
    CMainFrame* pFrame = m_pFrame;
    for (const Case& c : cases)
    {
        (pFrame->*c.pSetter)(TRUE);
        for (UINT nID : c.commands)
            EXPECT_EQ(Enabled(nID), TRUE) << c.id << " " << nID;
        (pFrame->*c.pSetter)(FALSE);
        for (UINT nID : c.commands)
            EXPECT_EQ(Enabled(nID), FALSE) << c.id << " " << nID;
    }
    // A flag reaches only its own commands.
    m_pFrame->SetDropObjectEnabled(TRUE);
    EXPECT_EQ(Enabled(32844), FALSE);
    // Commands outside the flag model keep the framework's rule: no handler, no item.
    EXPECT_EQ(Enabled(8810), FALSE);
    EXPECT_EQ(Enabled(8874), TRUE) << "syntax-file management is always enabled";
    EXPECT_EQ(Enabled(CMainFrame::kIdShowOutputBar), TRUE);
}

// A text shown while a command runs stays in the message pane when the program is idle again.
TEST_F(CMainFrameMenusTest, ShownTextOutlastsTheIdleMessage)
{
    m_pFrame->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>("Compiling SCOTT.PROC"));
    EXPECT_STREQ(m_pFrame->GetStatusText(), "Compiling SCOTT.PROC");
    const LRESULT previous = m_pFrame->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    EXPECT_EQ(previous, 0) << "the id recorded before";
    EXPECT_STREQ(m_pFrame->GetStatusBar()->GetPaneText(0), "Compiling SCOTT.PROC");
    EXPECT_EQ(m_pFrame->SendMessage(WM_SETMESSAGESTRING, 0, 0), LRESULT(AFX_IDS_IDLEMESSAGE));
}

TEST_F(CMainFrameMenusTest, BackupCopyCopiesTheFileAsideAndAsksWhenItCannot)
{
    const std::string folder = tarvik::test::MakeTempFolder("backup");
    struct Case
    {
        const char* id;
        const char* name;
        const char* backup;
    };
    const Case cases[] = {{"with extension", "a.txt", "a.txt.bak"},
                          {"without extension", "makefile", "makefile.bak"}};
    m_pFrame->SetBackup(TRUE);
    for (const Case& c : cases)
    {
        const std::string path = folder + "/" + c.name;
        const std::string backup = folder + "/" + c.backup;
        ASSERT_TRUE(tarvik::test::WriteFile(backup, "older backup")) << c.id;
        ASSERT_TRUE(tarvik::test::WriteFile(path, "current")) << c.id;
        EXPECT_EQ(std::string(CMainFrame::MakeBackupName(path.c_str())), backup) << c.id;
        EXPECT_TRUE(m_pFrame->MakeBackupCopy(path.c_str())) << c.id;
        EXPECT_EQ(tarvik::test::ReadFile(backup), "current") << c.id << ": the older backup is replaced";
        EXPECT_EQ(tarvik::test::ReadFile(path), "current") << c.id << ": the file stays until it is saved";
    }
    EXPECT_TRUE(m_pFrame->MakeBackupCopy((folder + "/missing.sql").c_str())) << "nothing to back up";

    // A backup name taken by a folder: the copy fails and the user decides.
    const std::string path = folder + "/b.sql";
    ASSERT_TRUE(tarvik::test::WriteFile(path, "text"));
    ASSERT_EQ(::CreateDirectory((folder + "/b.sql.bak").c_str(), nullptr), TRUE);
    for (int nAnswer : {IDYES, IDNO})
    {
        AfxClearMessageBoxRecords();
        AfxSetMessageBoxHook([nAnswer](LPCTSTR, LPCTSTR, UINT) { return nAnswer; });
        EXPECT_EQ(m_pFrame->MakeBackupCopy(path.c_str()), nAnswer == IDYES ? TRUE : FALSE);
        ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
        EXPECT_TRUE(AfxGetMessageBoxRecords()[0].nType & MB_YESNO);
        EXPECT_EQ(tarvik::test::ReadFile(path), "text");
    }

    m_pFrame->SetBackup(FALSE);
    EXPECT_TRUE(m_pFrame->MakeBackupCopy(path.c_str()));
    EXPECT_EQ(tarvik::test::ReadFile(path), "text") << "switch off: the file stays";
}

TEST_F(CMainFrameMenusTest, EditorCommandsCarryTheirPromptAndTip)
{
    // Both prompts were worded freely and the column-selection one had no status-bar prompt at all.
    const struct
    {
        UINT nID;
        const char* pszText;
    } cases[] = {
        {8837, "Insert a file at the current cursor position.\nInsert file"},
        {8838, "Starts the column selection or line selection mode.\nColumn/line selection\tAlt+C"},
    };
    for (const auto& c : cases)
    {
        CString strText;
        EXPECT_TRUE(strText.LoadString(c.nID)) << c.nID;
        EXPECT_STREQ(strText, c.pszText) << c.nID;
    }
}

TEST_F(CMainFrameMenusTest, BackupNameStaysInTheFileOwnFolder)
{
    // A file named without a folder had its backup put into the root folder.
    const struct
    {
        const char* path;
        const char* backup;
    } cases[] = {
        {"a.txt", "a.txt.bak"},
        {"makefile", "makefile.bak"},
        {"/a.txt", "/a.txt.bak"},
        {"data/a.txt", "data/a.txt.bak"},
        {"/data/makefile", "/data/makefile.bak"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(CMainFrame::MakeBackupName(c.path), c.backup) << c.path;
}
