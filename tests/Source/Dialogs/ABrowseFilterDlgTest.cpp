// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the filter browser in the started program (its kind lists come from the work bar's
// catalogue): the controls with and without filter files, the names listed, kinds moved into a
// filter with their settings and restrictions saved by OK, the new-filter dialog's file, rename
// and delete, and the Project page's button 1635.
#include "TreeFilter/ABrowseFilterDlg.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "TreeFilter/ABrowseFilterNewDlg.h"
#include "Dialogs/ABrowseFilterResDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "DockableWindow/AWorkBarProject.h"
#include "Registry/ARegistry.h"
#include "Tree/ATreeFilterElementClass.h"
#include "Tree/ATreeFilterElementRestrictionClass.h"
#include "WorkBarTestSupport.h"

#include "support/TestSupport.h"
#include "ui/CListCtrl.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinListView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
// The fixture starts the program, points its filter setting to a temporary folder and answers the
// dialogs through hooks. A test describes its answers in the members answer, restriction and onNew
// before it presses a button, because the nested dialogs open and close while that button press is
// still being handled.
class ABrowseFilterDlgTest : public WorkBarTest
{
protected:
    void SetUp() override
    {
        WorkBarTest::SetUp();
        Start(app);
        folder = tarvik::test::MakeTempFolder("filters");
        // The folder holds the DTD but no filter yet. The browser must not list this file, as the
        // test without filter files shows.
        ASSERT_TRUE(tarvik::test::WriteFile(
            folder + "/filter.dtd",
            tarvik::test::ReadFile(TARVIK_PROGRAM_RESOURCE_DIR "/../../share/filters/filter.dtd")));
        ARegistry registry;
        // The value is written after the program has started, so it takes effect only because the
        // folder is looked up when filters are used.
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE), nullptr);
        ASSERT_TRUE(registry.WriteString("Filter", folder.c_str()));
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT nType)
            {
                boxes.emplace_back(lpszText);
                // The mask removes icon and default button flags before the comparison: MB_YESNO
                // with MB_ICONQUESTION is 0x24, and 0x24 & 0x0F is 0x04, MB_YESNO. Questions get
                // the test's answer, other boxes OK.
                return (nType & MB_TYPEMASK) == MB_YESNO ? answer : IDOK;
            });
    }
    void TearDown() override
    {
        // The hooks refer to the fixture and to locals of the test, so they are removed before the
        // main window is destroyed and could run them again.
        AfxSetModalLoopHook({});
        AfxSetMessageBoxHook({});
        // The main frame is null if the start failed; TearDown runs in that case as well.
        if (app.GetMainFrame())
            app.GetMainFrame()->DestroyWindow();
        WorkBarTest::TearDown();
    }
    // Runs the browser; act works on it while it is shown (and ends it, else Cancel does).
    INT_PTR Run(const std::function<void(ABrowseFilterDlg&)>& act)
    {
        // One hook serves all three dialogs. It is entered for the browser, and again from inside
        // act when a button there opens the new-filter or the restriction dialog.
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                if (auto* pBrowser = dynamic_cast<ABrowseFilterDlg*>(pWnd))
                {
                    act(*pBrowser);
                    // If act already ended the dialog, for example with OK, its result has to
                    // stay. Otherwise Cancel ends it, also after a failed assertion, which leaves
                    // just the lambda and would keep the modal loop running.
                    if (::IsWindow(pBrowser->GetSafeHwnd()) && pBrowser->ContinueModal())
                        pBrowser->EndDialog(IDCANCEL);
                }
                else if (auto* pNew = dynamic_cast<ABrowseFilterNewDlg*>(pWnd))
                    onNew(*pNew);
                else if (auto* pRes = dynamic_cast<ABrowseFilterResDlg*>(pWnd))
                {
                    // Takes the text that restriction has at this moment, so a test changes the
                    // member before each press.
                    pRes->SetDlgItemText(ABrowseFilterResDlg::kRestrictionId, restriction);
                    pRes->SendMessage(WM_COMMAND, IDOK, 0);
                }
            });
        ABrowseFilterDlg dlg;
        return dlg.DoModal();
    }
    static bool Enabled(CWnd& dlg, int nId) { return dlg.GetDlgItem(nId)->IsWindowEnabled() != FALSE; }
    // The cast is not checked at run time: nId must belong to a control of this type, here and in
    // Box.
    static CListCtrl& List(CWnd& dlg, int nId) { return *static_cast<CListCtrl*>(dlg.GetDlgItem(nId)); }
    static CListBox& Box(CWnd& dlg, int nId) { return *static_cast<CListBox*>(dlg.GetDlgItem(nId)); }
    // The labels are in column 1 of both kind lists.
    static std::vector<std::string> Labels(CListCtrl& list)
    {
        std::vector<std::string> labels;
        for (int i = 0; i < list.GetItemCount(); ++i)
            labels.emplace_back(list.GetItemText(i, 1));
        return labels;
    }
    static std::vector<std::string> Texts(CListBox& box)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < box.GetCount(); ++i)
        {
            CString text;
            box.GetText(i, text);
            texts.emplace_back(text);
        }
        return texts;
    }
    static void Press(CWnd& dlg, int nId) { dlg.SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0); }
    // Writes the file with the program's own writer but without the dialog, so the tests of the
    // browser do not depend on that dialog. The name is used for the file and for the Name inside
    // it.
    void NewFile(const char* pszName, const char* pszDescription)
    {
        ASSERT_TRUE(ABrowseFilterNewDlg::WriteFilterFile(CString((folder + "/" + pszName + ".xml").c_str()),
                                                         pszName, pszDescription));
    }

    CTarvikApp app;
    std::string folder;
    std::vector<std::string> boxes;
    // Yes by default, so overwriting and deleting go through unless a test sets IDNO.
    int answer = IDYES;
    CString restriction;
    // By default the new-filter dialog is cancelled at once, so a test that opens it without
    // preparing an answer does not hang.
    std::function<void(ABrowseFilterNewDlg&)> onNew = [](ABrowseFilterNewDlg& dlg)
    { dlg.EndDialog(IDCANCEL); };
};
} // namespace

