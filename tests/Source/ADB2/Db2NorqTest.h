// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the DB2 and NORQ tests of the program: the whole program started (InitInstance), a
// PostgreSQL database of the test's own reached through ODBC as the DB2 data source TARVIKDB2
// (the stand-in CLI library, testing/db2cli, named as the DB2 installation) and as the NORQ
// source "dsn://<host>:<port>"; an SQL editor view for the result helpers; message boxes
// recorded; modal dialogs driven through the modal-loop hook. unixODBC reads its ini files once
// per process, so each test case runs in a process of its own (as ctest runs them).
#pragma once

#include "OdbcTestSources.h"
#include "PostgreSQLTestDatabase.h"

#include "CMainFrame.h"
#include "CSampleDoc.h"
#include "CSampleView.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AProgramConnectionServices.h"
#include "Registry/APreferenceStore.h"
#include "Source/MainFrameTestSupport.h"

#include "ADB2Connection.h"
#include "ADB2Cursor.h"
#include "ANORQConnection.h"

#include "support/TestSupport.h"

#include "core/Registry.h"
#include "ui/CDialog.h"
#include "ui/CPropertySheet.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Db2NorqTest : public StartedProgramTest
{
protected:
    Db2NorqTest() : sources(tarvik::test::SettingsFolder() + "/odbc") {}

    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(db.IsValid()) << db.Error();
        sources.AddPostgreSQL("TARVIKDB2", db.Host(), db.Port(), db.Name());
        sources.AddPostgreSQL(NorqSource(), db.Host(), db.Port(), db.Name());
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\IBM\\DB2", 0, nullptr, 0, KEY_ALL_ACCESS,
                                 nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueEx(key, "DB2 Path Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(TARVIK_DB2CLI_HOME),
                      static_cast<DWORD>(strlen(TARVIK_DB2CLI_HOME) + 1));
        RegCloseKey(key);
        WritePreferences({});
        m_pApp = std::make_unique<CTarvikApp>();
        ASSERT_TRUE(m_pApp->InitInstance());
        AProgramConnectionServices::Install();
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                boxes.emplace_back(lpszText);
                return IDOK;
            });
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        if (m_editorParent.GetSafeHwnd())
            m_editorParent.DestroyWindow();
        if (m_pApp && m_pApp->GetMainFrame() && m_pApp->GetMainFrame()->GetSafeHwnd())
            m_pApp->GetMainFrame()->DestroyWindow();
        m_pApp.reset();
        StartedProgramTest::TearDown();
    }

    std::string NorqSource() const { return "dsn://" + db.Host() + ":" + db.Port(); }

    // A DB2 connection to TARVIKDB2 as the database's user.
    std::unique_ptr<ADB2Connection> Db2()
    {
        auto connection = std::make_unique<ADB2Connection>();
        CString host("localhost"), name("TARVIKDB2"), user(db.User().c_str()), password("secret");
        EXPECT_EQ(connection->connect(&host, &name, &user, &password), 0)
            << connection->GetError().GetString();
        return connection;
    }
    // A NORQ connection to the database's server.
    std::unique_ptr<ANORQConnection> Norq()
    {
        auto connection = std::make_unique<ANORQConnection>();
        CString user(db.User().c_str()), password("secret"), server(db.Host().c_str()),
            port(db.Port().c_str());
        EXPECT_EQ(connection->connect(&user, &password, &server, &port), 0) << FirstBox();
        return connection;
    }
    // Runs SQL on the test's database directly (not through the code under test).
    void Sql(const std::string& sql) { ASSERT_TRUE(db.Exec(sql)) << db.Error() << "\n" << sql; }

    // An SQL editor view with a document of its own (made once).
    CSampleView* Editor()
    {
        if (m_pEditor)
            return m_pEditor;
        EXPECT_TRUE(m_editorParent.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "Editor", WS_OVERLAPPEDWINDOW,
                                            10, 10, 500, 300, nullptr, nullptr));
        auto* pDoc = static_cast<CSampleDoc*>(RUNTIME_CLASS(CSampleDoc)->CreateObject());
        EXPECT_TRUE(pDoc->OnNewDocument());
        m_pEditor = static_cast<CSampleView*>(RUNTIME_CLASS(CSampleView)->CreateObject());
        pDoc->AddView(m_pEditor);
        EXPECT_TRUE(m_pEditor->Create(nullptr, "", WS_CHILD, CRect(0, 0, 400, 200), &m_editorParent, 1201));
        m_pEditor->OnInitialUpdate();
        return m_pEditor;
    }
    std::string Output() const
    {
        return static_cast<LPCTSTR>(m_pApp->GetMainFrame()->GetOutputBar()->GetMessageText());
    }

    void Drive(const std::function<void(CWnd*)>& drive)
    {
        AfxSetModalLoopHook(
            [drive](CWnd* pWnd)
            {
                drive(pWnd);
                if (pWnd->GetSafeHwnd() && pWnd->ContinueModal())
                {
                    if (auto* pSheet = dynamic_cast<CPropertySheet*>(pWnd))
                        pSheet->PressButton(PSBTN_CANCEL);
                    else if (auto* pDialog = dynamic_cast<CDialog*>(pWnd))
                        pDialog->EndDialog(IDCANCEL);
                }
            });
    }
    template <class Dialog> INT_PTR Run(Dialog& dialog, const std::function<void(Dialog&)>& drive)
    {
        Drive(
            [&](CWnd* pWnd)
            {
                if (pWnd == &dialog)
                    drive(dialog);
            });
        const INT_PTR nResult = dialog.DoModal();
        AfxSetModalLoopHook({});
        return nResult;
    }
    static void Click(CWnd* pDialog, UINT nID)
    {
        pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                             reinterpret_cast<LPARAM>(pDialog->GetDlgItem(nID)->GetSafeHwnd()));
    }
    static CString Text(CWnd* pDialog, UINT nID)
    {
        CString text;
        pDialog->GetDlgItem(nID)->GetWindowText(text);
        return text;
    }
    static void SetText(CWnd* pDialog, UINT nID, const std::string& text)
    {
        pDialog->GetDlgItem(nID)->SetWindowText(text.c_str());
    }
    static BOOL Enabled(CWnd* pDialog, UINT nID) { return pDialog->GetDlgItem(nID)->IsWindowEnabled(); }
    static int FocusId()
    {
        CWnd* pFocus = CWnd::GetFocus();
        return pFocus ? pFocus->GetDlgCtrlID() : 0;
    }
    std::string FirstBox() const { return boxes.empty() ? std::string() : boxes[0]; }

    APreferenceStore& Store() { return *m_pApp->GetPreferenceStore(); }
    CMainFrame* Main() { return m_pApp->GetMainFrame(); }
    AWorkBarDlg* WorkBar() { return Main()->GetWorkBarDlg(); }

    tarvik::test::PostgreSQLTestDatabase db;
    tarvik::test::OdbcTestSources sources;
    std::unique_ptr<CTarvikApp> m_pApp;
    std::vector<std::string> boxes;
    CWnd m_editorParent;
    CSampleView* m_pEditor = nullptr;
};
