// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the output bar's message pane: the line format with and without time stamp, line
// feeds, the per-line details and clearing.
#include "DockableWindow/AOutputBar.h"

#include "core/TestHooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

TEST(AOutputBarTest, LineFormatFollowsTheTimeStampSwitch)
{
    SYSTEMTIME st{};
    st.wYear = 2026;
    st.wMonth = 3;
    st.wDay = 4;
    st.wHour = 5;
    st.wMinute = 6;
    st.wSecond = 7;
    struct Case
    {
        const char* id;
        const char* message;
        BOOL bShowTime;
        const char* expected;
    };
    const Case cases[] = {
        {"stamped", "ORA-00942", TRUE, "2026-03-04 05:06:07 - ORA-00942"},
        {"no switch", "ORA-00942", FALSE, "ORA-00942"},
        {"empty gets no stamp", "", TRUE, ""},
        {"line feeds become blanks", "line 1\nline 2\n", TRUE, "2026-03-04 05:06:07 - line 1 line 2 "},
        {"percent stays", "100% done %s", TRUE, "2026-03-04 05:06:07 - 100% done %s"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(AOutputBar::FormatLine(c.message, c.bShowTime, st), c.expected) << c.id;
}

TEST(AOutputBarTest, TimeStampIsUniversalTime)
{
    const char* pszOldTz = std::getenv("TZ");
    const std::string oldTz = pszOldTz ? pszOldTz : "";
    setenv("TZ", "EST5", 1);
    tzset();
    AfxSetTestClock(1767225600000LL + 3600000LL); // 2026-01-01 01:00:00 UTC
    AOutputBar bar;
    const CString message("done");
    bar.AddMessage(&message, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, TRUE);
    AfxResetTestClock();
    if (pszOldTz)
        setenv("TZ", oldTz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    EXPECT_STREQ(bar.GetMessageText(), "2026-01-01 01:00:00 - done\n");
}

TEST(AOutputBarTest, LinesKeepTheirDetailsUntilCleared)
{
    AOutputBar bar;
    int object = 0;
    int data = 0;
    const CString first("first"), second("second"), file("/tmp/a.sql"), line("12");
    bar.AddMessage(nullptr, &file, nullptr, nullptr, nullptr, 1, nullptr, nullptr, FALSE);
    EXPECT_EQ(bar.GetLineCount(), 0) << "a null message writes nothing";
    bar.AddMessage(&first, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, FALSE);
    bar.AddMessage(&second, &file, &line, nullptr, &file, -3, &object, &data, FALSE);
    EXPECT_EQ(bar.GetLineCount(), 2);
    EXPECT_STREQ(bar.GetMessageText(), "first\nsecond\n");
    const AOutputBar::LineDetails* pDetails = bar.GetLineDetails(2);
    ASSERT_NE(pDetails, nullptr);
    EXPECT_STREQ(pDetails->strDetail[0], "/tmp/a.sql");
    EXPECT_STREQ(pDetails->strDetail[1], "12");
    EXPECT_STREQ(pDetails->strDetail[2], "");
    EXPECT_STREQ(pDetails->strDetail[3], "/tmp/a.sql");
    EXPECT_STREQ(pDetails->strNumber, "-3");
    EXPECT_EQ(pDetails->pObject, &object);
    EXPECT_EQ(pDetails->pData, &data);
    EXPECT_EQ(bar.GetLineDetails(3), nullptr);

    bar.ClearMessages();
    EXPECT_EQ(bar.GetLineCount(), 0);
    EXPECT_STREQ(bar.GetMessageText(), "");
    EXPECT_EQ(bar.GetLineDetails(1), nullptr);
    bar.AddMessage(&first, nullptr, nullptr, nullptr, nullptr, 7, nullptr, nullptr, FALSE);
    ASSERT_NE(bar.GetLineDetails(1), nullptr);
    EXPECT_STREQ(bar.GetLineDetails(1)->strNumber, "7") << "numbering starts again after a clear";
}

TEST(AOutputBarTest, StatementThreadsWritingAtOnceLoseNoLine)
{
    AOutputBar bar;
    const int kThreads = 4;
    const int kLines = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [&bar, t]
            {
                for (int i = 0; i < kLines; ++i)
                {
                    CString line;
                    line.Format("thread %d line %03d", t, i);
                    bar.AddMessage(&line, &line, nullptr, nullptr, nullptr, i, nullptr, nullptr, FALSE);
                }
            });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(bar.GetLineCount(), kThreads * kLines);
    EXPECT_EQ(bar.GetMessageText().GetLength(), kThreads * kLines * int(sizeof("thread 0 line 000")));
    for (int n = 1; n <= kThreads * kLines; ++n)
    {
        const AOutputBar::LineDetails* pDetails = bar.GetLineDetails(n);
        ASSERT_NE(pDetails, nullptr) << n;
        ASSERT_EQ(pDetails->strDetail[0].GetLength(), 17) << n;
    }
}