TEST_F(ABrowseFilterDlgTest, WithoutFilterFilesOnlyNewAndCancelCanBeUsed)
{
    Run(
        [](ABrowseFilterDlg& dlg)
        {
            EXPECT_TRUE(Enabled(dlg, ABrowseFilterDlg::kNewFilterId));
            EXPECT_TRUE(Enabled(dlg, IDCANCEL));
            // Everything here needs a filter to work on, OK included, as there is nothing to save.
            for (int nId : {1901, 1902, 1909, 1670, 1394, 1895, 1896, 1897, 1898, IDOK})
                EXPECT_FALSE(Enabled(dlg, nId)) << nId;
        });
}

TEST_F(ABrowseFilterDlgTest, NamesAreListedWithoutTheirLastExtension)
{
    NewFile("Oracle Tables", "d");
    // The copy still has "Oracle Tables" as its inner Name, so the listed "a.b" can come from the
    // file name alone. It also covers a second dot and an extension in capitals.
    ASSERT_TRUE(std::filesystem::copy_file(folder + "/Oracle Tables.xml", folder + "/a.b.XML"));
    ASSERT_TRUE(tarvik::test::WriteFile(folder + "/notes.txt", "x"));
    Run(
        [](ABrowseFilterDlg& dlg)
        {
            // By character code the capital O (79) would come before the small a (97); the
            // expected order is the other way round.
            EXPECT_EQ(Texts(Box(dlg, ABrowseFilterDlg::kFilterListId)),
                      (std::vector<std::string>{"a.b", "Oracle Tables"}))
                << "sorted without regard to case";
        });
}

