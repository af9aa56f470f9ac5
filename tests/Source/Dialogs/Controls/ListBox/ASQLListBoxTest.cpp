// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL history list: a double click pastes the entry's statement without its number
// and hyphen into the active editor, replacing its selection as one undo step, after emptying the
// editor and followed by "Start SQL" when the flags ask for it; without an editor, or without a
// chosen entry, nothing happens.
#include "SqlEditor/ASQLListBox.h"

#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "Source/ProgramResourcesTest.h"

#include "core/CStringArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// An editor view that records the statements "Start SQL" hands on (it has no result window to
// run them in).
class CRecordingSampleView : public CSampleView
{
public:
    std::vector<CString> runs;
    BOOL RunStatement(CString sql) override
    {
        runs.push_back(sql);
        return TRUE;
    }
};
} // namespace

class ASQLListBoxTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        m_app = std::make_unique<CTarvikApp>();
        CStringArray& history = m_app->GetSqlHistory();
        history.RemoveAll();
        history.Add("3-SELECT a - b FROM t");
        history.Add("2-DELETE FROM x");
        history.Add("no number");
        ASSERT_TRUE(m_parent.CreateTop(500, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY,
                                  CRect(0, 0, 200, 200), &m_parent, 1200));
        for (INT_PTR i = 0; i < history.GetSize(); ++i)
            m_list.AddString(history[i]);

        m_pDoc = static_cast<CSampleDoc*>(RUNTIME_CLASS(CSampleDoc)->CreateObject());
        ASSERT_TRUE(m_pDoc->OnNewDocument());
        m_pView = new CRecordingSampleView;
        m_pDoc->AddView(m_pView);
        ASSERT_TRUE(
            m_pView->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(210, 0, 490, 200), &m_parent, 1201));
        m_pView->OnInitialUpdate();
        m_app->SetActiveEditor(m_pView);
    }
    void TearDown() override
    {
        m_history.RemoveAll();
        // The pasted text is not to be saved: unmodified, the document closes with its last view
        // (modified, it asked whether to save and stayed behind without a view).
        if (m_pDoc)
            m_pDoc->SetModifiedFlag(FALSE);
        if (m_parent.GetSafeHwnd())
            m_parent.DestroyWindow(); // the view and its document go with it
        if (m_app)
            m_app->GetSqlHistory().RemoveAll();
        m_app.reset();
        ProgramResourcesTest::TearDown();
    }
    void setText(const char* text)
    {
        CCrystalTextBuffer& buffer = m_pDoc->m_xTextBuffer;
        int nEndLine = 0;
        int nEndChar = 0;
        ASSERT_TRUE(buffer.InsertText(nullptr, 0, 0, text, nEndLine, nEndChar));
    }
    CString text()
    {
        CCrystalTextBuffer& buffer = m_pDoc->m_xTextBuffer;
        const int nLast = buffer.GetLineCount() - 1;
        CString result;
        buffer.GetTextRange(0, 0, nLast, buffer.GetLineLength(nLast), result, "\n");
        return result;
    }
    void doubleClick(int nEntry)
    {
        m_list.SetCurSel(nEntry);
        CRect rect;
        m_list.GetItemRect(nEntry, &rect);
        m_list.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(rect.left + 5, rect.top + 2));
    }

    std::unique_ptr<CTarvikApp> m_app;
    CStringArray m_history;
    CRecorderWnd m_parent;
    ASQLListBox m_list;
    CSampleDoc* m_pDoc = nullptr;
    CRecordingSampleView* m_pView = nullptr;
};

TEST_F(ASQLListBoxTest, EntryIsPastedWithoutItsNumberAndHyphenAtTheCaret)
{
    setText("-- x");
    m_pView->SetCursorPos(CPoint(2, 0));
    doubleClick(0);
    EXPECT_EQ(text(), "--SELECT a - b FROM t x");
    EXPECT_EQ(m_pView->GetCursorPos(), CPoint(21, 0));
    EXPECT_TRUE(m_pView->runs.empty());
}

TEST_F(ASQLListBoxTest, PasteReplacesTheSelectionAndOneUndoBringsItBack)
{
    setText("SELECT * FROM old\nWHERE 1 = 1");
    m_pView->SetSelection(CPoint(14, 0), CPoint(5, 1));
    doubleClick(1);
    EXPECT_EQ(text(), "SELECT * FROM DELETE FROM x 1 = 1");

    CPoint ptCursor;
    ASSERT_TRUE(m_pDoc->m_xTextBuffer.Undo(ptCursor));
    EXPECT_EQ(text(), "SELECT * FROM old\nWHERE 1 = 1");
}

TEST_F(ASQLListBoxTest, ClearFirstAndRunAfterPasteLeaveOnlyTheStatementAndRunIt)
{
    setText("old text\nsecond line");
    m_pView->SetCursorPos(CPoint(3, 1));
    m_list.SetClearFirst(TRUE);
    m_list.SetRunAfterPaste(TRUE);
    doubleClick(0);
    EXPECT_EQ(text(), "SELECT a - b FROM t");
    ASSERT_EQ(m_pView->runs.size(), 1u);
    EXPECT_EQ(m_pView->runs[0], "SELECT a - b FROM t");
}

TEST_F(ASQLListBoxTest, EntryWithoutHyphenStillDeletesTheSelectionAndInsertsNothing)
{
    setText("keep this");
    m_pView->SetSelection(CPoint(4, 0), CPoint(9, 0));
    doubleClick(2);
    EXPECT_EQ(text(), "keep");
}

TEST_F(ASQLListBoxTest, WithoutAnActiveEditorNothingIsPasted)
{
    setText("untouched");
    m_app->SetActiveEditor(nullptr);
    m_list.SetRunAfterPaste(TRUE);
    doubleClick(0);
    EXPECT_EQ(text(), "untouched");
    EXPECT_TRUE(m_pView->runs.empty());
}

TEST_F(ASQLListBoxTest, DoubleClickBesideTheEntriesLeavesTheEditorAlone)
{
    setText("keep this");
    m_list.SetCurSel(-1);
    m_list.SetClearFirst(TRUE);
    m_list.SetRunAfterPaste(TRUE);
    m_list.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 190));
    EXPECT_EQ(text(), "keep this");
    EXPECT_TRUE(m_pView->runs.empty());
}
