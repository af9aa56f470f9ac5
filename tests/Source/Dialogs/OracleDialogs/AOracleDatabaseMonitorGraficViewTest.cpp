// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle database monitor's chart pages in the started program with the stand-in
// OCI: each page's curves with their statements, names, colours, fills and line widths (and the
// Overview's ten charts), the placeholders until the second pass, the values by the pass rules,
// the oldest sample dropping out once the sampler's window is full, a missing sample drawn as a
// gap, and complete curves while the sampler keeps writing during the redraws.
#include "OracleMonitorTest.h"

#include <cmath>

namespace
{
class AOracleDatabaseMonitorGraficViewTest : public OracleMonitorTest
{
protected:
    void SetUp() override
    {
        OracleMonitorTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(OpenMonitor(), nullptr) << FirstBox();
    }
    // The chart of a tab's page (tab 0: the Overview's chart nChart).
    CXGraph* Chart(int nTab, int nChart = 0)
    {
        AOracleDatabaseMonitorGraficView* pPage = Page(nTab);
        return pPage ? pPage->GetChart(nChart) : nullptr;
    }

    struct Curve
    {
        const char* pszName;
        int nStatement;
        COLORREF crColor;
    };
    struct PageCase
    {
        int nTab;
        const char* pszTitle;
        const char* pszYLabel;
        std::vector<Curve> curves;
        int nFill; // 0 not set, 1 filled and transparent, 2 off
        int nLineWidth;
        bool bRising; // its placeholders are 10 and 20
    };
    static const std::vector<PageCase>& Pages()
    {
        static const std::vector<PageCase> pages = {
            {1,
             "Logical I/O",
             "Blocks/sec",
             {{"Block changes", 0, RGB(0, 127, 255)},
              {"Current reads", 1, RGB(255, 127, 0)},
              {"Consistent reads", 2, RGB(0, 0, 159)}},
             0,
             1,
             true},
            {2,
             "Sessions",
             "Sessions",
             {{"Idle", 3, RGB(0, 127, 255)}, {"Active", 4, RGB(255, 127, 0)}, {"System", 5, RGB(0, 0, 159)}},
             1,
             1,
             false},
            {3,
             "SGA Memory Usage",
             "MB",
             {{"Java Pool", 6, RGB(255, 0, 0)},
              {"Large Pool", 7, RGB(63, 127, 127)},
              {"Shared Pool", 8, RGB(255, 255, 0)},
              {"Buffer Cache", 9, RGB(0, 0, 159)},
              {"Log Buffer", 10, RGB(255, 127, 0)},
              {"Fixed SGA", 11, RGB(0, 127, 255)}},
             1,
             1,
             false},
            {4,
             "Indexed Queries",
             "Percent",
             {{"Indexed", 12, RGB(0, 127, 255)}, {"Non-indexed", 13, RGB(255, 127, 0)}},
             1,
             1,
             false},
            {5,
             "Shared Pool",
             "",
             {{"SQL Area", 14, RGB(63, 127, 127)},
              {"Sessions", 15, RGB(255, 0, 0)},
              {"Free Mem", 16, RGB(255, 255, 0)},
              {"Library Cache", 17, RGB(0, 0, 159)},
              {"Dict Cache", 18, RGB(255, 127, 0)},
              {"Others", 19, RGB(0, 127, 255)}},
             1,
             1,
             false},
            {6,
             "Physical I/O",
             "IO/sec",
             {{"Datafile reads", 20, RGB(63, 127, 127)},
              {"Datafile writes", 21, RGB(255, 0, 0)},
              {"Redo writes", 22, RGB(255, 255, 0)}},
             2,
             2,
             false},
            {7,
             "Event waits",
             "ms waited/sec",
             {{"Control File I/O", 23, RGB(0, 127, 255)},
              {"Other", 24, RGB(255, 127, 0)},
              {"Single block read", 25, RGB(0, 0, 159)},
              {"Multi block read", 26, RGB(255, 255, 0)},
              {"Direct path read", 27, RGB(63, 127, 127)},
              {"SQL*NET", 28, RGB(255, 0, 0)},
              {"File I/O", 29, RGB(255, 127, 255)},
              {"Log write", 30, RGB(127, 127, 191)}},
             1,
             1,
             false},
            {8,
             "Hit Ratio",
             "Percent",
             {{"DB Block Buffer", 31, RGB(63, 127, 127)},
              {"Library pins", 32, RGB(255, 0, 0)},
              {"Library execution", 33, RGB(255, 255, 0)}},
             2,
             1,
             false},
            {9,
             "Call Rates",
             "Calls/sec",
             {{"Parse", 34, RGB(0, 127, 255)},
              {"Execute", 35, RGB(255, 127, 0)},
              {"Commit", 36, RGB(63, 127, 127)},
              {"Rollback", 37, RGB(255, 0, 0)}},
             2,
             1,
             false},
            {10,
             "Miss Rates",
             "Percent",
             {{"Buffer cache", 38, RGB(0, 127, 255)},
              {"SQL area", 39, RGB(255, 127, 0)},
              {"Latch", 40, RGB(255, 255, 0)},
              {"Library Cache", 41, RGB(255, 0, 0)}},
             2,
             1,
             false},
        };
        return pages;
    }
    // The chart's title, labels and curves against a page's case (the Overview keeps the default
    // line width).
    static void ExpectChart(CXGraph* pChart, const PageCase& page, bool bOverview)
    {
        ASSERT_NE(pChart, nullptr) << page.pszTitle;
        EXPECT_EQ(pChart->GetTitle(), page.pszTitle);
        EXPECT_EQ(pChart->GetYAxis(0)->GetLabel(), page.pszYLabel) << page.pszTitle;
        EXPECT_EQ(pChart->GetXAxis(0)->GetLabel(), "Time") << page.pszTitle;
        EXPECT_TRUE(pChart->GetXAxis(0)->IsDateTime()) << page.pszTitle;
        EXPECT_EQ(pChart->GetInnerColor(), RGB(127, 159, 191)) << page.pszTitle;
        ASSERT_EQ(pChart->GetCurveCount(), static_cast<int>(page.curves.size())) << page.pszTitle;
        for (size_t k = 0; k < page.curves.size(); ++k)
        {
            CXGraphDataSerie* pCurve = pChart->GetCurve(static_cast<int>(k));
            const std::string id = std::string(page.pszTitle) + ", curve " + std::to_string(k);
            EXPECT_EQ(pCurve->GetLabel(), page.curves[k].pszName) << id;
            EXPECT_EQ(pCurve->GetColor(), page.curves[k].crColor) << id;
            EXPECT_EQ(pCurve->GetFillBeneath(), page.nFill == 1) << id;
            EXPECT_EQ(pCurve->GetFillTransparent(), page.nFill != 2) << id;
            EXPECT_EQ(pCurve->GetLineSize(), bOverview ? 1 : page.nLineWidth) << id;
        }
    }
};
} // namespace

