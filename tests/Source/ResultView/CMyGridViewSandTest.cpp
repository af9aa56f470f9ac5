// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the result view for both SAND kinds, through the Sand library against the simulated
// Nucleus server: the statement sent once, typed columns in blocks, each kind's text, a failing
// statement (output bar and status pane), a fetch failing part-way, and the record count row by
// row.
#include "ResultViewTestSupport.h"

#include "Kernel/ASandSimulatedServer.h"

#include "Kernel/AAnalyticConnection.h"
#include "Kernel/AArchiverConnection.h"

#include "Sand/QueryValues.h"
#include "Sand/Sqlda.h"

#include "ui/MessageBoxTestHooks.h"

#include <memory>
#include <vector>

namespace
{
// Runs statements of both SAND kinds through the result view against a simulated server that a
// test fills with a table or with prepared failures. SetUp starts only the server and the program;
// each test logs in through Open, so one test can go through both kinds in turn. The checks
// compare the grid and the output bar with the requests the server recorded, counted from a mark
// taken after the login. TearDown ends the view, then the connection, then the server, each before
// what it depends on.
class CMyGridViewSandTest : public ResultViewTest
{
protected:
    void SetUp() override
    {
        ResultViewTest::SetUp();
        sim.Start();
        StartProgram();
    }
    void TearDown() override
    {
        ResultViewTest::TearDown();
        m_source.reset();
        sim.Stop();
    }
    // Logs in with the kind's connection and gives it to the view.
    template <typename T> void Open(int nKind)
    {
        // T has to be AAnalyticConnection or a class derived from it. When a test opens its second
        // kind, this assignment destroys the connection of the first.
        m_source = std::make_unique<T>();
        CString user("me"), password("pw"), database("db"), name("SIM"), port;
        ASSERT_EQ(m_source->connect(&user, &password, &database, &name, &port), 0);
        m_pView->OpenOwnConnection(m_source.get(), nKind);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
    }
    static SimColumn Column(const char* pszName, int nType, int nLength)
    {
        // Fields of SimColumn not set here keep their defaults.
        SimColumn column;
        column.name = pszName;
        column.type = nType;
        column.length = nLength;
        return column;
    }
    // The statements the server received, in order.
    std::vector<std::string> Statements(size_t nFrom)
    {
        std::vector<std::string> texts;
        const std::vector<SimRequest> requests = sim.server.requests();
        // nFrom is the number of requests at an earlier moment, so everything up to then, such as
        // the login, is skipped. Of the rest only statement requests count; fetches, commits and
        // the like are passed over.
        for (size_t i = nFrom; i < requests.size(); ++i)
            if (requests[i].command == NUCLEUS_API_COMMAND)
                texts.push_back(requests[i].strings[0]);
        return texts;
    }

    // Declared before m_source, so it is destroyed after it and the connection never outlives its
    // server.
    ASandSimulatedServer sim;
    std::unique_ptr<AAnalyticConnection> m_source;
};
} // namespace

