// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the source help popup and the statement display dialog against the stand-in OCI: a
// table, a view, a package, a package body and a (lower-case) alias of the statement resolved with
// the popup's queries, other names giving kind 0; the columns of every schema's table of the name
// sorted with duplicates, one member per overload with the function and procedure images, a failed
// query leaving the list empty; the popup at its point returning the chosen entry; the statement
// range read from an editor; in an Oracle editor an alias and "." open the popup and the chosen
// column is inserted; the statement display shows its text.
#include "Dialogs/OracleDialogs/AOracleSourceHelp.h"
#include "Dialogs/OracleDialogs/AOracleStatisticFullSql.h"
#include "OracleFormTest.h"

#include "CMainFrame.h"
#include "Base/AUtilText.h"
#include "Forms/CUIThreadShowHelper.h"

#include "ui/UiTestHooks.h"

#include <algorithm>
#include <utility>

namespace
{
using Help = AOracleSourceHelp;

// The popup's work is tested in its steps: names are resolved to a kind, the entries of that kind
// are read, and the list is shown and returns a choice. The first two steps are called directly
// through static functions, the last one through DoModal and through typing in an editor. Since
// DoModal blocks, a hook called from the modal loop plays the user; it is installed before the
// dialog opens and removed afterwards, because it holds references to the test's locals. SetUp
// supplies the columns and package members that the expected lists are built from.
class AOracleSourceHelpTest : public OracleFormTest
{
protected:
    void SetUp() override
    {
        OracleFormTest::SetUp();
        // A fatal assertion in the base SetUp merely returns from that function, so without this
        // check the inserts below would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        dictionary.AddObject("SCOTT", "EMP_PKG", "PACKAGE");
        // This name has a body and no specification row, so that it resolves to kPackageBody,
        // while EMP_PKG gives kPackage.
        dictionary.AddObject("SCOTT", "ONLY_BODY", "PACKAGE BODY");
        // EMP exists in two schemas and both have SAL, which is where the doubled SAL in the
        // expected lists comes from. The column_id order differs from the alphabetical one, so the
        // lists also prove the sorting.
        Sql("INSERT INTO sys.all_tab_columns(owner, table_name, column_name, column_id) VALUES ('SCOTT', "
            "'EMP', "
            "'EMPNO', 1), ('SCOTT', 'EMP', 'SAL', 2), ('SCOTT', 'EMP', 'COMM', 3), ('HR', 'EMP', 'SAL', 1), "
            "('HR', "
            "'EMP', 'BONUS', 2)");
        // A function, a procedure of two overloads, one without arguments, and a further argument.
        Sql("INSERT INTO sys.all_arguments(owner, package_name, object_name, overload, position, sequence, "
            "argument_name) VALUES ('SCOTT', 'EMP_PKG', 'NET_PAY', NULL, 0, 1, NULL), ('SCOTT', 'EMP_PKG', "
            "'NET_PAY', NULL, 1, 2, 'P_EMPNO'), ('SCOTT', 'EMP_PKG', 'RAISE', '1', 1, 1, 'P_EMPNO'), "
            "('SCOTT', "
            "'EMP_PKG', 'RAISE', '2', 1, 1, 'P_NAME'), ('SCOTT', 'EMP_PKG', 'RESET', NULL, 1, 0, NULL)");
    }
    int Resolve(const char* first, const char* second, const char* statement, CString* pFirst = nullptr,
                CString* pSecond = nullptr)
    {
        // ResolveKind may replace the names it is given, so it works on copies; the optional
        // pointers hand the possibly changed names back to the caller.
        CString a = first, b = second;
        const int nKind = Help::ResolveKind(pConnection, statement, a, b);
        if (pFirst)
            *pFirst = a;
        if (pSecond)
            *pSecond = b;
        return nKind;
    }
    // The popup's lines and, when asked, their images.
    static std::vector<std::string> Lines(AListBoxWithIcon& list, std::vector<int>* pImages = nullptr)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < list.GetCount(); ++i)
        {
            CString text;
            list.GetText(i, text);
            lines.emplace_back(text.GetString());
            // The item data of a line is its image number, which is how a function is told from a
            // procedure in the list.
            if (pImages)
                pImages->push_back(static_cast<int>(list.GetItemData(i)));
        }
        return lines;
    }
    static std::vector<std::pair<std::string, int>> Sorted(const std::vector<Help::Entry>& entries)
    {
        std::vector<std::pair<std::string, int>> pairs;
        for (const Help::Entry& entry : entries)
            pairs.emplace_back(entry.text.GetString(), entry.nImage);
        // Sorting by text and then by image makes the comparison independent of the order in which
        // the members were read.
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }
};
} // namespace

