// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// End to end through the running program against the stand-in OCI: from the folders of a
// connected root's schema, a synonym (the folder's New command), a library and a directory (their
// folders given to the openers, as their nodes will) are created in their windows, a sequence
// node's Alter opens its sequence and alters it, a view is written on its Source page, given
// aliases and comments and saved, and a table's constraint folder adds a primary key with an index
// storage change and a foreign key through the constraint-kind dialog and their windows; the New
// command of a table's Indexes folder opens the index window with that table chosen and of the
// collection types folder the collection type window, where an index and a VARRAY type are
// created; New on the Clusters folder opens the cluster window, where an index cluster is created
// with the key columns of its Columns page; the statements reach the stand-in and the result lines
// the output bar.
#include "AOracle/ATreeOracleSchemaFolders.h"
#include "AOracle/ATreeOracleTableFolders.h"
#include "Dialogs/OracleDialogs/AOracleClusterDlg.h"
#include "Dialogs/OracleDialogs/AOracleClusterGridView.h"
#include "Dialogs/OracleDialogs/AOracleCollectionDlg.h"
#include "Dialogs/OracleDialogs/AOracleCheckChoiseDlg.h"
#include "Dialogs/OracleDialogs/AOracleForeignKeyDlg.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeyDlg.h"
#include "Dialogs/OracleDialogs/AOracleStorageDlg.h"
#include "Dialogs/OracleDialogs/AOracleDirectoryDlg.h"
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"
#include "Dialogs/OracleDialogs/AOracleLibraryDlg.h"
#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"
#include "Dialogs/OracleDialogs/AOracleSynonymDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewCommentDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"
#include "Dialogs/OracleDialogs/AOracleViewEditCommentDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewView.h"
#include "GridCtrl/CGridCtrl.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "ui/CDocument.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "OracleFormTest.h"

namespace
{
class OracleFormsEndToEndTest : public OracleFormTest
{
protected:
    // A fatal ASSERT in the base SetUp returns from that function alone, so the failure is asked
    // for here before pRoot is used.
    void SetUp() override
    {
        OracleFormTest::SetUp();
        if (HasFatalFailure())
            return;
        pSchema = AddSchemaNode(pRoot, owner);
        ASSERT_NE(pSchema, nullptr);
    }
    // The form of the window that opened last.
    template <class Form> Form* ActiveForm()
    {
        // pFrame is set on each call, because ShowDDL and the tests' own page changes work on that
        // member. It becomes null when no child window is open.
        pFrame = Main()->MDIGetActive();
        // A window with pages keeps its main form on tab 0, whichever tab is in front; a plain
        // window has its form as the active view. The cast of a null pFrame gives null, so that
        // case falls through to the check in the last return. A form of another type also comes
        // back as null, which the callers assert on.
        if (auto* pTabs = dynamic_cast<ATabFrm*>(pFrame))
            return dynamic_cast<Form*>(pTabs->GetTabView(0));
        return pFrame ? dynamic_cast<Form*>(pFrame->GetActiveView()) : nullptr;
    }
    // Opens the form of the folder in create mode as its node's New does.
    template <class Form> Form* OpenFromFolder(ATreeElement* pFolder, BOOL (CTarvikApp::*pfnOpen)())
    {
        // The openers take no arguments: the folder and the create mode are handed over through
        // the application object, so both must be set before the call.
        Tree()->SelectItem(pFolder->GetTreeItem());
        m_pApp->SetFormElement(pFolder, FALSE);
        m_pApp->SetAlterMode(FALSE);
        if (!(m_pApp.get()->*pfnOpen)())
            return nullptr;
        return ActiveForm<Form>();
    }

