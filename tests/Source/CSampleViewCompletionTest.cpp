// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL editor's word completion in the started program: the tip from the fourth typed
// character, Enter taking the rest without a line break, typed "%", "_" and quotes taken as they
// are, the switch, the caret movements that hide the tip, the harvest pass of the timer and a tick
// while a pass runs.
#include "SqlEditorTestSupport.h"

#include "Kernel/ASQLEngineConnection.h"
#include "Kernel/ASQLEngineCursor.h"
#include "SqlEditor/AUIThreadWordCompletion.h"
#include "SqlEditor/AUIThreadWordCompletionTestHooks.h"

#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <future>

namespace
{
class CSampleViewCompletionTest : public SqlEditorTest
{
protected:
    void TearDown() override
    {
        SetWordCompletionPassHookForTest({});
        SqlEditorTest::TearDown();
    }
    // Puts the words into "wc" as a harvest would.
    static void Store(std::initializer_list<const char*> words)
    {
        ASSERT_FALSE(AUIThreadWordCompletion::PrepareDatabaseFile().IsEmpty());
        CString name("wc");
        ASQLEngineConnection connection;
        connection.connect(&name, 0);
        CString none;
        ASQLEngineCursor cursor(&connection, &none, 0);
        cursor.ExecDML("CREATE TABLE IF NOT EXISTS \"wc\" (keyword CHAR(100), PRIMARY KEY(keyword));");
        CString insert("INSERT OR IGNORE INTO \"wc\" VALUES (?)");
        ASQLEngineCursor inserts(&connection, &insert, 0);
        for (const char* word : words)
            ASSERT_EQ(inserts.ExecuteBound(word), 0) << word;
    }
    CSampleView* Editor(BOOL bCompletion = TRUE)
    {
        CSampleView* pView = OpenEditor();
        if (pView)
            pView->SetWordCompletion(bCompletion);
        return pView;
    }
    static void Type(CSampleView* pView, const char* pszText)
    {
        for (const char* p = pszText; *p; ++p)
            pView->OnChar(static_cast<unsigned char>(*p), 1, 0);
    }
};
} // namespace

TEST_F(CSampleViewCompletionTest, TheTipShowsFromTheFourthCharacterAndEnterTakesTheRest)
{
    Store({"SELECT", "SELF"});
    CSampleView* pView = Editor();
    ASSERT_NE(pView, nullptr);
    Type(pView, "sel");
    EXPECT_FALSE(pView->IsCompletionTipShown()) << "three characters look nothing up";
    EXPECT_TRUE(pView->GetPendingInsertText().IsEmpty());
    Type(pView, "e");
    ASSERT_TRUE(pView->IsCompletionTipShown());
    EXPECT_EQ(pView->GetCompletionTip().GetText(), "CT");
    EXPECT_TRUE(pView->GetCompletionTip().IsShowing());
    pView->OnChar(VK_RETURN, 1, 0);
    EXPECT_EQ(Text(pView), "seleCT") << "the rest as the table has it, no line break";
    EXPECT_FALSE(pView->GetCompletionTip().IsShowing());

    // A word nothing begins with offers nothing; Escape drops an offered rest.
    Type(pView, " frob");
    EXPECT_FALSE(pView->IsCompletionTipShown());
    Type(pView, " SELF");
    EXPECT_TRUE(pView->GetPendingInsertText().IsEmpty()) << "the whole word: no rest, no tip";
    EXPECT_FALSE(pView->IsCompletionTipShown());
}

TEST_F(CSampleViewCompletionTest, TypedWildcardsAndQuotesStandForThemselves)
{
    Store({"100xyz", "100%done", "a_bcd", "axbcde", "it's_fine", "it''s"});
    CSampleView* pView = Editor();
    ASSERT_NE(pView, nullptr);
    Type(pView, "100%");
    EXPECT_EQ(pView->GetPendingInsertText(), "done");
    pView->OnChar(VK_ESCAPE, 1, 0);
    Type(pView, " axb");
    Type(pView, "c");
    EXPECT_EQ(pView->GetPendingInsertText(), "de") << "axbc: the word with an x";
    pView->OnChar(VK_ESCAPE, 1, 0);
    Type(pView, " a_bc");
    EXPECT_EQ(pView->GetPendingInsertText(), "d") << "a_bc: only the word with an underscore";
    pView->OnChar(VK_ESCAPE, 1, 0);
    Type(pView, " it's");
    EXPECT_EQ(pView->GetPendingInsertText(), "_fine") << "a quote harms nothing";
}

TEST_F(CSampleViewCompletionTest, SwitchedOffNothingShowsAndNoPassStarts)
{
    Store({"SELECT"});
    CSampleView* pView = Editor(FALSE);
    ASSERT_NE(pView, nullptr);
    Type(pView, "sele");
    EXPECT_FALSE(pView->GetCompletionTip().IsShowing());
    EXPECT_FALSE(pView->IsCompletionTipShown());
    pView->OnTimer(CSampleView::kWordCompletionTimer);
    EXPECT_EQ(pView->GetWordCompletionThread(), nullptr);
}

TEST_F(CSampleViewCompletionTest, ACaretMovementHidesTheTipFirst)
{
    Store({"SELECT"});
    CSampleView* pView = Editor();
    ASSERT_NE(pView, nullptr);
    Type(pView, "sele");
    ASSERT_TRUE(pView->GetCompletionTip().IsShowing());
    pView->SendMessage(WM_COMMAND, 37100); // one character left
    EXPECT_FALSE(pView->GetCompletionTip().IsShowing());
    EXPECT_FALSE(pView->IsCompletionTipShown());
    EXPECT_EQ(pView->GetCursorPos(), CPoint(3, 0));
    pView->SendMessage(WM_COMMAND, 37124); // end of text
    EXPECT_EQ(pView->GetCursorPos(), CPoint(4, 0));
}

TEST_F(CSampleViewCompletionTest, TheTimersPassHarvestsTheTextAndATickDuringAPassStartsNone)
{
    CSampleView* pView = Editor();
    ASSERT_NE(pView, nullptr);
    pView->InsertText("select salary from employees");

    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool bFirst = true;
    SetWordCompletionPassHookForTest(
        [&]()
        {
            if (!bFirst)
                return;
            bFirst = false;
            started.set_value();
            released.wait();
        });
    pView->OnTimer(CSampleView::kWordCompletionTimer);
    AUIThreadWordCompletion* pWorker = pView->GetWordCompletionThread();
    ASSERT_NE(pWorker, nullptr);
    started.get_future().wait();
    EXPECT_EQ(pWorker->IsBusy(), 1);
    pView->OnTimer(CSampleView::kWordCompletionTimer);
    EXPECT_EQ(pView->GetWordCompletionThread(), pWorker) << "the running pass goes on alone";
    release.set_value();
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return pWorker->IsDone() == 1; }, 30000));
    // The hook's state lives in this body: the passes of later workers, which may still run when
    // the body has returned, go without it.
    SetWordCompletionPassHookForTest({});

    // The harvested words are offered, and the next tick ends the old worker for a new one.
    pView->InsertText("\nempl");
    pView->OnChar('o', 1, 0);
    EXPECT_EQ(pView->GetPendingInsertText(), "yees");
    pView->OnTimer(CSampleView::kWordCompletionTimer);
    EXPECT_NE(pView->GetWordCompletionThread(), nullptr);
}