TEST_F(ABrowseFilterDlgTest, KindsMovedIntoAFilterAreSavedWithTheirSettingsAndRestrictions)
{
    NewFile("F", "About F");
    std::vector<std::string> moved;
    const INT_PTR nResult = Run(
        [&](ABrowseFilterDlg& dlg)
        {
            ASSERT_TRUE(dlg.SelectFilterName("F"));
            // A selection made by code sends no LBN_SELCHANGE, so the handler that loads the
            // filter is called directly.
            dlg.OnFilterSelChange();
            EXPECT_TRUE(Enabled(dlg, IDOK));
            EXPECT_EQ(dlg.GetFilter().GetDescription(), "About F");
            CListCtrl& available = List(dlg, ABrowseFilterDlg::kAvailableId);
            CListCtrl& inFilter = List(dlg, ABrowseFilterDlg::kInFilterId);
            const int nAll = available.GetItemCount();
            // Rows up to index 4 are used below, and at least one kind has to remain in the list
            // after three are moved.
            ASSERT_GT(nAll, 5) << "the whole catalogue with Show all objects";

            // Three kinds, selected out of order, leave the available list.
            for (int nRow : {4, 1, 2})
                available.SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
            // The labels are noted before Add, since the rows move up once kinds are taken out.
            // They are in list order, which is the order expected in the filter, not the order of
            // selecting.
            for (int nRow : {1, 2, 4})
                moved.emplace_back(available.GetItemText(nRow, 1));
            Press(dlg, ABrowseFilterDlg::kAddId);
            EXPECT_EQ(Labels(inFilter), moved);
            EXPECT_EQ(available.GetItemCount(), nAll - 3);
            for (const std::string& label : Labels(available))
                for (const std::string& gone : moved)
                    EXPECT_NE(label, gone);

            // A new kind: hidden, both valid and invalid, ascending; hiding disables the rest.
            inFilter.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
            // As with the filter names, the handler is called by hand; it shows the settings of
            // the selected kind in the controls.
            dlg.OnElementClick();
            EXPECT_EQ(dlg.IsDlgButtonChecked(ABrowseFilterDlg::kHideNodeId), BST_CHECKED);
            EXPECT_EQ(dlg.IsDlgButtonChecked(ABrowseFilterDlg::kBothValidId), BST_CHECKED);
            EXPECT_EQ(dlg.IsDlgButtonChecked(ABrowseFilterDlg::kAscendingId), BST_CHECKED);
            EXPECT_FALSE(Enabled(dlg, ABrowseFilterDlg::kSortedId));
            EXPECT_FALSE(Enabled(dlg, ABrowseFilterDlg::kNewRestrictionId));

            // CheckDlgButton changes the box without telling the dialog, and Press tells the
            // dialog without changing the box, so both are needed for each setting. Hiding is
            // switched off first because it disables the controls used next.
            dlg.CheckDlgButton(ABrowseFilterDlg::kHideNodeId, BST_UNCHECKED);
            Press(dlg, ABrowseFilterDlg::kHideNodeId);
            dlg.CheckDlgButton(ABrowseFilterDlg::kSortedId, BST_CHECKED);
            Press(dlg, ABrowseFilterDlg::kSortedId);
            // Clears every button from the first id to the second and checks the third, so the
            // choice is complete before the click is reported.
            dlg.CheckRadioButton(ABrowseFilterDlg::kAscendingId, ABrowseFilterDlg::kDescendingId,
                                 ABrowseFilterDlg::kDescendingId);
            Press(dlg, ABrowseFilterDlg::kDescendingId);
            dlg.CheckRadioButton(ABrowseFilterDlg::kBothValidId, ABrowseFilterDlg::kOnlyInvalidId,
                                 ABrowseFilterDlg::kOnlyValidId);
            Press(dlg, ABrowseFilterDlg::kOnlyValidId);

            // Restrictions keep their order; the second one is modified in place.
            restriction = "Z%";
            Press(dlg, ABrowseFilterDlg::kNewRestrictionId);
            restriction = "A%";
            Press(dlg, ABrowseFilterDlg::kNewRestrictionId);
            CListBox& restrictions = Box(dlg, ABrowseFilterDlg::kRestrictionsId);
            // "Z%" stays in front of "A%": the list is in the order of entry and not sorted.
            EXPECT_EQ(Texts(restrictions), (std::vector<std::string>{"Z%", "A%"}));
            // Puts the caret on "A%", the row that Modify is to change.
            restrictions.SetCaretIndex(1);
            restriction = "B%";
            Press(dlg, ABrowseFilterDlg::kModifyRestrictionId);
            EXPECT_EQ(Texts(restrictions), (std::vector<std::string>{"Z%", "B%"}));

            // OK writes the filter and ends the dialog, so Run finds it closed and passes IDOK on
            // as its result.
            dlg.SendMessage(WM_COMMAND, IDOK, 0);
        });
    EXPECT_EQ(nResult, IDOK);
    // The text after << is evaluated only if the check fails, and then there is a first element.
    EXPECT_TRUE(boxes.empty()) << boxes.front();

    // A new filter object reads the file again, so the checks below are about what was saved and
    // not about the browser's memory.
    ATreeFilterClass filter(TRUE);
    filter.SelectFilter("F", TRUE);
    ASSERT_TRUE(filter.IsFilterActive());
    ASSERT_EQ(filter.GetElements()->GetCount(), 3);
    // The head is the kind whose settings were changed above; the order of adding was kept in the
    // file. The list hands out base pointers, hence the casts.
    auto* pFirst = static_cast<ATreeFilterElementClass*>(filter.GetElements()->GetHead());
    EXPECT_FALSE(pFirst->GetHideNode());
    EXPECT_TRUE(pFirst->GetSortedByName());
    EXPECT_FALSE(pFirst->GetSortAscending());
    // The choice "only valid" is stored as 2.
    EXPECT_EQ(pFirst->GetValidInvalid(), 2);
    std::vector<std::string> patterns;
    // GetNext returns the current element and moves pos on; it becomes null after the last one.
    for (POSITION pos = pFirst->GetRestrictions()->GetHeadPosition(); pos;)
        patterns.emplace_back(
            static_cast<ATreeFilterElementRestrictionClass*>(pFirst->GetRestrictions()->GetNext(pos))
                ->GetRestriction());
    EXPECT_EQ(patterns, (std::vector<std::string>{"Z%", "B%"}));
    // The last kind was added but not edited. It must still have the defaults, which shows that
    // the settings went to the selected kind alone.
    auto* pLast = static_cast<ATreeFilterElementClass*>(filter.GetElements()->GetTail());
    EXPECT_TRUE(pLast->GetHideNode());
    EXPECT_FALSE(pLast->GetSortedByName());
}

