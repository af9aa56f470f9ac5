// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AOracleUtil's breakpoint and watch lists: records at the head, the number found
// without the namespace, removal by texts and by position, deleting all, the records leaving the
// list themselves, and a second thread reading while the list changes.
#include "CTarvikApp.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/Base/AOracleBreakpoints.h"
#include "DBUtilities/Base/AOracleWatchList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// Every test first builds a CTarvikApp, because the breakpoint and watch lists belong to it and
// the records enter them on their own. New records go to the head, so position 0 is the newest and
// a search meets the newest match first. The last test runs a search on a second thread while the
// first keeps changing the list.
TEST(AOracleUtilBreakpointsTest, HeadInsertionFindAndRemoval)
{
    CTarvikApp app;
    AOracleUtil util;
    // The first two records share owner, name and line and differ in namespace, which makes the
    // search below ambiguous on purpose.
    ASSERT_TRUE(util.AddBreakpoint(nullptr, "APP", "PKG", "1", "10", "4", 114, TRUE));
    ASSERT_TRUE(util.AddBreakpoint(nullptr, "APP", "PKG", "2", "10", "7", 115, TRUE));
    ASSERT_TRUE(util.AddBreakpoint(nullptr, "APP", "P", "1", "3", "-1", 118, FALSE));
    ASSERT_EQ(app.GetBreakpointList()->GetCount(), 3);

    AOracleBreakpoints* pHead = util.GetBreakpointAt(0);
    ASSERT_NE(pHead, nullptr);
    EXPECT_EQ(pHead->GetName(), "P") << "the one added last stands at the head";
    EXPECT_EQ(pHead->GetNumber(), "-1");
    EXPECT_EQ(pHead->IsSetOnServer(), 0);
    EXPECT_EQ(util.GetBreakpointAt(1)->GetNamespace(), "2");
    EXPECT_EQ(util.GetBreakpointAt(1)->GetKind(), 115);
    EXPECT_EQ(util.GetBreakpointAt(3), nullptr);
    EXPECT_EQ(util.GetBreakpointAt(-1), nullptr);

    EXPECT_EQ(util.FindBreakpointNumber("APP", "PKG", 10), 7)
        << "specification and body: the body's, added last";
    EXPECT_EQ(util.FindBreakpointNumber("APP", "pkg", 10), 0) << "case matters";
    EXPECT_EQ(util.FindBreakpointNumber("APP", "PKG", 11), 0);

    EXPECT_FALSE(util.RemoveBreakpoint("APP", "PKG", "3", "10")) << "the namespace counts here";
    EXPECT_TRUE(util.RemoveBreakpoint("APP", "PKG", "2", "10"));
    // With the newer record gone, the older one on the same line is found, with its number 4.
    EXPECT_EQ(util.FindBreakpointNumber("APP", "PKG", 10), 4);

    // Two records are left, so position 2 is one past the end and nothing is removed.
    EXPECT_FALSE(util.RemoveBreakpointAt(2));
    EXPECT_TRUE(util.RemoveBreakpointAt(0));
    EXPECT_EQ(util.GetBreakpointAt(0)->GetName(), "PKG");
    ASSERT_EQ(app.GetBreakpointList()->GetCount(), 1);

    util.AddBreakpoint(nullptr, "APP", "Q", "1", "1", "9", 118, TRUE);
    util.DeleteAllBreakpoints();
    EXPECT_TRUE(app.GetBreakpointList()->IsEmpty());
    EXPECT_EQ(util.FindBreakpointNumber("APP", "PKG", 10), 0);

    // A record deleted on its own leaves the list; one left over goes with the application.
    delete new AOracleBreakpoints;
    EXPECT_TRUE(app.GetBreakpointList()->IsEmpty());
    new AOracleBreakpoints;
}

TEST(AOracleUtilBreakpointsTest, WatchEntriesByPosition)
{
    CTarvikApp app;
    AOracleUtil util;
    // Constructing an entry is what lists it, each at the head: a, b, c end up as c, b, a.
    for (const char* name : {"a", "b", "c"})
        (new AOracleWatchList)->SetText(0, name);
    ASSERT_EQ(app.GetWatchList()->GetCount(), 3);
    EXPECT_EQ(util.GetWatchAt(0)->GetText(0), "c");
    EXPECT_EQ(util.GetWatchAt(2)->GetText(0), "a");
    EXPECT_EQ(util.GetWatchAt(3), nullptr) << "a position equal to the length";
    // Taking out b moves a from position 2 to 1, so position 2 no longer exists for the next call.
    EXPECT_TRUE(util.RemoveWatchAt(1));
    EXPECT_FALSE(util.RemoveWatchAt(2));
    EXPECT_EQ(util.GetWatchAt(1)->GetText(0), "a");
    util.DeleteAllWatches();
    EXPECT_TRUE(app.GetWatchList()->IsEmpty());
    EXPECT_EQ(util.GetWatchAt(0), nullptr);
}

TEST(AOracleUtilBreakpointsTest, DebuggerThreadReadsWhileTheUserChangesTheList)
{
    CTarvikApp app;
    AOracleUtil util;
    // Must be listed before the reader starts, or its first searches would give 0 and count as
    // wrong.
    util.AddBreakpoint(nullptr, "APP", "P", "1", "5", "12", 118, TRUE);
    std::atomic<bool> bDone{false};
    std::atomic<int> nWrong{0};
    std::thread reader(
        [&]
        {
            while (!bDone)
                if (util.FindBreakpointNumber("APP", "P", 5) != 12)
                    ++nWrong;
        });
    for (int i = 0; i < 2000; ++i)
    {
        // Each round puts a record in front of the one the reader looks for and takes it out
        // again, so the search has to pass the very place that changes.
        util.AddBreakpoint(nullptr, "APP", "Q", "1", "7", "3", 118, TRUE);
        util.RemoveBreakpoint("APP", "Q", "1", "7");
    }
    // Has to come before the join, since the reader loops until it sees the flag.
    bDone = true;
    reader.join();
    EXPECT_EQ(nWrong, 0);
    EXPECT_EQ(app.GetBreakpointList()->GetCount(), 1);
}
