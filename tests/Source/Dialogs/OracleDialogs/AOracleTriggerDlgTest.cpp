// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle trigger form against the stand-in OCI: the CREATE text byte for byte (a row
// trigger with UPDATE OF and WHEN, the event orders, UPDATE without columns, a database trigger,
// referencing names, quoted names, CR LF in the body, the formatted form, the default body); the
// loaded texts' UPDATE OF columns, events and referencing names; a new trigger (timing, level,
// the table's columns, a view leaving only Instead of, Statement without WHEN); the save (one
// CREATE, the ALL_ERRORS query, the result line, a blank body replaced); the Sourcecode page
// (Show DDL shows its text, F9 runs nothing); an existing trigger re-created with its columns,
// names and REFERENCING clause, a database trigger's events, a compile error listed; and
// question 1784 with its three answers.
#include "Dialogs/OracleDialogs/AOracleTriggerChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlgDoc.h"
#include "Dialogs/OracleDialogs/AOracleTriggerSql.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"
#include "OracleFormTest.h"

#include "ui/MessageBoxTestHooks.h"

#include <functional>

namespace
{
using Dlg = AOracleTriggerDlg;
using Sql = AOracleTriggerSql;
using Frame = AOracleTriggerChildFrame;

// Fixture for the trigger form: it fills the dictionary tables that the form reads, opens the
// form, types into the Sourcecode page, answers message boxes and picks the CREATE statements out
// of those recorded. Within it Sql(...) runs a statement on the dictionary, while Sql:: names the
// statement builder.
class AOracleTriggerDlgTest : public OracleFormTest
{
protected:
    void SetUp() override
    {
        OracleFormTest::SetUp();
        // A fatal assertion in the base class returns from the base's SetUp alone, so it has to be
        // looked for here before the inserts run.
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO sys.all_tables(owner, table_name) VALUES ('SCOTT', 'EMP')");
        Sql("INSERT INTO sys.all_views(owner, view_name) VALUES ('SCOTT', 'EMP_VIEW')");
        // HR owns a table of the same name with a column BONUS. If the form asked by table name
        // without the owner, BONUS would turn up in the column lists checked below.
        Sql("INSERT INTO sys.all_tab_columns(owner, table_name, column_name, column_id) VALUES ('SCOTT', "
            "'EMP', "
            "'EMPNO', 1), ('SCOTT', 'EMP', 'SAL', 2), ('SCOTT', 'EMP', 'COMM', 3), ('HR', 'EMP', 'BONUS', "
            "1)");
    }
    Dlg* OpenTrigger(BOOL bAlter, const CString& name = CString())
    {
        // bAlter FALSE opens an empty form for a new trigger and needs no name; TRUE loads the
        // trigger called name. Callers check the result for null before they use it.
        return Open<Dlg>(&CTarvikApp::OpenOracleTriggerTemplate, bAlter, name);
    }
    // A trigger of SCOTT in the dictionary with its object row and dates.
    void AddTrigger(const char* name, const char* type, const char* event, const char* table,
                    const char* description, const char* when, const char* referencing, const char* body)
    {
        // A null pointer becomes the keyword NULL and not an empty literal, so a test can leave
        // out the table, the WHEN clause or the description as the dictionary would.
        auto literal = [](const char* text)
        { return text ? OciDictionaryFixture::Literal(text) : CString("NULL"); };
        Sql("INSERT INTO sys.all_triggers(owner, trigger_name, trigger_type, triggering_event, table_owner, "
            "table_name, referencing_names, when_clause, status, description, trigger_body) VALUES "
            "('SCOTT', " +
            literal(name) + ", " + literal(type) + ", " + literal(event) + ", " +
            (table ? CString("'SCOTT'") : CString("NULL")) + ", " + literal(table) + ", " +
            literal(referencing) + ", " + literal(when) + ", 'ENABLED', " + literal(description) + ", " +
            literal(body) + ")");
        // The form takes the creation date from this row, in the object view, and not from the
        // trigger's own row.
        Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status, created, last_ddl_time) "
            "VALUES "
            "('SCOTT', " +
            literal(name) + ", 'TRIGGER', 'VALID', '2024-03-01 10:20:30', '2024-03-02 11:21:31')");
    }
    ATabFrm* Tabs() { return dynamic_cast<ATabFrm*>(pFrame); }
    AOracleTriggerView* SourcePage()
    {
        // The page is selected before its view is asked for, as a user would reach it. The cast
        // gives null if the page holds another kind of view.
        Tabs()->SelectTab(Frame::kSourcePage);
        return dynamic_cast<AOracleTriggerView*>(Tabs()->GetTabView(Frame::kSourcePage));
    }
    static void TypeSource(AOracleTriggerView* pView, const CString& text)
    {
        CCrystalTextBuffer* pBuffer = pView->LocateTextBuffer();
        // The range runs from the first character to the end of the last line, with x as the
        // character and y as the line. For the one-line body BEGIN NULL; END; that is (0, 0) to
        // (16, 0), so the new text replaces the old one completely.
        const int nLast = pBuffer->GetLineCount() - 1;
        pView->ReplaceRange(CPoint(0, 0), CPoint(pBuffer->GetLineLength(nLast), nLast), text);
    }
    static BOOL Enabled(Dlg* pForm, int nId) { return pForm->GetDlgItem(nId)->IsWindowEnabled(); }
    static void SelectAll(CWnd* pList) { pList->SendMessage(LB_SETSEL, TRUE, static_cast<LPARAM>(-1)); }
    // Message boxes answered with nAnswer; their texts kept.
    void Answer(int nAnswer)
    {
        // The hook keeps this and a copy of nAnswer. A later call puts another answer in its
        // place, which the closing test uses to change the answer between two steps.
        AfxSetMessageBoxHook(
            [this, nAnswer](LPCTSTR lpszText, LPCTSTR, UINT nType)
            {
                boxes.emplace_back(lpszText);
                // The mask strips the icon and default button bits and leaves the button set. A
                // box with OK alone has no Yes, No or Cancel, so it gets IDOK whatever answer the
                // test chose.
                return (nType & MB_TYPEMASK) == MB_OK ? IDOK : nAnswer;
            });
    }
    // A statement as the stand-in records it: carriage returns dropped, line feeds as "\n".
    static std::string Recorded(const CString& text)
    {
        std::string out;
        for (char c : std::string(text.GetString()))
            if (c == '\n')
                out += "\\n";
            else if (c != '\r')
                out += c;
        return out;
    }
    // The statements of the last save that created the trigger.
    std::vector<std::string> Creates() const
    {
        std::vector<std::string> creates;
        for (const std::string& text : Statements())
            if (text.rfind("CREATE OR REPLACE TRIGGER", 0) == 0)
                creates.push_back(text);
        return creates;
    }
};
} // namespace