    // The constraint folder of SCOTT.EMP, whose New asks for the kind (the button clicked before
    // OK; 0 keeps the first) and opens that kind's window; its form.
    template <class Form> Form* NewConstraint(UINT nKindButton)
    {
        const CString table = "EMP";
        // A new folder node is inserted on each call, below the schema node, with SCOTT as owner
        // and EMP as table. The caller must have put the table into the dictionary first.
        ATreeElement* pFolder = Insert(new ATreeOracleTableConstraintRoot(&owner, &table), pSchema);
        if (!pFolder)
            return nullptr;
        Tree()->SelectItem(pFolder->GetTreeItem());
        // The kind dialog is modal, so the command sent below does not return while it is open.
        // The answer has to be installed beforehand and runs from inside the dialog's loop.
        AfxSetModalLoopHook(
            [nKindButton](CWnd* pWnd)
            {
                auto* pDialog = dynamic_cast<AOracleCheckChoiseDlg*>(pWnd);
                // Any other modal window is left unanswered by this hook.
                if (!pDialog)
                    return;
                // With 0 no button is clicked and the dialog's preset kind stands, which the
                // primary key test relies on.
                if (nKindButton)
                    pDialog->GetDlgItem(static_cast<int>(nKindButton))->SendMessage(BM_CLICK);
                pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
            });
        // SendMessage is synchronous: when it returns, the dialog has been answered, so the hook
        // can go and the active child window can be looked up.
        Main()->SendMessage(WM_COMMAND, 32843);
        // The hook captures this call's button and would otherwise answer modal windows opened
        // later in the test.
        AfxSetModalLoopHook({});
        return ActiveForm<Form>();
    }
    // Selects the item of a list box and clicks the button beside it.
    static void MoveItem(CWnd* pForm, int nList, const CString& item, int nButton)
    {
        // The item must be in the list: a failed search gives -1, and LB_SETSEL takes that index
        // as all lines. The button acts on the selection, so the selection comes first.
        CWnd* pList = pForm->GetDlgItem(nList);
        const int nIndex = static_cast<int>(pList->SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                               reinterpret_cast<LPARAM>(item.GetString())));
        pList->SendMessage(LB_SETSEL, TRUE, nIndex);
        Click(pForm, nButton);
    }
    // Fills the dictionary for both constraint tests and must run before NewConstraint. DEPTNO
    // stands in both tables, so the foreign key test can pick it on either side; EMPNO is the
    // primary key's column.
    void AddEmpAndDept()
    {
        Sql("INSERT INTO sys.all_tables(owner, table_name) VALUES ('SCOTT','EMP'), ('SCOTT','DEPT')");
        Sql("INSERT INTO sys.all_tab_columns(owner, table_name, column_name, column_id) VALUES "
            "('SCOTT','EMP','EMPNO',1), ('SCOTT','EMP','DEPTNO',2), ('SCOTT','DEPT','DEPTNO',1)");
    }

    // The folder nodes are given the address of this string, so it is a member that lasts as long
    // as the test object.
    const CString owner = "SCOTT";
    ATreeOracleSchema* pSchema = nullptr;
};
} // namespace

// The full path by menu: the folder is selected, because the New command goes to the main frame
// without naming a node, and the window that results is checked to be in create mode.
TEST_F(OracleFormsEndToEndTest, ASynonymIsCreatedFromItsFolder)
{
    ATreeElement* pFolder = Insert(new ATreeOracleSynonymRoot(&owner), pSchema);
    ASSERT_NE(pFolder, nullptr);
    Tree()->SelectItem(pFolder->GetTreeItem());
    Main()->SendMessage(WM_COMMAND, 32843);
    auto* pForm = ActiveForm<AOracleSynonymDlg>();
    ASSERT_NE(pForm, nullptr) << "New on the synonym folder opens the synonym window";
    EXPECT_FALSE(pForm->IsExistingObject());
    pForm->GetDlgItem(AOracleSynonymDlg::IDC_SYNONYM)->SetWindowText("EMPS");
    // The schema is chosen before the object that belongs to it. Together they give the target
    // HR.EMPLOYEES, while the synonym's own owner, SCOTT, comes from the folder.
    Choose(pForm, AOracleSynonymDlg::IDC_OBJECT_SCHEMA, "HR");
    Choose(pForm, AOracleSynonymDlg::IDC_OBJECT, "EMPLOYEES");
    // Drops what was recorded while the window was opened and filled, so the list below holds the
    // save's statements.
    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    const std::vector<std::string> statements = Statements();
    // The count is asserted fatally because the next lines index into the list.
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0], "CREATE SYNONYM SCOTT.EMPS FOR HR.EMPLOYEES");
    EXPECT_EQ(statements[1], "commit");
    // The whole line can be compared because the fixture switches off the time stamps in the
    // output bar.
    EXPECT_EQ(OutputLines().back(), "Synonym SCOTT.EMPS has been created.");
}

