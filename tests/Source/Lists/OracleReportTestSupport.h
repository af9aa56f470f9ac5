// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the DBA toolbox tests on the stand-in OCI: the started program, a connection of the
// test's own (scott) and sessions in v$session whose last statements lie in v$sqltext in pieces:
// session 12 has three pieces, stored out of order; session 13 one; session 14 none. The reports
// of a test belong to it (as a toolbox frame's do) and go after their windows.
#pragma once

#include "ListWindowTestSupport.h"

#include "DBAReports/ADBAReport.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"
#include "Source/AOracle/OracleLoginTest.h"

#include <memory>
#include <string>
#include <vector>

// A session report of the kind the Oracle toolbox shows: the sessions, the key in column kKey.
class ATestSessionReport : public ADBAReport
{
public:
    ATestSessionReport(AConnection* pConnection, int nLayout, int nKey)
    {
        SetUpToolboxReport("SELECT sid, username, sql_hash_value FROM v$session ORDER BY sid", 1563,
                           new AOracleCursor());
        SetTitle("Sessions");
        SetDescription("Sessions");
        SetPaneKind(nLayout);
        SetConnection(pConnection);
        AddColumn(nKey);
    }
};

class OracleReportTest : public OracleLoginTest
{
protected:
    void SetUp() override
    {
        OracleLoginTest::SetUp();
        if (HasFatalFailure())
            return;
        CString error;
        ASSERT_TRUE(
            standIn.Sql("INSERT INTO sys.v_$session (sid, username, sql_address, sql_hash_value) VALUES "
                        "(12, 'SCOTT', 'A1', 101), (13, 'ADAMS', 'A2', 202), (14, 'BLAKE', 'A3', 303);"
                        "INSERT INTO sys.v_$sqltext (address, hash_value, piece, sql_text) VALUES "
                        "('A1', 101, 2, 'GROUP BY dept ORDER BY 1'), "
                        "('A1', 101, 0, 'SELECT dept,    COUNT(*) FROM emp WHERE sal > 10 AND '), "
                        "('A1', 101, 1, 'standard = 1 '), "
                        "('A2', 202, 0, 'DELETE FROM bonus')",
                        &error))
            << error;
        CString path = OciStandInLink::LibraryPath();
        m_pConnection = std::make_unique<AOracleConnection>(1, &path);
        CString user("scott"), password("tiger"), server;
        ASSERT_EQ(m_pConnection->connect(&user, &password, &server, nullptr), 0) << m_pConnection->GetError();
        standIn.ClearRecord();
    }
    void TearDown() override
    {
        m_windows.reset();
        m_reports.clear();
        OracleLoginTest::TearDown();
        m_pConnection.reset();
    }
    // A window of the pane controller class for the report (the test keeps the report).
    APaneController* Open(CRuntimeClass* pControllerClass, ADBAReport* pReport)
    {
        m_reports.emplace_back(pReport);
        m_windows = std::make_unique<ListWindows::ControllerWindows>(pControllerClass);
        APaneController* pController = m_windows->Open(*m_pApp, pReport);
        if (pController && pController->GetListView())
            ListWindows::Finish(pController->GetListView());
        return pController;
    }
    // How often the statement ran on the stand-in.
    size_t Runs(const CString& statement)
    {
        size_t n = 0;
        for (const CString& text : standIn.Statements())
            n += text == statement ? 1 : 0;
        return n;
    }

    std::unique_ptr<AOracleConnection> m_pConnection;
    std::vector<std::unique_ptr<ADBAReport>> m_reports;
    std::unique_ptr<ListWindows::ControllerWindows> m_windows;
};
