// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle monitor's sampler against the stand-in OCI: difference series starting at
// 0, the per-interval divisor (0 counts as 1), relations summed within one sample, the window
// sliding at 200 samples, a failed query's sample marked missing (and no difference to a reading
// that never came), a query that cannot be described, more than 100 series refused, no session
// left at the stand-in after Stop, the owner window told of every pass, the monitor's 42
// statements on the stand-in's statistics, ticks that do not pile up, a cancel that breaks the
// running query off, and an end that leaves a thread which does not end to delete itself. The
// passes run on the test's thread except where the collector's own thread is started.
#include "../Kernel/AOracleTestFixture.h"
#include "OciDictionaryFixture.h"
#include "Dialogs/OracleDialogs/AUIThreadOracleDataCollector.h"

#include "core/KernelObjects.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
class AUIThreadOracleDataCollectorTest : public AOracleTest
{
protected:
    void SetUp() override
    {
        AOracleTest::SetUp();
        if (HasFatalFailure())
            return;
        Sql("CREATE TABLE mon(name TEXT, v REAL)");
        Sql("INSERT INTO mon VALUES('a', 10), ('b', 20), ('c', 30)");
        connection = Connected();
        collector = std::make_unique<AUIThreadOracleDataCollector>();
        collector->SetConnection(connection.get());
        ASSERT_NE(collector->GetConnection(), nullptr);
    }
    void TearDown() override
    {
        collector.reset();
        connection.reset();
        AOracleTest::TearDown();
    }
    void Add(const char* name, BOOL bDifference, BOOL bPerInterval, const char* relation = "-1")
    {
        CString statement;
        statement.Format("SELECT v FROM mon WHERE name = '%s'", name);
        ASSERT_TRUE(collector->AddStatement(statement));
        collector->AddDifferenceFlag(bDifference);
        collector->AddPerIntervalFlag(bPerInterval);
        collector->AddRelation(relation);
    }
    void Set(const char* name, double value)
    {
        CString sql;
        sql.Format("UPDATE mon SET v = %g WHERE name = '%s'", value, name);
        Sql(sql);
    }
    double Value(int nSeries, int nSample) { return collector->GetSample(nSeries, nSample).value; }
    int Count(const char* prefix)
    {
        const auto lines = standIn.Record();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const CString& line)
                                              { return std::string(line).rfind(prefix, 0) == 0; }));
    }

    // Starts the collector's thread, the test's thread as its owner window's.
    void Start()
    {
        collector->m_bAutoDelete = FALSE;
        ASSERT_TRUE(collector->CreateThread());
    }
    // Waits until nPasses passes have ended.
    void WaitForPasses(int nPasses)
    {
        while (collector->GetPassCount() < nPasses)
            ::WaitForSingleObject(collector->GetPassEndEvent(), INFINITE);
    }
    std::unique_ptr<AOracleConnection> connection;
    std::unique_ptr<AUIThreadOracleDataCollector> collector;
};
} // namespace

TEST_F(AUIThreadOracleDataCollectorTest, DifferenceSeriesStartAtZeroAndPerIntervalValuesAreDivided)
{
    Add("a", TRUE, FALSE);
    Add("a", TRUE, TRUE);
    Add("b", FALSE, TRUE);
    Add("c", FALSE, FALSE);
    collector->Collect(); // divisor 0 counts as 1
    Set("a", 40);
    collector->SetDivisor(15);
    collector->Collect();
    ASSERT_EQ(collector->GetSampleCount(), 2);
    EXPECT_EQ(Value(0, 0), 0);
    EXPECT_EQ(Value(1, 0), 0);
    EXPECT_EQ(Value(2, 0), 20);
    EXPECT_EQ(Value(3, 0), 30);
    EXPECT_EQ(Value(0, 1), 30);
    EXPECT_EQ(Value(1, 1), 2);
    EXPECT_DOUBLE_EQ(Value(2, 1), 20.0 / 15);
    EXPECT_EQ(Value(3, 1), 30);
    // All samples of one pass share one time.
    EXPECT_EQ(collector->GetSample(0, 1).time, collector->GetSample(3, 1).time);
    EXPECT_GE(collector->GetSample(0, 1).time, collector->GetSample(0, 0).time);
    EXPECT_GT(collector->GetSample(0, 0).time, 40000.0); // days since 30 December 1899
    EXPECT_EQ(collector->IsBusy(), 0);
}

