// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle view form against the stand-in OCI: the CREATE and COMMENT texts byte for
// byte (aliases with and without names, FORCE, read only, the check option with and without a
// constraint name, an empty alias list, apostrophes in comments), the WITH clause cut from a
// loaded text, a loaded view's WITH settings, aliases and the server's updatable flags, Auto add
// from the Source page's query (described, never run) and from an object type, an invalid query,
// the alias dialog and Clear, the COMMENT statements after the CREATE in row order and none while
// the Comments page was never opened, the Source page's hand-over and its F9.
#include "Dialogs/OracleDialogs/AOracleViewCommentDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"
#include "Dialogs/OracleDialogs/AOracleViewEditAliasDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewEditCommentDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewSql.h"
#include "Dialogs/OracleDialogs/AOracleViewView.h"
#include "OracleFormTest.h"

#include "ui/MenuTestHooks.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinMenu.h"

#include <algorithm>
#include <map>

namespace
{
using Dlg = AOracleViewDlg;
using Sql = AOracleViewSql;

class AOracleViewDlgTest : public OracleFormTest
{
protected:
    void SetUp() override
    {
        OracleFormTest::SetUp();
        if (HasFatalFailure())
            return;
        Sql("CREATE TABLE emp (empno NUMBER, ename VARCHAR2(10), sal NUMBER)");
        AnswerQuestionsYes(boxes);
    }
    // Every box is recorded; a question is answered Yes.
    static void AnswerQuestionsYes(std::vector<std::string>& texts)
    {
        AfxSetMessageBoxHook(
            [&texts](LPCTSTR lpszText, LPCTSTR, UINT nType)
            {
                texts.emplace_back(lpszText);
                const UINT nButtons = nType & MB_TYPEMASK;
                return nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL ? IDYES : IDOK;
            });
    }
    // The texts of a column, sorted: for the lists whose dictionary query has no order.
    static std::vector<std::string> Sorted(std::vector<std::string> texts)
    {
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    Dlg* OpenView(BOOL bAlter, const CString& name = CString())
    {
        return Open<Dlg>(&CTarvikApp::OpenOracleViewTemplate, bAlter, name);
    }
    // A view of SCOTT in the dictionary: its text, its columns (with column_id) and their
    // updatable flags ("YYN" for updatable, insertable, not deletable).
    void AddView(const char* name, const char* text,
                 const std::vector<std::pair<const char*, const char*>>& columns)
    {
        const CString view = OciDictionaryFixture::Literal(name);
        Sql("INSERT INTO sys.all_views(owner, view_name, text) VALUES ('SCOTT', " + view + ", " +
            OciDictionaryFixture::Literal(text) + ")");
        dictionary.AddObject("SCOTT", name, "VIEW");
        int nId = 0;
        for (const auto& [column, flags] : columns)
        {
            CString id;
            id.Format("%d", ++nId);
            const CString literal = OciDictionaryFixture::Literal(column);
            Sql("INSERT INTO sys.all_tab_columns(owner, table_name, column_name, column_id) VALUES "
                "('SCOTT', " +
                view + ", " + literal + ", " + id + ")");
            auto yes = [rowFlags = flags](int i) { return CString(rowFlags[i] == 'Y' ? "'YES'" : "'NO'"); };
            Sql("INSERT INTO sys.user_updatable_columns VALUES ('SCOTT', " + view + ", " + literal + ", " +
                yes(0) + ", " + yes(1) + ", " + yes(2) + ")");
        }
    }
    ATabFrm* Tabs() { return dynamic_cast<ATabFrm*>(pFrame); }
    // The source page, chosen (made when first chosen).
    AOracleViewView* SourcePage()
    {
        Tabs()->SelectTab(AOracleViewDlgFrame::kSourcePage);
        return dynamic_cast<AOracleViewView*>(Tabs()->GetTabView(AOracleViewDlgFrame::kSourcePage));
    }
    AOracleViewCommentDlg* CommentsPage()
    {
        Tabs()->SelectTab(AOracleViewDlgFrame::kCommentsPage);
        return dynamic_cast<AOracleViewCommentDlg*>(Tabs()->GetTabView(AOracleViewDlgFrame::kCommentsPage));
    }
    // Replaces the editor's whole text as typing would.
    static void TypeSource(AOracleViewView* pView, const CString& text)
    {
        CCrystalTextBuffer* pBuffer = pView->LocateTextBuffer();
        const int nLast = pBuffer->GetLineCount() - 1;
        pView->ReplaceRange(CPoint(0, 0), CPoint(pBuffer->GetLineLength(nLast), nLast), text);
    }
    static std::string EditorText(AOracleViewView* pView)
    {
        CCrystalTextBuffer* pBuffer = pView->LocateTextBuffer();
        CString text;
        const int nLast = pBuffer->GetLineCount() - 1;
        pBuffer->GetTextRange(0, 0, nLast, pBuffer->GetLineLength(nLast), text, "\n");
        return text.GetString();
    }
    // The texts of one column of a list control, row by row.
    static std::vector<std::string> Column(AListCtrl& list, int nColumn)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list.GetItemCount(); ++i)
            texts.emplace_back(list.GetItemText(i, nColumn).GetString());
        return texts;
    }
    // The check images of the updatable, insertable and deletable cells of a row: "YYN" ...
    static std::string Flags(AListCtrl& list, int nRow)
    {
        std::string flags;
        for (int c = Dlg::kUpdatableColumn; c <= Dlg::kDeletableColumn; ++c)
        {
            const AListCellData* pCell = list.GetCellData(nRow, c);
            flags += pCell && pCell->nImage == Dlg::kCheckedImage ? 'Y' : 'N';
        }
        return flags;
    }
    // Runs the next modal dialog: its texts seen, then the edit set (unless null) and OK pressed.
    void AnswerDialog(int nReadId, CString* pSeen, int nEditId, const char* pszTyped)
    {
        AfxSetModalLoopHook(
            [=](CWnd* pWnd)
            {
                if (pSeen)
                    pWnd->GetDlgItemText(nReadId, *pSeen);
                if (pszTyped)
                    pWnd->SetDlgItemText(nEditId, pszTyped);
                pWnd->SendMessage(WM_COMMAND, IDOK, 0);
            });
    }
    // The View box read again (a view added meanwhile) and the view chosen in it.
    static void RefillAndChoose(Dlg* pForm, const CString& name)
    {
        pForm->RefillControl(Dlg::IDC_VIEW);
        Choose(pForm, Dlg::IDC_VIEW, name);
    }
    static void Select(AListCtrl& list, int nRow) { list.SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED); }
};
} // namespace