TEST_F(OracleFormsEndToEndTest, ALibraryIsCreatedInItsWindow)
{
    ATreeElement* pFolder = Insert(new ATreeOracleLibraryRoot(&owner), pSchema);
    ASSERT_NE(pFolder, nullptr);
    auto* pForm = OpenFromFolder<AOracleLibraryDlg>(pFolder, &CTarvikApp::OpenOracleLibraryTemplate);
    ASSERT_NE(pForm, nullptr);
    // The form keeps the element it was opened for; here that is the folder passed through
    // SetFormElement.
    EXPECT_EQ(pForm->GetOwnerElement(), pFolder);
    pForm->GetDlgItem(AOracleLibraryDlg::IDC_LIBRARY)->SetWindowText("EXTLIB");
    pForm->GetDlgItem(AOracleLibraryDlg::IDC_FILE_SPEC)->SetWindowText("/usr/lib/libext.so");
    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    EXPECT_EQ(Statements(),
              (std::vector<std::string>{"CREATE LIBRARY SCOTT.EXTLIB AS '/usr/lib/libext.so'", "commit"}));
    EXPECT_EQ(OutputLines().back(), "Library SCOTT.EXTLIB has been created.");
}

TEST_F(OracleFormsEndToEndTest, ADirectoryIsCreatedInItsWindow)
{
    ATreeElement* pFolder = Insert(new ATreeOracleDirectoryRoot(&owner), pSchema);
    ASSERT_NE(pFolder, nullptr);
    // The dictionary row carries the same name and path that are typed below. It is there before
    // the window opens and still there when the saved form is asked whether it shows a directory.
    dictionary.AddDirectory("EXPORTS", "/srv/exports");
    // The fixture collects its SQL errors instead of stopping, so they are checked before the
    // window depends on the row.
    ASSERT_EQ(dictionary.Errors(), "");
    auto* pForm = OpenFromFolder<AOracleDirectoryDlg>(pFolder, &CTarvikApp::OpenOracleDirectoryTemplate);
    ASSERT_NE(pForm, nullptr);
    // ActiveForm has left the new window in pFrame; a failed cast to the tabbed frame shows that
    // the form was found as the active view.
    EXPECT_EQ(dynamic_cast<ATabFrm*>(pFrame), nullptr) << "a plain window without pages";
    pForm->GetDlgItem(AOracleDirectoryDlg::IDC_DIRECTORY)->SetWindowText("EXPORTS");
    pForm->GetDlgItem(AOracleDirectoryDlg::IDC_PATH)->SetWindowText("/srv/exports");
    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    // The name has no owner in front, since an Oracle directory does not belong to a schema. The
    // list has a single entry, without a commit, and the space at the end is part of the
    // comparison.
    EXPECT_EQ(Statements(), (std::vector<std::string>{"CREATE DIRECTORY EXPORTS AS '/srv/exports' "}));
    EXPECT_EQ(OutputLines().back(), "Directory EXPORTS has been created.");
    EXPECT_TRUE(pForm->IsShowingDirectory());
}