TEST_F(AUIThreadOracleDataCollectorTest, RelationsMakeRunningTotalsWithinTheSameSample)
{
    Add("a", FALSE, FALSE, "1");
    Add("b", FALSE, FALSE, "2");
    Add("c", FALSE, FALSE);
    collector->Collect();
    Set("c", 1);
    collector->Collect();
    EXPECT_EQ(Value(0, 0), 60);
    EXPECT_EQ(Value(1, 0), 50);
    EXPECT_EQ(Value(2, 0), 30);
    EXPECT_EQ(Value(0, 1), 31);
    EXPECT_EQ(Value(1, 1), 21);
}

TEST_F(AUIThreadOracleDataCollectorTest, TheWindowSlidesAfterTwoHundredSamples)
{
    Add("a", FALSE, FALSE);
    for (int n = 1; n <= 199; ++n)
    {
        Set("a", n);
        collector->Collect();
    }
    EXPECT_EQ(collector->GetSampleCount(), 199);
    EXPECT_EQ(Value(0, 198), 199);
    Set("a", 200);
    collector->Collect();
    // Full: the oldest dropped out, the newest stays in the last place until the next pass.
    EXPECT_EQ(collector->GetSampleCount(), 199);
    EXPECT_EQ(Value(0, 0), 2);
    EXPECT_EQ(Value(0, 198), 200);
    Set("a", 201);
    collector->Collect();
    EXPECT_EQ(collector->GetSampleCount(), 199);
    EXPECT_EQ(Value(0, 0), 3);
    EXPECT_EQ(Value(0, 198), 201);
}

TEST_F(AUIThreadOracleDataCollectorTest, AQueryThatFailsLeavesItsSampleMissingNotTheOldValue)
{
    Add("a", FALSE, FALSE);
    // Described, but fails while it runs (integer overflow at execution).
    ASSERT_TRUE(
        collector->AddStatement("SELECT v FROM mon WHERE name = 'b' AND abs(-9223372036854775808) > 0"));
    collector->AddDifferenceFlag(FALSE);
    collector->AddPerIntervalFlag(FALSE);
    collector->AddRelation("-1");
    Add("c", FALSE, FALSE, "1");
    collector->Collect();
    ASSERT_EQ(collector->GetSampleCount(), 1);
    EXPECT_FALSE(collector->HasDescribeFailed());
    EXPECT_FALSE(collector->IsMissing(0, 0));
    EXPECT_TRUE(collector->IsMissing(1, 0));
    EXPECT_EQ(Value(1, 0), 0);
    EXPECT_EQ(Value(2, 0), 30); // a missing related series adds nothing
    EXPECT_EQ(Value(0, 0), 10);
}

TEST_F(AUIThreadOracleDataCollectorTest, ADifferenceSeriesWhoseFirstReadingFailedStartsAtZero)
{
    // Described, but fails while it runs as long as the counter is negative.
    ASSERT_TRUE(collector->AddStatement(
        "SELECT CASE WHEN v < 0 THEN abs(-9223372036854775808) ELSE v END FROM mon WHERE name = 'a'"));
    collector->AddDifferenceFlag(TRUE);
    collector->AddPerIntervalFlag(FALSE);
    collector->AddRelation("-1");
    Set("a", -1);
    collector->Collect();
    ASSERT_TRUE(collector->IsMissing(0, 0));
    Set("a", 2);
    collector->Collect(); // the first reading: nothing to differ from
    Set("a", 5);
    collector->Collect();
    ASSERT_EQ(collector->GetSampleCount(), 3);
    EXPECT_FALSE(collector->IsMissing(0, 1));
    EXPECT_EQ(Value(0, 1), 0);
    EXPECT_EQ(Value(0, 2), 3);
}

TEST_F(AUIThreadOracleDataCollectorTest, AQueryThatCannotBeDescribedMissesItsSampleAndThePassGoesOn)
{
    // The symptom: one view the account may not read ended every pass, so every chart stayed empty.
    ASSERT_TRUE(collector->AddStatement("SELECT value FROM v$nosuchview"));
    collector->AddDifferenceFlag(FALSE);
    collector->AddPerIntervalFlag(FALSE);
    collector->AddRelation("-1");
    Add("a", FALSE, FALSE);
    collector->Collect();
    EXPECT_TRUE(collector->HasDescribeFailed());
    ASSERT_EQ(collector->GetSampleCount(), 1);
    EXPECT_TRUE(collector->IsMissing(0, 0));
    EXPECT_FALSE(collector->IsMissing(1, 0));
    EXPECT_EQ(Value(1, 0), 10);
    EXPECT_FALSE(collector->IsStopped());
    EXPECT_EQ(collector->IsBusy(), 0);
}

