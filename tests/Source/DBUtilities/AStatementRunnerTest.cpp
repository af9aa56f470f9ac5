// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AStatementRunner on the stand-in OCI in the started program: rows in blocks, in row
// order, on the user-interface thread, with a bound value; an output placeholder read back; a
// failing execute and a fetch failing midway (a failure, not the end of the rows); a held
// statement broken off by the cancel check while other input stays queued, the session usable
// again afterwards; reading ahead (a run the sink starts on its connection refused, small blocks
// as many rows ahead as the usual ones, the first blocks growing); the first row only; a run made on a
// worker, which stays there.
#include "DBUtilities/AStatementRunner.h"

#include "OracleConnectedTest.h"

#include "ui/UiThreadCalls.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace
{
class AStatementRunnerTest : public OracleConnectedTest
{
protected:
    void SetUp() override
    {
        OracleConnectedTest::SetUp();
        if (HasFatalFailure())
            return;
        Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10)"
            " INSERT INTO sys.all_users(username) SELECT printf('U%02d', i) FROM n");
    }
    void Script(const char* pszAnswers)
    {
        CString error;
        ASSERT_TRUE(standIn.LoadScript(CString("account scott tiger\nserver ORCL\n") + pszAnswers, &error))
            << error;
    }
    // Waits until the stand-in holds a statement.
    void WaitUntilHeld() { standIn.WaitUntilRecorded("held"); }
    static constexpr const char* kUsers =
        "SELECT username FROM sys.all_users WHERE username <> :1 ORDER BY username";
};
} // namespace

TEST_F(AStatementRunnerTest, RowsComeInBlocksInRowOrderOnTheUserInterfaceThreadWithTheBoundValue)
{
    standIn.ClearRecord();
    AStatementRunner runner(connection.get(), kUsers);
    runner.AddParameter("U05");
    runner.SetBlockRows(4);
    std::vector<size_t> blocks;
    std::vector<CString> names;
    bool bOnUiThread = true;
    EXPECT_EQ(runner.Run(
                  [&](const AStatementRunner::Block& rows)
                  {
                      bOnUiThread = bOnUiThread && AfxIsUiThread();
                      blocks.push_back(rows.size());
                      for (const AStatementRunner::Row& row : rows)
                          names.push_back(row.at(0));
                      return true;
                  }),
              AStatementRunner::kDone);
    EXPECT_TRUE(bOnUiThread);
    EXPECT_EQ(blocks, (std::vector<size_t>{4, 4, 1}));
    EXPECT_EQ(names, (std::vector<CString>{"U01", "U02", "U03", "U04", "U06", "U07", "U08", "U09", "U10"}));
    EXPECT_EQ(runner.GetRowCount(), 9);
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{kUsers}));

    // A statement without rows, with an output placeholder.
    Script("statement BEGIN :1 := 'done'; END;\nout 1 done\n");
    AStatementRunner block(connection.get(), "BEGIN :1 := 'done'; END;");
    block.AddParameter(CString(' ', 10));
    EXPECT_EQ(block.Execute(), AStatementRunner::kDone);
    EXPECT_EQ(block.GetParameter(0), "done");
}