TEST_F(AOracleTriggerDlgTest, TheCreateTextComesOutByteForByte)
{
    // The common starting point: a BEFORE trigger for each row on APP.EMP with no event chosen.
    // Each case changes a copy of it, so its text shows the effect of its own lines.
    Sql::Values row;
    row.schema = "APP";
    row.trigger = "TRG";
    row.tableSchema = "APP";
    row.table = "EMP";
    row.before = TRUE;
    row.eachRow = TRUE;
    row.body = "BODY";
    struct Case
    {
        const char* id;
        std::function<void(Sql::Values&)> change;
        const char* expected;
    };
    const Case cases[] = {
        {"row trigger with UPDATE OF and WHEN",
         [](Sql::Values& v)
         {
             // Events come out in a fixed order, INSERT, DELETE, UPDATE, joined by OR, and the
             // columns follow UPDATE in the order of the vector. The WHEN condition gets its
             // parentheses from the builder.
             v.insert = v.update = TRUE;
             v.updateColumns = {"SAL", "COMM"};
             v.whenClause = "new.sal > 0";
         },
         "CREATE OR REPLACE TRIGGER APP.TRG BEFORE  INSERT OR UPDATE OF SAL, COMM  ON APP.EMP FOR EACH ROW "
         "WHEN "
         "(new.sal > 0) BODY"},
        {"insert or delete", [](Sql::Values& v) { v.insert = v.del = TRUE; },
         "CREATE OR REPLACE TRIGGER APP.TRG BEFORE  INSERT OR DELETE  ON APP.EMP FOR EACH ROW  BODY"},
        {"delete or update without columns", [](Sql::Values& v) { v.del = v.update = TRUE; },
         "CREATE OR REPLACE TRIGGER APP.TRG BEFORE  DELETE OR UPDATE   ON APP.EMP FOR EACH ROW  BODY"},
        {"database trigger on two events",
         [](Sql::Values& v)
         {
             v.before = FALSE;
             v.after = TRUE;
             // The empty table turns this into a trigger ON DATABASE. The insert flag, the
             // referencing name and the eachRow flag kept from the base row must then leave no
             // trace in the text.
             v.table.Empty();
             v.insert = TRUE; // the events win without a table
             v.events = {"LOGON", "STARTUP"};
             v.newAs = "N";
         },
         "CREATE OR REPLACE TRIGGER APP.TRG AFTER  LOGON OR STARTUP ON DATABASE BODY"},
        {"statement trigger with referencing names",
         [](Sql::Values& v)
         {
             v.before = FALSE;
             v.after = TRUE;
             v.update = TRUE;
             // Without eachRow both FOR EACH ROW and WHEN disappear, but REFERENCING stays. OLD is
             // written before NEW although newAs is set first.
             v.eachRow = FALSE;
             v.whenClause = "new.sal > 0"; // a statement trigger takes no WHEN
             v.newAs = "N";
             v.oldAs = "O";
         },
         "CREATE OR REPLACE TRIGGER APP.TRG AFTER  UPDATE   ON APP.EMP REFERENCING OLD AS O NEW AS N  BODY"},
        {"only new", [](Sql::Values& v) { v.insert = TRUE, v.newAs = "N"; },
         "CREATE OR REPLACE TRIGGER APP.TRG BEFORE  INSERT  ON APP.EMP REFERENCING NEW AS N FOR EACH ROW  "
         "BODY"},
        {"only old", [](Sql::Values& v) { v.insert = TRUE, v.oldAs = "O"; },
         "CREATE OR REPLACE TRIGGER APP.TRG BEFORE  INSERT  ON APP.EMP REFERENCING OLD AS O FOR EACH ROW  "
         "BODY"},
        {"instead of on a view",
         [](Sql::Values& v)
         {
             v.before = FALSE;
             v.insteadOf = TRUE;
             v.insert = TRUE;
             v.table = "EMP_VIEW";
         },
         "CREATE OR REPLACE TRIGGER APP.TRG INSTEAD OF  INSERT  ON APP.EMP_VIEW FOR EACH ROW  BODY"},
        {"names to quote",
         [](Sql::Values& v)
         {
             // A blank with lower case letters and a leading underscore are the two reasons for
             // quotes shown here; APP needs none. The schema and the name are quoted separately,
             // so the dot stays outside the quotes.
             v.trigger = "my trg";
             v.table = "_T";
             v.insert = TRUE;
         },
         "CREATE OR REPLACE TRIGGER APP.\"my trg\" BEFORE  INSERT  ON APP.\"_T\" FOR EACH ROW  BODY"},
        {"CR LF in the body",
         [](Sql::Values& v)
         {
             v.insert = TRUE;
             // With a blank as separator each CR LF pair shrinks to a line feed. The single
             // carriage return at the end belongs to no pair and stays.
             v.body = "BEGIN\r\n  NULL;\r\nEND;\r";
         },
         "CREATE OR REPLACE TRIGGER APP.TRG BEFORE  INSERT  ON APP.EMP FOR EACH ROW  BEGIN\n  NULL;\nEND;\r"},
    };
    for (const Case& c : cases)
    {
        // Copied afresh for each case, as the changes would otherwise add up from one case to the
        // next.
        Sql::Values v = row;
        c.change(v);
        EXPECT_EQ(Sql::BuildCreateSQL(pConnection, v, " ", " "), c.expected) << c.id;
    }
    Sql::Values v = row;
    v.update = TRUE;
    v.updateColumns = {"SAL"};
    v.whenClause = "new.sal > 0";
    // The body mixes a bare line feed with a CR LF pair. In the formatted text both must end as CR
    // LF: the first gains a carriage return and the second must not get another one.
    v.body = "BEGIN\n  NULL;\r\nEND;";
    EXPECT_EQ(Sql::BuildCreateSQL(pConnection, v, "\r\n\t\t", "\r\n"),
              "CREATE OR REPLACE TRIGGER APP.TRG BEFORE \r\n\t\tUPDATE OF SAL \r\n\t\tON APP.EMP\r\n\t\tFOR "
              "EACH ROW "
              "WHEN (new.sal > 0)\r\nBEGIN\r\n  NULL;\r\nEND;")
        << "formatted, the body's lines end as the others do";
    // Line feed before carriage return, as the body of a new trigger always had it.
    EXPECT_EQ(Sql::DefaultBody(), "BEGIN\n\r   -- Place your triggercode here\n\r   NULL;\n\rEND;\n\r");
    // In the default body the line feed stands before the carriage return, so it holds no CR LF
    // pair and must pass through unchanged. Only the end of the statement is compared, over the
    // length of the body.
    v.body = Sql::DefaultBody();
    EXPECT_EQ(Sql::BuildCreateSQL(pConnection, v, " ", " ").Right(v.body.GetLength()), v.body);
}