TEST_F(AOracleSourceHelpTest, NamesResolveToTablesViewsPackagesAndTheTablesOfAliases)
{
    // Clearing first ensures that the query found below was sent by this lookup and not during the
    // fixture's setup.
    standIn.ClearRecord();
    EXPECT_EQ(Resolve("", "EMP", ""), Help::kTable);
    EXPECT_TRUE(Received("SELECT object_type FROM   sys.all_objects WHERE  object_name = 'EMP'"));
    EXPECT_EQ(Resolve("EMP_VIEW", "", ""), Help::kView) << "the first name when the second is empty";
    // With both names given the second one decides; SCOTT is merely the owner in front of it.
    EXPECT_EQ(Resolve("SCOTT", "EMP_PKG", ""), Help::kPackage);
    EXPECT_EQ(Resolve("", "ONLY_BODY", ""), Help::kPackageBody);

    // An alias of the statement, typed in lower case: its table's name replaces the looked-up one.
    CString first, second;
    // E matches the alias in "scott.emp e" although the statement is in lower case. The owner is
    // dropped, so the second name changes from E to EMP and the kind is that of EMP.
    EXPECT_EQ(Resolve("", "E", "select e.ename\nfrom scott.emp e, hr.employees x where e.empno = 1", &first,
                      &second),
              Help::kTable);
    EXPECT_EQ(second, "EMP");
    // With an empty second name the alias stands in the first, and the replacement goes back into
    // the first as well.
    EXPECT_EQ(Resolve("V", "", "SELECT * FROM emp_view v", &first, &second), Help::kView);
    EXPECT_EQ(first, "EMP_VIEW");
    EXPECT_EQ(Resolve("", "EMP_AS", "SELECT * FROM emp_pkg emp_as", &first, &second), Help::kNoKind)
        << "an alias of no table or view";
    EXPECT_EQ(Resolve("", "NOPE", "SELECT * FROM emp e"), Help::kNoKind);
    EXPECT_EQ(Resolve("", "NOPE", ""), Help::kNoKind);

    // A failing lookup is kind 0.
    Script("query SELECT object_type*\nerror 942 table or view does not exist\n");
    // The same name gave kTable at the start of the test, so the different result comes from the
    // scripted error alone.
    EXPECT_EQ(Resolve("", "EMP", ""), Help::kNoKind);

    // The alias compare: names as words, whatever the spacing; UTF-8 letters stay.
    CString normal;
    // Outer blanks go, each run of tabs, line ends and blanks becomes one blank, and letters
    // become upper case. The tab after the dot therefore stays as a blank: "SCOTT. EMP E".
    AUtilText::NormalizeStatement(normal, "  scott.\temp\r\n  e ");
    EXPECT_EQ(normal, "SCOTT. EMP E");
    // The literal is split before the last e because a hex escape takes every hex digit that
    // follows; \x9F and e together would be read as one number.
    AUtilText::NormalizeStatement(normal, "gr\xC3\xBC\xC3\x9F"
                                          "e");
    EXPECT_EQ(normal, CString("gr\xC3\xBC\xC3\x9F"
                              "e")
                          .MakeUpper())
        << "no byte of a UTF-8 letter is blanked";
}

