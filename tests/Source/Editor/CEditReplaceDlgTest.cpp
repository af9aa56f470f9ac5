// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Replace dialog, opened with Ctrl+H in an edit view (or directly) and driven through
// the modal loop: Replace All in a partly selected line and in the whole text, a replacement that
// holds the search text, an expression that matches the empty text, read-only text, Replace and
// Find Next step by step, the scope radios, the histories, an invalid pattern and undoing every
// replacement.
#include "Editor/CEditReplaceDlg.h"

#include "Registry/ARegistryKey.h"
#include "RegularExpression/RegexpTestHooks.h"
#include "Source/Editor/TextViewWindowTest.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
CString RegistryValue(LPCTSTR pszKey, LPCTSTR pszName)
{
    ARegistryKey key;
    CString value = "<none>";
    if (key.Open(HKEY_LOCAL_MACHINE, pszKey, KEY_READ))
        key.ReadString(pszName, value);
    return value;
}

// The tests hand their steps over as a lambda that runs inside the dialog's modal loop, while
// Ctrl+H is still being handled. The checks in a lambda therefore see the view and buffer with the
// dialog open, and those after Replace see what is left once it has closed.
class ReplaceDialogTest : public ViewWindowTest<TestEditView>
{
protected:
    void SetUp() override
    {
        ViewWindowTest<TestEditView>::SetUp();
        // The message box records outlive a single test, so they are emptied here; otherwise a
        // comparison with BoxTexts would also see boxes of an earlier test.
        AfxClearMessageBoxRecords();
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture, so it has to go before the window and the
        // fixture do.
        AfxSetModalLoopHook({});
        ViewWindowTest<TestEditView>::TearDown();
    }
    // Joins the lines with "|" and puts none after the last one, so one string comparison covers
    // the line structure too. An empty line shows as two bars in a row, and a text whose last line
    // was emptied ends in a bar, as in "abc|".
    CString Text()
    {
        CString text;
        for (int i = 0; i < m_buffer.GetLineCount(); ++i)
        {
            if (i > 0)
                text += "|";
            text += CString(m_buffer.GetLineText(i), m_buffer.GetLineLength(i));
        }
        return text;
    }
    // Anchor, cursor and selection are set together so that they agree, as they would after a
    // selection made by hand. In each point x is the column and y the line, and the end column
    // lies just behind the last selected character.
    void Select(const CPoint& ptStart, const CPoint& ptEnd)
    {
        m_view.SetAnchor(ptStart);
        m_view.SetCursorPos(ptEnd);
        m_view.SetSelection(ptStart, ptEnd);
    }
    // The next replace dialog runs act, then Cancel closes it; m_bShown tells that it came.
    void Drive(const std::function<void(CEditReplaceDlg&)>& act)
    {
        // Reset first, so that a dialog from an earlier run in the same test cannot count as this
        // one.
        m_bShown = FALSE;
        // act is captured by value because Drive returns before the dialog opens; a reference
        // could point to a function object that is gone by then.
        AfxSetModalLoopHook(
            [this, act](CWnd* pWnd)
            {
                auto* pDlg = dynamic_cast<CEditReplaceDlg*>(pWnd);
                // A modal window of another type is left alone and m_bShown stays FALSE.
                if (!pDlg)
                    return;
                m_bShown = TRUE;
                act(*pDlg);
                // Checked before Cancel is sent, since afterwards the loop has been told to end
                // and it would no longer show whether a button in act had closed the dialog.
                EXPECT_TRUE(pDlg->ContinueModal()) << "only Cancel ends the dialog";
                pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            });
    }
    // Ctrl+H with act driving the dialog; FALSE when no dialog came.
    BOOL Replace(const std::function<void(CEditReplaceDlg&)>& act)
    {
        Drive(act);
        Key("Ctrl+H");
        // The dialog has come and gone by the time Key returns, so the hook can be dropped and
        // m_bShown read right here.
        AfxSetModalLoopHook({});
        return m_bShown;
    }
    static void Texts(CEditReplaceDlg& dlg, LPCTSTR pszFind, LPCTSTR pszReplace, BOOL bRegExp = FALSE)
    {
        dlg.SetDlgItemText(CEditReplaceDlg::kFindTextId, pszFind);
        dlg.SetDlgItemText(CEditReplaceDlg::kReplaceTextId, pszReplace);
        // Each call sets all three options, so neither a stored state nor an earlier step in the
        // same dialog can change what counts as a hit.
        dlg.CheckDlgButton(CEditReplaceDlg::kWholeWordId, BST_UNCHECKED);
        dlg.CheckDlgButton(CEditReplaceDlg::kMatchCaseId, BST_UNCHECKED);
        dlg.CheckDlgButton(CEditReplaceDlg::kRegularExpressionId, bRegExp ? BST_CHECKED : BST_UNCHECKED);
    }
    static void Press(CEditReplaceDlg& dlg, UINT nId)
    {
        // SendMessage returns after the dialog has handled the click, so a test can look at the
        // text or the selection on the next line.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0);
    }
    static BOOL Checked(CEditReplaceDlg& dlg, UINT nId)
    {
        return dlg.IsDlgButtonChecked(static_cast<int>(nId)) == BST_CHECKED;
    }
    std::vector<CString> BoxTexts()
    {
        std::vector<CString> texts;
        for (const AFX_MESSAGEBOX_RECORD& box : AfxGetMessageBoxRecords())
            texts.push_back(box.strText);
        return texts;
    }
    BOOL m_bShown = FALSE;
    // Undoes every step; the text must be back where it started.
    void UndoAll(const CString& original)
    {
        // The limit turns an undo that never runs out into a failed comparison below instead of a
        // test that hangs. The command goes to the view, so the view's own handling of it is
        // tested along with the buffer.
        int nSteps = 0;
        while (m_buffer.CanUndo() && nSteps < 1000)
        {
            m_view.SendMessage(WM_COMMAND, 57643, 0);
            ++nSteps;
        }
        EXPECT_EQ(Text(), original);
    }
};