TEST_F(CMyGridViewSandTest, SelectRunsOnceAndShowsTypedColumnsInBlocksForBothKinds)
{
    SimTable table;
    table.columns = {Column("ID", NUCLEUS_TYPE_INTEGER, 4), Column("AMOUNT", NUCLEUS_TYPE_DOUBLE, 8),
                     Column("D", NUCLEUS_TYPE_DATE, 12), Column("NAME", NUCLEUS_TYPE_VARCHAR, 10)};
    // 120 rows are one full block of 100 and a rest of 20, so the grid goes from 101 rows to 121,
    // header included.
    for (int i = 1; i <= 120; ++i)
        table.rows.push_back({SimValue::Int(i), SimValue::Real(i * 1.5), SimValue::Parts({2026, 1, 1}),
                              SimValue::Text("n" + std::to_string(i))});
    const struct
    {
        int nKind;
        const char* pszProcessed;
    } kinds[] = {{DBKIND_ANALYTIC, "Sand Analytic Server statement processed ..."},
                 {DBKIND_ARCHIVER, "Sand Searchable Archive statement processed ..."}};
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.nKind);
        sim.server.setTable(table);
        if (kind.nKind == DBKIND_ANALYTIC)
            Open<AAnalyticConnection>(kind.nKind);
        else
            Open<AArchiverConnection>(kind.nKind);
        // Taken after the login, so that Statements returns only what the run sends.
        const size_t nFrom = sim.server.requests().size();
        m_pMain->ClearOutput();
        Run("SELECT id, amount, d, name\nFROM item");
        // The line break reaches the server as a blank. Comparing the whole list also shows that
        // the statement was sent once, with no trial run before it.
        EXPECT_EQ(Statements(nFrom), std::vector<std::string>{"SELECT id, amount, d, name FROM item"});
        ASSERT_EQ(Grid().GetColumnCount(), 5);
        EXPECT_EQ(Text(0, 1), "ID");
        EXPECT_EQ(Align(1, 1), static_cast<UINT>(DT_RIGHT));
        EXPECT_EQ(Align(1, 2), static_cast<UINT>(DT_RIGHT));
        EXPECT_EQ(Align(1, 3), static_cast<UINT>(DT_CENTER));
        EXPECT_EQ(Align(1, 4), static_cast<UINT>(DT_LEFT));
        EXPECT_TRUE(Numeric(1));
        ASSERT_EQ(Grid().GetRowCount(), 101);
        EXPECT_EQ(Text(100, 4), "n100");
        EXPECT_EQ(Text(1, 3), "2026-01-01");
        EXPECT_TRUE(m_pView->HasMoreRows());
        EXPECT_NE(Output().find(kind.pszProcessed), std::string::npos) << Output();
        m_pView->OnGridScroll(0, 0, TRUE);
        ASSERT_EQ(Grid().GetRowCount(), 121);
        EXPECT_EQ(Text(120, 1), "120");
        EXPECT_FALSE(m_pView->HasMoreRows());
        // Ends this result before the next round replaces the connection it was read from.
        m_pView->ReleaseCursors(FALSE);
    }
}

TEST_F(CMyGridViewSandTest, FailingStatementGoesToTheOutputBarAndTheStatusPane)
{
    Open<AAnalyticConnection>(DBKIND_ANALYTIC);
    SimResponse refused;
    refused.retcode = -300;
    refused.errorText = "no such table";
    // Pushed only after Open, so that the login does not meet the refusal and the statement does.
    sim.server.push(refused);
    m_pMain->ClearOutput();
    Run("SELECT * FROM missing");
    EXPECT_TRUE(m_pView->IsStatusError());
    EXPECT_NE(Output().find("no such table"), std::string::npos) << Output();
    // A refused statement must not be reported as processed as well.
    EXPECT_EQ(Output().find("statement processed"), std::string::npos) << Output();
}

TEST_F(CMyGridViewSandTest, AFetchFailingPartWayEndsTheResultWithTheServersTextForBothKinds)
{
    // A binary column makes the library fetch one row a request, so that a failed request is the
    // fetch of one row.
    SimTable table;
    // The type of column B matters here, not its content: without it one request could bring many
    // rows, and the place of the failure would not be exact.
    table.columns = {Column("ID", NUCLEUS_TYPE_INTEGER, 4), Column("B", NUCLEUS_TYPE_BINARY, 2)};
    for (int i = 1; i <= 120; ++i)
        table.rows.push_back({SimValue::Int(i), SimValue::Text("ab")});
    sim.server.setTable(table);
    for (const int nKind : {DBKIND_ANALYTIC, DBKIND_ARCHIVER})
    {
        SCOPED_TRACE(nKind);
        if (nKind == DBKIND_ANALYTIC)
            Open<AAnalyticConnection>(nKind);
        else
            Open<AArchiverConnection>(nKind);
        Run("SELECT id, b FROM item");
        ASSERT_EQ(Grid().GetRowCount(), 101);
        SimResponse broken;
        broken.retcode = -300;
        broken.errorText = "fetch trouble";
        // Armed once the first block is in. 100 rows are shown and row 101 is already read, so the
        // failure hits the request for row 102 and 101 data rows remain.
        sim.server.failNextFetch(broken);
        m_pMain->ClearOutput();
        // Clears the error left by the round before, so that the one checked below can only come
        // from this scroll.
        m_pView->SetStatusError(FALSE);
        m_pView->OnGridScroll(0, 0, TRUE);
        // The row read ahead with the first block still comes.
        ExpectResultEndedByFetchError(101, "fetch trouble", true);
        m_pView->ReleaseCursors(FALSE);
    }
}