TEST_F(AOracleTriggerDlgTest, LoadedTextsGiveTheirColumnsEventsAndNames)
{
    using Strings = std::vector<CString>;
    // The order is reversed because each column found is put in front of the earlier ones: SAL
    // first, then COMM above it.
    EXPECT_EQ(Sql::ParseUpdateColumns("TRG BEFORE UPDATE OF SAL, COMM ON EMP\nFOR EACH ROW"),
              (Strings{"COMM", "SAL"}))
        << "each column goes to the top of the list";
    EXPECT_EQ(Sql::ParseUpdateColumns("TRG BEFORE INSERT OR UPDATE OF SAL ON EMP"), (Strings{"SAL"}));
    // Without OF there is no column list, so the result is empty and the name after ON is not
    // taken for a column.
    EXPECT_TRUE(Sql::ParseUpdateColumns("TRG BEFORE UPDATE ON EMP").empty());
    // Each keyword is looked for anywhere in the text, so DISASSOCIATE STATISTICS also matches the
    // two shorter keywords contained in it.
    EXPECT_EQ(Sql::SelectEvents("DISASSOCIATE STATISTICS"),
              (Strings{"DISASSOCIATE STATISTICS", "ASSOCIATE STATISTICS", "ASSOCIATE"}))
        << "a substring match";
    // The result does not follow the text: LOGON is written first but STARTUP heads the list.
    EXPECT_EQ(Sql::SelectEvents("LOGON OR STARTUP"), (Strings{"STARTUP", "LOGON"}));
    // INSERT belongs to the check boxes of a table trigger and is not among the event keywords.
    EXPECT_TRUE(Sql::SelectEvents("INSERT").empty());
    // A fatal check, since front and back must not be called on an empty vector.
    ASSERT_EQ(Sql::EventKeywords().size(), 20u);
    EXPECT_EQ(Sql::EventKeywords().front(), "ALTER");
    EXPECT_EQ(Sql::EventKeywords().back(), "STARTUP");
    CString newAs, oldAs;
    // The names are the same words as the keywords before them, so the parser has to tell the NEW
    // that introduces a name from the NEW that is one.
    Sql::ParseReferencingNames("REFERENCING NEW AS NEW OLD AS OLD", newAs, oldAs);
    EXPECT_EQ(newAs, "NEW");
    EXPECT_EQ(oldAs, "OLD");
    Sql::ParseReferencingNames("REFERENCING NEW AS N_EMP OLD AS O_EMP", newAs, oldAs);
    EXPECT_EQ(newAs, "N_EMP");
    EXPECT_EQ(oldAs, "O_EMP");
    // Both strings still hold N_EMP and O_EMP from the call before. An empty clause has to clear
    // them and not leave them as they were.
    Sql::ParseReferencingNames("", newAs, oldAs);
    EXPECT_TRUE(newAs.IsEmpty() && oldAs.IsEmpty());
}