TEST_F(AOracleSourceHelpTest, ColumnsOfEverySchemaAndOneMemberPerOverloadAreListed)
{
    std::vector<Help::Entry> entries;
    standIn.ClearRecord();
    ASSERT_TRUE(Help::ReadEntries(pConnection, Help::kTable, "EMP", entries));
    EXPECT_TRUE(Received("SELECT column_name FROM   sys.all_tab_columns WHERE  table_name = 'EMP' ORDER BY "
                         "column_name"));
    std::vector<std::string> columns;
    for (const Help::Entry& entry : entries)
    {
        columns.emplace_back(entry.text.GetString());
        EXPECT_EQ(entry.nImage, Help::kColumnImage);
    }
    // BONUS and one SAL come from HR, the other three from SCOTT.
    EXPECT_EQ(columns, (std::vector<std::string>{"BONUS", "COMM", "EMPNO", "SAL", "SAL"}))
        << "sorted, duplicates kept, the owner never asked";

    // The vector still holds the five columns, and exactly four members are expected, so a read
    // has to replace the old content. A NET_PAY row at position 0 without an argument name is the
    // return value and makes it a function; its two rows give one entry, while the overloads 1 and
    // 2 of RAISE give two.
    ASSERT_TRUE(Help::ReadEntries(pConnection, Help::kPackageBody, "EMP_PKG", entries));
    EXPECT_EQ(Sorted(entries), (std::vector<std::pair<std::string, int>>{{"NET_PAY", Help::kFunctionImage},
                                                                         {"RAISE", Help::kProcedureImage},
                                                                         {"RAISE", Help::kProcedureImage},
                                                                         {"RESET", Help::kProcedureImage}}));

    Script("query SELECT column_name*\nerror 942 table or view does not exist\n");
    // The four members of the previous read must be gone after the failure, otherwise a popup
    // could offer entries of another object. A view uses the same column query as a table, so the
    // script catches it.
    EXPECT_FALSE(Help::ReadEntries(pConnection, Help::kView, "EMP", entries));
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(Help::ReadEntries(pConnection, Help::kNoKind, "EMP", entries));
}