TEST_F(AOracleDatabaseMonitorGraficViewTest, EachPageMapsItsCurvesWithTheirNamesColoursAndFills)
{
    for (const PageCase& page : Pages())
    {
        ExpectChart(Chart(page.nTab), page, false);
        ExpectChart(Chart(0, page.nTab - 1), page, true);
    }
}

TEST_F(AOracleDatabaseMonitorGraficViewTest, PlaceholdersShowUntilTheSecondPassThenTheValuesByThePassRules)
{
    // Before the second pass: the first placeholder point of every curve.
    FirstPass();
    for (const PageCase& page : Pages())
    {
        CXGraph* pChart = Chart(page.nTab);
        ASSERT_NE(pChart, nullptr);
        for (size_t k = 0; k < page.curves.size(); ++k)
            EXPECT_EQ(Values(pChart, static_cast<int>(k)),
                      std::vector<std::string>{page.bRising ? "10" : "0"})
                << page.pszTitle << ", curve " << k;
    }
    EXPECT_EQ(Values(Chart(0, 0), 0), std::vector<std::string>{"0"})
        << "the Overview's placeholders rise by curve";

    // From the second pass on, each curve shows its statement's values; the time axis of the
    // pages that follow the samples starts at the first sample.
    Pass();
    const std::vector<double> first = OciDictionaryFixture::MonitorPassValues(0, 15);
    const std::vector<double> second = OciDictionaryFixture::MonitorPassValues(1, 15);
    auto expected = [&](int nStatement)
    {
        std::vector<std::string> values;
        for (double value : {first[static_cast<size_t>(nStatement)], second[static_cast<size_t>(nStatement)]})
        {
            char text[32];
            std::snprintf(text, sizeof text, "%.4g", value);
            values.emplace_back(text);
        }
        return values;
    };
    Page(0)->UpdateCharts();
    for (const PageCase& page : Pages())
    {
        AOracleDatabaseMonitorGraficView* pPage = Page(page.nTab);
        ASSERT_NE(pPage, nullptr);
        pPage->UpdateCharts();
        for (size_t k = 0; k < page.curves.size(); ++k)
        {
            const int nStatement = page.curves[k].nStatement;
            if (nStatement == 31 || nStatement == 38)
                continue; // ratios of counters that grew
            const std::string id = std::string(page.pszTitle) + ", curve " + std::to_string(k);
            EXPECT_EQ(Values(pPage->GetChart(0), static_cast<int>(k)), expected(nStatement)) << id;
            EXPECT_EQ(Values(Chart(0, page.nTab - 1), static_cast<int>(k)), expected(nStatement))
                << "Overview, " << id;
        }
    }
    // The Sessions page: Idle above Active above System, as the statements count cumulatively.
    EXPECT_EQ(Values(Chart(2), 0), (std::vector<std::string>{"9", "9"}));
    EXPECT_EQ(Values(Chart(2), 1), (std::vector<std::string>{"5", "5"}));
    EXPECT_EQ(Values(Chart(2), 2), (std::vector<std::string>{"3", "3"}));
    double fMin = 0, fMax = 0, fStep = 0;
    Chart(1)->GetXAxis(0)->GetRange(&fMin, &fMax, &fStep);
    std::lock_guard<std::mutex> lock(Collector()->Lock());
    EXPECT_EQ(fMin, Collector()->GetSample(0, 0).time) << "Logical I/O: from the oldest sample";
}