TEST_F(AStatementRunnerTest, FailingExecuteAndFetchFailingMidwayAreFailuresWithTheServersNumberAndText)
{
    struct Case
    {
        const char* pszCase;
        const char* pszAnswer;
        size_t nRowsSeen;
        const char* pszError;
        const char* pszCode;
    };
    const Case cases[] = {
        {"execute",
         "query SELECT username FROM sys.all_users*\nerror 942 ORA-00942: table or view does not exist\n", 0,
         "ORA-00942: table or view does not exist", "942"},
        {"row 3",
         "query SELECT username FROM sys.all_users*\nerror 1555 ORA-01555: snapshot too old\nrow 3\n", 2,
         "ORA-01555: snapshot too old", "1555"},
    };
    for (const BOOL bReadAhead : {FALSE, TRUE})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(bReadAhead ? "reading ahead" : "block by block");
            Script(c.pszAnswer);
            AStatementRunner runner(connection.get(), kUsers);
            runner.AddParameter("X");
            runner.SetBlockRows(1);
            runner.SetReadAhead(bReadAhead);
            size_t nSeen = 0;
            EXPECT_EQ(runner.Run(
                          [&](const AStatementRunner::Block& rows)
                          {
                              nSeen += rows.size();
                              return true;
                          }),
                      AStatementRunner::kFailed)
                << c.pszCase;
            EXPECT_EQ(nSeen, c.nRowsSeen) << c.pszCase;
            EXPECT_NE(runner.GetError().Find(c.pszError), -1) << c.pszCase << ": " << runner.GetError();
            EXPECT_EQ(runner.GetErrorCode(), c.pszCode) << c.pszCase;
        }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AStatementRunnerTest, ReadingAheadFetchesWhileTheSinkWorksAndKeepsOrderStopAndFailure)
{
    // The third row is fetched while the sink still has the first block: the worker reads ahead.
    // The sink waits for it in a platform wait, which serves calls, and still gets no block
    // inside itself.
    HANDLE hThirdRow = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
    standIn.SetRowHook("SELECT username FROM sys.all_users*", 3, [&] { ::SetEvent(hThirdRow); });
    AStatementRunner runner(connection.get(), kUsers);
    runner.AddParameter("U05");
    runner.SetBlockRows(1);
    runner.SetReadAhead(TRUE);
    std::vector<CString> names;
    int nDepth = 0, nDeepest = 0;
    bool bOnUiThread = true;
    EXPECT_EQ(runner.Run(
                  [&](const AStatementRunner::Block& rows)
                  {
                      nDeepest = std::max(nDeepest, ++nDepth);
                      bOnUiThread = bOnUiThread && AfxIsUiThread();
                      if (names.empty())
                          EXPECT_EQ(::WaitForSingleObject(hThirdRow, INFINITE), WAIT_OBJECT_0);
                      for (const AStatementRunner::Row& row : rows)
                          names.push_back(row.at(0));
                      --nDepth;
                      return true;
                  }),
              AStatementRunner::kDone);
    ::CloseHandle(hThirdRow);
    standIn.SetRowHook("SELECT username FROM sys.all_users*", 3, nullptr);
    EXPECT_TRUE(bOnUiThread);
    EXPECT_EQ(nDeepest, 1) << "no block came inside the sink's wait";
    EXPECT_EQ(names, (std::vector<CString>{"U01", "U02", "U03", "U04", "U06", "U07", "U08", "U09", "U10"}));
    EXPECT_EQ(runner.GetRowCount(), 9);

    // A sink that stops ends the run: the blocks read beyond it are dropped, nothing is broken
    // off. One that throws fails the run with its text.
    struct Case
    {
        const char* pszCase;
        bool bThrow;
        AStatementRunner::End end;
    };
    for (const Case& c :
         {Case{"stop", false, AStatementRunner::kDone}, Case{"throw", true, AStatementRunner::kFailed}})
    {
        SCOPED_TRACE(c.pszCase);
        AStatementRunner stopping(connection.get(), kUsers);
        stopping.AddParameter("U05");
        stopping.SetBlockRows(1);
        stopping.SetReadAhead(TRUE);
        int nBlocks = 0;
        EXPECT_EQ(stopping.Run(
                      [&](const AStatementRunner::Block&)
                      {
                          if (++nBlocks < 2)
                              return true;
                          if (c.bThrow)
                              throw std::runtime_error("the sink failed");
                          return false;
                      }),
                  c.end);
        EXPECT_EQ(nBlocks, 2);
        EXPECT_EQ(stopping.GetRowCount(), 2);
        if (c.bThrow)
            EXPECT_NE(stopping.GetError().Find("the sink failed"), -1) << stopping.GetError();
    }
    EXPECT_EQ(standIn.BreakCount(), 0);

    // A sink that starts a run on the connection the worker reads with gets the busy text at
    // once and nothing is sent; the reading run ends as usual.
    AStatementRunner reading(connection.get(), kUsers);
    reading.AddParameter("U05");
    reading.SetBlockRows(4);
    reading.SetReadAhead(TRUE);
    std::vector<AStatementRunner::End> nestedEnds;
    CString nestedError;
    standIn.ClearRecord();
    EXPECT_EQ(reading.Run(
                  [&](const AStatementRunner::Block&)
                  {
                      AStatementRunner nested(connection.get(), "SELECT COUNT(1) FROM sys.all_users");
                      AStatementRunner::Row nestedRow;
                      nestedEnds.push_back(nested.ReadFirstRow(nestedRow));
                      nestedError = nested.GetError();
                      return true;
                  }),
              AStatementRunner::kDone);
    EXPECT_EQ(reading.GetRowCount(), 9);
    EXPECT_EQ(nestedEnds, (std::vector<AStatementRunner::End>(3, AStatementRunner::kFailed)));
    EXPECT_NE(nestedError.Find("busy"), -1) << nestedError;
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{kUsers}));

    AStatementRunner::Row row;
    AStatementRunner next(connection.get(), "SELECT COUNT(1) FROM sys.all_users");
    EXPECT_EQ(next.ReadFirstRow(row), AStatementRunner::kDone) << next.GetError();
    EXPECT_EQ(row, (AStatementRunner::Row{"10"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AStatementRunnerTest, ReadingAheadInSmallBlocksGoesAsManyRowsAheadAsInTheUsualOnes)
{
    // Blocks of four rows: while the sink still has the first block, the worker fetches row 13,
    // beyond the two blocks after it that would hold it up if blocks were counted alone (a
    // window painting a while would stop the read there).
    Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20)"
        " INSERT INTO sys.all_users(username) SELECT printf('V%02d', i) FROM n");
    static_assert(AStatementRunner::kRowsAhead >= 13, "the worker may go past row 13");
    HANDLE hRow = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
    standIn.SetRowHook("SELECT username FROM sys.all_users*", 13, [&] { ::SetEvent(hRow); });
    AStatementRunner runner(connection.get(), kUsers);
    runner.AddParameter("U05");
    runner.SetBlockRows(4);
    runner.SetReadAhead(TRUE);
    std::vector<CString> names;
    EXPECT_EQ(runner.Run(
                  [&](const AStatementRunner::Block& rows)
                  {
                      if (names.empty())
                          EXPECT_EQ(::WaitForSingleObject(hRow, INFINITE), WAIT_OBJECT_0);
                      for (const AStatementRunner::Row& row : rows)
                          names.push_back(row.at(0));
                      return true;
                  }),
              AStatementRunner::kDone);
    ::CloseHandle(hRow);
    standIn.SetRowHook("SELECT username FROM sys.all_users*", 13, nullptr);
    ASSERT_EQ(names.size(), 29u);
    EXPECT_EQ(names.front(), "U01");
    EXPECT_EQ(names[4], "U06");
    EXPECT_EQ(names.back(), "V20");
    EXPECT_EQ(runner.GetRowCount(), 29);
}