TEST_F(ReplaceDialogTest, ReplaceAllInAPartlySelectedLineChangesOnlyTheHitsInsideTheBlock)
{
    // The hits in the first line stand at columns 0, 2, 4 and so on up to 14. The block from 2 up
    // to 11 holds those at 2, 4, 6, 8 and 10, so five change, while one before it, two behind it
    // and the one in the next line stay.
    Show({"a a a a a a a a", "a"});
    Select(CPoint(2, 0), CPoint(11, 0)); // the second to the sixth "a"
    ASSERT_TRUE(Replace(
        [&](CEditReplaceDlg& dlg)
        {
            EXPECT_TRUE(Checked(dlg, CEditReplaceDlg::kSelectionId));
            Texts(dlg, "a", "bb");
            Press(dlg, CEditReplaceDlg::kReplaceAllId);
        }));
    EXPECT_EQ(Text(), "a bb bb bb bb bb a a|a");
    EXPECT_EQ(BoxTexts(), std::vector<CString>{"Cannot find string 'a'"})
        << "the run ends with the not-found box";
    CPoint ptStart, ptEnd;
    m_view.GetSelection(ptStart, ptEnd);
    EXPECT_EQ(ptStart, CPoint(2, 0)) << "the selection comes back";
    // Each of the five replacements adds one character, which moves the end of the block from
    // column 11 to 16.
    EXPECT_GT(ptEnd.x, 11) << "grown with the text";
    UndoAll("a a a a a a a a|a");
}