TEST_F(ABrowseFilterDlgTest, TheNewFilterDialogWritesALoadableFileAndRefusesBadNames)
{
    // Trailing blanks stay in the Name, not in the file name; & and < are escaped.
    onNew = [](ABrowseFilterNewDlg& dlg)
    {
        dlg.SetDlgItemText(ABrowseFilterNewDlg::kNameId, "Test  ");
        dlg.SetDlgItemText(ABrowseFilterNewDlg::kDescriptionId, "a & <b>");
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
    };
    Run(
        [](ABrowseFilterDlg& dlg)
        {
            // The new-filter dialog opens and closes within this call, so the list can be checked
            // directly afterwards.
            Press(dlg, ABrowseFilterDlg::kNewFilterId);
            EXPECT_EQ(Texts(Box(dlg, ABrowseFilterDlg::kFilterListId)), (std::vector<std::string>{"Test"}));
            EXPECT_TRUE(dlg.GetFilter().IsFilterActive()) << "the new file was loaded";
            EXPECT_EQ(dlg.GetFilter().GetDescription(), "a & <b>");
        });
    const std::string text = tarvik::test::ReadFile(folder + "/Test.xml");
    EXPECT_NE(text.find("\t<Name>Test  </Name>\r\n"), std::string::npos) << text;
    // Every one of the nine lines ends with CR LF.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9);
    // The first LF has to follow directly on the first CR. If an earlier line ended in a bare LF,
    // the second position would be the smaller one.
    EXPECT_EQ(text.find("\r\n") + 1, text.find('\n'));
    size_t nCrLf = 0;
    // Each search starts two characters on, after the pair just found. Nine pairs together with
    // nine LF in total mean that no line ends in a bare LF.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++nCrLf;
    EXPECT_EQ(nCrLf, 9u);
    EXPECT_NE(text.find("<Description>a &amp; &lt;b&gt;</Description>"), std::string::npos);

    // No to the overwrite question: the file stays and the dialog stays open.
    answer = IDNO;
    // Written from inside onNew, because the dialog is gone once Run returns.
    bool bStillOpen = false;
    onNew = [&](ABrowseFilterNewDlg& dlg)
    {
        dlg.SetDlgItemText(ABrowseFilterNewDlg::kNameId, "Test");
        dlg.SetDlgItemText(ABrowseFilterNewDlg::kDescriptionId, "other");
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
        bStillOpen = ::IsWindow(dlg.GetSafeHwnd()) && dlg.IsWindowVisible();
        // A name that leads out of the folder is refused as well.
        dlg.SetDlgItemText(ABrowseFilterNewDlg::kNameId, "../evil");
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
        // Both attempts with OK were refused, so the dialog is still open and has to be ended
        // here.
        dlg.EndDialog(IDCANCEL);
    };
    boxes.clear();
    Run([](ABrowseFilterDlg& dlg) { Press(dlg, ABrowseFilterDlg::kNewFilterId); });
    EXPECT_TRUE(bStillOpen);
    // The whole text is compared, so neither the refused overwrite nor the second attempt changed
    // a byte.
    EXPECT_EQ(tarvik::test::ReadFile(folder + "/Test.xml"), text);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "File Test already exists.\nWould you like to overwrite the file ?");
    EXPECT_EQ(boxes[1], "Please enter a valid filename.");
    // "../evil" would have led to evil.xml in the folder above, so that is the place to look.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder).parent_path() / "evil.xml"));

    // An empty description is refused with 1913.
    boxes.clear();
    onNew = [](ABrowseFilterNewDlg& dlg)
    {
        // The description is left empty on purpose; a usable name alone is not enough.
        dlg.SetDlgItemText(ABrowseFilterNewDlg::kNameId, "X");
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
        dlg.EndDialog(IDCANCEL);
    };
    Run([](ABrowseFilterDlg& dlg) { Press(dlg, ABrowseFilterDlg::kNewFilterId); });
    EXPECT_EQ(boxes, (std::vector<std::string>{"Please enter a valid filtername and description."}));
}

