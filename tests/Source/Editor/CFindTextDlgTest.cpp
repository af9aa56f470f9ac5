// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Find dialog, opened with Ctrl+F in an edit view and driven through the modal loop:
// searches down and up with each option, the miss that keeps the dialog open, the history of 25
// entries in the registry, the option states stored from the second search on, the
// regular-expression box and its partners, an invalid pattern, and the last search F3 repeats.
#include "Editor/CFindTextDlg.h"

#include "Registry/ARegistryKey.h"
#include "RegularExpression/RegexpTestHooks.h"
#include "Source/Editor/TextViewWindowTest.h"

#include "ui/CComboBox.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
constexpr LPCTSTR kKey = CFindTextDlg::kHistoryKey;

CString RegistryValue(LPCTSTR pszKey, LPCTSTR pszName)
{
    ARegistryKey key;
    CString value = "<none>";
    if (key.Open(HKEY_LOCAL_MACHINE, pszKey, KEY_READ))
        key.ReadString(pszName, value);
    return value;
}

// ASSERT_NE and ASSERT_TRUE leave this function and not the test that called it, which also is why
// it returns nothing. Create is used because a test may write before any search has made the key.
void WriteRegistryValue(LPCTSTR pszKey, LPCTSTR pszName, LPCTSTR pszValue)
{
    ARegistryKey key;
    ASSERT_NE(key.Create(HKEY_LOCAL_MACHINE, pszKey, KEY_WRITE), nullptr);
    ASSERT_TRUE(key.WriteString(pszName, pszValue));
}

// As the lambda given to Find runs while Ctrl+F is being handled, it can do several searches in
// one dialog as long as they miss; a hit closes the dialog and has to come last.
class FindDialogTest : public ViewWindowTest<TestEditView>
{
protected:
    void SetUp() override
    {
        ViewWindowTest<TestEditView>::SetUp();
        AfxClearMessageBoxRecords();
    }
    void TearDown() override
    {
        // Takes away a hook that a test may have left, before the window it works on is destroyed.
        AfxSetModalLoopHook({});
        ViewWindowTest<TestEditView>::TearDown();
    }
    void ShowSample() { Show({"select a from dual", "SELECT b FROM t where a = b", "abb b", "end"}); }

    // Ctrl+F with act driving the dialog; Cancel closes it when act left it open. TRUE when a
    // search closed it.
    BOOL Find(const std::function<void(CFindTextDlg&)>& act)
    {
        BOOL bClosedBySearch = FALSE;
        BOOL bShown = FALSE;
        // Capturing by reference is enough here, unlike for a hook that outlives its function: the
        // dialog runs within Key below, and the hook is removed before the locals go.
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                auto* pDlg = dynamic_cast<CFindTextDlg*>(pWnd);
                if (!pDlg)
                    return;
                bShown = TRUE;
                act(*pDlg);
                // A hit ends the modal loop by itself, so this has to be read before EndDialog,
                // which would make both cases look the same.
                bClosedBySearch = !pDlg->ContinueModal();
                if (!bClosedBySearch)
                    pDlg->EndDialog(IDCANCEL);
            });
        Key("Ctrl+F");
        AfxSetModalLoopHook({});
        // Without this check a dialog that never came would return FALSE, just like one that a
        // miss left open, and the tests that expect FALSE would pass.
        EXPECT_TRUE(bShown) << "Ctrl+F opens the find dialog";
        return bClosedBySearch;
    }
    static void SetOptions(CFindTextDlg& dlg, BOOL bWholeWord, BOOL bMatchCase, BOOL bRegExp, BOOL bUp)
    {
        // CheckDlgButton sets the state without sending a click, so the dialog's reaction to the
        // regular-expression box does not run and any combination can be set. For the same reason
        // Up and Down are both set, as neither clears the other.
        dlg.CheckDlgButton(CFindTextDlg::kWholeWordId, bWholeWord ? BST_CHECKED : BST_UNCHECKED);
        dlg.CheckDlgButton(CFindTextDlg::kMatchCaseId, bMatchCase ? BST_CHECKED : BST_UNCHECKED);
        dlg.CheckDlgButton(CFindTextDlg::kRegularExpressionId, bRegExp ? BST_CHECKED : BST_UNCHECKED);
        dlg.CheckDlgButton(CFindTextDlg::kUpId, bUp ? BST_CHECKED : BST_UNCHECKED);
        dlg.CheckDlgButton(CFindTextDlg::kDownId, bUp ? BST_UNCHECKED : BST_CHECKED);
    }
    // Types nothing: puts the text into the search box and presses Find Next.
    static void Search(CFindTextDlg& dlg, LPCTSTR pszText)
    {
        dlg.SetDlgItemText(CFindTextDlg::kFindTextId, pszText);
        // The command goes to the dialog itself, so a search does not depend on the button having
        // been enabled by typing.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    static BOOL Checked(CFindTextDlg& dlg, UINT nId)
    {
        return dlg.IsDlgButtonChecked(static_cast<int>(nId)) == BST_CHECKED;
    }
    static BOOL Enabled(CFindTextDlg& dlg, UINT nId)
    {
        return dlg.GetDlgItem(static_cast<int>(nId))->IsWindowEnabled();
    }
    std::vector<CString> BoxTexts()
    {
        std::vector<CString> texts;
        for (const AFX_MESSAGEBOX_RECORD& box : AfxGetMessageBoxRecords())
            texts.push_back(box.strText);
        return texts;
    }
};

