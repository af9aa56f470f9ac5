// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Oracle database monitor's tests: the started program with the stand-in OCI
// (OracleTreeTest) with the monitor's own timer held off, the monitor's statistics in the stand-in's
// dictionary (OciDictionaryFixture), a root connected as scott on ORCL and focused, the monitor opened by its
// command (8719), its pages by tab, passes asked for and waited for through the sampler's pass count (the
// test's thread serves the sampler's calls meanwhile), the counters advanced between passes, and what the
// pages' charts hold.
#pragma once

#include "AOracle/OracleTreeTest.h"

#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrameTestHooks.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorGraficView.h"
#include "OciDictionaryFixture.h"
#include "Source/CStateCmdUI.h"
#include "Dialogs/OracleDialogs/AUIThreadOracleDataCollector.h"

#include "core/KernelObjects.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

class OracleMonitorTest : public OracleTreeTest
{
protected:
    void SetUp() override
    {
        // The frame's own timer never ticks in these tests: a pass is asked for, or a tick sent.
        SetDatabaseMonitorTimerPeriodForTest(0x7FFFFFFF);
        // Closing waits for the sampler's end however loaded the machine is (the bound of five
        // seconds is the collector's test).
        SetDatabaseMonitorCloseWaitForTest(INFINITE);
        OracleTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        dictionary.AddMonitorStatistics();
        ASSERT_EQ(dictionary.Errors(), "");
        pRoot = ConnectRoot();
        ASSERT_NE(pRoot, nullptr);
        Focus(pRoot);
    }
    void TearDown() override
    {
        CloseMonitor();
        OracleTreeTest::TearDown();
        SetDatabaseMonitorTimerPeriodForTest(0);
        SetDatabaseMonitorCloseWaitForTest(0);
    }

    // The monitor's command on the focused node; the monitor's frame, or null when none opened.
    AOracleDatabaseMonitorChildFrame* OpenMonitor()
    {
        CWnd* pBefore = Main()->MDIGetActive();
        Main()->SendMessage(WM_COMMAND, 8719);
        CWnd* pActive = Main()->MDIGetActive();
        pFrame = pActive != pBefore ? dynamic_cast<AOracleDatabaseMonitorChildFrame*>(pActive) : nullptr;
        return pFrame;
    }
    void CloseMonitor()
    {
        if (pFrame && ::IsWindow(pFrame->GetSafeHwnd()))
            pFrame->DestroyWindow();
        pFrame = nullptr;
    }
    AUIThreadOracleDataCollector* Collector() const { return pFrame ? pFrame->GetCollector() : nullptr; }
    // A tick of the frame's refresh timer, as the timer sends it.
    void Tick() { pFrame->SendMessage(WM_TIMER, AOracleDatabaseMonitorChildFrame::kRefreshTimer); }
    // The sessions the stand-in has ended.
    int Logoffs() const
    {
        return static_cast<int>(standIn.Calls("OCILogoff").size() + standIn.Calls("OCISessionEnd").size());
    }

    // Waits until the sampler has ended nPasses passes.
    void WaitForPasses(int nPasses)
    {
        AUIThreadOracleDataCollector* pCollector = Collector();
        ASSERT_NE(pCollector, nullptr);
        while (pCollector->GetPassCount() < nPasses)
            ::WaitForSingleObject(pCollector->GetPassEndEvent(), INFINITE);
    }
    // Waits until the stand-in holds a statement of the sampler. The sampler's calls to its
    // window (the wait cursor) are served meanwhile, or the pass would not get there.
    void WaitUntilHeld()
    {
        for (;;)
        {
            const std::vector<CString> record = standIn.Record();
            if (std::find(record.begin(), record.end(), CString("held")) != record.end())
                return;
            ::Sleep(0);
        }
    }
    // Serves the calls the sampler carries to its window, without waiting.
    void ServeSampler()
    {
        if (AUIThreadOracleDataCollector* pCollector = Collector())
            ::WaitForSingleObject(pCollector->GetPassEndEvent(), 0);
    }
    // One more pass, asked for as a refresh does, waited for, then the counters one step on.
    void Pass()
    {
        AUIThreadOracleDataCollector* pCollector = Collector();
        ASSERT_NE(pCollector, nullptr);
        const int nPasses = pCollector->GetPassCount();
        ASSERT_TRUE(pCollector->PostPass(FALSE));
        WaitForPasses(nPasses + 1);
        dictionary.AdvanceMonitorStatistics();
    }
    // The first pass, which the monitor asks for when it opens, waited for; then one step on.
    void FirstPass()
    {
        WaitForPasses(1);
        dictionary.AdvanceMonitorStatistics();
    }

    // The page of a tab, shown (made the first time).
    AOracleDatabaseMonitorGraficView* Page(int nTab)
    {
        if (!pFrame || !pFrame->SelectTab(nTab))
            return nullptr;
        return dynamic_cast<AOracleDatabaseMonitorGraficView*>(pFrame->GetTabView(nTab));
    }
    // The y values of a curve, a gap as "gap".
    static std::vector<std::string> Values(CXGraph* pChart, int nCurve)
    {
        std::vector<std::string> values;
        if (!pChart || nCurve >= pChart->GetCurveCount())
            return values;
        CXGraphDataSerie* pCurve = pChart->GetCurve(nCurve);
        for (long i = 0; i < pCurve->GetCount(); ++i)
        {
            const double y = pCurve->GetData()[i].fYVal;
            char text[32];
            std::snprintf(text, sizeof text, "%.4g", y);
            values.emplace_back(std::isnan(y) ? "gap" : text);
        }
        return values;
    }
    // What the update handlers say about a command where it is asked: enabled (-1 nothing said)
    // and its check mark (-1 none).
    struct CommandState
    {
        BOOL m_bEnabled;
        int m_nCheck;
    };
    static CommandState State(CWnd* pTarget, UINT nCommand)
    {
        CStateCmdUI state(nCommand);
        state.DoUpdate(pTarget, TRUE);
        return {state.m_bEnabled, state.m_nCheck};
    }

    OciDictionaryFixture dictionary{standIn};
    ATreeElement* pRoot = nullptr;
    AOracleDatabaseMonitorChildFrame* pFrame = nullptr;
};
