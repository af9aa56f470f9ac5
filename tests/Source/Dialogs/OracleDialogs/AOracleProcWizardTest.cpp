// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the stored procedure call pages against the stand-in OCI in the started program: the
// options and editor pages' defaults and exclusive choices; the value page's IN and IN OUT
// arguments in position order, the typed values (before any selection into the first row, a
// value equal to the row's own not read as its name) and the limit of 4,000 characters;
// HasInArguments for a unit and a package; the entry point listing overloads and handing the
// member and its overload over; and, end to end, the execute action of a procedure node and of
// a package node through the wizard to a new editor holding the block.
#include "AOracle/OracleStoredCodeTest.h"

#include "Frames/AChildFrm.h"
#include "AOracle/ATreeOracleStoredCode.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard1.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard2.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard4.h"
#include "Dialogs/OracleDialogs/PackageWizardDlg.h"
#include "Wizard/WizardDlg.h"

#include "ui/CListBox.h"
#include "ui/CMDIChildWnd.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"

#include <string>
#include <vector>

namespace
{
class AOracleProcWizardTest : public OracleStoredCodeTest
{
protected:
    // Takes the text after VALUES as it is, so a caller can pass several rows at once but must
    // keep to the column order and do its own quoting. A NULL package_name makes the row belong to
    // a standalone unit; a NULL argument_name stands for a return value or for a member without
    // arguments.
    void Arguments(const char* pszValues)
    {
        Sql(CString(
                "INSERT INTO sys.all_arguments(owner, object_name, package_name, overload, argument_name, "
                "position, sequence, in_out, data_type) VALUES ") +
            pszValues);
    }
    static BOOL Checked(CWnd* pPage, UINT nId)
    {
        return pPage->IsDlgButtonChecked(static_cast<int>(nId)) == BST_CHECKED;
    }
    // The value page's rows as "name type value".
    static std::vector<std::string> Rows(AOracleProcWizard3& page)
    {
        std::vector<std::string> rows;
        CFuncWizardComboBox& combo = page.GetArgumentCombo();
        for (int i = 0; i < combo.GetCount(); ++i)
            rows.push_back(std::string(combo.GetItemText(i, 0)) + " " + combo.GetItemText(i, 1).GetString() +
                           " " + combo.GetItemText(i, 2).GetString());
        return rows;
    }
    // Reads the page's own array, not the combo's third column, so it shows what the page would
    // hand on at that moment, with an empty string for a row that has no value yet.
    static std::vector<std::string> Values(AOracleProcWizard3& page)
    {
        std::vector<std::string> values;
        for (int i = 0; i < page.GetValues()->GetSize(); ++i)
            values.emplace_back(page.GetValues()->GetAt(i).GetString());
        return values;
    }
    // Selects a row of the value page as the user does.
    static void SelectRow(AOracleProcWizard3& page, int nRow)
    {
        CFuncWizardComboBox& combo = page.GetArgumentCombo();
        combo.SetCurSel(nRow);
        // SetCurSel sends no notification to the parent, so without this message the page would
        // not learn that the row changed and would go on filling the value of the old one.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(AOracleProcWizard3::kArgumentsId, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(combo.GetSafeHwnd()));
    }
    // Replaces the edit part's text by typing.
    static void Type(AOracleProcWizard3& page, const char* pszText)
    {
        // Goes through focus, selection and key presses instead of SetWindowText, so the edit
        // handles the input as it does for a user. Delete empties the field first; the new text is
        // then typed character by character into whatever row is current.
        CColumnComboEdit& edit = page.GetArgumentCombo().GetEdit();
        edit.SetFocus();
        edit.SendMessage(EM_SETSEL, 0, -1);
        AfxTestKeyPress(&edit, "Delete");
        AfxTestTypeText(&edit, pszText);
    }
    // The text of the editor of a window opened since pBefore, each line ended by a line feed;
    // "<none>" without one.
    std::string NewEditorText(CMDIChildWnd* pBefore)
    {
        CMDIChildWnd* pChild = Main()->MDIGetActive();
        auto* pFrame = pChild != pBefore ? dynamic_cast<AChildFrm*>(pChild) : nullptr;
        auto* pEditor = pFrame ? dynamic_cast<CSampleView*>(pFrame->GetEditorView()) : nullptr;
        if (pEditor == nullptr)
            return "<none>";
        CCrystalTextBuffer& buffer = pEditor->GetDocument()->m_xTextBuffer;
        std::string text;
        // Each line is copied by its own length, so the result does not depend on a terminator,
        // and an empty line still gives its line feed.
        for (int i = 0; i < buffer.GetLineCount(); ++i)
            text += std::string(buffer.GetLineText(i), static_cast<size_t>(buffer.GetLineLength(i))) + "\n";
        return text;
    }
};
} // namespace

