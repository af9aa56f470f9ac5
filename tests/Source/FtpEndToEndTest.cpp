// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The FTP window end to end, on the started program (offscreen) against the run's loopback FTP
// server: Tools > FTP access with FTP_ShowConnect "1" opens the FTP window and the site manager;
// the connection wizard makes a site for the server, whose port is then saved in the manager;
// Connect lists the root in the work bar's FTP Server tree and in the list; a double click on a
// folder of the tree lists it; Disconnect. Then, on the saved site, the file operations: Download
// of a file through the transfer manager into the site's download folder, Upload, New Folder,
// rename by editing a label, Delete of a folder with its tree after the question, Properties with
// the byte count grouped. Every command goes through the program's own update handlers, so a
// command a user would find grey fails the test. Each test works in a folder of its own below the
// server's home and leaves the home's shared files alone.
#include "Windows/AToolBar.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AFTPTreeCtrl.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "DockableWindow/AWorkBarTab.h"
#include "Ftp/CConnectDlg.h"
#include "Ftp/CFtpListView.h"
#include "Ftp/CFtpSettings.h"
#include "Ftp/CGeneralPage.h"
#include "Ftp/CFtpWandererChildFrame.h"
#include "Ftp/CTransferManagerDlg.h"
#include "Ftp/CWizardSheet.h"
#include "Source/MainFrameTestSupport.h"

#include "TestServerEnv.h"
#include "Windows/ViewContainer.h"
#include "support/TestSupport.h"
#include "ui/CDocument.h"
#include "ui/CEdit.h"
#include "ui/CListCtrl.h"
#include "ui/CPropertySheet.h"
#include "ui/CToolBarCtrl.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MenuTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr UINT kFtpAccess = 8823;
constexpr UINT kDisconnect = 1864;

class FtpEndToEndTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_env.IsValid()) << m_env.Error();
        StartedProgramTest::SetUp();
        WritePreferences({{"FTP_ShowConnect", "1"},
                          {"FTP_DeleteConfirmation", "1"},
                          {"FTP_Retries", "1"},
                          {"FTP_RetryDelay", "0"}});
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR lpszCaption, UINT)
            {
                m_boxes.emplace_back(std::string(lpszCaption ? lpszCaption : "") + ": " +
                                     (lpszText ? lpszText : ""));
                return m_nBoxAnswer;
            });
        m_remote = "/e2e-" + std::to_string(::getpid());
        std::filesystem::create_directories(Local(m_remote) + "/inbox");
        std::ofstream(Local(m_remote) + "/inbox/note.txt") << "in the inbox";
        m_downloads = tarvik::test::MakeTempFolder("downloads");
        m_pApp = std::make_unique<CTarvikApp>();
        ASSERT_TRUE(m_pApp->InitInstance());
        m_pFrame = m_pApp->GetMainFrame();
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        m_pApp.reset();
        std::error_code ignored;
        std::filesystem::remove_all(Local(m_remote), ignored);
        StartedProgramTest::TearDown();
    }

    std::string Local(const std::string& remote) const { return m_env.Get("TARVIK_FTP_HOME") + remote; }
    int Port() const { return std::stoi(m_env.Get("TARVIK_FTP_PORT")); }
    std::string Trace()
    {
        AfxPumpTestEvents(0);
        return m_pFrame->GetOutputBar()->GetPaneText(AOutputPaneEdit::kFTPPane).GetString();
    }
    CFtpListView* List() const { return m_pFrame->GetFtpListView(); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < List()->GetListCtrl().GetItemCount(); ++i)
            names.emplace_back(List()->GetItem(i)->m_strName.GetString());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> TreeChildren(HTREEITEM hParent) const
    {
        AFTPTreeCtrl* pTree = m_pFrame->GetFtpTree();
        std::vector<std::string> texts;
        for (HTREEITEM h = pTree->GetChildItem(hParent); h; h = pTree->GetNextSiblingItem(h))
            texts.emplace_back(pTree->GetItemText(h).GetString());
        return texts;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The FTP window's toolbar after an idle update, as the user sees it.
    ::testing::AssertionResult ToolEnabled(UINT nID)
    {
        CFrameWnd* pWindow = List()->GetParentFrame();
        auto* pChild = dynamic_cast<AChildFrm*>(pWindow);
        if (!pChild || !pChild->GetToolBar(AChildFrm::kFtpBar))
            return ::testing::AssertionFailure() << "the FTP window has no FTP toolbar";
        pWindow->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
        if (!pChild->GetToolBar(AChildFrm::kFtpBar)->GetToolBarCtrl().IsButtonEnabled(int(nID)))
            return ::testing::AssertionFailure() << nID << " is grey";
        return ::testing::AssertionSuccess();
    }
    // A command of the FTP window's toolbar, pressed when it is enabled.
    ::testing::AssertionResult Press(UINT nID)
    {
        ::testing::AssertionResult enabled = ToolEnabled(nID);
        if (enabled)
            List()->GetParentFrame()->SendMessage(WM_COMMAND, nID);
        return enabled;
    }
    // A command of the list's context menu as the user chooses it: a right click on the list's
    // empty part with no row selected, the entry there and not grey.
    ::testing::AssertionResult ListMenu(UINT nID)
    {
        CListCtrl& rows = List()->GetListCtrl();
        for (int i = 0; i < rows.GetItemCount(); ++i)
            rows.SetItemState(i, 0, LVIS_SELECTED);
        CRect client;
        rows.GetClientRect(&client);
        UINT nState = UINT(-1);
        AfxSetTrackPopupMenuHook(
            [&](HMENU hMenu, UINT, int, int, HWND)
            {
                std::vector<std::pair<HMENU, UINT>> path;
                if (FindMenuPath(hMenu, nID, path))
                    nState = ::GetMenuState(path.empty() ? hMenu : path.back().first, nID, MF_BYCOMMAND);
                return nID;
            });
        const CPoint pt(client.right - 4, client.bottom - 4);
        AfxTestMouse(&rows, WM_RBUTTONDOWN, pt.x, pt.y, MK_RBUTTON);
        AfxTestMouse(&rows, WM_RBUTTONUP, pt.x, pt.y);
        AfxPumpTestEvents(0);
        AfxSetTrackPopupMenuHook({});
        if (nState == UINT(-1))
            return ::testing::AssertionFailure() << nID << " is not in the list's menu";
        if (nState & (MF_GRAYED | MF_DISABLED))
            return ::testing::AssertionFailure() << nID << " is grey in the list's menu";
        return ::testing::AssertionSuccess();
    }
    // Tools > FTP access with the site manager driven by manager (and the wizard by wizard); the
    // manager is cancelled when the steps leave it open. The number of times it was shown.
    int FtpAccess(const std::function<void(CConnectDlg*)>& manager,
                  const std::function<void(CWizardSheet*)>& wizard = {})
    {
        int nShown = 0;
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                if (auto* pSheet = dynamic_cast<CWizardSheet*>(pWnd))
                {
                    if (wizard)
                        wizard(pSheet);
                    if (pSheet->ContinueModal())
                        pSheet->EndDialog(IDCANCEL);
                    return;
                }
                if (auto* pManager = dynamic_cast<CConnectDlg*>(pWnd))
                {
                    ++nShown;
                    EXPECT_NE(List(), nullptr) << "the FTP window opens before the site manager";
                    manager(pManager);
                    if (pManager->ContinueModal())
                        pManager->EndDialog(IDCANCEL);
                }
            });
        EXPECT_TRUE(MainMenuEntryEnabled(m_pFrame, kFtpAccess));
        m_pFrame->SendMessage(WM_COMMAND, kFtpAccess);
        AfxSetModalLoopHook({});
        return nShown;
    }
    static void Click(CWnd* pDialog, int nId) { pDialog->GetDlgItem(nId)->SendMessage(BM_CLICK); }
    static CString Text(CWnd* pDialog, int nId)
    {
        CString text;
        pDialog->GetDlgItemText(nId, text);
        return text;
    }
    // A double click on the tree item, as the mouse makes it.
    void DoubleClick(HTREEITEM hItem)
    {
        AFTPTreeCtrl* pTree = m_pFrame->GetFtpTree();
        CRect rect;
        ASSERT_TRUE(pTree->GetItemRect(hItem, &rect, TRUE));
        const CPoint pt = rect.CenterPoint();
        ASSERT_TRUE(AfxTestMouse(pTree, WM_LBUTTONDOWN, pt.x, pt.y, MK_LBUTTON));
        ASSERT_TRUE(AfxTestMouse(pTree, WM_LBUTTONUP, pt.x, pt.y));
        ASSERT_TRUE(AfxTestMouse(pTree, WM_LBUTTONDBLCLK, pt.x, pt.y, MK_LBUTTON));
        ASSERT_TRUE(AfxTestMouse(pTree, WM_LBUTTONUP, pt.x, pt.y));
        AfxPumpTestEvents(0);
    }
    // The tree item of the test's folder below the root, double-clicked: the list shows it.
    void OpenOwnFolder()
    {
        AFTPTreeCtrl* pTree = m_pFrame->GetFtpTree();
        const HTREEITEM hRoot = pTree->GetRootItem();
        ASSERT_NE(hRoot, nullptr);
        HTREEITEM hFolder = pTree->GetChildItem(hRoot);
        while (hFolder && pTree->GetItemText(hFolder) != CString(m_remote.substr(1).c_str()))
            hFolder = pTree->GetNextSiblingItem(hFolder);
        ASSERT_NE(hFolder, nullptr) << m_remote << " is not in the FTP Server tree";
        ASSERT_NO_FATAL_FAILURE(DoubleClick(hFolder));
        EXPECT_EQ(pTree->GetSelectedItem(), hFolder);
        EXPECT_EQ(std::string(m_pFrame->GetFtpFolder()), m_remote);
    }
    // The site the wizard would make for the loopback server, saved with its port.
    void SaveLoopbackSite()
    {
        CConnectDlg file;
        CFtpSite site;
        site.m_strName = "Loopback";
        site.m_strAddress = m_env.Get("TARVIK_FTP_HOST").c_str();
        site.m_strLogin = m_env.Get("TARVIK_FTP_USER").c_str();
        site.m_strPassword = m_env.Get("TARVIK_FTP_PASSWORD").c_str();
        site.m_strLocalPath = m_downloads.c_str();
        site.m_nPort = Port();
        site.m_nRetries = 1;
        site.m_nRetryDelay = 0;
        site.m_bUsePASVMode = TRUE;
        file.AddSite(site);
        ASSERT_TRUE(file.SerializeSites(TRUE));
        CFtpSettings::SetLastSelectedSite(0);
    }

    tarvik::test::TestServerEnv m_env{"ftp"};
    std::unique_ptr<CTarvikApp> m_pApp;
    CMainFrame* m_pFrame = nullptr;
    std::string m_remote;    // the test's folder below the server's home
    std::string m_downloads; // the site's download folder
    std::vector<std::string> m_boxes;
    int m_nBoxAnswer = IDOK;
};
} // namespace