TEST_F(AOracleViewDlgTest, CreateTextsComeOutByteForByte)
{
    Sql::Values values;
    values.schema = "APP";
    values.name = "V1";
    values.columns = {"X", "B"};
    values.query = "select a, b from t";
    values.with = values.readOnly = TRUE;
    struct Case
    {
        const char* id;
        std::function<void(Sql::Values&)> change;
        const char* expected;
    };
    const Case cases[] = {
        {"read only", [](Sql::Values&) {},
         "CREATE OR REPLACE VIEW APP.V1 (\"X\",   \"B\") AS select a, b from t WITH READ ONLY"},
        {"force", [](Sql::Values& v) { v.force = TRUE; },
         "CREATE OR REPLACE FORCE VIEW APP.V1 (\"X\",   \"B\") AS select a, b from t WITH READ ONLY"},
        {"check option", [](Sql::Values& v) { v.readOnly = FALSE; },
         "CREATE OR REPLACE VIEW APP.V1 (\"X\",   \"B\") AS select a, b from t WITH CHECK OPTION"},
        {"named check option",
         [](Sql::Values& v)
         {
             v.readOnly = FALSE;
             v.constraintName = "C1";
         },
         "CREATE OR REPLACE VIEW APP.V1 (\"X\",   \"B\") AS select a, b from t WITH CHECK OPTION CONSTRAINT "
         "C1"},
        {"no with", [](Sql::Values& v) { v.with = FALSE; },
         "CREATE OR REPLACE VIEW APP.V1 (\"X\",   \"B\") AS select a, b from t"},
        {"no aliases", [](Sql::Values& v) { v.columns.clear(); },
         "CREATE OR REPLACE VIEW APP.V1 AS select a, b from t WITH READ ONLY"},
        {"a name to quote", [](Sql::Values& v) { v.name = "my view"; },
         "CREATE OR REPLACE VIEW APP.\"my view\" (\"X\",   \"B\") AS select a, b from t WITH READ ONLY"},
        // An alias holding a double quote no longer ends its name early; a reserved word stays
        // delimited.
        {"an alias with a double quote",
         [](Sql::Values& v) {
             v.columns = {"a\") AS select 1 x from dual --", "LEVEL"};
         },
         "CREATE OR REPLACE VIEW APP.V1 (\"a\"\") AS select 1 x from dual --\",   \"LEVEL\") AS select a, b "
         "from t WITH READ ONLY"},
    };
    for (const Case& c : cases)
    {
        Sql::Values v = values;
        c.change(v);
        EXPECT_EQ(Sql::BuildCreateSQL(pConnection, v, " ", " "), c.expected) << c.id;
    }
    EXPECT_EQ(Sql::BuildCreateSQL(pConnection, values, "\r\n\t\t", "\r\n"),
              "CREATE OR REPLACE VIEW APP.V1\r\n\t\t(\"X\", \r\n\t\t \"B\")\r\nAS select a, b from t\r\nWITH "
              "READ ONLY");

    // Comments as literals: an apostrophe no longer ends the text early.
    EXPECT_EQ(Sql::BuildTableCommentSQL(pConnection, "APP", "V1", "it's mine", " "),
              "COMMENT ON TABLE APP.V1 IS 'it''s mine'");
    EXPECT_EQ(Sql::BuildColumnCommentSQL(pConnection, "APP", "V1", "A", "", "\r\n\t\t"),
              "COMMENT ON COLUMN APP.V1.A IS\r\n\t\t''");
    EXPECT_EQ(Sql::BuildColumnCommentSQL(pConnection, "APP", "V1", "A IS '' --", "x", " "),
              "COMMENT ON COLUMN APP.V1.\"A IS '' --\" IS 'x'")
        << "a column name from the server cannot change the statement";
}