TEST_F(FindDialogTest, SearchesDownAndUpWithEachOptionAndClosesOnAHit)
{
    ShowSample();
    struct Case
    {
        const char* id;
        const char* text;
        BOOL bWholeWord, bMatchCase, bRegExp, bUp;
        CPoint ptStart;
        // The hit runs from here for nLength characters: "b+" found at column 1 of "abb b" with
        // length 2 gives a selection that ends at column 3. The length is given on its own because
        // that of an expression's match differs from that of its pattern.
        CPoint ptFound;
        int nLength;
    } const cases[] = {
        {"plain, case ignored", "select", FALSE, FALSE, FALSE, FALSE, {1, 0}, {0, 1}, 6},
        {"match case wraps to the top", "select", FALSE, TRUE, FALSE, FALSE, {1, 0}, {0, 0}, 6},
        {"whole word", "b", TRUE, FALSE, FALSE, FALSE, {0, 0}, {7, 1}, 1},
        {"up: first match of the line above", "b", FALSE, FALSE, FALSE, TRUE, {0, 3}, {1, 2}, 1},
        {"up, whole word", "b", TRUE, FALSE, FALSE, TRUE, {0, 3}, {4, 2}, 1},
        {"up wraps to the last line", "end", FALSE, FALSE, FALSE, TRUE, {0, 1}, {0, 3}, 3},
        {"regular expression: the match's length", "b+", FALSE, FALSE, TRUE, FALSE, {0, 2}, {1, 2}, 2},
        {"regular expression ignores no case", "S.L", FALSE, FALSE, TRUE, FALSE, {0, 0}, {0, 1}, 3},
        {"regular expression up", "d$", FALSE, FALSE, TRUE, TRUE, {0, 3}, {2, 3}, 1},
    };
    for (const Case& c : cases)
    {
        // The previous hit has moved the cursor and left a selection, and both would affect where
        // this row starts.
        Place(c.ptStart);
        const BOOL bClosed = Find(
            [&](CFindTextDlg& dlg)
            {
                SetOptions(dlg, c.bWholeWord, c.bMatchCase, c.bRegExp, c.bUp);
                Search(dlg, c.text);
            });
        EXPECT_TRUE(bClosed) << c.id;
        CPoint ptStart, ptEnd;
        m_view.GetSelection(ptStart, ptEnd);
        EXPECT_EQ(ptStart, c.ptFound) << c.id;
        EXPECT_EQ(ptEnd, CPoint(c.ptFound.x + c.nLength, c.ptFound.y)) << c.id;
        // The cursor stands at the end of the hit for both directions, also after a search
        // upwards.
        EXPECT_EQ(m_view.GetCursorPos(), ptEnd) << c.id;
        EXPECT_EQ(m_view.GetLastSearchText(), c.text) << c.id;
        // Both sides are reduced to a truth value, as the masked flag need not be 1.
        EXPECT_EQ((m_view.GetLastSearchFlags() & CCrystalTextView::FIND_DIRECTION_UP) != 0, c.bUp != FALSE)
            << c.id;
    }
    // The rows that wrap around the end or the top of the text do so without a message.
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(FindDialogTest, AMissIsReportedAndTheDialogStaysOpenSearchingAgainFromTheTop)
{
    ShowSample();
    Place(CPoint(3, 3));
    const BOOL bClosed = Find(
        [&](CFindTextDlg& dlg)
        {
            SetOptions(dlg, FALSE, TRUE, FALSE, FALSE);
            // The sample holds "dual" in small letters only, so with Match case on this misses
            // even after going round the whole text.
            Search(dlg, "Dual");
            EXPECT_EQ(dlg.m_startPos, CPoint(0, 0)) << "the start goes back to the top";
            SetOptions(dlg, FALSE, FALSE, TRUE, FALSE);
            Search(dlg, "q+");
            // The next search starts at the top of the text.
            SetOptions(dlg, FALSE, FALSE, FALSE, FALSE);
            // Moves the start away from the top, so that the check after the next miss shows it
            // being put back and not merely left there.
            dlg.m_startPos = CPoint(5, 0);
            Search(dlg, "zzz");
            EXPECT_EQ(dlg.m_startPos, CPoint(0, 0));
            Search(dlg, "select");
        });
    EXPECT_TRUE(bClosed);
    EXPECT_EQ(Selected(), "select") << "found from the top after the miss";
    const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
    // ASSERT and not EXPECT, because the lines below index into the list.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].strText, "Cannot find string 'Dual'");
    EXPECT_EQ(boxes[1].strText, "Cannot find regular expression 'q+'");
    EXPECT_EQ(boxes[2].strText, "Cannot find string 'zzz'");
    EXPECT_EQ(boxes[0].strTitle, "TarvikSQL Information");
    EXPECT_TRUE(boxes[0].nType & MB_ICONINFORMATION);
}

TEST_F(FindDialogTest, AnExpressionTooComplexToMatchIsReportedAndTheDialogStaysOpen)
{
    Show({std::string(2000, 'a').c_str(), "c"});
    // With 2000 letters that either branch of (a|a) can take and no "c" behind them, the matcher
    // has far more ways to try than 1000 steps allow.
    SetRegexpStepBudget(1000);
    const BOOL bClosed = Find(
        [&](CFindTextDlg& dlg)
        {
            SetOptions(dlg, FALSE, FALSE, TRUE, FALSE);
            Search(dlg, "(a|a)*[c]");
        });
    // Put back at once, since the budget is set outside the fixture and would carry over into
    // later tests.
    SetRegexpStepBudget(0);
    EXPECT_FALSE(bClosed);
    const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, "expression too complex");
    EXPECT_EQ(boxes[0].strTitle, "TarvikSQL Information");
    EXPECT_FALSE(m_view.IsSelection());
}

