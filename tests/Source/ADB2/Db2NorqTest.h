// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the DB2 and NORQ tests of the program: the started program of every login test, a
// PostgreSQL database of the test's own reached through ODBC as the DB2 data source TARVIKDB2
// (the stand-in CLI library, testing/db2cli, named as the DB2 installation) and as the NORQ
// source "dsn://<host>:<port>", and an SQL editor view for the result helpers. unixODBC reads its
// ini files once per process, so each test case runs in a process of its own (as ctest runs them).
#pragma once

#include "OdbcTestSources.h"
#include "PostgreSQLTestDatabase.h"

#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "Source/StartedLoginTest.h"

#include "ADB2Connection.h"
#include "ADB2Cursor.h"
#include "ANORQConnection.h"

#include "support/TestSupport.h"

#include "core/Registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

class Db2NorqTest : public StartedLoginTest
{
protected:
    Db2NorqTest() : sources(tarvik::test::SettingsFolder() + "/odbc") {}

    void CheckServer() override { ASSERT_TRUE(db.IsValid()) << db.Error(); }
    void PrepareServer() override
    {
        sources.AddPostgreSQL("TARVIKDB2", db.Host(), db.Port(), db.Name(), m_bHoldingSources,
                              m_nRowsAtATime);
        sources.AddPostgreSQL(NorqSource(), db.Host(), db.Port(), db.Name(), m_bHoldingSources,
                              m_nRowsAtATime);
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\IBM\\DB2", 0, nullptr, 0, KEY_ALL_ACCESS,
                                 nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueEx(key, "DB2 Path Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(TARVIK_DB2CLI_HOME),
                      static_cast<DWORD>(strlen(TARVIK_DB2CLI_HOME) + 1));
        RegCloseKey(key);
    }
    void TearDown() override
    {
        if (m_editorParent.GetSafeHwnd())
            m_editorParent.DestroyWindow();
        StartedLoginTest::TearDown();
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

    static void SetText(CWnd* pDialog, UINT nID, const std::string& text)
    {
        pDialog->GetDlgItem(nID)->SetWindowText(text.c_str());
    }

    tarvik::test::PostgreSQLTestDatabase db;
    tarvik::test::OdbcTestSources sources;
    // Set by a fixture's constructor: both sources go through the holding driver, which keeps a
    // statement marked "/*hold*/" until it is cancelled.
    bool m_bHoldingSources = false;
    // Set by a fixture's constructor: the driver reads results this many rows at a time (0: all
    // at the execute), so that a later row's error comes at the fetch that reaches it.
    int m_nRowsAtATime = 0;
    CWnd m_editorParent;
    CSampleView* m_pEditor = nullptr;
};
