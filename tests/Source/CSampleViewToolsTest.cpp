// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL editor's text tools in the started program: block comment and uncomment, the
// bracket pair around the caret, the word count dialog, delete all and inserting a file.
#include "SqlEditorTestSupport.h"

#include "CStateCmdUI.h"
#include "Dialogs/ACountWordsDlg.h"
#include "support/TestSupport.h"

#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

namespace
{
using tarvik::test::SettingsFolder;
using tarvik::test::WriteFile;

class CSampleViewToolsTest : public SqlEditorTest
{
protected:
    static std::pair<CPoint, CPoint> Selection(CSampleView* pView)
    {
        CPoint ptStart;
        CPoint ptEnd;
        pView->GetSelection(ptStart, ptEnd);
        return {ptStart, ptEnd};
    }
};

TEST_F(CSampleViewToolsTest, CommentAndUncommentWorkOnTheSelectionOrTheWholeText)
{
    struct Case
    {
        const char* pszName;
        UINT nCommand;
        const char* pszText;
        CPoint ptStart;
        CPoint ptEnd;
        const char* pszExpected;
    } cases[] = {
        {"empty text", 8806, "", CPoint(0, 0), CPoint(0, 0), "/**/"},
        {"selection in a line", 8806, "a b c", CPoint(2, 0), CPoint(3, 0), "a /*b*/ c"},
        {"whole text over lines", 8806, "x\ny", CPoint(0, 0), CPoint(0, 0), "/*x\ny*/"},
        {"two comments: first open, last close", 8807, "/*a*/ /*b*/", CPoint(0, 0), CPoint(0, 0), "a*/ /*b"},
        {"comment over lines", 8807, "/*x\ny*/", CPoint(0, 0), CPoint(0, 0), "x\ny"},
        {"close overlapping the open", 8807, "/*/", CPoint(0, 0), CPoint(0, 0), "/*/"},
        {"no open marker", 8807, "a */ b", CPoint(0, 0), CPoint(0, 0), "a */ b"},
        {"selected part only", 8807, "/*a*/ /*b*/", CPoint(6, 0), CPoint(11, 0), "/*a*/ b"},
    };
    for (const Case& c : cases)
    {
        CSampleView* pView = Editor(c.pszText);
        ASSERT_NE(pView, nullptr);
        Select(pView, c.ptStart, c.ptEnd);
        pView->SendMessage(WM_COMMAND, c.nCommand);
        EXPECT_EQ(Text(pView), c.pszExpected) << c.pszName;
        pView->GetDocument()->SetModifiedFlag(FALSE);
        pView->GetParentFrame()->DestroyWindow();
    }
}

TEST_F(CSampleViewToolsTest, CommentIsOneUndoStepAndRefusedOnAReadOnlyText)
{
    CSampleView* pView = Editor("select 1");
    ASSERT_NE(pView, nullptr);
    pView->SendMessage(WM_COMMAND, 8806);
    ASSERT_EQ(Text(pView), "/*select 1*/");
    CPoint ptCursor;
    ASSERT_TRUE(pView->GetDocument()->m_xTextBuffer.Undo(ptCursor));
    EXPECT_EQ(Text(pView), "select 1");

    pView->GetDocument()->m_xTextBuffer.SetReadOnly(TRUE);
    Place(pView, CPoint(0, 0));
    pView->OnComment();
    EXPECT_EQ(Text(pView), "select 1");
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"Text can not be edit cause file is marked as read only."});
    CStateCmdUI state(8806);
    state.DoUpdate(pView, TRUE);
    EXPECT_EQ(state.m_bEnabled, FALSE) << "disabled on a read-only text";
}