TEST_F(ReplaceDialogTest, ReplaceAllCases)
{
    // Each row is one Replace All without a selection. The row with x* shows how empty matches
    // count: "abc" gets a dash before each of its three characters and none at the line's end, and
    // the empty line gets none at all. In the row that turns "a" into "aa", the search has to go
    // on behind the inserted text, or it would find its own output again and never end.
    struct Case
    {
        const char* id;
        std::vector<const char*> lines;
        // Replace All starts here and does not wrap: with the caret at column 4 of "foo bar foo"
        // the first "foo" stays and the one at column 8 changes.
        CPoint ptCaret;
        const char* find;
        const char* replace;
        BOOL bRegExp;
        const char* expected;
        // The box that ends the run, which comes although hits were replaced, because the run
        // stops at the first search that finds nothing. Its wording differs between plain text and
        // an expression.
        const char* box;
    } const cases[] = {
        {"whole text from the top",
         {"foo bar foo", "x", "foofoo"},
         {0, 0},
         "foo",
         "baz",
         FALSE,
         "baz bar baz|x|bazbaz",
         "Cannot find string 'foo'"},
        {"from the caret to the end",
         {"foo bar foo", "foo"},
         {4, 0},
         "foo",
         "baz",
         FALSE,
         "foo bar baz|baz",
         "Cannot find string 'foo'"},
        {"replacement holding the search text",
         {"a b a", "aa"},
         {0, 0},
         "a",
         "aa",
         FALSE,
         "aa b aa|aaaa",
         "Cannot find string 'a'"},
        {"expression matching the empty text",
         {"abc", "", "de"},
         {0, 0},
         "x*",
         "-",
         TRUE,
         "-a-b-c||-d-e",
         "Cannot find regular expression 'x*'"},
        {"expression replaced by nothing",
         {"a1b22c", "333"},
         {0, 0},
         "[0-9]+",
         "",
         TRUE,
         "abc|",
         "Cannot find regular expression '[0-9]+'"},
        {"multi-byte text",
         {"\xC3\xA9t\xC3\xA9"},
         {0, 0},
         "\xC3\xA9",
         "e",
         FALSE,
         "ete",
         "Cannot find string '\xC3\xA9'"},
    };
    for (const Case& c : cases)
    {
        AfxClearMessageBoxRecords();
        // The rows share one fixture, so the window of the previous row goes before the buffer it
        // shows is emptied, and Show then builds both up again. The first row has no window yet,
        // hence the test.
        if (m_view.GetSafeHwnd())
            m_view.DestroyWindow();
        m_buffer.FreeAll();
        Show(c.lines);
        // Taken through Text so that it has the same joined form that UndoAll compares with.
        const CString original = Text();
        Place(c.ptCaret);
        ASSERT_TRUE(Replace(
            [&](CEditReplaceDlg& dlg)
            {
                EXPECT_FALSE(dlg.GetDlgItem(CEditReplaceDlg::kSelectionId)->IsWindowEnabled()) << c.id;
                EXPECT_TRUE(Checked(dlg, CEditReplaceDlg::kWholeFileId)) << c.id;
                Texts(dlg, c.find, c.replace, c.bRegExp);
                Press(dlg, CEditReplaceDlg::kReplaceAllId);
            }))
            << c.id;
        EXPECT_EQ(Text(), c.expected) << c.id;
        EXPECT_EQ(BoxTexts(), std::vector<CString>{c.box}) << c.id;
        UndoAll(original);
    }
}

TEST_F(ReplaceDialogTest, ReplaceFindsFirstThenReplacesTheHighlightedHitAndMovesOn)
{
    Show({"one two one", "two"});
    Place(CPoint(0, 0));
    ASSERT_TRUE(Replace(
        [&](CEditReplaceDlg& dlg)
        {
            // "one" stands at columns 0 and 8 of the first line. Replacing the first with "1"
            // shortens the line by two, so the second is then found at column 6.
            Texts(dlg, "one", "1");
            Press(dlg, CEditReplaceDlg::kReplaceId);
            EXPECT_EQ(Text(), "one two one|two") << "nothing highlighted: only found";
            EXPECT_EQ(Selected(), "one");
            Press(dlg, CEditReplaceDlg::kReplaceId);
            EXPECT_EQ(Text(), "1 two one|two");
            CPoint ptStart, ptEnd;
            m_view.GetSelection(ptStart, ptEnd);
            EXPECT_EQ(ptStart, CPoint(6, 0)) << "the next hit is highlighted";
            // A changed search text: the highlighted hit is replaced, then the new text searched.
            Texts(dlg, "two", "2");
            // The "one" at column 6 becomes "2", and the search for "two" goes on from there. The
            // "two" at column 2 lies behind that point, so the hit is the one in the second line.
            Press(dlg, CEditReplaceDlg::kReplaceId);
            EXPECT_EQ(Text(), "1 two 2|two");
            m_view.GetSelection(ptStart, ptEnd);
            EXPECT_EQ(ptStart, CPoint(0, 1));
            // Find Next moves on without replacing; past the last hit the box and the top again.
            Press(dlg, CEditReplaceDlg::kFindNextId);
            // The miss puts the start back to the top, which is why the next press finds the "two"
            // at column 2 that was passed over before.
            EXPECT_TRUE(dlg.m_found == FALSE);
            EXPECT_EQ(dlg.m_startPos, CPoint(0, 0));
            Press(dlg, CEditReplaceDlg::kFindNextId);
            m_view.GetSelection(ptStart, ptEnd);
            EXPECT_EQ(ptStart, CPoint(2, 0));
        }));
    EXPECT_EQ(BoxTexts(), std::vector<CString>{"Cannot find string 'two'"});
    EXPECT_EQ(Text(), "1 two 2|two");
}