TEST_F(AOracleViewDlgTest, StripWithClauseCutsAtEitherPhraseInAnyCase)
{
    const struct
    {
        const char* text;
        const char* kept;
    } cases[] = {
        {"select a from t with read only", "select a from t "},
        {"select a from t\nWITH CHECK OPTION CONSTRAINT C1", "select a from t\n"},
        {"select a, 'with check' from t With Check Option", "select a, '"},
        {"select a from t where x = 1 wiTH reAD only", "select a from t where x = 1 "},
        {"select a from t WITH CHECK OPTION WITH READ ONLY", "select a from t WITH CHECK OPTION "},
        {"select withdrawn from t", "select withdrawn from t"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sql::StripWithClause(c.text), c.kept) << c.text;
}

TEST_F(AOracleViewDlgTest, ALoadedViewShowsItsWithSettingsAliasesAndTheServersFlags)
{
    AddView("RO_VIEW", "SELECT empno, ename FROM emp WITH READ ONLY", {{"EMPNO", "YYY"}, {"NAME", "NNN"}});
    AddView("CK_VIEW", "SELECT empno FROM emp with check option", {{"EMPNO", "YNY"}});
    Sql("INSERT INTO sys.all_constraints(owner, constraint_name, constraint_type, table_name) VALUES "
        "('SCOTT', 'SYS_C001', 'O', 'RO_VIEW'), ('SCOTT', 'CK_EMP', 'V', 'CK_VIEW')");

    Dlg* pForm = OpenView(TRUE, "RO_VIEW");
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetQueryText(), "SELECT empno, ename FROM emp ");
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_WITH)));
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_READ_ONLY)));
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_CHECK_OPTION)));
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_CONSTRAINT_NAME)), "");
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_CONSTRAINT_NAME)->IsWindowEnabled());
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_SCHEMA)->IsWindowEnabled());
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_TYPE_OWNER)->IsWindowEnabled()) << "until Object view is checked";
    AListCtrl& list = pForm->GetAliasList();
    EXPECT_EQ(Column(list, Dlg::kFieldColumn), (std::vector<std::string>{"EMPNO", "ENAME"}));
    EXPECT_EQ(Column(list, Dlg::kAliasColumn), (std::vector<std::string>{"EMPNO", "NAME"}));
    EXPECT_EQ(Column(list, Dlg::kStatusColumn), (std::vector<std::string>{"saved", "saved"}));
    EXPECT_EQ(Flags(list, 0), "YYY");
    EXPECT_EQ(Flags(list, 1), "NNN");
    EXPECT_EQ(pForm->GetAlterSQL(FALSE),
              "CREATE OR REPLACE VIEW SCOTT.RO_VIEW (\"EMPNO\",   \"NAME\") AS SELECT empno, ename FROM emp  "
              "WITH READ ONLY");
    EXPECT_EQ(pForm->GetNextAlterSQL(1, FALSE), NOMORESTATEMENTS) << "the Comments page was never opened";

    pForm = OpenView(TRUE, "CK_VIEW");
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetQueryText(), "SELECT empno FROM emp ");
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_CHECK_OPTION)));
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_READ_ONLY)));
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_CONSTRAINT_NAME)), "CK_EMP");
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_CONSTRAINT_NAME)->IsWindowEnabled());
    EXPECT_EQ(Flags(pForm->GetAliasList(), 0), "YNY");
    EXPECT_EQ(pForm->GetAlterSQL(FALSE),
              "CREATE OR REPLACE VIEW SCOTT.CK_VIEW (\"EMPNO\") AS SELECT empno FROM emp  WITH CHECK OPTION "
              "CONSTRAINT CK_EMP");

    // Choosing a view without a constraint in the View box loads it: no WITH option is left over.
    AddView("PLAIN_VIEW", "SELECT ename FROM emp", {{"ENAME", "YYY"}});
    RefillAndChoose(pForm, "PLAIN_VIEW");
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_WITH)));
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_CONSTRAINT_NAME)), "");
    EXPECT_EQ(pForm->GetAlterSQL(FALSE),
              "CREATE OR REPLACE VIEW SCOTT.PLAIN_VIEW (\"ENAME\") AS SELECT ename FROM emp");
}