TEST_F(ABrowseFilterDlgTest, RenameKeepsTheOldFileAndDeleteRemovesTheSelectedOnes)
{
    NewFile("A", "first");
    NewFile("C", "third");
    // Modify opens the same dialog as New, so the rename is answered through onNew as well.
    onNew = [](ABrowseFilterNewDlg& dlg)
    {
        dlg.SetDlgItemText(ABrowseFilterNewDlg::kNameId, "B");
        dlg.SetDlgItemText(ABrowseFilterNewDlg::kDescriptionId, "renamed");
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
    };
    Run(
        [](ABrowseFilterDlg& dlg)
        {
            ASSERT_TRUE(dlg.SelectFilterName("A"));
            dlg.OnFilterSelChange();
            CListCtrl& available = List(dlg, ABrowseFilterDlg::kAvailableId);
            available.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
            // The kind is now in the browser's filter but in no file, because OK is not pressed in
            // this test.
            Press(dlg, ABrowseFilterDlg::kAddId);
            // Renaming writes the filter as it is in memory, with the added kind, to a file for B.
            // The file of A is left alone.
            Press(dlg, ABrowseFilterDlg::kModifyFilterId);
            EXPECT_EQ(Texts(Box(dlg, ABrowseFilterDlg::kFilterListId)),
                      (std::vector<std::string>{"A", "B", "C"}));
        });
    ATreeFilterClass b(TRUE);
    b.SelectFilter("B", TRUE);
    ASSERT_TRUE(b.IsFilterActive());
    EXPECT_EQ(b.GetDescription(), "renamed");
    EXPECT_EQ(b.GetElements()->GetCount(), 1) << "A's kinds under the new name";
    ATreeFilterClass a(TRUE);
    a.SelectFilter("A", TRUE);
    ASSERT_TRUE(a.IsFilterActive());
    // The kind was added while A was selected, yet it was saved under B alone; A's file has none.
    EXPECT_EQ(a.GetElements()->GetCount(), 0) << "the old file stays as it was";

    Run(
        [](ABrowseFilterDlg& dlg)
        {
            CListBox& names = Box(dlg, ABrowseFilterDlg::kFilterListId);
            // The list allows several selections. In A, B, C the rows 0 and 2 are A and C, so B in
            // between must survive.
            names.SetSel(0, TRUE);
            names.SetSel(2, TRUE);
            Press(dlg, ABrowseFilterDlg::kDeleteFilterId);
            EXPECT_EQ(Texts(names), (std::vector<std::string>{"B"}));
        });
    EXPECT_FALSE(std::filesystem::exists(folder + "/A.xml"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/C.xml"));
    // Upper and lower case are different names on many file systems, so both spellings of the
    // extension are accepted.
    EXPECT_TRUE(std::filesystem::exists(folder + "/B.XML") || std::filesystem::exists(folder + "/B.xml"));
}

TEST_F(ABrowseFilterDlgTest, TheProjectPagesButtonRefillsTheChooserAndKeepsTheChoice)
{
    AWorkBarProject* pPage = app.GetWorkBarDlg()->GetProjectPage();
    CComboBox* pChooser = pPage->GetFilterChooser();
    ASSERT_TRUE(pPage->GetDlgItem(AWorkBarProject::kIdFilterBrowser)->IsWindowEnabled());
    // The browser is opened by the page and not by the test, so Run cannot be used. The new file
    // appears while the browser is open, and Cancel shows that the chooser is filled again
    // whatever the result.
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            if (auto* pBrowser = dynamic_cast<ABrowseFilterDlg*>(pWnd))
            {
                NewFile("Made", "in the browser");
                pBrowser->EndDialog(IDCANCEL);
            }
        });
    // Returns when the browser has closed, as the button's handler runs the modal dialog to its
    // end.
    pPage->SendMessage(WM_COMMAND, MAKEWPARAM(AWorkBarProject::kIdFilterBrowser, BN_CLICKED), 0);
    // The search from -1 covers the whole list and gives a negative value if the name is missing.
    EXPECT_GE(pChooser->FindStringExact(-1, "Made"), 0) << "the chooser was filled again";
    CString strChosen;
    // Filling the chooser again removes its entries and with them the selection, so the earlier
    // choice has to be set once more.
    pChooser->GetLBText(pChooser->GetCurSel(), strChosen);
    EXPECT_EQ(strChosen, "<none>");
}