TEST_F(AUIThreadOracleDataCollectorTest, WithoutAUsableSessionThePassEndsAtOnceAndStopReleasesTheCloneOnce)
{
    Add("a", FALSE, FALSE);
    Script("account scott secret\n"); // tiger no longer logs on
    AUIThreadOracleDataCollector unusable;
    unusable.SetConnection(connection.get()); // the clone's login fails: not connected
    ASSERT_NE(unusable.GetConnection(), nullptr);
    unusable.AddStatement("SELECT v FROM mon WHERE name = 'a'");
    unusable.Collect();
    EXPECT_EQ(unusable.GetSampleCount(), 0);
    EXPECT_TRUE(unusable.IsStopped());
    EXPECT_EQ(unusable.IsBusy(), 0);
    EXPECT_EQ(unusable.GetPassCount(), 1);

    standIn.ClearRecord();
    collector->Stop();
    EXPECT_EQ(collector->GetConnection(), nullptr);
    EXPECT_EQ(Count("OCILogoff") + Count("OCISessionEnd"), 1);
    collector->Stop(); // once only
    EXPECT_EQ(Count("OCILogoff") + Count("OCISessionEnd"), 1);
}

TEST_F(AUIThreadOracleDataCollectorTest, TheMonitorHasFortyTwoSeriesAndNoMoreThanAHundredAreTaken)
{
    collector->AddMonitorSeries();
    ASSERT_EQ(collector->GetSeriesCount(), 42);
    EXPECT_EQ(std::string(collector->GetStatement(33)),
              "select ((SUM(pins) / (SUM(pins) + SUM(reloads))) * 100) FROM\tv$librarycache");
    for (int n = 42; n < 100; ++n)
        EXPECT_TRUE(collector->AddStatement("SELECT 1 FROM dual"));
    EXPECT_FALSE(collector->AddStatement("SELECT 1 FROM dual"));
    EXPECT_EQ(collector->GetSeriesCount(), 100);
}

TEST_F(AUIThreadOracleDataCollectorTest, APassRunsInTheCollectorsThreadOnMessage1077)
{
    Add("b", FALSE, FALSE);
    collector->m_bAutoDelete = FALSE;
    ASSERT_TRUE(collector->CreateThread());
    CRecorderWnd owner;
    ASSERT_TRUE(owner.CreateTop(10, 10, WS_OVERLAPPEDWINDOW));
    owner.Watch({AUIThreadOracleDataCollector::kCursorMessage});
    collector->SetOwner(owner.GetSafeHwnd());
    collector->PostThreadMessage(AUIThreadOracleDataCollector::kCollectMessage, 0, 0);
    collector->WaitUntilDone(); // the queued pass runs before WM_QUIT
    // The pass had the wait cursor shown and ended on the owner's thread.
    ASSERT_EQ(owner.received.size(), 2u);
    EXPECT_EQ(owner.received[0].wParam, 1u);
    EXPECT_EQ(owner.received[1].wParam, 0u);
    {
        std::lock_guard<std::mutex> lock(collector->Lock());
        EXPECT_EQ(collector->GetSampleCount(), 1);
        EXPECT_EQ(Value(0, 0), 20);
    }
    collector->Stop();
    EXPECT_EQ(collector->GetConnection(), nullptr);
}

TEST_F(AUIThreadOracleDataCollectorTest, TheMonitorsStatementsReadTheStatisticsByThePassRules)
{
    // What the 42 statements read on the stand-in's statistics, in two passes 15 seconds apart
    // (the second after one step of the counters, which is doubled: 1 + 1 % 4): a counter's first
    // point is 0 and its second the step per second; the stacked series are summed from the last
    // statement down; the shared pool's "Others" leave the sessions area out.
    OciDictionaryFixture dictionary(standIn);
    dictionary.AddMonitorStatistics();
    ASSERT_EQ(dictionary.Errors(), "");
    collector->AddMonitorSeries();
    collector->SetDivisor(15);
    collector->Collect();
    dictionary.AdvanceMonitorStatistics();
    collector->Collect();
    ASSERT_EQ(collector->GetSampleCount(), 2);
    for (int nPass = 0; nPass < 2; ++nPass)
    {
        const std::vector<double> expected = OciDictionaryFixture::MonitorPassValues(nPass, 15);
        for (int i = 0; i < 42; ++i)
        {
            EXPECT_FALSE(collector->IsMissing(i, nPass))
                << "statement " << i << ": " << collector->GetStatement(i);
            if (!std::isnan(expected[static_cast<size_t>(i)]))
            {
                EXPECT_NEAR(Value(i, nPass), expected[static_cast<size_t>(i)], 1e-6)
                    << "pass " << nPass + 1 << ", statement " << i << ": " << collector->GetStatement(i);
            }
        }
    }
    EXPECT_EQ(Value(19, 0), 3) << "Others without the sessions area";
}