TEST_F(AOracleTriggerDlgTest, ANewTriggerStartsBeforeEachRowOnTheNodesTableAndAViewLeavesOnlyInsteadOf)
{
    const CString table = "EMP";
    // Set before the form opens, because a new trigger takes its table from the node.
    node.SetTableName(&table);
    Dlg* pForm = OpenTrigger(FALSE);
    ASSERT_NE(pForm, nullptr) << FirstBox();
    // The name is still empty, so nothing stands between the dot and the bracket.
    EXPECT_EQ(pForm->GetDocument()->GetTitle(), "Trigger : [SCOTT.] / Oracle Database ORCL - SCOTT");
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_BEFORE)));
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_AFTER)));
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_EACH_ROW)));
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_STATEMENT)));
    EXPECT_EQ(pForm->GetBody(), Sql::DefaultBody());
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_TRIGGER)), std::vector<std::string>{}) << "no <none>";
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_TABLE)), "EMP");
    // The list is in alphabetical order and not in that of column_id, which would be EMPNO, SAL,
    // COMM. The save test relies on this when it picks a column by its index.
    EXPECT_EQ(ListItems(pForm->GetDlgItem(Dlg::IDC_TABLE_COLUMNS)),
              (std::vector<std::string>{"COMM", "EMPNO", "SAL"}))
        << "SCOTT's table alone";
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_INSERT));
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_EVENTS)) << "a table trigger has no DDL events";
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_TABLE_COLUMNS)) << "until Update is checked";
    Click(pForm, Dlg::IDC_UPDATE);
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_TABLE_COLUMNS));

    // The table is changed from table to view, back again and then to none, so the controls have
    // to be switched on again as well as off. A rule that only disabled them would pass the first
    // step and fail the second.
    Choose(pForm, Dlg::IDC_TABLE, "EMP_VIEW");
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_BEFORE));
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_AFTER));
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_INSTEAD_OF));
    Choose(pForm, Dlg::IDC_TABLE, "EMP");
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_BEFORE));
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_AFTER));
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_INSTEAD_OF));
    Choose(pForm, Dlg::IDC_TABLE, "<none>");
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_INSERT));
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_EVENTS)) << "a database trigger takes events";

    // The radio buttons clear each other by the form's hand; Statement takes the WHEN clause away.
    Click(pForm, Dlg::IDC_AFTER);
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_BEFORE)));
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_AFTER)));
    Click(pForm, Dlg::IDC_STATEMENT);
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_EACH_ROW)));
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_WHEN));
    Click(pForm, Dlg::IDC_EACH_ROW);
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_WHEN));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AOracleTriggerDlgTest, SavingRunsOneCreateThenTheCompileErrorQueryAndTheResultLine)
{
    const CString table = "EMP";
    node.SetTableName(&table);
    Dlg* pForm = OpenTrigger(FALSE);
    ASSERT_NE(pForm, nullptr) << FirstBox();
    pForm->GetDlgItem(Dlg::IDC_TRIGGER)->SetWindowText("EMP_AUD");
    Click(pForm, Dlg::IDC_INSERT);
    Click(pForm, Dlg::IDC_UPDATE);
    CWnd* pColumns = pForm->GetDlgItem(Dlg::IDC_TABLE_COLUMNS);
    // The index counts from 0 in the sorted list COMM, EMPNO, SAL. Update was clicked before,
    // because the column list is disabled until then.
    pColumns->SendMessage(LB_SETSEL, TRUE, 2); // SAL
    Click(pForm, Dlg::IDC_COLUMN_ADD);
    EXPECT_EQ(ListItems(pForm->GetDlgItem(Dlg::IDC_UPDATE_COLUMNS)), std::vector<std::string>{"SAL"});
    // Switches from the default level, so neither FOR EACH ROW nor WHEN may appear in the texts
    // below.
    Click(pForm, Dlg::IDC_STATEMENT);

    // A new body typed on the Sourcecode page reaches Show DDL at once.
    AOracleTriggerView* pSource = SourcePage();
    ASSERT_NE(pSource, nullptr);
    TypeSource(pSource, "BEGIN\r\n  NULL;\r\nEND;");
    const std::vector<std::string> ddl = ShowDDL(Frame::kShowDDLPage);
    // Fatal, because the next lines read the first line and the third from the end.
    ASSERT_GE(ddl.size(), 5u);
    // Show DDL uses the formatted layout, so the first line breaks off after the timing, with the
    // blank that follows it.
    EXPECT_EQ(ddl[0], "CREATE OR REPLACE TRIGGER SCOTT.EMP_AUD BEFORE ");
    EXPECT_EQ(ddl[ddl.size() - 3], "BEGIN") << ::testing::PrintToString(ddl);
    EXPECT_EQ(ddl.back(), "END;");

    // Cleared right before the save, so statements from opening the form and from Show DDL do not
    // count.
    standIn.ClearRecord();
    Save();
    // The body was typed with CR LF and leaves with line feeds, which the record shows as a
    // backslash and an n. The saved text has the events and ON in one line, unlike the one on the
    // Show DDL page.
    EXPECT_EQ(Creates(),
              (std::vector<std::string>{"CREATE OR REPLACE TRIGGER SCOTT.EMP_AUD BEFORE  INSERT OR UPDATE "
                                        "OF SAL  ON SCOTT.EMP  BEGIN\\n  NULL;\\nEND;"}));
    EXPECT_TRUE(Received("SYS.ALL_ERRORS")) << "the compile errors are asked for after the save";
    EXPECT_NE(Output().Find("Trigger SCOTT.EMP_AUD has been created."), -1) << Output();
    EXPECT_TRUE(pForm->IsExistingObject());

    // A blank body becomes the default body before the statement is built; F9 runs nothing.
    pSource = SourcePage();
    // Blanks alone count as an empty body.
    TypeSource(pSource, "   ");
    standIn.ClearRecord();
    for (UINT nCommand : {32840u, 32911u, 32927u})
        pFrame->SendMessage(WM_COMMAND, nCommand);
    // The text after the check is evaluated only if the check fails, and then there is at least
    // one statement, so front is not called on an empty vector.
    EXPECT_TRUE(AllStatements().empty()) << AllStatements().front();
    // This command does save, which the CREATE checked next shows; the three before it had to
    // leave the record empty.
    pFrame->SendMessage(WM_COMMAND, 32851);
    ASSERT_FALSE(Creates().empty());
    // The default body is put into the recorded form before the comparison: carriage returns
    // dropped, line feeds written as two characters.
    const std::string body = Recorded(Sql::DefaultBody());
    EXPECT_EQ(Creates()[0].substr(Creates()[0].size() - body.size()), body);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AOracleTriggerDlgTest, AnExistingTriggerIsRecreatedWithItsColumnsNamesAndReferencingClause)
{
    // The columns are found in the description and nowhere else in this row; the event column just
    // says UPDATE.
    AddTrigger("EMP_SAL", "BEFORE EACH ROW", "UPDATE", "EMP", "emp_sal BEFORE UPDATE OF SAL, COMM ON emp\n",
               "new.sal > 0", "REFERENCING NEW AS NEW OLD AS OLD", "BEGIN :new.comm := 0; END;");
    // The statement itself succeeds and leaves an entry among the compile errors. The save must
    // therefore report the trigger as altered and list the error as well, which the end of the
    // test checks. The script is in place before the form opens.
    Script("statement CREATE OR REPLACE TRIGGER*\nerrors SCOTT|EMP_SAL|TRIGGER|2|4|PLS-00049: bad bind "
           "variable\n");
    Dlg* pForm = OpenTrigger(TRUE, "EMP_SAL");
    ASSERT_NE(pForm, nullptr) << FirstBox();
    // The schema and the name identify the trigger being replaced, so they are locked for an
    // existing one.
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_SCHEMA));
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_TRIGGER));
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_UPDATE)));
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_INSERT)));
    EXPECT_EQ(ListItems(pForm->GetDlgItem(Dlg::IDC_UPDATE_COLUMNS)),
              (std::vector<std::string>{"COMM", "SAL"}));
    // Columns chosen for UPDATE OF are taken out of the table's list: of EMPNO, SAL and COMM only
    // EMPNO is left.
    EXPECT_EQ(ListItems(pForm->GetDlgItem(Dlg::IDC_TABLE_COLUMNS)), std::vector<std::string>{"EMPNO"});
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_WHEN)), "new.sal > 0");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_NEW_AS)), "NEW");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_OLD_AS)), "OLD");
    // The dictionary holds 2024-03-01 10:20:30; the form shows the month first, then the day and
    // the year.
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_CREATED)), "03-01-2024 10:20:30");
    EXPECT_EQ(pForm->GetBody(), "BEGIN :new.comm := 0; END;");

    standIn.ClearRecord();
    Save();
    // The columns are written in the order of the form's list, COMM before SAL, and not as the
    // description had them. In the same way OLD comes before NEW although the loaded clause had
    // NEW first. The names are written even when they are just OLD and NEW.
    EXPECT_EQ(Creates(),
              std::vector<std::string>{"CREATE OR REPLACE TRIGGER SCOTT.EMP_SAL BEFORE  UPDATE OF COMM, "
                                       "SAL  ON SCOTT.EMP REFERENCING OLD AS OLD NEW AS NEW FOR EACH ROW "
                                       "WHEN (new.sal > 0) BEGIN :new.comm := 0; END;"});
    EXPECT_NE(Output().Find("Trigger SCOTT.EMP_SAL has been altered."), -1) << Output();
    EXPECT_NE(Output().Find("PLS-00049: bad bind variable"), -1) << "the compile error is listed";
}

