// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle monitor's sampler against the stand-in OCI: difference series starting at
// 0, the per-interval divisor (0 counts as 1), relations summed within one sample, the window
// sliding at 200 samples, a failed query's sample marked missing (and no difference to a reading
// that never came), a query that cannot be described, more than 100 series refused, no session
// left at the stand-in after Stop, and the owner window told of every pass. The passes run on the
// test's thread except one, which runs in the collector's own thread.
#include "../Kernel/AOracleTestFixture.h"
#include "Thread/AUIThreadOracleDataCollector.h"

#include <algorithm>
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

TEST_F(AUIThreadOracleDataCollectorTest, AQueryThatCannotBeDescribedEndsThePassButStopStillReleasesTheClone)
{
    Add("a", FALSE, FALSE);
    ASSERT_TRUE(collector->AddStatement("SELECT value FROM v$nosuchview"));
    collector->AddDifferenceFlag(FALSE);
    collector->AddPerIntervalFlag(FALSE);
    collector->AddRelation("-1");
    collector->Collect();
    EXPECT_TRUE(collector->HasDescribeFailed());
    EXPECT_EQ(collector->GetSampleCount(), 0);
    EXPECT_EQ(collector->IsBusy(), 0);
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