TEST_F(AOracleDatabaseMonitorGraficViewTest, TheOldestSampleDropsOutOnceTheSamplersWindowIsFull)
{
    // The block changes of pass k (from the second) are 10 × (1 + (k - 1) % 4) per second.
    standIn.SetRecording(false);
    FirstPass();
    for (int nPass = 2; nPass <= 201; ++nPass)
        Pass();
    standIn.SetRecording(true);
    AOracleDatabaseMonitorGraficView* pPage = Page(1);
    ASSERT_NE(pPage, nullptr);
    const std::vector<std::string> values = Values(pPage->GetChart(0), 0);
    ASSERT_EQ(values.size(), 199u) << "200 slots, 199 samples";
    EXPECT_EQ(std::vector<std::string>(values.begin(), values.begin() + 4),
              (std::vector<std::string>{"30", "40", "10", "20"}))
        << "passes 1 and 2 dropped out";
    EXPECT_EQ(values.back(), "10") << "pass 201";
}

TEST_F(AOracleDatabaseMonitorGraficViewTest, ASampleThatWasNotTakenIsAGapInTheCurve)
{
    FirstPass();
    Script("query SELECT SUM(executions) FROM v$sqlarea\nonce\nerror 942 ORA-00942: table or view does not "
           "exist\n");
    Pass();
    Pass();
    AOracleDatabaseMonitorGraficView* pPage = Page(9);
    ASSERT_NE(pPage, nullptr);
    // Parse and Execute of Call Rates: the second pass failed for Execute only, whose next
    // difference is to the last value it read.
    EXPECT_EQ(Values(pPage->GetChart(0), 1), (std::vector<std::string>{"0", "gap", "11.67"}));
    EXPECT_EQ(Values(pPage->GetChart(0), 0), (std::vector<std::string>{"0", "0.9333", "1.4"}));
}

TEST_F(AOracleDatabaseMonitorGraficViewTest, CurvesStayCompleteWhileTheSamplerKeepsWriting)
{
    // The symptom: a chart drew from the sampler's arrays while the sampler wrote and shifted them.
    standIn.SetRecording(false);
    std::vector<AOracleDatabaseMonitorGraficView*> pages;
    for (int nTab = 0; nTab < 11; ++nTab)
        pages.push_back(Page(nTab));
    AUIThreadOracleDataCollector* pCollector = Collector();
    const int nPasses = 230; // beyond the window, so that it shifts
    for (int i = 0; i < nPasses; ++i)
        ASSERT_TRUE(pCollector->PostPass(FALSE));
    int nRedraws = 0;
    while (pCollector->GetPassCount() < nPasses + 1)
        for (AOracleDatabaseMonitorGraficView* pPage : pages)
        {
            ServeSampler();
            ASSERT_NE(pPage, nullptr);
            pPage->UpdateCharts();
            ++nRedraws;
            for (int nChart = 0; nChart < pPage->GetChartCount(); ++nChart)
            {
                CXGraph* pChart = pPage->GetChart(nChart);
                const CXGraphDataSerie* pFirst = pChart->GetCurve(0);
                for (int k = 0; k < pChart->GetCurveCount(); ++k)
                {
                    const CXGraphDataSerie* pCurve = pChart->GetCurve(k);
                    ASSERT_EQ(pCurve->GetCount(), pFirst->GetCount())
                        << "chart " << nChart << ", curve " << k;
                    ASSERT_LE(pCurve->GetCount(), 199);
                    for (long n = 0; n < pCurve->GetCount(); ++n)
                    {
                        ASSERT_EQ(pCurve->GetData()[n].fXVal, pFirst->GetData()[n].fXVal)
                            << "one pass per point";
                        ASSERT_FALSE(std::isnan(pCurve->GetData()[n].fYVal));
                        if (n > 0)
                        {
                            ASSERT_GE(pCurve->GetData()[n].fXVal, pCurve->GetData()[n - 1].fXVal);
                        }
                    }
                }
            }
        }
    EXPECT_GT(nRedraws, 0);
    standIn.SetRecording(true);
}