TEST_F(OracleFormsEndToEndTest, ASequenceNodeOpensItsSequenceAndAltersIt)
{
    // The values at the end come back later: the two "N" as NOCYCLE and NOORDER, "20" as CACHE 20
    // and "42" as the last number shown in the window.
    dictionary.AddSequence("SCOTT", "ORDERS_SEQ", "1", "1000", "1", "N", "N", "20", "42");
    ASSERT_EQ(dictionary.Errors(), "");
    ATreeElement* pFolder = Insert(new ATreeOracleSequenceRoot(&owner), pSchema);
    ASSERT_NE(pFolder, nullptr);
    const CString name = "ORDERS_SEQ";
    // The sequence node hangs below its folder, because the form is expected to report the folder,
    // not the node, as its owner element.
    ATreeElement* pNode = Insert(new ATreeOracleSequence(&owner, &name), pFolder);
    ASSERT_NE(pNode, nullptr);
    Tree()->SelectItem(pNode->GetTreeItem());
    Main()->SendMessage(WM_COMMAND, 32844);
    auto* pForm = ActiveForm<AOracleSequenceDlg>();
    ASSERT_NE(pForm, nullptr) << "Alter on the node opens the sequence window";
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(pForm->GetOwnerElement(), pFolder) << "the node's folder";
    EXPECT_EQ(WindowText(pForm->GetDlgItem(AOracleSequenceDlg::IDC_LAST_NUMBER)), "42");
    // One field is changed. The statement has the new increment and repeats cycle, cache and order
    // from the loaded values, but leaves out the limits.
    pForm->GetDlgItem(AOracleSequenceDlg::IDC_INCREMENT)->SetWindowText("5");
    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    EXPECT_EQ(Statements(),
              (std::vector<std::string>{"ALTER SEQUENCE SCOTT.ORDERS_SEQ INCREMENT BY 5 NOCYCLE CACHE 20 "
                                        "NOORDER ",
                                        "commit"}));
    EXPECT_EQ(OutputLines().back(), "Sequence SCOTT.ORDERS_SEQ has been altered.");
}

TEST_F(OracleFormsEndToEndTest, AnIndexIsCreatedFromATablesIndexesFolder)
{
    // Table and columns must be in the dictionary before New is sent, since the window offers them
    // as soon as it is open.
    Sql("INSERT INTO sys.all_tables(owner, table_name) VALUES ('SCOTT', 'EMP')");
    Sql("INSERT INTO sys.all_tab_columns(owner, table_name, column_name, column_id) VALUES ('SCOTT', 'EMP', "
        "'EMPNO', 1), ('SCOTT', 'EMP', 'ENAME', 2)");
    const CString table = "EMP";
    ATreeElement* pFolder = Insert(new ATreeOracleTableIndexRoot(&owner, &table), pSchema);
    ASSERT_NE(pFolder, nullptr);
    Tree()->SelectItem(pFolder->GetTreeItem());
    Main()->SendMessage(WM_COMMAND, 32843);
    auto* pForm = ActiveForm<AOracleIndexDlg>();
    ASSERT_NE(pForm, nullptr) << "New on the folder opens the index window";
    EXPECT_FALSE(pForm->IsExistingObject());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(AOracleIndexDlg::IDC_TABLE)), "EMP") << "the folder's table";
    CWnd* pColumns = pForm->GetDlgItem(AOracleIndexDlg::IDC_TABLE_COLUMNS);
    std::vector<std::string> columns = ListItems(pColumns);
    // Sorted so that the check covers which columns are offered and not their order.
    std::sort(columns.begin(), columns.end());
    EXPECT_EQ(columns, (std::vector<std::string>{"EMPNO", "ENAME"}));
    EXPECT_TRUE(pForm->GetDlgItem(AOracleIndexDlg::IDC_ADD)->IsWindowEnabled());
    pColumns->SendMessage(LB_SETSEL, TRUE,
                          pColumns->SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                reinterpret_cast<LPARAM>("ENAME")));
    Click(pForm, AOracleIndexDlg::IDC_ADD);
    Click(pForm, AOracleIndexDlg::IDC_UNIQUE);
    pForm->GetDlgItem(AOracleIndexDlg::IDC_INDEX)->SetWindowText("EMP_ENAME");
    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    // The test sets no storage values: PCTFREE 10, INITRANS 2 and MAXTRANS 255 come from the form
    // itself. The double spaces count in the comparison.
    EXPECT_EQ(Statements(),
              (std::vector<std::string>{"CREATE UNIQUE INDEX SCOTT.EMP_ENAME ON  SCOTT.EMP (  ENAME ASC  "
                                        ") NOCOMPRESS PCTFREE 10 INITRANS 2 MAXTRANS 255 ",
                                        "commit"}));
    EXPECT_EQ(OutputLines().back(), "Index SCOTT.EMP_ENAME has been created.");
}