TEST_F(AStatementRunnerTest, ReadingAheadTheFirstBlocksAreSmallAndGrowToTheBlockRows)
{
    // The sink gets the first rows early: reading ahead, blocks start at kFirstBlockRows and
    // double up to kBlockRows (unless the first block is asked to be whole); read otherwise,
    // every block but the last is a full one.
    Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)"
        " INSERT INTO sys.all_users(username) SELECT printf('V%03d', i) FROM n");
    static_assert(AStatementRunner::kFirstBlockRows == 16 && AStatementRunner::kBlockRows == 256);
    const struct
    {
        BOOL bReadAhead;
        int nFirstBlockRows; // 0: the default
        std::vector<size_t> blocks;
    } cases[] = {
        {TRUE, 0, {16, 32, 64, 128, 256, 113}},
        {TRUE, AStatementRunner::kBlockRows, {256, 256, 97}},
        {TRUE, 100, {100, 200, 256, 53}},
        {FALSE, 0, {256, 256, 97}},
    };
    for (const auto& c : cases)
    {
        AStatementRunner runner(connection.get(), kUsers);
        runner.AddParameter("U05");
        runner.SetReadAhead(c.bReadAhead);
        if (c.nFirstBlockRows > 0)
            runner.SetFirstBlockRows(c.nFirstBlockRows);
        std::vector<size_t> blocks;
        std::vector<CString> names;
        EXPECT_EQ(runner.Run(
                      [&](const AStatementRunner::Block& rows)
                      {
                          blocks.push_back(rows.size());
                          for (const AStatementRunner::Row& row : rows)
                              names.push_back(row.at(0));
                          return true;
                      }),
                  AStatementRunner::kDone);
        EXPECT_EQ(blocks, c.blocks) << "reading ahead " << c.bReadAhead << ", first " << c.nFirstBlockRows;
        ASSERT_EQ(names.size(), 609u) << "reading ahead " << c.bReadAhead << ", first " << c.nFirstBlockRows;
        EXPECT_EQ(names[8], "U10") << "reading ahead " << c.bReadAhead << ", first " << c.nFirstBlockRows;
        EXPECT_EQ(names[9], "V001") << "reading ahead " << c.bReadAhead << ", first " << c.nFirstBlockRows;
        EXPECT_EQ(names.back(), "V600")
            << "reading ahead " << c.bReadAhead << ", first " << c.nFirstBlockRows;
    }
}