TEST_F(AOracleViewDlgTest, AutoAddDescribesTheSourcePagesQueryWithoutRunningIt)
{
    Dlg* pForm = OpenView(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_READ_ONLY)));
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_READ_ONLY)->IsWindowEnabled()) << "With is clear";
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_SCHEMA)), "SCOTT") << "the node's schema";
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_TYPE_NAME)->IsWindowEnabled());

    // Nothing written yet: Auto add asks, then shows 1582 and the list stays empty.
    Click(pForm, Dlg::IDC_AUTO_ADD);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].rfind("This will clear all aliases and reload them based on the query", 0), 0u);
    EXPECT_EQ(boxes[1], "Please enter a valid SQL statement into the source tabulator.");
    EXPECT_EQ(pForm->GetAliasRowCount(), 0);

    // A query with side effects is described, not run: it gives no columns, so 1582 again.
    AOracleViewView* pSource = SourcePage();
    ASSERT_NE(pSource, nullptr);
    TypeSource(pSource, "DELETE FROM emp");
    Tabs()->SelectTab(AOracleViewDlgFrame::kMainPage);
    EXPECT_EQ(pForm->GetQueryText(), "DELETE FROM emp") << "leaving the Source page hands its text over";
    boxes.clear();
    standIn.ClearRecord();
    Click(pForm, Dlg::IDC_AUTO_ADD);
    EXPECT_EQ(boxes.back(), "Please enter a valid SQL statement into the source tabulator.");
    EXPECT_TRUE(Statements().empty()) << Statements().front();

    pSource = SourcePage();
    TypeSource(pSource, "SELECT empno AS id, ename FROM emp");
    Tabs()->SelectTab(AOracleViewDlgFrame::kMainPage);
    boxes.clear();
    standIn.ClearRecord();
    Click(pForm, Dlg::IDC_AUTO_ADD);
    EXPECT_EQ(boxes.size(), 1u) << "the question only";
    for (const std::string& text : AllStatements())
        EXPECT_EQ(text.find("FROM emp"), std::string::npos) << "the query itself never ran: " << text;
    AListCtrl& list = pForm->GetAliasList();
    EXPECT_EQ(Column(list, Dlg::kFieldColumn), (std::vector<std::string>{"ID", "ENAME"}));
    EXPECT_EQ(Column(list, Dlg::kAliasColumn), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Column(list, Dlg::kStatusColumn), (std::vector<std::string>{"saved", "saved"}));
    EXPECT_EQ(Flags(list, 0), "NNN") << "no alias, no flags";

    // The alias dialog: the row shows "changed", the CREATE text takes the alias; Clear gives the
    // field name back.
    Select(list, 1);
    CString seen;
    AnswerDialog(AOracleViewEditAliasDlg::IDC_FIELD_NAME, &seen, AOracleViewEditAliasDlg::IDC_ALIAS, "NAME");
    Click(pForm, Dlg::IDC_EDIT);
    EXPECT_EQ(seen, "ENAME");
    EXPECT_EQ(Column(list, Dlg::kAliasColumn), (std::vector<std::string>{"", "NAME"}));
    EXPECT_EQ(Column(list, Dlg::kStatusColumn), (std::vector<std::string>{"saved", "changed"}));
    pForm->GetDlgItem(Dlg::IDC_VIEW)->SetWindowText("EMP_V");
    Click(pForm, Dlg::IDC_WITH);
    Click(pForm, Dlg::IDC_CHECK_OPTION);
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_CONSTRAINT_NAME)->IsWindowEnabled());
    EXPECT_EQ(
        ShowDDL(AOracleViewDlgFrame::kShowDDLPage),
        (std::vector<std::string>{"CREATE OR REPLACE VIEW SCOTT.EMP_V", "\t\t(\"ID\", ", "\t\t \"NAME\")",
                                  "AS SELECT empno AS id, ename FROM emp", "WITH CHECK OPTION"}));
    Click(pForm, Dlg::IDC_CLEAR);
    EXPECT_EQ(pForm->GetCreateSQL(FALSE),
              "CREATE OR REPLACE VIEW SCOTT.EMP_V (\"ID\",   \"ENAME\") AS SELECT "
              "empno AS id, ename FROM emp WITH CHECK OPTION");
}