TEST_F(FtpEndToEndTest, FtpAccessMakesASiteWithTheWizardConnectsAndBrowses)
{
    const std::string user = m_env.Get("TARVIK_FTP_USER");
    const std::string password = m_env.Get("TARVIK_FTP_PASSWORD");
    BOOL bSaveAfterPort = FALSE;
    const int nShown = FtpAccess(
        [&](CConnectDlg* pManager)
        {
            EXPECT_EQ(m_pFrame->GetWorkBarDlg()->GetTabCtrl()->GetCurrentPage(), 2) << "the FTP Server page";
            Click(pManager, CConnectDlg::kWizardId);
            // The wizard's site is listed, selected and shown; the server's port goes in and is saved.
            ASSERT_EQ(Text(pManager, CConnectDlg::kNameId), "Loopback");
            EXPECT_EQ(Text(pManager, CConnectDlg::kPortId), "21");
            pManager->SetDlgItemText(CConnectDlg::kPortId, std::to_string(Port()).c_str());
            if (pManager->GetDlgItem(CConnectDlg::kPASVId)->SendMessage(BM_GETCHECK) != BST_CHECKED)
                Click(pManager, CConnectDlg::kPASVId);
            bSaveAfterPort = pManager->GetDlgItem(CConnectDlg::kSaveId)->IsWindowEnabled();
            Click(pManager, CConnectDlg::kSaveId);
            EXPECT_EQ(pManager->GetSite(0).m_nPort, Port());
            Click(pManager, IDOK);
        },
        [&](CWizardSheet* pSheet)
        {
            pSheet->GetActivePage()->SetDlgItemText(CWizardPage1::kEditId, "Loopback");
            pSheet->PressButton(PSBTN_NEXT);
            pSheet->GetActivePage()->SetDlgItemText(CWizardPage2::kEditId,
                                                    m_env.Get("TARVIK_FTP_HOST").c_str());
            pSheet->PressButton(PSBTN_NEXT);
            pSheet->GetActivePage()->SetDlgItemText(CWizardPage3::kUserNameId, user.c_str());
            pSheet->GetActivePage()->SetDlgItemText(CWizardPage3::kPasswordId, password.c_str());
            pSheet->PressButton(PSBTN_NEXT);
            pSheet->GetActivePage()->SetDlgItemText(CWizardPage4::kFolderId, m_downloads.c_str());
            pSheet->PressButton(PSBTN_NEXT);
            pSheet->PressButton(PSBTN_FINISH);
        });
    EXPECT_EQ(nShown, 1);
    EXPECT_TRUE(bSaveAfterPort);
    ASSERT_NE(List(), nullptr) << "no FTP window";
    ASSERT_TRUE(m_pFrame->IsFtpConnected()) << Trace() << ::testing::PrintToString(m_boxes);
    // The site file keeps what the wizard and Save made.
    CFtpSite saved;
    ASSERT_TRUE(CConnectDlg::LookupSite("Loopback", saved));
    EXPECT_EQ(saved.m_nPort, Port());
    EXPECT_EQ(std::string(saved.m_strLogin), user);
    EXPECT_EQ(std::string(saved.m_strLocalPath), m_downloads);
    EXPECT_TRUE(saved.m_bUsePASVMode);

    // ---- The root in the FTP Server tree and in the list ----
    AFTPTreeCtrl* pTree = m_pFrame->GetFtpTree();
    const HTREEITEM hRoot = pTree->GetRootItem();
    ASSERT_NE(hRoot, nullptr);
    EXPECT_EQ(pTree->GetItemText(hRoot), "/");
    EXPECT_EQ(pTree->GetSelectedItem(), hRoot);
    EXPECT_TRUE(Has(TreeChildren(hRoot), m_remote.substr(1)))
        << ::testing::PrintToString(TreeChildren(hRoot));
    const std::vector<std::string> root = Names();
    for (const std::string& name : {std::string("readme.txt"), m_remote.substr(1)})
        EXPECT_TRUE(Has(root, name)) << name << ::testing::PrintToString(root);
    EXPECT_EQ(std::string(m_pFrame->GetFtpFolder()), "/");
    EXPECT_EQ(std::string(m_pFrame->GetActiveDocument()->GetTitle()), "Loopback");
    // The window's tab names the site and the login chosen in the manager.
    ViewContainer* pContainer = List()->GetViewTag().GetContainer();
    ASSERT_NE(pContainer, nullptr);
    EXPECT_EQ(std::string(pContainer->GetDisplayName()), "FTP : Loopback - " + user);

    // ---- A double click on the test's folder lists it, and its own folder below it ----
    ASSERT_NO_FATAL_FAILURE(OpenOwnFolder());
    EXPECT_EQ(Names(), std::vector<std::string>{"inbox"});
    EXPECT_EQ(TreeChildren(pTree->GetSelectedItem()), std::vector<std::string>{"inbox"});
    const std::string trace = Trace();
    EXPECT_NE(trace.find("] Listing of \"" + m_remote + "\" succesfully received."), std::string::npos)
        << trace;
    EXPECT_EQ(trace.find(user + "@"), std::string::npos) << "no login in the trace";
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    // ---- Disconnect ----
    ASSERT_TRUE(Press(kDisconnect));
    EXPECT_FALSE(m_pFrame->IsFtpConnected());
    EXPECT_EQ(pTree->GetCount(), 0u);
    EXPECT_EQ(List()->GetListCtrl().GetItemCount(), 0);
    EXPECT_EQ(std::string(m_pFrame->GetActiveDocument()->GetTitle()), "Not Connected");
    EXPECT_FALSE(ToolEnabled(kDisconnect));
}