TEST_F(AOracleSourceHelpTest, ThePopupShowsItsEntriesAtItsPointAndReturnsTheChosenOne)
{
    CString first = "scott", second = "emp_pkg";
    Help help(pConnection, &first, &second, 240, 180, nullptr);
    // The names were passed in lower case; the popup holds them in upper case, the form in which
    // the dictionary has them.
    EXPECT_EQ(help.GetFirstName(), "SCOTT");
    EXPECT_EQ(help.GetSecondName(), "EMP_PKG");
    help.SetStatement(CString());
    // The popup's own names are passed by address, so an alias replaced during the lookup would
    // change them in place.
    ASSERT_EQ(help.ResolveObjectKind(&help.GetFirstName(), &help.GetSecondName()), Help::kPackage);
    std::vector<std::string> lines;
    std::vector<int> images;
    CRect rect;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            // The hook is handed a general window, so anything other than the popup is left alone.
            auto* pDialog = dynamic_cast<Help*>(pWnd);
            if (pDialog == nullptr)
                return;
            AListBoxWithIcon& list = pDialog->GetList();
            lines = Lines(list, &images);
            pWnd->GetWindowRect(&rect);
            const int nRaise = list.FindStringExact(-1, "RESET");
            list.SetCurSel(nRaise);
            // Setting the selection from code sends no notification, so the double click is sent
            // by hand; it closes the popup with IDOK.
            pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(Help::IDC_LIST, LBN_DBLCLK),
                              reinterpret_cast<LPARAM>(list.GetSafeHwnd()));
        });
    EXPECT_EQ(help.DoModal(), IDOK);
    AfxSetModalLoopHook({});
    // NET_PAY, RAISE twice and RESET make four lines, and NET_PAY alone has the function image.
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(std::count(images.begin(), images.end(), Help::kFunctionImage), 1);
    EXPECT_EQ(help.GetMemberNames().GetSize(), 4);
    // The window's screen position equals the 240, 180 given to the constructor.
    EXPECT_EQ(rect.TopLeft(), CPoint(240, 180));
    EXPECT_EQ(help.GetChosenText(), "RESET");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AOracleSourceHelpTest, InAnOracleEditorAnAliasAndADotInsertTheChosenColumn)
{
    Sql("INSERT INTO sys.all_tables(owner, table_name) VALUES ('SCOTT', 'EMP')");
    // The new editor takes its connection from the selected tree item, as the check on
    // GetConnection confirms.
    Tree()->SelectItem(pRoot->GetTreeItem());
    Main()->SendMessage(WM_COMMAND, CMainFrame::kIdOpenSqlEditor);
    AfxPumpTestEvents(10);
    CMDIChildWnd* pEditorFrame = Main()->MDIGetActive();
    ASSERT_NE(pEditorFrame, nullptr) << FirstBox();
    auto* pEditor = dynamic_cast<CSampleView*>(pEditorFrame->GetActiveView());
    ASSERT_NE(pEditor, nullptr);
    ASSERT_EQ(pEditor->GetConnection(), pConnection);
    pEditor->ReplaceAllText("SELECT  FROM emp e");
    // "SELECT " has seven characters, so column 7 lies between the two blanks, and typing "e."
    // there gives "SELECT e. FROM emp e".
    pEditor->PlaceCaretAt(CPoint(7, 0));
    EXPECT_EQ(CUIThreadShowHelper::ReadStatement(pEditor), "SELECT  FROM emp e");

    std::vector<std::string> offered;
    bool bShown = false;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pDialog = dynamic_cast<Help*>(pWnd);
            if (pDialog == nullptr)
                return;
            AListBoxWithIcon& list = pDialog->GetList();
            offered = Lines(list);
            list.SetCurSel(list.FindStringExact(-1, "SAL"));
            // This is the other way to choose: a selection change followed by IDOK instead of a
            // double click. The notification is again sent by hand.
            pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(Help::IDC_LIST, LBN_SELCHANGE),
                              reinterpret_cast<LPARAM>(list.GetSafeHwnd()));
            pWnd->SendMessage(WM_COMMAND, IDOK);
            bShown = true;
        });
    pEditor->SendMessage(WM_CHAR, 'e');
    pEditor->SendMessage(WM_CHAR, '.');
    // The popup comes once the keyboard rested for two seconds.
    auto line = [&]
    {
        CCrystalTextBuffer* pBuffer = pEditor->LocateTextBuffer();
        return std::string(pBuffer->GetLineText(0), static_cast<size_t>(pBuffer->GetLineLength(0)));
    };
    // Both conditions are needed: the popup must have been shown, and the text is changed only
    // after it has closed. The large limit is just an upper bound; pumping ends as soon as both
    // hold.
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return bShown && line() != "SELECT e. FROM emp e"; }, 60000));
    AfxSetModalLoopHook({});
    EXPECT_EQ(offered, (std::vector<std::string>{"BONUS", "COMM", "EMPNO", "SAL", "SAL"}))
        << "the columns of every table of the name";
    EXPECT_EQ(line(), "SELECT e.SAL FROM emp e");
    // A modified document would make the frame ask about saving when it is closed.
    pEditor->GetDocument()->SetModifiedFlag(FALSE);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AOracleSourceHelpTest, TheStatementDisplayShowsItsText)
{
    AOracleStatisticFullSql dialog(Main());
    CString statement = "SELECT *\r\n  FROM emp\r\n WHERE sal > 1000";
    dialog.SetStatement(&statement);
    CString shown;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            pWnd->GetWindowText(shown);
            CString text;
            pWnd->GetDlgItemText(AOracleStatisticFullSql::IDC_STATEMENT, text);
            // Title and text are joined with a bar so that one comparison at the end covers both.
            shown += "|" + text;
            EXPECT_TRUE(
                (pWnd->GetDlgItem(AOracleStatisticFullSql::IDC_STATEMENT)->GetStyle() & ES_READONLY) != 0);
            // Without this command the modal loop would go on and DoModal would not return.
            pWnd->SendMessage(WM_COMMAND, IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    AfxSetModalLoopHook({});
    EXPECT_EQ(shown, "Display Sql statement|SELECT *\r\n  FROM emp\r\n WHERE sal > 1000");
}