TEST_F(FindDialogTest, HistoryKeepsTheLast25TextsNewestFirstAndMovesARepeatedOneToTheFront)
{
    ShowSample();
    // A full history, w25 the newest; the dialog lists it.
    for (int i = 1; i <= 25; ++i)
        WriteRegistryValue(kKey, ("String" + std::to_string(i)).c_str(),
                           ("w" + std::to_string(26 - i)).c_str());
    Find(
        [&](CFindTextDlg& dlg)
        {
            auto* pCombo = dynamic_cast<CComboBox*>(dlg.GetDlgItem(CFindTextDlg::kFindTextId));
            // On failure this leaves just the lambda; the hook then still closes the dialog and
            // the test goes on.
            ASSERT_NE(pCombo, nullptr);
            EXPECT_EQ(pCombo->GetCount(), 25);
            // None of the three texts is in the sample, so each search misses and the dialog stays
            // open for the next. w26 and w27 push out w1 and w2, while w10 is already listed and
            // moves up without pushing anything out.
            Search(dlg, "w26");
            Search(dlg, "w27");
            Search(dlg, "w10");
            EXPECT_EQ(pCombo->GetCount(), 25);
            CString shown;
            pCombo->GetWindowText(shown);
            EXPECT_EQ(shown, "w10");
        });
    EXPECT_EQ(BoxTexts().size(), 3u);
    // The repeated w10 stands once, at the front; w1 and w2 fell off the end.
    std::vector<CString> expected = {"w10", "w27", "w26"};
    // The numbers 25 down to 3 without 10 make 22 entries, which with the three at the front gives
    // 25.
    for (int i = 25; i >= 3; --i)
    {
        if (i != 10)
            expected.push_back(("w" + std::to_string(i)).c_str());
    }
    ASSERT_EQ(expected.size(), 25u);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(RegistryValue(kKey, ("String" + std::to_string(i + 1)).c_str()),
                  expected[static_cast<size_t>(i)])
            << "String" << i + 1;
    EXPECT_EQ(RegistryValue(kKey, "String26"), "<none>");

    // Case counts: "Select" and "select" are two entries; a new dialog lists the history.
    Find(
        [&](CFindTextDlg& dlg)
        {
            auto* pCombo = dynamic_cast<CComboBox*>(dlg.GetDlgItem(CFindTextDlg::kFindTextId));
            EXPECT_EQ(pCombo->GetCount(), 25);
            // The added "x" makes both searches miss, so the second can be made in the same
            // dialog.
            Search(dlg, "Selectx");
            Search(dlg, "selectx");
            CString shown;
            pCombo->GetWindowText(shown);
            EXPECT_EQ(shown, "selectx") << "the entry itself is selected, not the one that differs in case";
        });
    EXPECT_EQ(RegistryValue(kKey, "String1"), "selectx");
    EXPECT_EQ(RegistryValue(kKey, "String2"), "Selectx");
    EXPECT_EQ(RegistryValue(kKey, "String3"), "w10");
}