TEST_F(AOracleTriggerDlgTest, ADatabaseTriggerShowsItsEventsAndTheDmlControlsAreOff)
{
    // The null table leaves both the table and its owner NULL in the row, and the form takes this
    // as a trigger on the database. The event text ends in a blank, which must not get in the way
    // of finding the event.
    AddTrigger("NO_STATS", "BEFORE EVENT", "DISASSOCIATE STATISTICS ", nullptr,
               "no_stats BEFORE disassociate "
               "statistics ON DATABASE\n",
               nullptr, "REFERENCING NEW AS NEW OLD AS OLD", "BEGIN NULL; END;");
    Dlg* pForm = OpenTrigger(TRUE, "NO_STATS");
    ASSERT_NE(pForm, nullptr) << FirstBox();
    EXPECT_EQ(ListItems(pForm->GetDlgItem(Dlg::IDC_SELECTED_EVENTS)),
              (std::vector<std::string>{"DISASSOCIATE STATISTICS", "ASSOCIATE STATISTICS", "ASSOCIATE"}));
    const std::vector<std::string> left = ListItems(pForm->GetDlgItem(Dlg::IDC_EVENTS));
    // The list starts with 20 keywords and the three selected ones are moved out of it, which
    // leaves 17.
    EXPECT_EQ(left.size(), 17u);
    EXPECT_EQ(std::count(left.begin(), left.end(), "ASSOCIATE"), 0);
    for (int nId : {Dlg::IDC_INSERT, Dlg::IDC_UPDATE, Dlg::IDC_DELETE, Dlg::IDC_WHEN, Dlg::IDC_EACH_ROW})
        EXPECT_FALSE(Enabled(pForm, nId)) << nId;
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_EVENTS));
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_TABLE)), "<none>");
    standIn.ClearRecord();
    Save();
    // The row carries REFERENCING names, but a trigger on the database is written without that
    // clause and without a level.
    EXPECT_EQ(Creates(),
              std::vector<std::string>{"CREATE OR REPLACE TRIGGER SCOTT.NO_STATS BEFORE  DISASSOCIATE "
                                       "STATISTICS OR ASSOCIATE STATISTICS OR ASSOCIATE ON DATABASE "
                                       "BEGIN NULL; END;"});
}