TEST_F(CSampleViewToolsTest, FindBracketsSelectsThePairAroundTheCaret)
{
    struct Case
    {
        const char* pszName;
        const char* pszText;
        CPoint ptCaret;
        CPoint ptStart; // expected selection
        CPoint ptEnd;
    } cases[] = {
        {"nested kinds in a line", "f(a[1], {b})", CPoint(3, 0), CPoint(1, 0), CPoint(12, 0)},
        {"pair over lines", "begin (\n  a [b]\n)", CPoint(3, 1), CPoint(6, 0), CPoint(1, 2)},
        {"kinds are counted apart", "(a [b )", CPoint(2, 0), CPoint(0, 0), CPoint(7, 0)},
        {"closing bracket of another kind first", "(a]", CPoint(2, 0), CPoint(2, 0), CPoint(2, 0)},
        {"next pair two lines below", "abc\nx\nf(y)\nend", CPoint(1, 0), CPoint(1, 2), CPoint(4, 2)},
        {"bracket in column 0 of an earlier line", "(\nab\n)", CPoint(1, 1), CPoint(0, 0), CPoint(1, 2)},
        {"no bracket at all", "abc\ndef", CPoint(1, 0), CPoint(1, 0), CPoint(1, 0)},
    };
    for (const Case& c : cases)
    {
        CSampleView* pView = Editor(c.pszText);
        ASSERT_NE(pView, nullptr);
        Place(pView, c.ptCaret);
        pView->SendMessage(WM_COMMAND, 8832);
        const auto [ptStart, ptEnd] = Selection(pView);
        EXPECT_EQ(ptStart, c.ptStart) << c.pszName;
        EXPECT_EQ(ptEnd, c.ptEnd) << c.pszName;
        EXPECT_EQ(Text(pView), c.pszText) << c.pszName;
        pView->GetDocument()->SetModifiedFlag(FALSE);
        pView->GetParentFrame()->DestroyWindow();
    }
}

TEST_F(CSampleViewToolsTest, FindBracketsAgainWidensToTheEnclosingPairOrKeepsTheSelection)
{
    CSampleView* pView = Editor("g(f(a[1], {b}) + 1)");
    ASSERT_NE(pView, nullptr);
    Place(pView, CPoint(6, 0));
    pView->SendMessage(WM_COMMAND, 8832);
    EXPECT_EQ(Selection(pView), std::make_pair(CPoint(5, 0), CPoint(8, 0))) << "the square brackets";
    pView->SendMessage(WM_COMMAND, 8832);
    EXPECT_EQ(Selection(pView), std::make_pair(CPoint(3, 0), CPoint(14, 0)));
    pView->SendMessage(WM_COMMAND, 8832);
    EXPECT_EQ(Selection(pView), std::make_pair(CPoint(1, 0), CPoint(19, 0)));
    pView->SendMessage(WM_COMMAND, 8832);
    EXPECT_EQ(Selection(pView), std::make_pair(CPoint(1, 0), CPoint(19, 0))) << "no enclosing pair";
}

TEST_F(CSampleViewToolsTest, CountWordsShowsTheWholeTextAndTheSelection)
{
    CSampleView* pView = Editor("one two\nthree");
    ASSERT_NE(pView, nullptr);
    Select(pView, CPoint(4, 0), CPoint(7, 0));
    std::vector<CString> figures;
    AfxSetModalLoopHook(
        [&](CWnd* pDlg)
        {
            for (int nId = ACountWordsDlg::kWordsId;
                 nId <= static_cast<int>(ACountWordsDlg::kSelectionWordsId) + 3; ++nId)
            {
                CString text;
                pDlg->GetDlgItemText(nId, text);
                figures.push_back(text);
            }
            pDlg->SendMessage(WM_COMMAND, IDOK);
        });
    pView->SendMessage(WM_COMMAND, 8833);
    ASSERT_EQ(figures.size(), 8u);
    EXPECT_EQ(figures[0], "3") << "words";
    EXPECT_EQ(figures[1], "2") << "lines";
    EXPECT_EQ(atoi(figures[3]) - atoi(figures[2]), 1) << "one blank";
    EXPECT_EQ(figures[4], "1") << "selected words";
    EXPECT_EQ(figures[5], "1") << "selected lines";
    EXPECT_EQ(figures[7], "3") << "selected characters";
}