TEST_F(AOracleViewDlgTest, ObjectViewListsTheTypesAttributesAndLocksTheAliasEditor)
{
    dictionary.AddObject("SCOTT", "PERSON_T", "TYPE");
    Sql("INSERT INTO sys.all_type_attrs(owner, type_name, attr_name, attr_no) VALUES "
        "('SCOTT', 'PERSON_T', 'ID', 1), ('SCOTT', 'PERSON_T', 'NAME', 2)");
    Dlg* pForm = OpenView(FALSE);
    ASSERT_NE(pForm, nullptr);
    Click(pForm, Dlg::IDC_OBJECT_VIEW);
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_TYPE_NAME)->IsWindowEnabled());
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_EDIT)->IsWindowEnabled());
    Choose(pForm, Dlg::IDC_TYPE_NAME, "PERSON_T");
    Click(pForm, Dlg::IDC_AUTO_ADD);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().rfind("This will clear all aliases/fields", 0), 0u) << boxes.back();
    EXPECT_EQ(Sorted(Column(pForm->GetAliasList(), Dlg::kFieldColumn)),
              (std::vector<std::string>{"ID", "NAME"}));
    Select(pForm->GetAliasList(), 0);
    bool bDialog = false;
    AfxSetModalLoopHook(
        [&bDialog](CWnd* pWnd)
        {
            bDialog = true;
            pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    pForm->OnEditAlias();
    EXPECT_FALSE(bDialog) << "no alias editor for an object view";

    // The list's menu: "Refresh list" and the grayed "Alter active alias", as long as Object
    // view is checked; with it clear and a row selected the entry is offered.
    std::vector<UINT> states;
    AfxSetTrackPopupMenuHook(
        [&states](HMENU hMenu, UINT, int, int, HWND) -> UINT
        {
            states.push_back(::GetMenuState(hMenu, Dlg::kRefreshListCommand, MF_BYCOMMAND));
            states.push_back(::GetMenuState(hMenu, Dlg::kAlterItemCommand, MF_BYCOMMAND));
            return 0;
        });
    pForm->OnControlContextMenu(Dlg::IDC_ALIASES, 10, 10);
    Click(pForm, Dlg::IDC_OBJECT_VIEW);
    Select(pForm->GetAliasList(), 0);
    pForm->OnControlContextMenu(Dlg::IDC_ALIASES, 10, 10);
    AfxSetTrackPopupMenuHook({});
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[0] & MF_GRAYED, 0u);
    EXPECT_NE(states[1] & MF_GRAYED, 0u) << "grayed for an object view";
    EXPECT_EQ(states[3] & MF_GRAYED, 0u) << "offered for a selected row";
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_EDIT)->IsWindowEnabled());
}

