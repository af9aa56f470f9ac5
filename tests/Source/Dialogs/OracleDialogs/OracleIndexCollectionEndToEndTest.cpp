// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// End to end through the running program against the stand-in OCI: the New command of a table's
// Indexes folder opens the index window with that table chosen and its columns listed, and the
// index is created from there; the New command of the collection types folder opens the collection
// type window, where a VARRAY of a built-in type is created. The statements reach the stand-in and
// the result lines the output bar.
#include "AOracle/ATreeOracleCollectionTypeRoot.h"
#include "AOracle/ATreeOracleTableIndexRoot.h"
#include "Dialogs/OracleDialogs/AOracleCollectionDlg.h"
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"
#include "OracleFormTest.h"

#include "ui/UiTestHooks.h"

namespace
{
// Adds a SCOTT schema node under the connected root, so each test can insert the one folder it
// needs below it. The folder constructors take the same owner name that the node was made with.
class OracleIndexCollectionEndToEndTest : public OracleFormTest
{
protected:
    void SetUp() override
    {
        OracleFormTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // code below would go on with a pRoot that may not be set.
        if (HasFatalFailure())
            return;
        pSchema = AddSchemaNode(pRoot, owner);
        ASSERT_NE(pSchema, nullptr);
    }
    // The folder's New command; the form of the window that opened.
    template <class Form> Form* NewFrom(ATreeElement* pFolder)
    {
        // The command goes to the main window and names no node, so the folder has to be selected
        // first. SendMessage returns only after the command has been handled, which is why the
        // active window can be read straight after it.
        Tree()->SelectItem(pFolder->GetTreeItem());
        Main()->SendMessage(WM_COMMAND, 32843);
        pFrame = Main()->MDIGetActive();
        auto* pTabs = dynamic_cast<ATabFrm*>(pFrame);
        // Null covers three cases: no active window, a window without tabs, and a first page that
        // is not a Form. The callers assert on it before they touch the form.
        return pTabs ? dynamic_cast<Form*>(pTabs->GetTabView(0)) : nullptr;
    }
    static std::vector<std::string> ListItems(CWnd* pList)
    {
        // Keeps the order of the list box. An LB_GETCOUNT that fails gives -1, so the loop does
        // not run and the result is empty.
        std::vector<std::string> items;
        for (int i = 0; i < static_cast<int>(pList->SendMessage(LB_GETCOUNT)); ++i)
        {
            CString text;
            static_cast<CListBox*>(pList)->GetText(i, text);
            items.emplace_back(text.GetString());
        }
        return items;
    }

    const CString owner = "SCOTT";
    ATreeOracleSchema* pSchema = nullptr;
};
} // namespace

TEST_F(OracleIndexCollectionEndToEndTest, AnIndexIsCreatedFromATablesIndexesFolder)
{
    // The table and its columns have to be in the dictionary before the window opens, because the
    // column list is checked right after that.
    Sql("INSERT INTO sys.all_tables(owner, table_name) VALUES ('SCOTT', 'EMP')");
    Sql("INSERT INTO sys.all_tab_columns(owner, table_name, column_name, column_id) VALUES ('SCOTT', 'EMP', "
        "'EMPNO', 1), ('SCOTT', 'EMP', 'ENAME', 2)");
    const CString table = "EMP";
    ATreeElement* pFolder = Insert(new ATreeOracleTableIndexRoot(&owner, &table), pSchema);
    ASSERT_NE(pFolder, nullptr);
    auto* pForm = NewFrom<AOracleIndexDlg>(pFolder);
    ASSERT_NE(pForm, nullptr) << "New on the folder opens the index window";
    EXPECT_FALSE(pForm->IsExistingObject());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(AOracleIndexDlg::IDC_TABLE)), "EMP") << "the folder's table";
    CWnd* pColumns = pForm->GetDlgItem(AOracleIndexDlg::IDC_TABLE_COLUMNS);
    std::vector<std::string> columns = ListItems(pColumns);
    // Sorted so that the check depends on which columns are listed and not on their order in the
    // box.
    std::sort(columns.begin(), columns.end());
    EXPECT_EQ(columns, (std::vector<std::string>{"EMPNO", "ENAME"}));
    EXPECT_TRUE(pForm->GetDlgItem(AOracleIndexDlg::IDC_ADD)->IsWindowEnabled());
    // The start index -1 makes the search cover the list from its top. If ENAME were missing, the
    // search would return -1, which LB_SETSEL takes as every item, and the statement checked below
    // would no longer match.
    pColumns->SendMessage(LB_SETSEL, TRUE,
                          pColumns->SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                reinterpret_cast<LPARAM>("ENAME")));
    Click(pForm, AOracleIndexDlg::IDC_ADD);
    Click(pForm, AOracleIndexDlg::IDC_UNIQUE);
    pForm->GetDlgItem(AOracleIndexDlg::IDC_INDEX)->SetWindowText("EMP_ENAME");
    // Drops what opening and filling the window sent, so that Statements() holds only what the
    // create command runs.
    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    // The text is compared exactly, double spaces included. UNIQUE comes from the click and ENAME
    // from the added column, while ASC, NOCOMPRESS and the storage numbers were never entered here
    // and are the window's own defaults.
    EXPECT_EQ(Statements(),
              (std::vector<std::string>{"CREATE UNIQUE INDEX SCOTT.EMP_ENAME ON  SCOTT.EMP (  ENAME ASC  "
                                        ") NOCOMPRESS PCTFREE 10 INITRANS 2 MAXTRANS 255 ",
                                        "commit"}));
    EXPECT_EQ(OutputLines().back(), "Index SCOTT.EMP_ENAME has been created.");
}