TEST_F(OracleFormsEndToEndTest, AVarrayTypeIsCreatedInItsWindow)
{
    ATreeElement* pFolder = Insert(new ATreeOracleCollectionTypeRoot(&owner), pSchema);
    ASSERT_NE(pFolder, nullptr);
    Tree()->SelectItem(pFolder->GetTreeItem());
    Main()->SendMessage(WM_COMMAND, 32843);
    auto* pForm = ActiveForm<AOracleCollectionDlg>();
    ASSERT_NE(pForm, nullptr) << "New on the folder opens the collection type window";
    EXPECT_EQ(pForm->GetOwnerElement(), pFolder);
    // The name typed over the "<none>" the box shows.
    auto* pVarray = static_cast<OracleIconListBox*>(pForm->GetDlgItem(AOracleCollectionDlg::IDC_VARRAY));
    // The name goes through the box's edit control as typed letters, because the capitals checked
    // below are made while typing. SetSel(0, -1) marks the whole text, so the first letter
    // replaces it.
    CEdit* pEdit = pVarray->GetEditCtrl();
    ASSERT_NE(pEdit, nullptr);
    pEdit->SetFocus();
    pEdit->SetSel(0, -1);
    ASSERT_TRUE(AfxTestTypeText(pEdit, "prices"));
    EXPECT_EQ(WindowText(pVarray), "PRICES") << "typed letters become capitals";
    // A type is either a VARRAY or a nested table: naming the one disables the box of the other.
    EXPECT_FALSE(pForm->GetDlgItem(AOracleCollectionDlg::IDC_NESTED_TABLE)->IsWindowEnabled());
    // The scalar marker takes the place of a schema, so that the data type box can be given a
    // built-in type. Length 10 and scale 2 then turn NUMBER into NUMBER(10,2).
    Choose(pForm, AOracleCollectionDlg::IDC_TYPE_SCHEMA, AOracleCollectionDlg::kScalarMarker);
    Choose(pForm, AOracleCollectionDlg::IDC_DATATYPE, "NUMBER");
    pForm->GetDlgItem(AOracleCollectionDlg::IDC_UPPER_BOUND)->SetWindowText("50");
    pForm->GetDlgItem(AOracleCollectionDlg::IDC_LENGTH)->SetWindowText("10");
    pForm->GetDlgItem(AOracleCollectionDlg::IDC_SCALE)->SetWindowText("2");
    // ShowDDL brings the form's page back to the front before the save. The page's text is broken
    // into two lines and spaced differently from the statement that is run, so the two are
    // compared separately.
    EXPECT_EQ(ShowDDL(), (std::vector<std::string>{"CREATE OR REPLACE TYPE SCOTT.PRICES AS VARRAY (50) OF ",
                                                   "\t\t NUMBER(10,2)"}));
    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    EXPECT_EQ(Statements(),
              (std::vector<std::string>{"CREATE OR REPLACE TYPE SCOTT.PRICES  AS VARRAY (50) OF   "
                                        "NUMBER(10,2)",
                                        "commit"}));
    EXPECT_EQ(OutputLines().back(), "Collection Type SCOTT.PRICES has been created.");
}