TEST_F(AOracleViewDlgTest, CommentStatementsFollowTheCreateInRowOrder)
{
    AddView("EMP_V", "SELECT empno, ename FROM emp", {{"EMPNO", "YYY"}, {"ENAME", "YYY"}});
    Sql("INSERT INTO sys.all_tab_comments VALUES ('SCOTT', 'EMP_V', 'VIEW', 'the staff')");
    Sql("INSERT INTO sys.all_col_comments VALUES ('SCOTT', 'EMP_V', 'EMPNO', 'number'), "
        "('SCOTT', 'EMP_V', 'ENAME', NULL)");
    Dlg* pForm = OpenView(TRUE, "EMP_V");
    ASSERT_NE(pForm, nullptr);
    // Meanwhile a new object of another node is asked for: the page still shows this view.
    AOracleFormTestNode other;
    m_pApp->SetAlterMode(FALSE);
    m_pApp->SetFormElement(&other, FALSE);
    AOracleViewCommentDlg* pComments = CommentsPage();
    m_pApp->SetFormElement(nullptr, FALSE);
    ASSERT_NE(pComments, nullptr);
    EXPECT_EQ(WindowText(pComments->GetDlgItem(AOracleViewCommentDlg::IDC_VIEW_COMMENT)), "the staff");
    // The rows come in the dictionary's order (the query has none): read them as pairs.
    AListCtrl& list = pComments->GetCommentList();
    auto rows = [&list]
    {
        std::map<std::string, std::string> pairs;
        for (int i = 0; i < list.GetItemCount(); ++i)
            pairs[list.GetItemText(i, AOracleViewCommentDlg::kFieldColumn).GetString()] =
                list.GetItemText(i, AOracleViewCommentDlg::kCommentColumn).GetString();
        return pairs;
    };
    using Pairs = std::map<std::string, std::string>;
    EXPECT_EQ(rows(), (Pairs{{"EMPNO", "number"}, {"ENAME", ""}}));
    ASSERT_EQ(pComments->GetCommentRowCount(), 2);
    const int nName = pComments->GetCommentRow(0)->fieldName == "ENAME" ? 0 : 1;

    // The edit dialog shows the field name; its comment replaces the row's.
    Select(list, nName);
    CString seen;
    AnswerDialog(AOracleViewEditCommentDlg::IDC_FIELD_NAME, &seen, AOracleViewEditCommentDlg::IDC_COMMENT,
                 "the name's text");
    Click(pComments, AOracleViewCommentDlg::IDC_EDIT);
    EXPECT_EQ(seen, "ENAME");
    EXPECT_EQ(rows(), (Pairs{{"EMPNO", "number"}, {"ENAME", "the name's text"}}));

    std::vector<std::string> expected{
        "CREATE OR REPLACE VIEW SCOTT.EMP_V (\"EMPNO\",   \"ENAME\") AS SELECT empno, ename FROM emp",
        "COMMENT ON TABLE SCOTT.EMP_V IS 'the staff'"};
    for (int i = 0; i < pComments->GetCommentRowCount(); ++i)
        expected.push_back(i == nName ? "COMMENT ON COLUMN SCOTT.EMP_V.ENAME IS 'the name''s text'"
                                      : "COMMENT ON COLUMN SCOTT.EMP_V.EMPNO IS 'number'");
    expected.emplace_back("commit");
    Tabs()->SelectTab(AOracleViewDlgFrame::kMainPage);
    standIn.ClearRecord();
    Save();
    EXPECT_EQ(Statements(), expected) << "the comments after the CREATE, in the rows' order";
    EXPECT_EQ(OutputLines().back(), "View SCOTT.EMP_V has been altered.");

    // Auto add on the page: the query's columns in its order, with empty comments; "Refresh list"
    // reads the stored ones again, Clear empties them.
    pComments = CommentsPage();
    Click(pComments, AOracleViewCommentDlg::IDC_AUTO_ADD);
    EXPECT_EQ(Column(list, AOracleViewCommentDlg::kFieldColumn),
              (std::vector<std::string>{"EMPNO", "ENAME"}));
    EXPECT_EQ(Column(list, AOracleViewCommentDlg::kCommentColumn), (std::vector<std::string>{"", ""}));
    Sql("UPDATE sys.all_col_comments SET comments = 'again' WHERE column_name = 'ENAME'");
    pComments->SendMessage(WM_COMMAND, AOracleViewDlg::kRefreshListCommand);
    EXPECT_EQ(rows(), (Pairs{{"EMPNO", "number"}, {"ENAME", "again"}}));
    Click(pComments, AOracleViewCommentDlg::IDC_CLEAR);
    EXPECT_EQ(rows(), (Pairs{{"EMPNO", ""}, {"ENAME", ""}}));
    EXPECT_EQ(pForm->GetNextAlterSQL(3, FALSE),
              "COMMENT ON COLUMN SCOTT.EMP_V." + pComments->GetCommentRow(1)->fieldName + " IS ''");
    EXPECT_EQ(pForm->GetNextAlterSQL(4, FALSE), NOMORESTATEMENTS);
}