TEST_F(AOracleTriggerDlgTest, ClosingAfterTheBodyChangedAsksAndFollowsTheAnswer)
{
    AddTrigger("EMP_TRG", "AFTER STATEMENT", "INSERT", "EMP", "emp_trg AFTER INSERT ON emp\n", nullptr,
               "REFERENCING NEW AS NEW OLD AS OLD", "BEGIN NULL; END;");
    const std::string question =
        "Source of trigger has been modified.\nWould you like to save the trigger source ?";
    struct Case
    {
        int nAnswer;
        bool bRefused; // the server refuses the statement
        bool bClosed;
        bool bCreated;
    };
    // Cancel keeps the window and sends nothing, No closes without a statement, and Yes closes
    // only if the server accepts the statement. bCreated says that a CREATE was sent, so it is
    // true for the refused save as well.
    const Case cases[] = {
        {IDCANCEL, false, false, false},
        {IDNO, false, true, false},
        {IDYES, true, false, true},
        {IDYES, false, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nAnswer << (c.bRefused ? " refused" : ""));
        // Set for each case before the form opens, so the refusal of one case does not carry over
        // into the next.
        Script(c.bRefused ? "statement CREATE OR REPLACE TRIGGER*\nerror 4098 trigger is invalid\n" : "");
        Dlg* pForm = OpenTrigger(TRUE, "EMP_TRG");
        ASSERT_NE(pForm, nullptr) << FirstBox();
        EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_EACH_ROW)));
        EXPECT_TRUE(WindowText(pForm->GetDlgItem(Dlg::IDC_NEW_AS)).IsEmpty())
            << "a statement trigger keeps no REFERENCING names";
        CMDIChildWnd* pWindow = pFrame;
        // The handle is kept because closing destroys the window and its frame object with it.
        // Afterwards IsWindow on the handle is the way to ask, and pWindow is used again only if
        // the window is still there.
        const HWND hWindow = pWindow->GetSafeHwnd();

        // Visiting the pages changes nothing: no question.
        SourcePage();
        Tabs()->SelectTab(Frame::kShowDDLPage);
        Tabs()->SelectTab(Frame::kFormPage);
        boxes.clear();
        Answer(IDCANCEL);
        auto* pDoc = dynamic_cast<AOracleTriggerDlgDoc*>(pForm->GetDocument());
        ASSERT_NE(pDoc, nullptr);
        AOracleTriggerView* pSource = SourcePage();
        TypeSource(pSource, "BEGIN :new.x := 1; END;");
        // The window is closed from another page than the one typed into, so the change has to be
        // noticed although the Sourcecode page is no longer in front.
        Tabs()->SelectTab(Frame::kShowDDLPage);
        standIn.ClearRecord();
        Answer(c.nAnswer);
        // SendMessage returns after the close has been handled, so the question, the save and the
        // destruction of the window are over when the checks begin.
        pWindow->SendMessage(WM_CLOSE);
        EXPECT_EQ(boxes, std::vector<std::string>{question});
        EXPECT_EQ(::IsWindow(hWindow) == FALSE, c.bClosed);
        EXPECT_EQ(!Creates().empty(), c.bCreated);
        if (c.bCreated)
            EXPECT_EQ(Creates()[0].find("BEGIN :new.x := 1; END;") != std::string::npos, true)
                << Creates()[0];
        if (c.bRefused)
            EXPECT_NE(Output().Find("Trigger SCOTT.EMP_TRG has not been altered."), -1) << Output();
        if (::IsWindow(hWindow))
        {
            // Neither Cancel nor a refused save may clear the modified mark, or the next close
            // would lose the typed text without asking.
            EXPECT_EQ(pDoc->IsSourceModified(), 1);
            // Closes the window that is left over, so the next case opens its own form on the same
            // trigger.
            Answer(IDNO);
            pWindow->SendMessage(WM_CLOSE);
            EXPECT_FALSE(::IsWindow(hWindow)) << "No always closes";
        }
        boxes.clear();
    }

    // An unchanged body closes without a question.
    Dlg* pForm = OpenTrigger(TRUE, "EMP_TRG");
    ASSERT_NE(pForm, nullptr);
    // The Sourcecode page is visited but nothing is typed: loading the text into the editor must
    // not count as a change.
    SourcePage();
    const HWND hWindow = pFrame->GetSafeHwnd();
    boxes.clear();
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(hWindow));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