TEST_F(AUIThreadOracleDataCollectorTest, TicksDoNotPileUpBehindAPassThatWaits)
{
    Add("a", FALSE, FALSE);
    Script("hold SELECT v FROM mon WHERE name = 'a'\n");
    EXPECT_FALSE(collector->PostPass(FALSE)) << "no thread yet";
    Start();
    ASSERT_TRUE(collector->PostPass(FALSE));
    standIn.WaitUntilRecorded("held"); // the first pass waits for the server
    EXPECT_TRUE(collector->PostPass(TRUE)) << "a tick queues a pass";
    EXPECT_FALSE(collector->PostPass(TRUE)) << "a second tick waits for nothing new";
    EXPECT_TRUE(collector->PostPass(FALSE)) << "a refresh is always queued";
    EXPECT_EQ(collector->GetRequestCount(), 3);
    EXPECT_NE(collector->IsBusy(), 0);
    // The server answers again (the held statement breaks off): the queued passes run.
    ASSERT_TRUE(dynamic_cast<AOracleConnection*>(collector->GetConnection())->BreakRunningStatement());
    WaitForPasses(3);
    EXPECT_TRUE(collector->PostPass(TRUE)) << "no tick waits any more";
    WaitForPasses(4);
    collector->WaitUntilDone();
    EXPECT_EQ(collector->GetPassCount(), 4);
}

TEST_F(AUIThreadOracleDataCollectorTest, ACancelBreaksTheRunningQueryOffAndEndsThePasses)
{
    Add("a", FALSE, FALSE);
    Add("b", FALSE, FALSE);
    Script("hold SELECT v FROM mon WHERE name = 'a'\n");
    Start();
    ASSERT_TRUE(collector->PostPass(FALSE));
    ASSERT_TRUE(collector->PostPass(FALSE));
    standIn.WaitUntilRecorded("held");
    standIn.ClearRecord();
    collector->RequestCancel();
    WaitForPasses(1);
    EXPECT_EQ(collector->GetSampleCount(), 0) << "the broken pass is dropped";
    EXPECT_EQ(Count("OCIBreak"), 1);
    EXPECT_FALSE(collector->PostPass(FALSE)) << "no pass after a cancel";
    collector->WaitUntilDone();
    EXPECT_EQ(collector->GetPassCount(), 1) << "the queued pass did not run";
    EXPECT_TRUE(standIn.Statements().empty()) << "nothing ran after the break";
    EXPECT_EQ(collector->GetConnection(), nullptr) << "the thread released the clone at its end";
}

TEST_F(AUIThreadOracleDataCollectorTest, FinishLeavesAThreadThatDoesNotEndToDeleteItself)
{
    // A client call that ignores the break: the row hook holds the fetch until the test lets go.
    Add("a", FALSE, FALSE);
    const HANDLE hEntered = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
    const HANDLE hRelease = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
    standIn.SetRowHook("SELECT v FROM mon WHERE name = 'a'", 1,
                       [&]
                       {
                           ::SetEvent(hEntered);
                           ::WaitForSingleObject(hRelease, INFINITE);
                       });
    Start();
    ASSERT_TRUE(collector->PostPass(FALSE));
    ::WaitForSingleObject(hEntered, INFINITE);
    const int nLogoffs = Count("OCILogoff") + Count("OCISessionEnd");
    AUIThreadOracleDataCollector* pCollector = collector.release();
    HANDLE hThread = nullptr;
    ASSERT_TRUE(::DuplicateHandle(::GetCurrentProcess(), pCollector->m_hThread, ::GetCurrentProcess(),
                                  &hThread, 0, FALSE, DUPLICATE_SAME_ACCESS));
    EXPECT_FALSE(pCollector->Finish(20)) << "the thread has not ended: it is left to itself";
    ::SetEvent(hRelease);
    // It ends on its own, releasing its session and itself (a leak checker sees the latter).
    ::WaitForSingleObject(hThread, INFINITE);
    ::CloseHandle(hThread);
    EXPECT_EQ(Count("OCILogoff") + Count("OCISessionEnd"), nLogoffs + 1);
    standIn.SetRowHook("", 0, {});
    ::CloseHandle(hEntered);
    ::CloseHandle(hRelease);
}

TEST_F(AUIThreadOracleDataCollectorTest, FinishEndsTheThreadAndReleasesTheClone)
{
    Add("a", FALSE, FALSE);
    Script("hold SELECT v FROM mon WHERE name = 'a'\n");
    Start();
    ASSERT_TRUE(collector->PostPass(FALSE));
    standIn.WaitUntilRecorded("held");
    EXPECT_TRUE(collector->Finish(INFINITE)) << "the break ends the pass";
    EXPECT_EQ(collector->GetConnection(), nullptr);
    EXPECT_EQ(Count("OCILogoff") + Count("OCISessionEnd"), 1);
}