TEST_F(AOracleViewDlgTest, TheSourcePageHandsItsTextOverAndRunsNothing)
{
    AddView("EMP_V", "SELECT empno FROM emp WITH READ ONLY", {{"EMPNO", "YYY"}});
    Sql("INSERT INTO sys.all_constraints(owner, constraint_name, constraint_type, table_name) VALUES "
        "('SCOTT', 'SYS_C002', 'O', 'EMP_V')");
    Dlg* pForm = OpenView(TRUE, "EMP_V");
    ASSERT_NE(pForm, nullptr);
    AOracleViewView* pSource = SourcePage();
    ASSERT_NE(pSource, nullptr);
    EXPECT_EQ(EditorText(pSource), "SELECT empno FROM emp ") << "the loaded query without its WITH clause";

    // F9 and the run commands do nothing here.
    CMDIChildWnd* pWindow = pFrame;
    standIn.ClearRecord();
    MSG msg{pSource->GetSafeHwnd(), WM_KEYDOWN, VK_F9, 0, 0, {}};
    if (!Main()->PreTranslateMessage(&msg))
        pSource->SendMessage(WM_KEYDOWN, VK_F9, 0);
    for (UINT nCommand : {32840u, 32911u, 32927u})
        pFrame->SendMessage(WM_COMMAND, nCommand);
    EXPECT_TRUE(AllStatements().empty()) << AllStatements().front();
    EXPECT_EQ(Main()->MDIGetActive(), pWindow) << "no result window opened";

    // Saved without leaving the page: the text as typed.
    TypeSource(pSource, "SELECT empno FROM emp WHERE sal > 0");
    standIn.ClearRecord();
    Save();
    ASSERT_FALSE(Statements().empty());
    EXPECT_EQ(Statements()[0],
              "CREATE OR REPLACE VIEW SCOTT.EMP_V (\"EMPNO\") AS SELECT empno FROM emp WHERE "
              "sal > 0 WITH READ ONLY");
    // After the reload the main page has the stored text again; the page keeps its own and shows it.
    Tabs()->SelectTab(AOracleViewDlgFrame::kMainPage);
    pSource = SourcePage();
    EXPECT_EQ(EditorText(pSource), "SELECT empno FROM emp WHERE sal > 0");
}