TEST_F(AStatementRunnerTest, CancelCheckBreaksAHeldStatementOffWhileOtherInputStaysQueued)
{
    Script("query SELECT username FROM sys.all_users*\nonce\nhold\n");
    const HWND hMain = Main()->GetSafeHwnd();
    // A click's command waits in the queue before the run; it must not be handled during it.
    constexpr UINT kProbe = WM_APP + 77;
    ASSERT_TRUE(::PostMessage(hMain, kProbe, 0, 0));
    std::thread user(
        [&]
        {
            WaitUntilHeld();
            ::PostMessage(hMain, WM_KEYDOWN, VK_ESCAPE, 0);
        });
    int nAsked = 0;
    AStatementRunner runner(connection.get(), kUsers);
    runner.AddParameter("X");
    runner.SetCancelCheck(
        [&]
        {
            ++nAsked;
            MSG msg;
            return ::PeekMessage(&msg, hMain, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE) && msg.wParam == VK_ESCAPE;
        });
    bool bRows = false;
    EXPECT_EQ(runner.Run(
                  [&](const AStatementRunner::Block&)
                  {
                      bRows = true;
                      return true;
                  }),
              AStatementRunner::kCanceled);
    user.join();
    EXPECT_GE(nAsked, 1);
    EXPECT_FALSE(bRows);
    EXPECT_GE(standIn.BreakCount(), 1);
    EXPECT_EQ(standIn.ResetCount(), 1) << "the broken session is reset once the call returned";
    MSG msg;
    EXPECT_TRUE(::PeekMessage(&msg, hMain, kProbe, kProbe, PM_REMOVE)) << "the queued message stayed queued";

    AStatementRunner::Row row;
    AStatementRunner next(connection.get(), "SELECT COUNT(1) FROM sys.all_users");
    EXPECT_EQ(next.ReadFirstRow(row), AStatementRunner::kDone) << next.GetError();
    EXPECT_EQ(row, (AStatementRunner::Row{"10"}));
}

TEST_F(AStatementRunnerTest, FirstRowOnlyAndARunOnAWorkerStaysOnThatThread)
{
    AStatementRunner::Row row;
    AStatementRunner first(connection.get(), kUsers);
    first.AddParameter("U01");
    EXPECT_EQ(first.ReadFirstRow(row), AStatementRunner::kDone);
    EXPECT_EQ(row, (AStatementRunner::Row{"U02"}));
    EXPECT_EQ(first.GetRowCount(), 1);
    AStatementRunner none(connection.get(), "SELECT username FROM sys.all_users WHERE username = 'NOBODY'");
    EXPECT_EQ(none.ReadFirstRow(row), AStatementRunner::kDone);
    EXPECT_TRUE(row.empty());

    bool bSinkOnUiThread = true;
    int nRows = 0;
    AStatementRunner::End end = AStatementRunner::kFailed;
    std::thread worker(
        [&]
        {
            AStatementRunner runner(connection.get(), kUsers);
            runner.AddParameter("U01");
            end = runner.Run(
                [&](const AStatementRunner::Block& rows)
                {
                    bSinkOnUiThread = AfxIsUiThread();
                    nRows += static_cast<int>(rows.size());
                    return true;
                });
        });
    worker.join();
    EXPECT_EQ(end, AStatementRunner::kDone);
    EXPECT_FALSE(bSinkOnUiThread) << "a worker's run hands its rows over on the worker";
    EXPECT_EQ(nRows, 9);
}

TEST_F(AStatementRunnerTest, DescribeNamesTheColumnsAndRunsNothing)
{
    // A query only described reaches the server as a prepared statement: nothing is recorded as
    // run, neither a query nor a statement with side effects.
    auto users = [this]
    {
        AStatementRunner count(connection.get(), "SELECT COUNT(*) FROM sys.all_users");
        AStatementRunner::Row row;
        return count.ReadFirstRow(row) == AStatementRunner::kDone && !row.empty() ? row[0] : CString();
    };
    const CString before = users();
    standIn.ClearRecord();
    std::vector<CString> names;
    AStatementRunner query(connection.get(), "SELECT username, user_id AS id FROM sys.all_users", 0);
    EXPECT_EQ(query.Describe(names), AStatementRunner::kDone);
    EXPECT_EQ(names, (std::vector<CString>{"USERNAME", "ID"}));
    AStatementRunner statement(connection.get(), "DELETE FROM sys.all_users", 0);
    EXPECT_EQ(statement.Describe(names), AStatementRunner::kDone);
    EXPECT_TRUE(names.empty()) << "a statement without rows has no columns";
    EXPECT_TRUE(standIn.Statements().empty());
    EXPECT_EQ(users(), before) << "nothing was deleted";

    AStatementRunner missing(connection.get(), "SELECT a FROM no_such_table", 0);
    names.push_back("stale");
    EXPECT_EQ(missing.Describe(names), AStatementRunner::kFailed);
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(missing.GetError().IsEmpty());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