TEST_F(AOracleProcWizardTest, TheOptionAndEditorPagesStartWithTheirDefaultsAndKeepOneChoice)
{
    // Set before the pages are constructed, because the editor page already answers from the
    // preference on the check below, before it has a window.
    Settings().m_sWatchDog = "1";
    AOracleProcWizard1 options(nullptr);
    AOracleProcWizard2 editor(nullptr);
    EXPECT_TRUE(editor.GetWatchDog()) << "from the WatchDog preference";
    WizardDlg wizard(nullptr);
    wizard.AddPage("Step 1\tSpecify parameters", &options, AOracleProcWizard1::IDD);
    wizard.AddPage("Step 2\tEditor options", &editor, AOracleProcWizard2::IDD);
    std::vector<std::string> seen;
    // Writes one snapshot as a string: five marks for the option page's buttons in the order
    // listed, the three members, three marks for the editor page, then the run mode. "-x-x- 001-xx
    // now" reads as: OUT values ignored, rollback chosen, only m_nRollback set, execute now and
    // watch dog checked.
    auto look = [&]
    {
        std::string state;
        for (UINT nId :
             {AOracleProcWizard1::kOutToOutputId, AOracleProcWizard1::kIgnoreOutId,
              AOracleProcWizard1::kCommitId, AOracleProcWizard1::kRollbackId, AOracleProcWizard1::kNeitherId})
            state += Checked(&options, nId) ? "x" : "-";
        state += " " + std::to_string(options.m_nOutToOutput) + std::to_string(options.m_nCommit) +
                 std::to_string(options.m_nRollback);
        for (UINT nId : {AOracleProcWizard2::kOpenInEditorId, AOracleProcWizard2::kExecuteNowId,
                         AOracleProcWizard2::kWatchDogId})
            state += Checked(&editor, nId) ? "x" : "-";
        state += editor.IsRunNow() ? " now" : " editor";
        seen.push_back(state);
    };
    EXPECT_EQ(Run(wizard,
                  [&](WizardDlg& w)
                  {
                      look();
                      // Commit and rollback are clicked one after the other, and the snapshot may
                      // show only the second: the buttons and the members m_nCommit and
                      // m_nRollback have to change together.
                      Click(&options, AOracleProcWizard1::kCommitId);
                      Click(&options, AOracleProcWizard1::kRollbackId);
                      look();
                      Click(&options, AOracleProcWizard1::kCommitId);
                      // Belongs to another group than commit, so both stay checked, which gives
                      // "x-x--" and the members 110.
                      Click(&options, AOracleProcWizard1::kOutToOutputId);
                      look();
                      Click(&options, AOracleProcWizard1::kNeitherId);
                      Click(&options, AOracleProcWizard1::kIgnoreOutId);
                      // The editor page is clicked while the wizard still stands on its first
                      // page, since no IDOK has been sent; the controls of both pages exist from
                      // the start.
                      Click(&editor, AOracleProcWizard2::kOpenInEditorId);
                      Click(&editor, AOracleProcWizard2::kWatchDogId);
                      look();
                      // Going back to execute now must not bring the watch dog back: the last
                      // snapshot ends in "-x- now".
                      Click(&editor, AOracleProcWizard2::kExecuteNowId);
                      look();
                      Click(&w, IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(seen, (std::vector<std::string>{"-x--x 000-xx now", "-x-x- 001-xx now", "x-x-- 110-xx now",
                                              "-x--x 000x-- editor", "-x--x 000-x- now"}));
    EXPECT_FALSE(editor.GetWatchDog());
    // The wizard ended with Cancel, yet the application already holds the new value, so this
    // choice does not wait for the wizard to be completed.
    EXPECT_FALSE(m_pApp->GetWatchDog()) << "handed to the next editor at once";
}

// The row P_PKG shares the owner and the object name ADJ but has a package name. It is there to
// show that the list of a standalone unit leaves out arguments of a packaged member with the same
// name.
TEST_F(AOracleProcWizardTest, TheValuePageListsTheInArgumentsInPositionOrderAndTakesTheTypedValues)
{
    // Inserted in reverse: the position orders them; the OUT argument and the return value stay out.
    Arguments("('APP', 'ADJ', NULL, NULL, 'P_OUT', 3, 3, 'OUT', 'NUMBER'),"
              " ('APP', 'ADJ', NULL, NULL, 'P_B', 2, 2, 'IN', 'VARCHAR2'),"
              " ('APP', 'ADJ', NULL, NULL, 'P_A', 1, 1, 'IN/OUT', 'NUMBER'),"
              " ('APP', 'ADJ', 'PKG', NULL, 'P_PKG', 1, 1, 'IN', 'NUMBER')");
    ATreeElement* pUnit = AddNode<ATreeOracleProcedure>("ADJ");
    ASSERT_NE(pUnit, nullptr);
    Tree()->SelectItem(pUnit->GetTreeItem());
    AOracleProcWizard3 values(nullptr);
    const CString schema = "APP", name = "ADJ";
    // The page is constructed with a null parent and nothing else, so this call is what hands it
    // the connection, the schema and the unit in this test. It comes before the wizard opens and
    // fills the rows.
    ASSERT_TRUE(values.HasInArguments(pRoot->GetConnection(), &schema, &name, FALSE));
    WizardDlg wizard(nullptr);
    wizard.AddPage("Step 1\tDefine values", &values, AOracleProcWizard3::IDD);
    // The lambda mostly collects, and the comparisons follow once the wizard has closed. The
    // vectors are copies, so later typing cannot change an earlier result.
    std::vector<std::string> rows, afterFirst, afterSecond, afterSame;
    int nLength = 0;
    Run(wizard,
        [&](WizardDlg& w)
        {
            rows = Rows(values);
            // Typed before any row is selected: the first row's.
            Type(values, "42");
            afterFirst = Values(values);
            // Moving to the second row has to keep "42" in the first, so the value must have been
            // stored before the selection changes.
            SelectRow(values, 1);
            Type(values, "O'Brien");
            afterSecond = Values(values);
            // The row's own value typed over itself stays a value (the combo reads the row's name).
            Type(values, "7");
            // Here the old text is selected and typed over without the Delete press that Type()
            // makes, so the key "7" replaces an equal "7" directly.
            values.GetArgumentCombo().GetEdit().SendMessage(EM_SETSEL, 0, -1);
            AfxTestTypeText(&values.GetArgumentCombo().GetEdit(), "7");
            afterSame = Values(values);
            // 4,000 characters are taken, the 4,001st is refused.
            CColumnComboEdit& edit = values.GetArgumentCombo().GetEdit();
            edit.SendMessage(EM_SETSEL, 0, -1);
            // The bulk goes in at once and the last characters by key: 3998 + 2 reaches 4000 with
            // "bc", and "d" would be number 4001. That the value still ends in "bc" shows that the
            // refused key replaced nothing either.
            edit.ReplaceSel(CString('a', 3998));
            AfxTestTypeText(&edit, "bc");
            AfxTestTypeText(&edit, "d");
            // Read while the wizard is open: the value is stored as it is typed, not when OK is
            // pressed.
            nLength = values.GetValues()->GetAt(1).GetLength();
            Click(&w, IDOK);
        });
    // Each string ends in a blank because Rows() puts one before the value, and no value has been
    // entered yet.
    EXPECT_EQ(rows, (std::vector<std::string>{"P_A NUMBER ", "P_B VARCHAR2 "}));
    EXPECT_EQ(afterFirst, (std::vector<std::string>{"42", ""}));
    EXPECT_EQ(afterSecond, (std::vector<std::string>{"42", "O'Brien"}));
    EXPECT_EQ(afterSame, (std::vector<std::string>{"42", "7"}));
    EXPECT_EQ(nLength, 4000);
    EXPECT_EQ(values.GetValues()->GetAt(1).Right(2), "bc");
    EXPECT_EQ(values.GetCurrentRow(), 1);

    // A new wizard starts at its first row again, whatever the last one selected.
    AOracleProcWizard3 next(nullptr);
    EXPECT_EQ(next.GetCurrentRow(), 0);
    EXPECT_TRUE(next.GetValues()->IsEmpty());
}

// A package answers for all its members together: PKG_IN counts because PUT has an IN/OUT
// argument, although GET has just a return value. PKG_OUT holds a member that is also called
// WITH_IN but has an OUT argument, so the two must not be mixed up. GONE has no rows at all and
// answers FALSE, like a unit without arguments.
TEST_F(AOracleProcWizardTest, HasInArgumentsAnswersForAUnitAndForAPackage)
{
    Arguments("('APP', 'WITH_IN', NULL, NULL, 'P_ID', 1, 1, 'IN', 'NUMBER'),"
              " ('APP', 'ONLY_OUT', NULL, NULL, 'P_OUT', 1, 1, 'OUT', 'NUMBER'),"
              " ('APP', 'NO_ARGS', NULL, NULL, NULL, 1, 0, 'IN', NULL),"
              " ('APP', 'GET', 'PKG_IN', NULL, NULL, 0, 1, 'OUT', 'NUMBER'),"
              " ('APP', 'PUT', 'PKG_IN', NULL, 'P_V', 1, 1, 'IN/OUT', 'NUMBER'),"
              " ('APP', 'GET', 'PKG_OUT', NULL, NULL, 0, 1, 'OUT', 'NUMBER'),"
              " ('APP', 'WITH_IN', 'PKG_OUT', NULL, 'P_ID', 1, 1, 'OUT', 'NUMBER')");
    struct Case
    {
        const char* pszName;
        BOOL bPackage;
        BOOL bExpected;
    };
    for (const Case& c :
         {Case{"WITH_IN", FALSE, TRUE}, Case{"ONLY_OUT", FALSE, FALSE}, Case{"NO_ARGS", FALSE, FALSE},
          Case{"GONE", FALSE, FALSE}, Case{"PKG_IN", TRUE, TRUE}, Case{"PKG_OUT", TRUE, FALSE}})
    {
        // A new page for each case, so no answer can come from what an earlier call left behind.
        AOracleProcWizard3 page(nullptr);
        const CString schema = "APP", name = c.pszName;
        EXPECT_EQ(page.HasInArguments(pRoot->GetConnection(), &schema, &name, c.bPackage), c.bExpected)
            << c.pszName;
        EXPECT_EQ(page.IsPackage(), c.bPackage);
    }
    // The pattern '%IN%' matches both IN and IN/OUT but not OUT. The test for a named argument
    // drops the row of a unit without arguments, which is marked IN as well, as NO_ARGS shows
    // above. An apostrophe in the owner is doubled, so O'K becomes 'O''K'.
    EXPECT_EQ(AOracleProcWizard3::InArgumentsStatement("O'K", "P", FALSE),
              "SELECT 1 FROM   sys.all_arguments WHERE  owner = 'O''K' AND object_name = 'P' AND "
              "argument_name IS NOT "
              "NULL AND    package_name IS NULL AND    in_out LIKE '%IN%' ORDER BY position");
}

TEST_F(AOracleProcWizardTest, TheExecuteActionOfAProcedureRunsTheWizardToAnEditorHoldingTheBlock)
{
    // P_PRICE is inserted first but has position 2, so the value typed first below belongs to
    // P_NAME, and the block must declare and pass p_name first.
    Arguments("('APP', 'SET_PRICE', NULL, NULL, 'P_PRICE', 2, 2, 'IN', 'NUMBER'),"
              " ('APP', 'SET_PRICE', NULL, NULL, 'P_NAME', 1, 1, 'IN', 'VARCHAR2')");
    ATreeOracleProcedure* pUnit = AddNode<ATreeOracleProcedure>("SET_PRICE");
    ASSERT_NE(pUnit, nullptr);
    Tree()->SelectItem(pUnit->GetTreeItem());
    Drive(
        [&](CWnd* pWnd)
        {
            // The hook receives a plain window pointer, so it acts on the wizard and leaves any
            // other window as it is.
            auto* pWizard = dynamic_cast<WizardDlg*>(pWnd);
            if (pWizard == nullptr)
                return;
            auto* pValues = dynamic_cast<AOracleProcWizard3*>(pWizard->GetPage(0));
            ASSERT_NE(pValues, nullptr);
            Type(*pValues, "Tea");
            SelectRow(*pValues, 1);
            Type(*pValues, "3.5");
            // IDOK goes one page forward: from the values to the options, then to the editor page.
            // The third click, on the last page, completes the wizard and lets OnExecute()
            // continue.
            Click(pWizard, IDOK);
            Click(pWizard->GetPage(1), AOracleProcWizard1::kCommitId);
            Click(pWizard, IDOK);
            Click(pWizard->GetPage(2), AOracleProcWizard2::kOpenInEditorId);
            Click(pWizard, IDOK);
        });
    // Remembered before the action, because NewEditorText() recognizes the new window by its being
    // different from this one.
    CMDIChildWnd* pBefore = Main()->MDIGetActive();
    standIn.ClearRecord();
    const std::vector<std::string> shown = Boxes([&] { pUnit->OnExecute(); });
    // Takes the driver out before anything else opens, so that a later modal window is not
    // operated by it.
    AfxSetModalLoopHook({});
    EXPECT_TRUE(shown.empty()) << shown.front();
    // The data type decides how a value is written: Tea for a VARCHAR2 is quoted, 3.5 for a NUMBER
    // is not. Declarations, assignments and call parameters all follow the position order, and
    // COMMIT comes from the option chosen on the second page.
    EXPECT_EQ(NewEditorText(pBefore), "DECLARE\n"
                                      "   p_name VARCHAR2(2000);\n"
                                      "   p_price NUMBER;\n"
                                      "BEGIN\n"
                                      "   /* initialize variables */\n"
                                      "   p_name := 'Tea';\n"
                                      "   p_price := 3.5;\n"
                                      "\n"
                                      "   /* now call the stored procedure */\n"
                                      "   app.set_price(p_name, p_price);\n"
                                      "\n"
                                      "   COMMIT;\n"
                                      "END;\n");
    // Opening the block in an editor must not send it to the server. The search uses the
    // lower-case name because that is how the block spells the call.
    for (const CString& statement : standIn.Statements())
        EXPECT_EQ(statement.Find("app.set_price"), -1) << "not run: " << statement;

    // "No, execute now": no window, the message as it stands.
    Drive(
        [&](CWnd* pWnd)
        {
            // Presses OK on each page without touching anything. Execute now is the default of the
            // editor page, and leaving both values empty does not hold the wizard up.
            if (auto* pWizard = dynamic_cast<WizardDlg*>(pWnd))
                for (int i = 0; i < pWizard->GetPageCount(); ++i)
                    Click(pWizard, IDOK);
        });
    // Taken again, since the editor opened by the first run is now the active window and would
    // otherwise count as new.
    pBefore = Main()->MDIGetActive();
    const std::vector<std::string> told = Boxes([&] { pUnit->OnExecute(); });
    AfxSetModalLoopHook({});
    EXPECT_EQ(told, (std::vector<std::string>{"tarvik: Direct running not implemented yet ... Sorry !"}));
    EXPECT_EQ(Main()->MDIGetActive(), pBefore);
}

TEST_F(AOracleProcWizardTest, TheEntryPointListsOverloadsAndTheBlockDeclaresOnlyTheChosenOnesArguments)
{
    // Two overloads of CALC differ in their argument: overload 1 takes P_NUMBER, overload 2 takes
    // P_TEXT. Each also has a return value, the row without a name at position 0. Overload 2 is
    // inserted first, and INIT has no arguments and no overload number.
    Arguments("('APP', 'CALC', 'PKG', '2', 'P_TEXT', 1, 2, 'IN', 'VARCHAR2'),"
              " ('APP', 'CALC', 'PKG', '2', NULL, 0, 1, 'OUT', 'NUMBER'),"
              " ('APP', 'CALC', 'PKG', '1', 'P_NUMBER', 1, 2, 'IN', 'NUMBER'),"
              " ('APP', 'CALC', 'PKG', '1', NULL, 0, 1, 'OUT', 'NUMBER'),"
              " ('APP', 'INIT', 'PKG', NULL, NULL, 1, 0, 'IN', NULL)");
    ATreeOraclePackage* pPackage = AddNode<ATreeOraclePackage>("PKG");
    ASSERT_NE(pPackage, nullptr);
    Tree()->SelectItem(pPackage->GetTreeItem());
    std::vector<std::string> members, firstRows, chosenRows;
    std::string handedOver, overload;
    Drive(
        [&](CWnd* pWnd)
        {
            auto* pWizard = dynamic_cast<PackageWizardDlg*>(pWnd);
            if (pWizard == nullptr)
                return;
            auto* pEntry = dynamic_cast<AOracleProcWizard4*>(pWizard->GetPage(0));
            auto* pValues = dynamic_cast<AOracleProcWizard3*>(pWizard->GetPage(1));
            ASSERT_NE(pEntry, nullptr);
            ASSERT_NE(pValues, nullptr);
            auto* pList = static_cast<CListBox*>(pEntry->GetDlgItem(AOracleProcWizard4::kMembersId));
            for (int i = 0; i < pList->GetCount(); ++i)
            {
                CString member;
                pList->GetText(i, member);
                members.emplace_back(member.GetString());
            }
            // Read before any line is clicked: the value page is already filled for the member the
            // entry page starts with. A single row proves that the arguments of the two overloads
            // were not merged.
            firstRows = Rows(*pValues);
            // The line of overload 2 (the server's order gives it first; the list sorts by name).
            int nLine = -1;
            // Both CALC lines look the same in the list, so the text cannot tell them apart. Each
            // line is selected in turn, and the page is asked which overload it stands for.
            for (int i = 0; i < pList->GetCount(); ++i)
            {
                pList->SetCurSel(i);
                // As with the combo, SetCurSel alone tells the parent nothing; the page updates
                // its overload on this notification.
                pEntry->SendMessage(WM_COMMAND, MAKEWPARAM(AOracleProcWizard4::kMembersId, LBN_SELCHANGE),
                                    reinterpret_cast<LPARAM>(pList->GetSafeHwnd()));
                if (pEntry->GetOverload() == "2")
                    nLine = i;
            }
            ASSERT_GE(nLine, 0);
            // The search left the last line selected, so the one it found must be selected and
            // notified again before the wizard moves on.
            pList->SetCurSel(nLine);
            pEntry->SendMessage(WM_COMMAND, MAKEWPARAM(AOracleProcWizard4::kMembersId, LBN_SELCHANGE),
                                reinterpret_cast<LPARAM>(pList->GetSafeHwnd()));
            overload = pEntry->GetOverload().GetString();
            // The member's name is handed over through the application's save answer, the overload
            // through the entry page. The answer is written back right after it is read, so the
            // following steps have it as the entry page left it.
            handedOver = m_pApp->GetSaveAnswer().GetString();
            m_pApp->SetSaveAnswer(handedOver.c_str());
            Click(pWizard, IDOK);
            // Read after the step to the value page, because the rows have to match the overload
            // chosen on the page before and not the one the wizard opened with.
            chosenRows = Rows(*pValues);
            Type(*pValues, "abc");
            Click(pWizard, IDOK);
            Click(pWizard->GetPage(2), AOracleProcWizard1::kOutToOutputId);
            Click(pWizard, IDOK);
            Click(pWizard->GetPage(3), AOracleProcWizard2::kOpenInEditorId);
            Click(pWizard, IDOK);
        });
    CMDIChildWnd* pBefore = Main()->MDIGetActive();
    pPackage->OnExecute();
    // The driver captures this test's locals by reference, so it must be gone before they go out
    // of scope.
    AfxSetModalLoopHook({});
    EXPECT_EQ(members, (std::vector<std::string>{"CALC", "CALC", "INIT"})) << "each overload on its own line";
    EXPECT_EQ(overload, "2");
    EXPECT_EQ(handedOver, "CALC");
    EXPECT_EQ(chosenRows, (std::vector<std::string>{"P_TEXT VARCHAR2 "}))
        << "refilled for the overload chosen";
    EXPECT_EQ(firstRows.size(), 1u) << "one overload's arguments, never both";
    // P_NUMBER of the other overload must not appear. The unnamed OUT row becomes retValue and
    // turns the call into an assignment. Writing the result to the output was chosen, which adds
    // the put_line call and the handler; neither commit nor rollback was chosen, so there is no
    // COMMIT.
    EXPECT_EQ(NewEditorText(pBefore),
              "DECLARE\n"
              "   retValue NUMBER;\n"
              "   p_text VARCHAR2(2000);\n"
              "BEGIN\n"
              "   /* initialize variable */\n"
              "   p_text := 'abc';\n"
              "\n"
              "   /* now call the stored function in the package */\n"
              "   retValue := app.pkg.calc(p_text);\n"
              "\n"
              "   /* output the result */\n"
              "   dbms_output.put_line('retValue: ' || TO_CHAR(retValue));\n"
              "\n"
              "EXCEPTION\n"
              "   WHEN OTHERS THEN\n"
              "      dbms_output.put_line('Error : ' || SQLERRM || ' - ' || SQLCODE);\n"
              "END;\n");
}