TEST_F(CSampleViewToolsTest, DeleteAllEmptiesTheTextInOneUndoStep)
{
    CSampleView* pView = Editor("a\nb\nc");
    ASSERT_NE(pView, nullptr);
    pView->SendMessage(WM_COMMAND, 8737);
    EXPECT_EQ(Text(pView), "");
    CPoint ptCursor;
    ASSERT_TRUE(pView->GetDocument()->m_xTextBuffer.Undo(ptCursor));
    EXPECT_EQ(Text(pView), "a\nb\nc");
}

TEST_F(CSampleViewToolsTest, InsertFileAddsItsLinesWithCrLfAndOneMoreLineBreak)
{
    const std::string crlf = SettingsFolder() + "/crlf.sql";
    const std::string lf = SettingsFolder() + "/lf.txt";
    const std::string empty = SettingsFolder() + "/empty.txt";
    ASSERT_TRUE(WriteFile(crlf, "x\r\ny\r\n"));
    ASSERT_TRUE(WriteFile(lf, "a\nb\n"));
    ASSERT_TRUE(WriteFile(empty, ""));
    CSampleView* pView = OpenEditor(crlf.c_str());
    ASSERT_NE(pView, nullptr);
    ASSERT_EQ(Text(pView), "x\ny\n");
    Place(pView, CPoint(0, 1));
    pView->GetDocument()->SetModifiedFlag(FALSE);
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {CString(lf.c_str())});
    pView->SendMessage(WM_COMMAND, 8837);
    EXPECT_EQ(Text(pView), "x\na\nb\n\ny\n");
    EXPECT_EQ(pView->GetCursorPos(), CPoint(0, 4)) << "after the inserted text";
    EXPECT_TRUE(pView->GetDocument()->IsModified());
    CCrystalTextBuffer& buffer = pView->GetDocument()->m_xTextBuffer;
    for (int nLine = 0; nLine < buffer.GetLineCount(); ++nLine)
        EXPECT_EQ(CString(buffer.GetLineText(nLine), buffer.GetLineLength(nLine)).Find('\r'), -1) << nLine;

    // The empty file inserts only the line break; Cancel changes nothing.
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {CString(empty.c_str())});
    pView->SendMessage(WM_COMMAND, 8837);
    EXPECT_EQ(Text(pView), "x\na\nb\n\n\ny\n");
    AfxQueueCommonDialogCancel(AFX_DLG_OPEN);
    pView->SendMessage(WM_COMMAND, 8837);
    EXPECT_EQ(Text(pView), "x\na\nb\n\n\ny\n");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
}
} // namespace

TEST_F(CSampleViewToolsTest, TheSourceTextIsCapturedAndShownAgainWithTheCaret)
{
    CSampleView* pView = Editor("select a\nfrom t");
    ASSERT_NE(pView, nullptr);
    Place(pView, CPoint(4, 1));
    pView->CaptureText();
    const CString lineEnd = pView->LocateTextBuffer()->GetLineEnding();
    EXPECT_EQ(pView->GetSourceText(), "select a" + (lineEnd.IsEmpty() ? CString("\n") : lineEnd) + "from t");

    // A source text of other line ends replaces the editor's text; the caret goes back.
    CString source = "select b\r\nfrom u\rwhere 1 = 1";
    pView->SetSourceText(&source);
    pView->ReplaceTextWithSource(nullptr);
    EXPECT_EQ(Text(pView), "select b\nfrom u\nwhere 1 = 1");
    EXPECT_EQ(pView->GetCursorPos(), CPoint(4, 1));

    // The same text again leaves the buffer unmodified; an empty source text changes nothing.
    pView->GetDocument()->SetModifiedFlag(FALSE);
    pView->GetDocument()->m_xTextBuffer.SetModified(FALSE);
    pView->ReplaceTextWithSource(nullptr);
    EXPECT_FALSE(pView->GetDocument()->m_xTextBuffer.IsModified());
    CString empty;
    pView->SetSourceText(&empty);
    pView->ReplaceTextWithSource(nullptr);
    EXPECT_EQ(Text(pView), "select b\nfrom u\nwhere 1 = 1");
    pView->GetDocument()->SetModifiedFlag(FALSE);
}