TEST_F(OracleIndexCollectionEndToEndTest, AVarrayTypeIsCreatedInItsWindow)
{
    ATreeElement* pFolder = Insert(new ATreeOracleCollectionTypeRoot(&owner), pSchema);
    ASSERT_NE(pFolder, nullptr);
    auto* pForm = NewFrom<AOracleCollectionDlg>(pFolder);
    ASSERT_NE(pForm, nullptr) << "New on the folder opens the collection type window";
    EXPECT_EQ(pForm->GetOwnerElement(), pFolder);
    // The name typed over the "<none>" the box shows.
    auto* pVarray = static_cast<OracleIconListBox*>(pForm->GetDlgItem(AOracleCollectionDlg::IDC_VARRAY));
    CEdit* pEdit = pVarray->GetEditCtrl();
    ASSERT_NE(pEdit, nullptr);
    pEdit->SetFocus();
    // Selects the whole text, so the first typed letter replaces it instead of being added to it.
    pEdit->SetSel(0, -1);
    ASSERT_TRUE(AfxTestTypeText(pEdit, "prices"));
    EXPECT_EQ(WindowText(pVarray), "PRICES") << "typed letters become capitals";
    // Naming the varray locks the nested table box, so one window cannot describe both kinds of
    // collection.
    EXPECT_FALSE(pForm->GetDlgItem(AOracleCollectionDlg::IDC_NESTED_TABLE)->IsWindowEnabled());
    // The marker is chosen where a type's schema would stand, so the element type is a built-in
    // one and NUMBER appears in the statement without a schema before it.
    Choose(pForm, AOracleCollectionDlg::IDC_TYPE_SCHEMA, AOracleCollectionDlg::kScalarMarker);
    Choose(pForm, AOracleCollectionDlg::IDC_DATATYPE, "NUMBER");
    // Three different numbers, so a mix-up would show: 50 becomes VARRAY (50), and 10 and 2 become
    // NUMBER(10,2).
    pForm->GetDlgItem(AOracleCollectionDlg::IDC_UPPER_BOUND)->SetWindowText("50");
    pForm->GetDlgItem(AOracleCollectionDlg::IDC_LENGTH)->SetWindowText("10");
    pForm->GetDlgItem(AOracleCollectionDlg::IDC_SCALE)->SetWindowText("2");
    EXPECT_EQ(ShowDDL(), (std::vector<std::string>{"CREATE OR REPLACE TYPE SCOTT.PRICES AS VARRAY (50) OF ",
                                                   "\t\t NUMBER(10,2)"}));
    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    // The executed text is one string with its own spacing, unlike the two lines shown as DDL, so
    // each form has its own expected value.
    EXPECT_EQ(Statements(),
              (std::vector<std::string>{"CREATE OR REPLACE TYPE SCOTT.PRICES  AS VARRAY (50) OF   "
                                        "NUMBER(10,2)",
                                        "commit"}));
    EXPECT_EQ(OutputLines().back(), "Collection Type SCOTT.PRICES has been created.");
}