TEST_F(FtpEndToEndTest, FileOperationsChangeTheServersTreeAndTransfersArrive)
{
    // The folder: a file to download, one to rename, a folder with a tree to delete.
    const std::string report(12345, 'r');
    ASSERT_TRUE(tarvik::test::WriteFile(Local(m_remote) + "/report.txt", report));
    std::ofstream(Local(m_remote) + "/draft.txt") << "draft";
    std::filesystem::create_directories(Local(m_remote) + "/trash/sub");
    std::ofstream(Local(m_remote) + "/trash/a.txt") << "a";
    std::ofstream(Local(m_remote) + "/trash/sub/b.txt") << "b";
    ASSERT_NO_FATAL_FAILURE(SaveLoopbackSite());

    // ---- The site manager opens on the saved site; Connect ----
    BOOL bSaveEnabled = FALSE;
    EXPECT_EQ(FtpAccess(
                  [&](CConnectDlg* pManager)
                  {
                      EXPECT_EQ(Text(pManager, CConnectDlg::kNameId), "Loopback");
                      bSaveEnabled = pManager->GetDlgItem(CConnectDlg::kSaveId)->IsWindowEnabled();
                      Click(pManager, IDOK);
                  }),
              1);
    EXPECT_TRUE(bSaveEnabled) << "the site shown can be saved";
    ASSERT_TRUE(m_pFrame->IsFtpConnected()) << Trace() << ::testing::PrintToString(m_boxes);
    ASSERT_NO_FATAL_FAILURE(OpenOwnFolder());
    EXPECT_EQ(Names(), (std::vector<std::string>{"draft.txt", "inbox", "report.txt", "trash"}));
    CListCtrl& rows = List()->GetListCtrl();
    const auto select = [&](const char* pszName)
    {
        const int nRow = List()->FindItemByName(pszName);
        ASSERT_GE(nRow, 0) << pszName;
        for (int i = 0; i < rows.GetItemCount(); ++i)
            rows.SetItemState(i, 0, LVIS_SELECTED);
        rows.SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        rows.SetFocus();
    };
    CTransferManagerDlg* pManager = m_pFrame->GetTransferManager();
    ASSERT_NE(pManager, nullptr);
    // The transfers' end, and the main window active again once their progress windows have gone
    // (its activation gives the focus back to where it was).
    const auto transfersEnd = [&]
    {
        return AfxPumpTestEventsUntil([&] { return pManager->GetList().GetItemCount() == 0; }, 300 * 1000) !=
               FALSE;
    };

    // ---- Download: queued in the transfer manager, it arrives in the download folder ----
    ASSERT_NO_FATAL_FAILURE(select("report.txt"));
    pManager->SetHold(TRUE);
    ASSERT_TRUE(Press(1869));
    ASSERT_EQ(pManager->GetList().GetItemCount(), 1);
    EXPECT_EQ(std::string(pManager->GetList().GetItemText(0, CTransferManagerDlg::kColFrom)),
              m_remote + "/report.txt");
    EXPECT_EQ(std::string(pManager->GetList().GetItemText(0, CTransferManagerDlg::kColTo)),
              m_downloads + "/report.txt");
    EXPECT_EQ(std::string(pManager->GetList().GetItemText(0, CTransferManagerDlg::kColStatus)), "Queued");
    pManager->SetHold(FALSE);
    pManager->StartQueuedTransfers();
    ASSERT_TRUE(transfersEnd());
    EXPECT_EQ(tarvik::test::ReadFile(m_downloads + "/report.txt"), report);

    // ---- Upload: the chosen file goes into the folder shown and gets its row ----
    const std::string upload = tarvik::test::MakeTempFolder("upload") + "/minutes.txt";
    ASSERT_TRUE(tarvik::test::WriteFile(upload, "the minutes"));
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {CString(upload.c_str())});
    ASSERT_TRUE(Press(1870));
    ASSERT_TRUE(transfersEnd());
    EXPECT_EQ(tarvik::test::ReadFile(Local(m_remote) + "/minutes.txt"), "the minutes");
    EXPECT_TRUE(Has(Names(), "minutes.txt")) << ::testing::PrintToString(Names());

    // ---- New > Folder: the label editor opens on "New Folder"; the typed name is created ----
    // The user's main window is the active one (the transfers' progress windows went): its
    // activation coming later would take the focus from the label editor.
    m_pFrame->SetForegroundWindow();
    ASSERT_TRUE(
        AfxPumpTestEventsUntil([&] { return ::GetActiveWindow() == m_pFrame->GetSafeHwnd(); }, 60 * 1000));
    ASSERT_TRUE(ListMenu(1876));
    CEdit* pEdit = rows.GetEditControl();
    ASSERT_NE(pEdit, nullptr) << "no label editor";
    CString text;
    pEdit->GetWindowText(text);
    EXPECT_EQ(text, "New Folder");
    ASSERT_TRUE(AfxTestTypeText(pEdit, "fresh"));
    ASSERT_TRUE(AfxTestKeyPress(pEdit, "Return"));
    AfxPumpTestEvents(0);
    EXPECT_TRUE(std::filesystem::is_directory(Local(m_remote) + "/fresh")) << Trace();
    EXPECT_TRUE(Has(Names(), "fresh"));
    EXPECT_TRUE(Has(TreeChildren(m_pFrame->GetFtpTree()->GetSelectedItem()), "fresh"));

    // ---- Rename: F2 on a row, a new name, Return ----
    ASSERT_NO_FATAL_FAILURE(select("draft.txt"));
    ASSERT_TRUE(AfxTestKeyPress(&rows, "F2"));
    pEdit = rows.GetEditControl();
    ASSERT_NE(pEdit, nullptr) << "F2 opened no label editor";
    ASSERT_TRUE(AfxTestTypeText(pEdit, "final.txt"));
    ASSERT_TRUE(AfxTestKeyPress(pEdit, "Return"));
    AfxPumpTestEvents(0);
    EXPECT_EQ(tarvik::test::ReadFile(Local(m_remote) + "/final.txt"), "draft") << Trace();
    EXPECT_FALSE(std::filesystem::exists(Local(m_remote) + "/draft.txt"));
    EXPECT_TRUE(Has(Names(), "final.txt"));

    // ---- Delete: the question, Yes, and the folder goes with all it holds ----
    ASSERT_NO_FATAL_FAILURE(select("trash"));
    m_boxes.clear();
    m_nBoxAnswer = IDYES;
    ASSERT_TRUE(Press(1871));
    m_nBoxAnswer = IDOK;
    EXPECT_EQ(m_boxes, std::vector<std::string>{"Confirm Folder Delete: Are you sure you want to remove the "
                                                "folder 'trash' and all its contents?"});
    m_boxes.clear();
    EXPECT_FALSE(std::filesystem::exists(Local(m_remote) + "/trash")) << Trace();
    EXPECT_FALSE(Has(Names(), "trash"));
    EXPECT_FALSE(Has(TreeChildren(m_pFrame->GetFtpTree()->GetSelectedItem()), "trash"));

    // ---- Properties: the size in KB and in grouped bytes ----
    ASSERT_NO_FATAL_FAILURE(select("report.txt"));
    CString size, location;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pSheet = dynamic_cast<CPropertySheet*>(pWnd);
            if (!pSheet)
                return;
            CPropertyPage* pPage = pSheet->GetActivePage();
            pPage->GetDlgItemText(CGeneralPage::kIdSize, size);
            pPage->GetDlgItemText(CGeneralPage::kIdLocation, location);
            pSheet->EndDialog(IDOK);
        });
    ASSERT_TRUE(Press(1872));
    AfxSetModalLoopHook({});
    EXPECT_EQ(size, "13 KB (12,345 bytes)");
    EXPECT_EQ(std::string(location), m_remote + "/report.txt");

    // ---- Disconnect ----
    ASSERT_TRUE(Press(kDisconnect));
    EXPECT_FALSE(m_pFrame->IsFtpConnected());
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}