TEST_F(FindDialogTest, OptionsAreStoredFromTheSecondSearchOnAndRestoredAtTheNextOpening)
{
    ShowSample();
    Find(
        [&](CFindTextDlg& dlg)
        {
            SetOptions(dlg, TRUE, FALSE, FALSE, TRUE);
            Search(dlg, "nothing");
            EXPECT_EQ(RegistryValue(kKey, "String1"), "nothing");
            // The options are written only if the key was already there when the search began. The
            // first search creates it by storing its text, so the second one is the first to store
            // them.
            EXPECT_EQ(RegistryValue(kKey, "WholeWord"), "<none>")
                << "the key did not exist before this search";
            Search(dlg, "nothing");
        });
    EXPECT_EQ(RegistryValue(kKey, "WholeWord"), "1");
    EXPECT_EQ(RegistryValue(kKey, "MatchCase"), "0");
    EXPECT_EQ(RegistryValue(kKey, "RegularExpression"), "0");
    EXPECT_EQ(RegistryValue(kKey, "Up"), "1");
    EXPECT_EQ(RegistryValue(kKey, "Down"), "0");

    Find(
        [&](CFindTextDlg& dlg)
        {
            // This is a new dialog, so the states can come only from the registry.
            EXPECT_TRUE(Checked(dlg, CFindTextDlg::kWholeWordId));
            EXPECT_FALSE(Checked(dlg, CFindTextDlg::kMatchCaseId));
            EXPECT_TRUE(Checked(dlg, CFindTextDlg::kUpId));
            EXPECT_FALSE(Checked(dlg, CFindTextDlg::kDownId));
            EXPECT_FALSE(Enabled(dlg, CFindTextDlg::kScriptPathId))
                << "the Adaptor Script group stays disabled";
            EXPECT_FALSE(Enabled(dlg, CFindTextDlg::kScriptBrowseId));
        });
}

TEST_F(FindDialogTest, TheRegularExpressionBoxTurnsWholeWordAndCaseOffAndBackOn)
{
    ShowSample();
    Find(
        [&](CFindTextDlg& dlg)
        {
            CWnd* pRegExp = dlg.GetDlgItem(CFindTextDlg::kRegularExpressionId);
            SetOptions(dlg, TRUE, TRUE, FALSE, FALSE);
            // BM_CLICK acts like a click by the user and notifies the dialog, which CheckDlgButton
            // in SetOptions does not, so this is what makes the dialog switch off the other two
            // boxes.
            pRegExp->SendMessage(BM_CLICK);
            EXPECT_TRUE(Checked(dlg, CFindTextDlg::kRegularExpressionId));
            for (UINT nId : {CFindTextDlg::kWholeWordId, CFindTextDlg::kMatchCaseId})
            {
                EXPECT_FALSE(Checked(dlg, nId)) << nId;
                EXPECT_FALSE(Enabled(dlg, nId)) << nId;
            }
            // The second click enables the two boxes again but does not bring back the ticks they
            // had before the first.
            pRegExp->SendMessage(BM_CLICK);
            EXPECT_FALSE(Checked(dlg, CFindTextDlg::kRegularExpressionId));
            for (UINT nId : {CFindTextDlg::kWholeWordId, CFindTextDlg::kMatchCaseId})
            {
                EXPECT_FALSE(Checked(dlg, nId)) << nId;
                EXPECT_TRUE(Enabled(dlg, nId)) << nId;
            }
        });

    // A stored regular-expression state checks the box but leaves its partners enabled.
    WriteRegistryValue(kKey, "RegularExpression", "1");
    // Written next to the expression state to show that opening the dialog takes both over as
    // stored; switching the partners off is tied to the click.
    WriteRegistryValue(kKey, "MatchCase", "1");
    Find(
        [&](CFindTextDlg& dlg)
        {
            EXPECT_TRUE(Checked(dlg, CFindTextDlg::kRegularExpressionId));
            EXPECT_TRUE(Checked(dlg, CFindTextDlg::kMatchCaseId));
            EXPECT_TRUE(Enabled(dlg, CFindTextDlg::kMatchCaseId));
            EXPECT_TRUE(Enabled(dlg, CFindTextDlg::kWholeWordId));
        });
}

