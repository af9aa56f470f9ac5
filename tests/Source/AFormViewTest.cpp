// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the property form base on the test form and the scripted fake connection: create-mode
// initial values, alter-mode loads of no, one and several rows, the apply flows with their
// statements in order, reloads and exact output lines, hooks that stop an apply, a non-alterable
// object, the title, and the Show DDL tab for create and alter, with and without extras.
#include "Forms/AFormView.h"

#include "SqlEditor/AShowDDLView.h"
#include "Forms/ADialogController.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "FormTestSupport.h"
#include "Source/CStateCmdUI.h"

#include "ui/CComboBox.h"
#include "ui/HtmlHelp.h"
#include "ui/ShellTestHooks.h"

#include <gtest/gtest.h>

namespace
{
CString windowText(CWnd* pWnd)
{
    CString text;
    pWnd->GetWindowText(text);
    return text;
}

// Reads the list through its window messages, in display order. The buffer holds 511 characters
// and a closing zero, so longer entries do not belong in these tests.
std::vector<std::string> listItems(CWnd* pList)
{
    std::vector<std::string> items;
    const int nCount = static_cast<int>(pList->SendMessage(LB_GETCOUNT));
    for (int i = 0; i < nCount; ++i)
    {
        char buffer[512] = {};
        pList->SendMessage(LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
        items.emplace_back(buffer);
    }
    return items;
}

// Without a selection the combo answers CB_ERR, which is negative, and the result is an empty
// string.
CString comboSelection(CWnd* pCombo)
{
    const int nSel = static_cast<int>(pCombo->SendMessage(CB_GETCURSEL));
    if (nSel < 0)
        return CString();
    char buffer[512] = {};
    pCombo->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nSel), reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

BOOL isChecked(CWnd* pCheck)
{
    return pCheck->SendMessage(BM_GETCHECK) == BST_CHECKED;
}

// A view of another class, or one without a buffer, gives no lines at all, whereas an emptied DDL
// buffer gives one empty line. The tests rely on that difference.
std::vector<std::string> bufferLines(CView* pView)
{
    std::vector<std::string> lines;
    auto* pShow = dynamic_cast<AShowDDLView*>(pView);
    CCrystalTextBuffer* pBuffer = pShow ? pShow->LocateTextBuffer() : nullptr;
    if (!pBuffer)
        return lines;
    // Each line is copied by pointer and length, so the copy does not depend on where a
    // terminating zero stands.
    for (int i = 0; i < pBuffer->GetLineCount(); ++i)
        lines.emplace_back(pBuffer->GetLineText(i), static_cast<size_t>(pBuffer->GetLineLength(i)));
    return lines;
}

// One row in the order of the form's SELECT: schema, name, tablespace, comment, two check box
// values, PCTFREE, compression, row kind and partition name. The quote in the comment makes the
// generated SQL double it, and the tests below change positions 1, 8 and 9.
const std::vector<CString> kEmpRow = {"HR", "EMP", "USERS", "It's", "Y", "1", "20", "BASIC", "P", "P1"};

class AFormViewTest : public FormTest
{
protected:
    // Asks the target for the state of the command that the tests send to save a form. The update
    // goes through the target's own command handling, so a form, its frame and the DDL view can
    // each be asked.
    static BOOL saveEnabled(CWnd* pTarget)
    {
        CStateCmdUI state(32851);
        state.DoUpdate(pTarget, TRUE);
        return state.m_bEnabled;
    }
};
} // namespace

TEST_F(AFormViewTest, CreateModeFillsTheInitialValuesOfTheNode)
{
    ATestForm* pForm = openForm(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_FALSE(pForm->IsExistingObject());
    EXPECT_EQ(pForm->GetOwnerElement(), &m_node) << "the node is of the form's object type";
    EXPECT_EQ(pForm->m_schemaCombo.GetSelectedText(TRUE), "HR") << "$_INIT_WITH_SCHEMA_$";
    EXPECT_EQ(pForm->m_schemaCombo.GetCount(), 3) << "no <none> for a value: the three users";
    EXPECT_EQ(windowText(pForm->GetDlgItem(ATestForm::IDC_NAME)), "");
    EXPECT_EQ(windowText(pForm->GetDlgItem(ATestForm::IDC_COMMENT)), "SCOTT") << "$_INIT_WITH_USER_$";
    EXPECT_EQ(pForm->m_tablespaceCombo.GetSelectedText(TRUE), "<none>");
    EXPECT_TRUE(isChecked(pForm->GetDlgItem(ATestForm::IDC_LOGGING))) << "initial Y";
    EXPECT_FALSE(isChecked(pForm->GetDlgItem(ATestForm::IDC_ENABLED)));
    EXPECT_EQ(windowText(pForm->GetDlgItem(ATestForm::IDC_PCTFREE)), "10");
    EXPECT_EQ(comboSelection(pForm->GetDlgItem(ATestForm::IDC_COMPRESSION)), "NONE");
    EXPECT_TRUE(pForm->GetDlgItem(ATestForm::IDC_SCHEMA)->IsWindowEnabled());
    EXPECT_EQ(listItems(pForm->GetDlgItem(ATestForm::IDC_ROLES)),
              (std::vector<std::string>{"CONNECT", "DBA"}));
    // The tablespace lookup ran with the schema's selection in its placeholder.
    bool bLookup = false;
    // The whole record is searched because other lookups run while the form opens, and their order
    // does not matter here. The 'HR' in the text shows that the schema combo was filled before
    // this lookup ran.
    for (const std::string& text : executedTexts())
        bLookup |= text == "SELECT tablespace_name FROM all_tablespaces WHERE owner = 'HR' ORDER BY 1";
    EXPECT_TRUE(bLookup);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(AFormViewTest, AlterModeLoadsNoOneOrSeveralRows)
{
    struct Case
    {
        const char* id;
        std::vector<std::vector<CString>> rows;
        const char* name;
        std::vector<std::string> partitions;
    };
    std::vector<CString> second = kEmpRow;
    // The second row has a different name, so a load that let later rows overwrite the fields
    // would show OTHER instead of EMP.
    second[1] = "OTHER";
    second[9] = "P2";
    std::vector<CString> third = kEmpRow;
    // Kind X keeps P3 out of the partition list. The fourth row is of kind P again, which shows
    // that a skipped row does not end the load: four rows give P1, P2 and P4.
    third[8] = "X";
    third[9] = "P3";
    std::vector<CString> fourth = kEmpRow;
    fourth[9] = "P4";
    const Case cases[] = {
        {"no row", {}, "", {}},
        {"one row", {kEmpRow}, "EMP", {"P1"}},
        {"several rows", {kEmpRow, second, third, fourth}, "EMP", {"P1", "P2", "P4"}},
    };
    for (const Case& c : cases)
    {
        // Each case gets a connection of its own, so scripted rows of the previous case cannot
        // answer this one.
        newConnection();
        // The rows must be scripted before the form opens, since opening it in alter mode already
        // runs the SELECT.
        scriptObjectRows(c.rows);
        ATestForm* pForm = openForm(TRUE);
        ASSERT_NE(pForm, nullptr) << c.id;
        EXPECT_TRUE(pForm->IsExistingObject()) << c.id;
        EXPECT_EQ(windowText(pForm->GetDlgItem(ATestForm::IDC_NAME)), c.name)
            << c.id << ": from the first row only";
        std::vector<std::string> partitions;
        for (int i = 0; i < pForm->m_partitionList.GetItemCount(); ++i)
            partitions.emplace_back(static_cast<LPCTSTR>(pForm->m_partitionList.GetItemText(i, 0)));
        EXPECT_EQ(partitions, c.partitions) << c.id << ": rows whose kind is P";
        if (!c.rows.empty())
        {
            EXPECT_EQ(pForm->m_schemaCombo.GetSelectedText(TRUE), "HR") << c.id;
            EXPECT_FALSE(pForm->GetDlgItem(ATestForm::IDC_SCHEMA)->IsWindowEnabled()) << c.id;
            EXPECT_FALSE(pForm->GetDlgItem(ATestForm::IDC_NAME)->IsWindowEnabled()) << c.id;
            EXPECT_TRUE(pForm->GetDlgItem(ATestForm::IDC_COMMENT)->IsWindowEnabled()) << c.id;
            EXPECT_EQ(pForm->m_tablespaceCombo.GetSelectedText(TRUE), "USERS") << c.id;
            EXPECT_EQ(windowText(pForm->GetDlgItem(ATestForm::IDC_COMMENT)), "It's") << c.id;
            EXPECT_TRUE(isChecked(pForm->GetDlgItem(ATestForm::IDC_LOGGING))) << c.id;
            EXPECT_TRUE(isChecked(pForm->GetDlgItem(ATestForm::IDC_ENABLED))) << c.id;
            EXPECT_EQ(windowText(pForm->GetDlgItem(ATestForm::IDC_PCTFREE)), "20") << c.id;
            EXPECT_EQ(comboSelection(pForm->GetDlgItem(ATestForm::IDC_COMPRESSION)), "BASIC") << c.id;
        }
        else
            EXPECT_EQ(pForm->m_schemaCombo.GetCount(), 0) << "no row fills nothing";
        m_pFrame->DestroyWindow();
    }
}

TEST_F(AFormViewTest, ASelectOfMoreThan1024ColumnsIsRefused)
{
    // The receive table has 1024 places; a wider SELECT wrote past it.
    std::vector<CString> names(1025, "C");
    // 1025 columns are one more than the table holds. No rows are needed: the column count alone
    // has to cause the refusal.
    connection().AddResult("SELECT owner, table_name*", AFakeResult::Rows(names, {}));
    ATestForm* pForm = openForm(TRUE);
    ASSERT_NE(pForm, nullptr);
    // Opening the form has already tried the load once; the direct call is made for its return
    // value, and the check below reads the latest message.
    EXPECT_FALSE(pForm->LoadData(nullptr, nullptr));
    ASSERT_FALSE(m_messages.empty());
    EXPECT_NE(m_messages.back().find("1025"), std::string::npos) << m_messages.back();
}

TEST_F(AFormViewTest, CreateRunsItsStatementsInOrderThenReloadsAndReports)
{
    // In create mode this row is not needed to fill the form; it answers the reload that follows a
    // successful create.
    scriptObjectRows({kEmpRow});
    ATestForm* pForm = openForm(FALSE);
    ASSERT_NE(pForm, nullptr);
    pForm->GetDlgItem(ATestForm::IDC_NAME)->SetWindowText("DEPT");
    pForm->GetDlgItem(ATestForm::IDC_COMMENT)->SetWindowText("it's new");
    // Drops the lookups made while opening, so that index 0 below is the first statement of the
    // apply itself.
    connection().ClearRecord();
    // The command goes to the frame, not to the form, so this also covers the way from the frame
    // to the form on its first tab.
    m_pFrame->SendMessage(WM_COMMAND, 32851);
    const std::vector<std::string> executed = executedTexts();
    ASSERT_GE(executed.size(), 5u);
    EXPECT_EQ(executed[0], "CREATE TABLE HR.DEPT (ID NUMBER) PCTFREE 10 LOGGING");
    EXPECT_EQ(executed[1], "COMMENT ON TABLE HR.DEPT IS 'it''s new'");
    // One index is created for each entry of the indexed list, here EMP and then ID, and its name
    // is made of the table and the column.
    EXPECT_EQ(executed[2], "CREATE INDEX DEPT_EMP ON HR.DEPT (EMP)");
    EXPECT_EQ(executed[3], "CREATE INDEX DEPT_ID ON HR.DEPT (ID)");
    // A search from the end limited to position 0 finds the text only as a prefix, so the rest of
    // the SELECT is left open.
    EXPECT_EQ(executed[4].rfind("SELECT owner, table_name", 0), 0u) << "the reload";
    EXPECT_EQ(pForm->m_nReloads, 1);
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(outputLines(), (std::vector<std::string>{"Object has been created."}));
    const std::vector<CString> events = connection().Events();
    // The commit is the last event of all, so the reload's SELECT does not leave a transaction
    // open behind it.
    EXPECT_EQ(events.back(), "commit");
    EXPECT_FALSE(pForm->GetDocument()->IsModified());
}

// Status 1 to 3 stand for a create that worked, failed, or worked with failing extra statements; 4
// to 6 mean the same for an alter. A failing main statement ends the apply without a reload, while
// a failing extra neither stops the later ones nor prevents the reload.
TEST_F(AFormViewTest, ApplyResultsByWhichStatementsFail)
{
    struct Case
    {
        const char* id;
        BOOL alter;
        std::vector<const char*> failing; // statement patterns that fail at execute
        int status;
        std::vector<std::string> output; // after the server's texts
        size_t statements;               // statements executed before any reload
        int reloads;
    };
    // Four statements are the main one, the comment and two indexes. In "extras 1 and 3 fail" the
    // comment and EMP_ID fail while EMP_EMP between them still runs, which gives two "boom" lines,
    // status 3 and one reload.
    const Case cases[] = {
        {"create ok", FALSE, {}, 1, {"Object has been created."}, 4, 1},
        {"create fails", FALSE, {"CREATE TABLE*"}, 2, {"boom", "Object has not been created."}, 1, 0},
        {"extras 1 and 3 fail",
         FALSE,
         {"COMMENT ON*", "CREATE INDEX EMP_ID*"},
         3,
         {"boom", "boom", "Object has  been created - but some errors has been occured."},
         4,
         1},
        {"alter ok", TRUE, {}, 4, {"Object has been altered."}, 4, 1},
        {"alter fails", TRUE, {"ALTER TABLE*"}, 5, {"boom", "Object has not been altered."}, 1, 0},
        {"alter extra fails",
         TRUE,
         {"CREATE INDEX EMP_EMP*"},
         6,
         {"boom", "Object has  been altered - but some errors has been occured."},
         4,
         1},
    };
    for (const Case& c : cases)
    {
        newConnection();
        scriptObjectRows({kEmpRow});
        // The error is raised at execute, so a failing statement still appears in the record and
        // is counted: "create fails" expects 1 statement, not 0.
        for (const char* pattern : c.failing)
            connection().AddResult(pattern, AFakeResult::Error(AFakeResult::FAIL_EXECUTE, "boom"));
        ATestForm* pForm = openForm(c.alter);
        ASSERT_NE(pForm, nullptr) << c.id;
        // A new form starts with an empty name. EMP is needed here because the failing patterns
        // above name the indexes EMP_ID and EMP_EMP.
        if (!c.alter)
            pForm->GetDlgItem(ATestForm::IDC_NAME)->SetWindowText("EMP");
        m_pMain->ClearOutput();
        connection().ClearRecord();
        // Called directly instead of through the command, because only the call returns the
        // status.
        const int nStatus = c.alter ? pForm->ApplyAlter() : pForm->ApplyCreate();
        EXPECT_EQ(nStatus, c.status) << c.id;
        EXPECT_EQ(outputLines(), c.output) << c.id;
        std::vector<std::string> executed = executedTexts();
        // Counts the statements ahead of the first SELECT, which is where the reload begins. With
        // "create ok" the loop passes four statements and stops at the SELECT; with "create fails"
        // there is no reload, so it stops at the end of the record after one.
        size_t nStatements = 0;
        while (nStatements < executed.size() && executed[nStatements].rfind("SELECT", 0) != 0)
            ++nStatements;
        EXPECT_EQ(nStatements, c.statements) << c.id;
        EXPECT_EQ(pForm->m_nReloads, c.reloads) << c.id;
        // A form opened for create counts as existing once it has reloaded, and that includes
        // status 3, where the table exists although some extras failed.
        EXPECT_EQ(pForm->IsExistingObject(), c.alter || c.reloads > 0) << c.id;
        m_pFrame->DestroyWindow();
    }
}

TEST_F(AFormViewTest, AHookThatAnswersStopsTheApply)
{
    ATestForm* pForm = openForm(FALSE);
    ASSERT_NE(pForm, nullptr);
    // The value given to the hook becomes the result of the apply. 0 lies outside the status
    // values 1 to 6, so it cannot be mistaken for a finished or failed apply.
    pForm->m_nBeforeApply = 0;
    m_pMain->ClearOutput();
    connection().ClearRecord();
    EXPECT_EQ(pForm->ApplyCreate(), 0);
    // The record was cleared just before the call, so an empty one proves that the hook is asked
    // before any statement, the main one included.
    EXPECT_TRUE(connection().ExecutedTexts().empty());
    EXPECT_TRUE(outputLines().empty());
    EXPECT_EQ(pForm->m_nReloads, 0);
}

TEST_F(AFormViewTest, ANonAlterableObjectCannotBeSaved)
{
    scriptObjectRows({kEmpRow});
    ATestForm* pForm = openForm(TRUE);
    ASSERT_NE(pForm, nullptr);
    // Checked first while the object is still alterable, so that the later refusals are known to
    // come from SetAlterable.
    EXPECT_TRUE(saveEnabled(pForm));
    pForm->SetAlterable(FALSE);
    EXPECT_FALSE(saveEnabled(pForm));
    EXPECT_FALSE(saveEnabled(m_pFrame)) << "the frame asks the form of tab 0";
    // The answer is an SQL comment in place of a statement, and the DDL tab shows the same text as
    // its only line, with no "/" after it.
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "/* This object is not alterable */");
    ASSERT_TRUE(m_pFrame->SelectTab(1));
    EXPECT_FALSE(saveEnabled(m_pFrame->GetTabView(1)));
    EXPECT_EQ(bufferLines(m_pFrame->GetTabView(1)),
              (std::vector<std::string>{"/* This object is not alterable */"}));
}

TEST_F(AFormViewTest, TitleShowsDefaultsForAnEmptyServerAndUser)
{
    // This node has neither a server nor a user. The form is opened step by step here so that this
    // node can be handed over in place of the fixture's m_node.
    AFormTestNode bare;
    bare.SetSchema("HR");
    bare.SetObjectName("EMP");
    bare.SetConnection(&connection());
    // Mode, node and scripted rows are set before the frame is created, because creating it builds
    // the form that needs them.
    m_app->SetAlterMode(TRUE);
    m_app->SetFormElement(&bare, FALSE);
    scriptObjectRows({kEmpRow});
    auto* pDoc = static_cast<CSampleDoc*>(RUNTIME_CLASS(CSampleDoc)->CreateObject());
    m_pFrame = new ATestFormFrame;
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    ASSERT_TRUE(m_pFrame->Create(nullptr, "Table", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                 CRect(0, 0, 700, 560), m_pMain, &context));
    // Called after the frame exists, in the order an MFC document template uses, so that the views
    // are already attached when the document starts.
    pDoc->OnNewDocument();
    auto* pForm = dynamic_cast<ATestForm*>(m_pFrame->GetTabView(0));
    ASSERT_NE(pForm, nullptr);
    pForm->SetTitleIds(852, 140); // "User : [%s%s] / Oracle Database %s - %s"
    pForm->UpdateTitle();
    // The four places take schema, object, server and user in turn. The first two stand side by
    // side in the format, hence HREMP, and the empty server and user are replaced by their default
    // texts.
    EXPECT_EQ(pDoc->GetTitle(), "User : [HREMP] / Oracle Database (default) - (Defaultuser)");
}

TEST_F(AFormViewTest, ShowDDLShowsTheStatementsOfTheFormsCurrentContents)
{
    ATestForm* pForm = openForm(FALSE);
    ASSERT_NE(pForm, nullptr);
    pForm->GetDlgItem(ATestForm::IDC_NAME)->SetWindowText("DEPT");
    pForm->GetDlgItem(ATestForm::IDC_COMMENT)->SetWindowText("");
    // With an empty comment and no indexed columns no extra statement is left, so only the CREATE
    // TABLE remains to be shown.
    pForm->GetDialogController()->MoveAllItems(ATestForm::IDC_INDEXED, ATestForm::IDC_AVAILABLE);
    ASSERT_TRUE(m_pFrame->SelectTab(1));
    CView* pShow = m_pFrame->GetTabView(1);
    // The DDL tab puts each clause on a line of its own behind two tabs, while the text sent to
    // the server keeps the whole statement on one line.
    EXPECT_EQ(bufferLines(pShow),
              (std::vector<std::string>{"CREATE TABLE HR.DEPT (ID NUMBER)", "\t\tPCTFREE 10", "\t\tLOGGING"}))
        << "no extra statement: no \"/\" line";

    ASSERT_TRUE(m_pFrame->SelectTab(0));
    EXPECT_EQ(bufferLines(pShow), (std::vector<std::string>{""})) << "emptied when left";
    // Two blanks inside the comment come out as one in the expected text, so the halving also
    // reaches into quoted literals.
    pForm->GetDlgItem(ATestForm::IDC_COMMENT)->SetWindowText("new  one");
    // The first move put EMP and ID behind the columns already available. Moving everything back
    // keeps that order, so the indexes follow as EMPLOYEES, NAME, SALARY, EMP and ID.
    pForm->GetDialogController()->MoveAllItems(ATestForm::IDC_AVAILABLE, ATestForm::IDC_INDEXED);
    pForm->GetDlgItem(ATestForm::IDC_PCTFREE)->SetWindowText("30");
    ASSERT_TRUE(m_pFrame->SelectTab(1));
    // As soon as there is an extra statement, a "/" line follows every statement, the last one
    // included.
    const std::vector<std::string> withExtras = {"CREATE TABLE HR.DEPT (ID NUMBER)",
                                                 "\t\tPCTFREE 30",
                                                 "\t\tLOGGING",
                                                 "/",
                                                 "COMMENT ON TABLE HR.DEPT IS 'new one'",
                                                 "/",
                                                 "CREATE INDEX DEPT_EMPLOYEES ON HR.DEPT (EMPLOYEES)",
                                                 "/",
                                                 "CREATE INDEX DEPT_NAME ON HR.DEPT (NAME)",
                                                 "/",
                                                 "CREATE INDEX DEPT_SALARY ON HR.DEPT (SALARY)",
                                                 "/",
                                                 "CREATE INDEX DEPT_EMP ON HR.DEPT (EMP)",
                                                 "/",
                                                 "CREATE INDEX DEPT_ID ON HR.DEPT (ID)",
                                                 "/"};
    EXPECT_EQ(bufferLines(pShow), withExtras) << "asked again, blanks halved, shown once";
    // Leaving the tab empties the buffer and returning fills it again; without the emptying, the
    // statements would show up twice after this round trip.
    ASSERT_TRUE(m_pFrame->SelectTab(0));
    ASSERT_TRUE(m_pFrame->SelectTab(1));
    EXPECT_EQ(bufferLines(pShow), withExtras) << "the same after two more switches";
    EXPECT_FALSE(pShow->GetDocument()->IsModified()) << "closing never asks to save the DDL";
}

TEST_F(AFormViewTest, ShowDDLOfAnExistingObjectShowsTheAlterStatements)
{
    scriptObjectRows({kEmpRow});
    ATestForm* pForm = openForm(TRUE);
    ASSERT_NE(pForm, nullptr);
    // With the indexed list emptied, the comment is the only extra statement, so the expected text
    // stays short and its doubled quote is easy to see.
    pForm->GetDialogController()->MoveAllItems(ATestForm::IDC_INDEXED, ATestForm::IDC_AVAILABLE);
    ASSERT_TRUE(m_pFrame->SelectTab(1));
    EXPECT_EQ(bufferLines(m_pFrame->GetTabView(1)),
              (std::vector<std::string>{"ALTER TABLE HR.EMP", "\t\tPCTFREE 20", "\t\tLOGGING", "/",
                                        "COMMENT ON TABLE HR.EMP IS 'It''s'", "/"}));
    connection().ClearRecord();
    // The command is sent to the DDL view, which has no fields of its own. The ALTER it causes is
    // built from the form again, on one line, and not taken from the lines displayed.
    m_pFrame->GetTabView(1)->SendMessage(WM_COMMAND, 32851);
    ASSERT_FALSE(executedTexts().empty());
    EXPECT_EQ(executedTexts()[0], "ALTER TABLE HR.EMP PCTFREE 20 LOGGING")
        << "saved through the form of tab 0";
}

TEST_F(AFormViewTest, TheMainFramesHelpContextIsTheFormsUntilTheFormCloses)
{
    ATestForm* pForm = openForm(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(m_pMain->GetHelpContext(), 5100) << "the form became active";
    ASSERT_TRUE(m_pFrame->SelectTab(1));
    EXPECT_EQ(m_pMain->GetHelpContext(), 5100) << "the Show DDL tab keeps it";
    // Earlier requests are dropped so that the single one found below must come from this command.
    AfxClearShellRequests();
    m_pMain->SendMessage(WM_COMMAND, 57667);
    const auto requests = AfxGetShellRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The help request has to carry the form's own context number, 5100, even though the DDL tab
    // is the one in front.
    EXPECT_EQ(requests[0].nCommand, UINT(HH_HELP_CONTEXT));
    EXPECT_EQ(requests[0].dwData, 5100u);

    m_pFrame->DestroyWindow();
    // The pointer is cleared together with the window, so nothing that runs later can reach a
    // destroyed frame through it.
    m_pFrame = nullptr;
    // Closing the form has to reset the context to 0; otherwise help asked for in the main window
    // would still open the page of a form that is gone.
    EXPECT_EQ(m_pMain->GetHelpContext(), 0);
}