TEST_F(ReplaceDialogTest, AnExpressionTooComplexToMatchShowsItsBoxAndReplacesNothing)
{
    // The temporary string lives until the end of this statement, so the pointer to its text stays
    // valid while Show reads it.
    Show({std::string(2000, 'a').c_str(), "c"});
    // Both branches of (a|a) match the same letter, so the ways to try double with each "a", and
    // as no "c" follows in that line none of them succeeds. A budget of 1000 steps is used up long
    // before 2000 letters are through.
    SetRegexpStepBudget(1000);
    // The result is not tested here; without a dialog there would be no box either, and the check
    // of the box texts would fail.
    Replace(
        [&](CEditReplaceDlg& dlg)
        {
            Texts(dlg, "(a|a)*[c]", "d", TRUE);
            Press(dlg, CEditReplaceDlg::kReplaceAllId);
        });
    // The budget is not part of the fixture and would still hold for the tests that run after this
    // one.
    SetRegexpStepBudget(0);
    EXPECT_EQ(BoxTexts(), std::vector<CString>{"expression too complex"});
    EXPECT_EQ(Text(), CString(std::string(2000, 'a').c_str()) + "|c");
}

TEST_F(ReplaceDialogTest, ReadOnlyTextShowsItsMessageOnceAndStaysAsItWas)
{
    Show({"a a a", "a"});
    m_buffer.SetReadOnly(TRUE);
    EXPECT_FALSE(Replace([](CEditReplaceDlg&) {})) << "the command does nothing on read-only text";

    // Ctrl+H opens nothing on read-only text, so the dialog is built by hand and its fields are
    // filled here before DoModal.
    CEditReplaceDlg dlg(&m_view);
    dlg.m_findText = "a";
    dlg.m_replaceText = "b";
    dlg.m_scope = 1;
    dlg.m_blockEnabled = FALSE;
    dlg.m_startPos = CPoint(0, 0);
    Drive(
        [&](CEditReplaceDlg& shown)
        {
            Press(shown, CEditReplaceDlg::kReplaceAllId);
            // The refusal is the single box of this run; no not-found box follows it.
            EXPECT_EQ(BoxTexts(),
                      std::vector<CString>{"Text can not be edit cause file is marked as read only."});
            Press(shown, CEditReplaceDlg::kReplaceId);
            EXPECT_EQ(BoxTexts().size(), 2u) << "one message for the one refused replacement";
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Drive only sets the hook, and Replace, which otherwise removes it, is not used for this
    // dialog.
    AfxSetModalLoopHook({});
    EXPECT_EQ(Text(), "a a a|a");
}

TEST_F(ReplaceDialogTest, TheScopeFollowsTheViewWhateverWasStored)
{
    Show({"x x", "x x"});
    {
        ARegistryKey key;
        ASSERT_NE(key.Create(HKEY_LOCAL_MACHINE, CEditReplaceDlg::kSearchHistoryKey, KEY_WRITE), nullptr);
        // The stored states contradict the view on purpose: Selection is stored as chosen while
        // nothing is selected. Further down it is the other way round.
        key.WriteString("Selection", "1");
        key.WriteString("WholeFile", "0");
    }
    Place(CPoint(0, 0));
    ASSERT_TRUE(Replace(
        [&](CEditReplaceDlg& dlg)
        {
            EXPECT_FALSE(dlg.GetDlgItem(CEditReplaceDlg::kSelectionId)->IsWindowEnabled());
            EXPECT_FALSE(Checked(dlg, CEditReplaceDlg::kSelectionId));
            EXPECT_TRUE(Checked(dlg, CEditReplaceDlg::kWholeFileId));
            EXPECT_FALSE(dlg.GetDlgItem(CEditReplaceDlg::kScriptPathId)->IsWindowEnabled());
            EXPECT_FALSE(dlg.GetDlgItem(CEditReplaceDlg::kScriptBrowseId)->IsWindowEnabled());
        }));
    {
        ARegistryKey key;
        ASSERT_NE(key.Open(HKEY_LOCAL_MACHINE, CEditReplaceDlg::kSearchHistoryKey, KEY_WRITE), nullptr);
        key.WriteString("Selection", "0");
        key.WriteString("WholeFile", "1");
    }
    // With a selection Selection is checked; choosing Whole file searches on past the block.
    Select(CPoint(2, 0), CPoint(3, 0));
    ASSERT_TRUE(Replace(
        [&](CEditReplaceDlg& dlg)
        {
            EXPECT_TRUE(Checked(dlg, CEditReplaceDlg::kSelectionId));
            EXPECT_FALSE(Checked(dlg, CEditReplaceDlg::kWholeFileId));
            // CheckDlgButton changes one button and leaves the rest of its group alone, so both
            // radios are set by hand.
            dlg.CheckDlgButton(CEditReplaceDlg::kSelectionId, BST_UNCHECKED);
            dlg.CheckDlgButton(CEditReplaceDlg::kWholeFileId, BST_CHECKED);
            Texts(dlg, "x", "y");
            Press(dlg, CEditReplaceDlg::kReplaceAllId);
        }));
    // The search starts at the block, so the "x" at column 0 before it stays, and the three from
    // column 2 on change, two of them outside the block.
    EXPECT_EQ(Text(), "x y|y y");
    EXPECT_EQ(RegistryValue(CEditReplaceDlg::kSearchHistoryKey, "WholeFile"), "1");
    EXPECT_EQ(RegistryValue(CEditReplaceDlg::kSearchHistoryKey, "Selection"), "0");
}

TEST_F(ReplaceDialogTest, BothHistoriesKeep25EntriesAndAnInvalidPatternChangesNothing)
{
    Show({"text"});
    Place(CPoint(0, 0));
    // Both histories full (f25 and r25 the newest); two more searches push out the oldest.
    for (const char* pszKey : {CEditReplaceDlg::kSearchHistoryKey, CEditReplaceDlg::kReplaceHistoryKey})
    {
        ARegistryKey key;
        ASSERT_NE(key.Create(HKEY_LOCAL_MACHINE, pszKey, KEY_WRITE), nullptr);
        // This compares pointers, not text, which works because pszKey was taken from that same
        // constant. With 26 - i, String1 gets number 25 and String25 gets number 1.
        const char* pszPrefix = pszKey == CEditReplaceDlg::kSearchHistoryKey ? "f" : "r";
        for (int i = 1; i <= 25; ++i)
            key.WriteString(("String" + std::to_string(i)).c_str(),
                            (pszPrefix + std::to_string(26 - i)).c_str());
    }
    ASSERT_TRUE(Replace(
        [&](CEditReplaceDlg& dlg)
        {
            for (int i = 26; i <= 27; ++i)
            {
                Texts(dlg, ("f" + std::to_string(i)).c_str(), ("r" + std::to_string(i)).c_str());
                // Neither text occurs in "text", so each press is a miss, yet both the search and
                // the replacement text enter their histories. The lists then run from 27 down to
                // 3.
                Press(dlg, CEditReplaceDlg::kFindNextId);
            }
            // Drops the two not-found boxes, so that the check below sees just the box of the
            // invalid pattern.
            AfxClearMessageBoxRecords();
            Texts(dlg, "(t", "x", TRUE);
            Press(dlg, CEditReplaceDlg::kReplaceAllId);
        }));
    for (const char* key : {CEditReplaceDlg::kSearchHistoryKey, CEditReplaceDlg::kReplaceHistoryKey})
    {
        EXPECT_EQ(RegistryValue(key, "String25"), key == CEditReplaceDlg::kSearchHistoryKey ? "f3" : "r3")
            << key;
        // Shows that the oldest entries are gone and were not moved on to a 26th place.
        EXPECT_EQ(RegistryValue(key, "String26"), "<none>") << key;
    }
    EXPECT_EQ(RegistryValue(CEditReplaceDlg::kReplaceHistoryKey, "String1"), "r27");
    EXPECT_EQ(BoxTexts(), std::vector<CString>{"This regular expressions is not valid.\nunterminated ()"});
    EXPECT_EQ(Text(), "text");
    EXPECT_EQ(RegistryValue(CEditReplaceDlg::kSearchHistoryKey, "String1"), "f27")
        << "the invalid pattern is not kept";
}
} // namespace