TEST_F(FindDialogTest, AnInvalidPatternShowsTheCompilerTextAndSearchesNothing)
{
    ShowSample();
    // A place that is neither the top nor a hit, so the check at the end would notice if the
    // failed search had moved the cursor.
    Place(CPoint(2, 1));
    const BOOL bClosed = Find(
        [&](CFindTextDlg& dlg)
        {
            SetOptions(dlg, FALSE, FALSE, TRUE, FALSE);
            Search(dlg, "(a");
        });
    EXPECT_FALSE(bClosed);
    const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, "This regular expressions is not valid.\nunterminated ()");
    EXPECT_EQ(boxes[0].strTitle, "TarvikSQL Error");
    EXPECT_TRUE(boxes[0].nType & MB_ICONERROR);
    // The pattern is compiled before the history is written, so a text that cannot be searched
    // never gets into the list.
    EXPECT_EQ(RegistryValue(kKey, "String1"), "<none>") << "nothing went into the history";
    EXPECT_FALSE(m_view.IsSelection());
    EXPECT_EQ(m_view.GetCursorPos(), CPoint(2, 1));
}

TEST_F(FindDialogTest, FindNextNeedsATextAndTheDialogStartsFromASelectionOrTheLastSearch)
{
    ShowSample();
    Place(CPoint(0, 0));
    Find(
        [&](CFindTextDlg& dlg)
        {
            // There is no selection, no earlier search and no history at this point, so the box
            // starts empty.
            EXPECT_FALSE(Enabled(dlg, IDOK)) << "no text to search";
            // What the combo box tells its dialog when the user types in it.
            CWnd* pCombo = dlg.GetDlgItem(CFindTextDlg::kFindTextId);
            dlg.SetDlgItemText(CFindTextDlg::kFindTextId, "fr");
            // Setting the text from code does not send CBN_EDITCHANGE, so the notification that
            // updates the button is sent by hand.
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(CFindTextDlg::kFindTextId, CBN_EDITCHANGE),
                            reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
            EXPECT_TRUE(Enabled(dlg, IDOK));
            dlg.SetDlgItemText(CFindTextDlg::kFindTextId, "");
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(CFindTextDlg::kFindTextId, CBN_EDITCHANGE),
                            reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
            EXPECT_FALSE(Enabled(dlg, IDOK));
        });

    // A selection within one line becomes the text; after Cancel F3 searches it.
    m_view.SetAnchor(CPoint(9, 0));
    m_view.SetCursorPos(CPoint(13, 0));
    m_view.SetSelection(CPoint(9, 0), CPoint(13, 0));
    CString text;
    Find([&](CFindTextDlg& dlg) { dlg.GetDlgItemText(CFindTextDlg::kFindTextId, text); });
    EXPECT_EQ(text, "from");
    Key("F3");
    CPoint ptStart, ptEnd;
    m_view.GetSelection(ptStart, ptEnd);
    EXPECT_EQ(ptStart, CPoint(9, 1)) << "FROM on the next line";

    // Without a selection the last search fills the dialog.
    Place(CPoint(0, 3));
    Find([&](CFindTextDlg& dlg) { dlg.GetDlgItemText(CFindTextDlg::kFindTextId, text); });
    EXPECT_EQ(text, "from");
}
} // namespace