TEST_F(OracleFormsEndToEndTest, AViewIsWrittenGivenAliasesAndCommentsAndSaved)
{
    // The view's query reads this table, so it is created before the form works out the query's
    // columns.
    Sql("CREATE TABLE emp (empno NUMBER, ename VARCHAR2(10))");
    // The mask leaves the button kind of the box and drops icon and default button flags: a yes/no
    // box is answered with Yes, others with OK.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT nType)
                         { return (nType & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK; });
    ATreeElement* pFolder = Insert(new ATreeOracleViewRoot(&owner), pSchema);
    ASSERT_NE(pFolder, nullptr);
    Tree()->SelectItem(pFolder->GetTreeItem());
    Main()->SendMessage(WM_COMMAND, 32843);
    auto* pForm = ActiveForm<AOracleViewDlg>();
    ASSERT_NE(pForm, nullptr) << "New on the views folder opens the view window";
    auto* pTabs = dynamic_cast<ATabFrm*>(pFrame);
    ASSERT_NE(pTabs, nullptr);
    EXPECT_EQ(pTabs->GetTabCount(), 4);

    // The query on the Source page, typed into its editor.
    ASSERT_TRUE(pTabs->SelectTab(AOracleViewDlgFrame::kSourcePage));
    auto* pSource = dynamic_cast<AOracleViewView*>(pTabs->GetTabView(AOracleViewDlgFrame::kSourcePage));
    ASSERT_NE(pSource, nullptr);
    // Start and end are the same point, so nothing is replaced and the query is inserted at the
    // top of the editor.
    pSource->ReplaceRange(CPoint(0, 0), CPoint(0, 0), "SELECT empno, ename FROM emp");

    // The aliases from that query, one renamed in its dialog.
    pTabs->SelectTab(AOracleViewDlgFrame::kMainPage);
    pForm->GetDlgItem(AOracleViewDlg::IDC_VIEW)->SetWindowText("STAFF");
    // The form takes the aliases from the text on the Source page, which is why the query was
    // written first: two columns give two rows.
    Click(pForm, AOracleViewDlg::IDC_AUTO_ADD);
    ASSERT_EQ(pForm->GetAliasRowCount(), 2);
    // The edit button works on the selected row; row 0 is the alias of empno.
    pForm->GetAliasList().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    // Set before the click, since the click returns after the modal dialog has closed. The hook
    // writes the new alias and confirms with OK.
    AfxSetModalLoopHook(
        [](CWnd* pWnd)
        {
            pWnd->SetDlgItemText(1491, "ID");
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    Click(pForm, AOracleViewDlg::IDC_EDIT);
    // This click shows up in the statement as WITH READ ONLY.
    Click(pForm, AOracleViewDlg::IDC_WITH);

    // The comments: the view's typed, one column's through the edit dialog.
    ASSERT_TRUE(pTabs->SelectTab(AOracleViewDlgFrame::kCommentsPage));
    auto* pComments =
        dynamic_cast<AOracleViewCommentDlg*>(pTabs->GetTabView(AOracleViewDlgFrame::kCommentsPage));
    ASSERT_NE(pComments, nullptr);
    ASSERT_EQ(pComments->GetCommentRowCount(), 2) << "the query's columns";
    // The apostrophe is deliberate: inside the SQL literal it must be doubled, so Everyone's
    // becomes Everyone''s in the expected text.
    pComments->GetDlgItem(AOracleViewCommentDlg::IDC_VIEW_COMMENT)->SetWindowText("Everyone's row");
    pComments->GetCommentList().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    // Takes the place of the alias hook, which would write into a control of the other dialog.
    AfxSetModalLoopHook(
        [](CWnd* pWnd)
        {
            pWnd->SetDlgItemText(AOracleViewEditCommentDlg::IDC_COMMENT, "the name");
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    Click(pComments, AOracleViewCommentDlg::IDC_EDIT);
    AfxSetModalLoopHook({});

    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    // The view comes first because the comments refer to it, and one commit ends the whole save. A
    // column left without a comment still gets a statement, with an empty text.
    EXPECT_EQ(Statements(), (std::vector<std::string>{
                                "CREATE OR REPLACE VIEW SCOTT.STAFF (\"ID\",   \"ENAME\") AS SELECT empno, "
                                "ename FROM emp WITH READ ONLY",
                                "COMMENT ON TABLE SCOTT.STAFF IS 'Everyone''s row'",
                                "COMMENT ON COLUMN SCOTT.STAFF.EMPNO IS ''",
                                "COMMENT ON COLUMN SCOTT.STAFF.ENAME IS 'the name'", "commit"}));
    EXPECT_EQ(OutputLines().back(), "View SCOTT.STAFF has been created.");
    // After a successful save the same window goes from create to alter mode.
    EXPECT_TRUE(pForm->IsExistingObject());
}

TEST_F(OracleFormsEndToEndTest, APrimaryKeyWithAStorageChangeIsAddedFromTheConstraintFolder)
{
    AddEmpAndDept();
    auto* pForm = NewConstraint<AOraclePrimaryKeyDlg>(0);
    ASSERT_NE(pForm, nullptr) << "OK on the kind dialog opens the primary key window";
    EXPECT_FALSE(pForm->IsExistingObject());
    MoveItem(pForm, AOraclePrimaryKeyDlg::IDC_AVAILABLE, "EMPNO", AOraclePrimaryKeyDlg::IDC_ADD);
    pForm->GetDlgItem(AOraclePrimaryKeyDlg::IDC_CONSTRAINT)->SetWindowText("PK_EMP");
    auto* pTabs = dynamic_cast<ATabFrm*>(pFrame);
    // The null check comes first in the condition, so a window without pages fails the assertion
    // instead of being called.
    ASSERT_TRUE(pTabs && pTabs->SelectTab(1));
    CWnd* pStorage = pTabs->GetTabView(1);
    ASSERT_NE(dynamic_cast<AOracleStorageDlg*>(pStorage), nullptr);
    // The field counts in kilobytes: 64 becomes INITIAL 64K.
    pStorage->GetDlgItem(AOracleStorageDlg::IDC_INITIAL)->SetWindowText("64");
    standIn.ClearRecord();
    // The save is sent while the storage page is in front; the statement still takes column and
    // name from the first page. INITIAL is the one storage value set, so it is the one in the
    // STORAGE clause.
    Main()->SendMessage(WM_COMMAND, 32851);
    EXPECT_EQ(Statements(),
              (std::vector<std::string>{"ALTER TABLE SCOTT.EMP ADD CONSTRAINT PK_EMP PRIMARY KEY  "
                                        "(EMPNO) USING INDEX  STORAGE (  INITIAL 64K ) ",
                                        "commit"}));
    EXPECT_EQ(OutputLines().back(), "Primary Key SCOTT.PK_EMP has been created.");
}

TEST_F(OracleFormsEndToEndTest, AForeignKeyIsAddedFromTheConstraintFolder)
{
    AddEmpAndDept();
    using FK = AOracleForeignKeyDlg;
    auto* pForm = NewConstraint<FK>(AOracleCheckChoiseDlg::kForeignKeyId);
    ASSERT_NE(pForm, nullptr) << "the foreign key choice opens the foreign key window";
    MoveItem(pForm, FK::IDC_AVAILABLE, "DEPTNO", FK::IDC_ADD);
    pForm->GetDlgItem(FK::IDC_CONSTRAINT)->SetWindowText("FK_EMP_DEPT");
    // The referenced table is chosen before its columns are moved, because the second list offers
    // the columns of that table.
    Choose(pForm, FK::IDC_REF_TABLE, "DEPT");
    MoveItem(pForm, FK::IDC_REF_AVAILABLE, "DEPTNO", FK::IDC_REF_ADD);
    // Adds ON DELETE CASCADE to the end of the statement.
    Click(pForm, FK::IDC_CASCADE);
    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    EXPECT_EQ(Statements(), (std::vector<std::string>{
                                "ALTER TABLE SCOTT.EMP ADD CONSTRAINT FK_EMP_DEPT FOREIGN KEY   (DEPTNO) "
                                "REFERENCES SCOTT.DEPT  (DEPTNO) ON DELETE CASCADE ",
                                "commit"}));
    EXPECT_EQ(OutputLines().back(), "Foreignkey SCOTT.FK_EMP_DEPT has been created.");
}

TEST_F(OracleFormsEndToEndTest, AnIndexClusterWithItsKeyColumnsIsCreatedFromItsFolder)
{
    ATreeElement* pFolder = Insert(new ATreeOracleClusterRoot(&owner), pSchema);
    ASSERT_NE(pFolder, nullptr);
    Tree()->SelectItem(pFolder->GetTreeItem());
    Main()->SendMessage(WM_COMMAND, 32843);
    auto* pForm = ActiveForm<AOracleClusterDlg>();
    ASSERT_NE(pForm, nullptr) << "New on the Clusters folder opens the cluster window";
    EXPECT_FALSE(pForm->IsExistingObject());
    pForm->GetDlgItem(AOracleClusterDlg::IDC_CLUSTER)->SetWindowText("EMP_DEPT");
    Click(pForm, AOracleClusterDlg::IDC_INDEX);
    pForm->GetDlgItem(AOracleClusterDlg::IDC_KEY_SIZE)->SetWindowText("512");
    auto* pTabs = dynamic_cast<ATabFrm*>(pFrame);
    ASSERT_NE(pTabs, nullptr);
    ASSERT_TRUE(pTabs->SelectTab(1));
    auto* pGrid = dynamic_cast<AOracleClusterGridView*>(pTabs->GetTabView(1));
    ASSERT_NE(pGrid, nullptr);
    CGridCtrl* pCtrl = pGrid->GetGridCtrl();
    // Row 0 is the grid's heading, so the first key column goes into row 1.
    pCtrl->SetItemText(1, AOracleClusterGridView::kNameColumn, "DEPTNO");
    pCtrl->SetItemText(1, AOracleClusterGridView::kTypeColumn, "NUMBER");
    pCtrl->SetItemText(1, AOracleClusterGridView::kLengthColumn, "2");
    Main()->SendMessage(WM_COMMAND, 32921); // the plus/minus toolbar's Add column
    // Twelve rows make 11 the last index, which is the row just added. The assertion is fatal
    // because the next lines write into that row. Rows 2 to 10 stay empty and do not appear in the
    // statement.
    ASSERT_EQ(pGrid->GetRowCount(), 12);
    pCtrl->SetItemText(11, AOracleClusterGridView::kNameColumn, "DNAME");
    pCtrl->SetItemText(11, AOracleClusterGridView::kTypeColumn, "VARCHAR2");
    pCtrl->SetItemText(11, AOracleClusterGridView::kLengthColumn, "14");

    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851); // saved from the Columns page
    // Both columns appear in row order with the length in brackets, such as NUMBER(2), and SIZE
    // 512 comes from the key size. The remaining clauses are the form's own values, which the test
    // leaves alone.
    EXPECT_EQ(Statements(),
              (std::vector<std::string>{"CREATE CLUSTER SCOTT.EMP_DEPT   (DEPTNO NUMBER(2) , DNAME "
                                        "VARCHAR2(14))  INDEX  PCTFREE 10  PCTUSED 40  INITRANS 2  "
                                        "MAXTRANS 255   NOPARALLEL  NOCACHE  SIZE 512",
                                        "commit"}));
    EXPECT_EQ(OutputLines().back(), "Cluster SCOTT.EMP_DEPT has been created.");
    EXPECT_TRUE(pForm->IsExistingObject());
    // The title is renewed by the save: it names the created cluster, then the server and the
    // connected user.
    EXPECT_EQ(pForm->GetDocument()->GetTitle(), "Cluster : [SCOTT.EMP_DEPT] / Oracle Database ORCL - scott");
}