TEST_F(CMyGridViewSandTest, CommitAndRollbackWriteEachKindsLines)
{
    CSampleView* pEditor = Editor();
    const struct
    {
        int nKind;
        const char *pszCommitted, *pszRolledBack;
    } kinds[] = {{DBKIND_ANALYTIC, "Sand Analytic Server transaction committed ...",
                  "Sand Analytic Server transaction rollbacked ..."},
                 {DBKIND_ARCHIVER, "Sand Searchable Archive transaction committed ...",
                  "Sand Searchable Archive transaction rollbacked ..."}};
    // No statement is run first: the editor's commands have to reach the server even when there is
    // no result on show.
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.nKind);
        if (kind.nKind == DBKIND_ANALYTIC)
            Open<AAnalyticConnection>(kind.nKind);
        else
            Open<AArchiverConnection>(kind.nKind);
        m_pMain->ClearOutput();
        const size_t nFrom = sim.server.requests().size();
        pEditor->SendMessage(WM_COMMAND, CSampleView::kCommitCommand);
        pEditor->SendMessage(WM_COMMAND, CSampleView::kRollbackCommand);
        // The full list is compared, so each command must cause exactly one request, in the order
        // given, and nothing besides.
        EXPECT_EQ(sim.Commands(nFrom), (std::vector<int>{NUCLEUS_API_COMMIT, NUCLEUS_API_ROLLBACK}));
        EXPECT_NE(Output().find(kind.pszCommitted), std::string::npos) << Output();
        EXPECT_NE(Output().find(kind.pszRolledBack), std::string::npos) << Output();
    }
}

TEST_F(CMyGridViewSandTest, ARowByRowCountWhoseFetchFailsShowsTheServersMessage)
{
    // A fetch error ended the count's rows early, and the short count showed as the answer.
    SimTable table;
    table.columns = {Column("ID", NUCLEUS_TYPE_INTEGER, 4)};
    for (int i = 1; i <= 120; ++i)
        table.rows.push_back({SimValue::Int(i)});
    sim.server.setTable(table);
    Open<AAnalyticConnection>(DBKIND_ANALYTIC);
    Run("SELECT id FROM item");
    // The count must go beyond what the grid holds: 100 rows are loaded and 120 exist, so counting
    // the grid would give the wrong number.
    ASSERT_TRUE(m_pView->HasMoreRows());
    std::vector<std::string> boxes;
    AfxSetMessageBoxHook(
        [&boxes](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            boxes.emplace_back(lpszText);
            return IDOK;
        });
    m_pView->OnCountRecords();
    EXPECT_EQ(boxes, std::vector<std::string>{"Record Count = 120"});

    SimResponse broken;
    broken.retcode = -300;
    broken.errorText = "fetch trouble";
    // Armed after the good count, so that the same result is counted once with success and once
    // with a failure.
    sim.server.failNextFetch(broken);
    boxes.clear();
    m_pView->OnCountRecords();
    // The hook refers to the local boxes, so it is removed before that goes out of scope.
    AfxSetMessageBoxHook({});
    // The failure takes the place of the answer: one box with the server's text, and no count of
    // the rows read until then.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("fetch trouble"), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[0].find("Record Count"), std::string::npos) << boxes[0];
    m_pView->ReleaseCursors(FALSE);
}
