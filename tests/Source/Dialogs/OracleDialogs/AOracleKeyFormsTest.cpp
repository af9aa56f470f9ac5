// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle primary key, unique key, foreign key and check constraint forms against the
// stand-in OCI: the column lists of the table's own owner, the checks before saving (1291, 1290,
// 1294, 1295 with nothing run), the exception table's question answered Yes, No or Cancel and a
// name that is no [schema.]name refused, an alter's Show DDL page (DROP, "/", ADD, "/"), a refused
// ADD that brings the loaded definition back (and the line when that fails too), the index storage
// read at load and edited on the storage page, the condition page of the check form.
#include "Dialogs/OracleDialogs/AOracleCheckKeyDlg.h"
#include "Dialogs/OracleDialogs/AOracleCheckView.h"
#include "Dialogs/OracleDialogs/AOracleForeignKeyDlg.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeyDlg.h"
#include "Dialogs/OracleDialogs/AOracleStorageDlg.h"
#include "Forms/ATabChildFrm.h"
#include "SqlEditor/CSampleDoc.h"
#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"
#include "Dialogs/OracleDialogs/AOracleUniqueKeyDlg.h"
#include "OracleFormTest.h"

#include "ui/CCreateContext.h"
#include "ui/CDocument.h"
#include "ui/CListBox.h"

namespace
{
using PK = AOraclePrimaryKeyDlg;
using UK = AOracleUniqueKeyDlg;
using FK = AOracleForeignKeyDlg;
using CK = AOracleCheckKeyDlg;

class AOracleKeyFormsTest : public OracleFormTest
{
protected:
    void SetUp() override
    {
        OracleFormTest::SetUp();
        // A fatal assertion in the base only returns from the base's SetUp, so this one has to
        // stop by itself; otherwise the inserts below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        // SCOTT.T1 and a same-named table of HR, whose columns must not mix in.
        for (const char* pszRow : {"'SCOTT','T1','ID',1", "'SCOTT','T1','NAME',2", "'SCOTT','T1','CODE',3",
                                   "'HR','T1','HR_ONLY',1", "'SCOTT','DEPT','DEPTNO',1",
                                   "'SCOTT','EMP','EMPNO',1", "'SCOTT','EMP','DEPTNO',2"})
            Sql(CString(
                    "INSERT INTO sys.all_tab_columns(owner, table_name, column_name, column_id) VALUES (") +
                pszRow + ")");
        for (const char* pszTable : {"'SCOTT','T1'", "'HR','T1'", "'SCOTT','DEPT'", "'SCOTT','EMP'"})
            Sql(CString("INSERT INTO sys.all_tables(owner, table_name) VALUES (") + pszTable + ")");
        // PK_T1 exists for both owners, so a lookup by constraint name alone would also find HR's
        // key. The foreign key names only the constraint it refers to, SCOTT.PK_DEPT; the
        // referenced table and column have to be found through that row.
        Sql("INSERT INTO sys.all_constraints(owner, constraint_name, constraint_type, table_name, "
            "search_condition, "
            "r_owner, r_constraint_name, delete_rule) VALUES ('SCOTT','PK_T1','P','T1',NULL,NULL,NULL,NULL), "
            "('HR','PK_T1','P','T1',NULL,NULL,NULL,NULL), "
            "('SCOTT','PK_DEPT','P','DEPT',NULL,NULL,NULL,NULL), "
            "('SCOTT','FK_EMP_DEPT','R','EMP',NULL,'SCOTT','PK_DEPT','CASCADE'), "
            "('SCOTT','CK_T1','C','T1','ID > 0',NULL,NULL,NULL)");
        // The two PK_T1 rows differ in their column, ID for SCOTT and HR_ONLY for HR, which makes
        // a missing owner condition visible in the column lists.
        Sql("INSERT INTO sys.all_cons_columns(owner, constraint_name, table_name, column_name, position) "
            "VALUES "
            "('SCOTT','PK_T1','T1','ID',1), ('HR','PK_T1','T1','HR_ONLY',1), "
            "('SCOTT','PK_DEPT','DEPT','DEPTNO',1), "
            "('SCOTT','FK_EMP_DEPT','EMP','DEPTNO',1)");
        // The index carries the name of its constraint. The extents are in bytes here, while the
        // form holds them in KB: 65536 becomes 64 and 1048576 becomes 1024.
        Sql("INSERT INTO sys.all_indexes(owner, index_name, tablespace_name, pct_free, ini_trans, max_trans, "
            "initial_extent, next_extent, pct_increase, min_extents, max_extents) VALUES "
            "('SCOTT','PK_T1','USERS',10,2,255,65536,1048576,0,1,2147483645)");
        Sql("INSERT INTO sys.user_tablespaces(tablespace_name) VALUES ('USERS'), ('INDX')");
        // The box is answered from the member at the moment it appears, so a test may set answer
        // after the form is open and just before Save. Texts are collected in order, which lets a
        // test check that exactly one box came up.
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                boxes.emplace_back(lpszText);
                return answer;
            });
    }
    // The name has two meanings: for a new key (bAlter FALSE) the tests pass the table, for an
    // alter (TRUE) the name of the existing constraint.
    template <class Form> Form* OpenKey(BOOL (CTarvikApp::*pfnOpen)(), BOOL bAlter, const CString& name)
    {
        return Open<Form>(pfnOpen, bAlter, name);
    }
    // The lines of the Show DDL page, tab nTab of the window.
    std::vector<std::string> ShowDDLOf(int nTab)
    {
        std::vector<std::string> lines;
        auto* pTabs = dynamic_cast<ATabFrm*>(pFrame);
        // Returns no lines when the window has no tabs or the page can't be selected, so a
        // comparison with the expected DDL fails instead of crashing.
        if (!pTabs || !pTabs->SelectTab(nTab))
            return lines;
        auto* pShow = dynamic_cast<AShowDDLView*>(pTabs->GetTabView(nTab));
        CCrystalTextBuffer* pBuffer = pShow ? pShow->LocateTextBuffer() : nullptr;
        // The length is passed along with the text, so the copy does not depend on a terminator at
        // the end of the line.
        for (int i = 0; pBuffer && i < pBuffer->GetLineCount(); ++i)
            lines.emplace_back(pBuffer->GetLineText(i), static_cast<size_t>(pBuffer->GetLineLength(i)));
        // Goes back to the first page so that the steps after the call work on the form again and
        // not on the DDL page.
        pTabs->SelectTab(0);
        return lines;
    }
    // Reads the items in the order shown, so comparing with a vector checks the order too. A
    // control that isn't there gives an empty vector, the same as an empty list.
    static std::vector<std::string> ListItems(CWnd* pForm, int nId)
    {
        std::vector<std::string> items;
        auto* pList = static_cast<CListBox*>(pForm->GetDlgItem(nId));
        for (int i = 0; pList && i < pList->GetCount(); ++i)
        {
            CString item;
            pList->GetText(i, item);
            items.emplace_back(item.GetString());
        }
        return items;
    }
    // Selects the items of the list and clicks the button (">" or "<").
    static void Move(CWnd* pForm, int nList, const std::vector<CString>& items, int nButton)
    {
        CWnd* pList = pForm->GetDlgItem(nList);
        for (const CString& item : items)
        {
            // The start index -1 searches the list from its first item. Each item must be in the
            // list: a miss returns LB_ERR, which is -1, and LB_SETSEL takes -1 as all items.
            const int nIndex = static_cast<int>(pList->SendMessage(
                LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(item.GetString())));
            pList->SendMessage(LB_SETSEL, TRUE, nIndex);
        }
        // One click moves the whole selection, so the order of the items argument has no effect on
        // the result. A test that needs a certain column order calls Move once per column.
        Click(pForm, nButton);
    }

    // What the next message boxes return. Each test gets a new fixture, so a changed value doesn't
    // reach the next test, but inside a test it stays until it is set again.
    int answer = IDOK;
};
} // namespace

TEST_F(AOracleKeyFormsTest, APrimaryKeyIsAddedWithTheColumnsOfItsOwnTable)
{
    PK* pForm = OpenKey<PK>(&CTarvikApp::OpenOraclePrimaryKeyTemplate, FALSE, "T1");
    ASSERT_NE(pForm, nullptr) << FirstBox();
    // The list is sorted by name, not by column_id: ID, NAME and CODE were inserted as columns 1,
    // 2 and 3 and come out as CODE, ID, NAME.
    EXPECT_EQ(ListItems(pForm, PK::IDC_AVAILABLE), (std::vector<std::string>{"CODE", "ID", "NAME"}))
        << "HR's T1 does not mix in";
    EXPECT_TRUE(ListItems(pForm, PK::IDC_COLUMNS).empty());
    // Two separate moves append ID first and NAME second; the statement below takes the key's
    // columns in the order of this list.
    Move(pForm, PK::IDC_AVAILABLE, {"ID"}, PK::IDC_ADD);
    Move(pForm, PK::IDC_AVAILABLE, {"NAME"}, PK::IDC_ADD);
    EXPECT_EQ(ListItems(pForm, PK::IDC_COLUMNS), (std::vector<std::string>{"ID", "NAME"}));
    pForm->GetDlgItem(PK::IDC_CONSTRAINT)->SetWindowText("PK_NEW");
    // Emptied after the form is filled in, so that the record holds only what Save itself runs.
    standIn.ClearRecord();
    Save();
    EXPECT_EQ(Statements(),
              (std::vector<std::string>{
                  "ALTER TABLE SCOTT.T1 ADD CONSTRAINT PK_NEW PRIMARY KEY  (ID,  NAME) ", "commit"}));
    EXPECT_EQ(OutputLines().back(), "Primary Key SCOTT.PK_NEW has been created.");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AOracleKeyFormsTest, TheChecksBeforeSavingStopWithNothingRun)
{
    // One row per refused save. The control ids are part of the row because each form class has
    // its own, and 0 for nAvailable means that no column is moved.
    struct Case
    {
        const char* pszId;
        BOOL (CTarvikApp::*pfnOpen)();
        int nConstraint, nAvailable, nAdd;
        const char* pszName;
        const char* pszMessage;
    };
    // Each row leaves out just one thing: the first has a column but no name, the others a name
    // but no column. That way the single expected box belongs to one check.
    const Case cases[] = {
        {"no name", &CTarvikApp::OpenOraclePrimaryKeyTemplate, PK::IDC_CONSTRAINT, PK::IDC_AVAILABLE,
         PK::IDC_ADD, "", "Please enter a valid constraintname."},
        {"primary key without columns", &CTarvikApp::OpenOraclePrimaryKeyTemplate, PK::IDC_CONSTRAINT, 0, 0,
         "PK_X", "Please selected at least on column for the primary key."},
        {"unique key without columns", &CTarvikApp::OpenOracleUniqueKeyTemplate, UK::IDC_CONSTRAINT, 0, 0,
         "UK_X", "Please selected at least on column for the unique key."},
        {"foreign key without columns", &CTarvikApp::OpenOracleForeignKeyTemplate, FK::IDC_CONSTRAINT, 0, 0,
         "FK_X", "Please selected at least on column for the foreign key."},
    };
    for (const Case& c : cases)
    {
        // The rows open different form classes, so the common base is asked for and the controls
        // are reached through the ids of the row.
        AFormView* pForm = Open<AFormView>(c.pfnOpen, FALSE, "T1");
        ASSERT_NE(pForm, nullptr) << c.pszId;
        if (c.nAvailable)
            Move(pForm, c.nAvailable, {"ID"}, c.nAdd);
        pForm->GetDlgItem(c.nConstraint)->SetWindowText(c.pszName);
        boxes.clear();
        standIn.ClearRecord();
        // Counted right before the save, because the output window may already hold lines from the
        // earlier rows.
        const size_t nLines = OutputLines().size();
        Save();
        EXPECT_EQ(Statements(), (std::vector<std::string>{"commit"}))
            << c.pszId << ": only the save's commit";
        EXPECT_EQ(boxes, (std::vector<std::string>{c.pszMessage})) << c.pszId;
        EXPECT_EQ(OutputLines().size(), nLines) << c.pszId << ": no result line";
        // Closes the window so that the next row starts with a new form and not with the name and
        // columns entered here.
        pFrame->SendMessage(WM_CLOSE);
    }
}

TEST_F(AOracleKeyFormsTest, AMissingExceptionTableIsOfferedAndARefusedNameStopsTheSave)
{
    const std::string create = "CREATE TABLE EXC(row_id rowid, owner varchar2(30), table_name varchar2(30), "
                               "constraint varchar2(30))";
    // The clause EXCEPTIONS INTO follows the column list with the name as typed, without a schema
    // added.
    const std::string add = "ALTER TABLE SCOTT.T1 ADD CONSTRAINT UK_X UNIQUE   (CODE) EXCEPTIONS INTO EXC ";
    struct Case
    {
        int nAnswer;
        const char* pszTyped;
        std::vector<std::string> statements;
        const char* pszBox;
    };
    // EXC is in none of the catalogue rows, so the question comes up. Yes creates the table before
    // the ADD that refers to it; No runs the ADD with its clause all the same; Cancel runs
    // neither. The name with three parts is refused before any question, so its IDOK only closes
    // the message. The CREATE TABLE of the first row adds nothing to the catalogue, so the later
    // rows meet the same situation.
    const Case cases[] = {
        {IDYES,
         "EXC",
         {create, add, "commit"},
         "Entered exception table not found. Would you like to create it ?"},
        {IDNO, "EXC", {add, "commit"}, "Entered exception table not found. Would you like to create it ?"},
        {IDCANCEL, "EXC", {"commit"}, "Entered exception table not found. Would you like to create it ?"},
        {IDOK, "APP.EXC.X", {"commit"}, "Please enter the exception table as name or schema.name."},
    };
    for (const Case& c : cases)
    {
        UK* pForm = OpenKey<UK>(&CTarvikApp::OpenOracleUniqueKeyTemplate, FALSE, "T1");
        ASSERT_NE(pForm, nullptr);
        Move(pForm, UK::IDC_AVAILABLE, {"CODE"}, UK::IDC_ADD);
        pForm->GetDlgItem(UK::IDC_CONSTRAINT)->SetWindowText("UK_X");
        pForm->GetDlgItem(UK::IDC_EXCEPTIONS)->SetWindowText(c.pszTyped);
        // Set after the form is open, since the hook reads it when the question appears during
        // Save.
        answer = c.nAnswer;
        boxes.clear();
        standIn.ClearRecord();
        Save();
        EXPECT_EQ(Statements(), c.statements) << c.pszTyped << " " << c.nAnswer;
        EXPECT_EQ(boxes, (std::vector<std::string>{c.pszBox})) << c.pszTyped;
        pFrame->SendMessage(WM_CLOSE);
    }

    // A CREATE TABLE the server refuses is reported, and the save goes on.
    Script("statement CREATE TABLE EXC*\nerror 955 ORA-00955: name is already used by an existing object\n");
    UK* pForm = OpenKey<UK>(&CTarvikApp::OpenOracleUniqueKeyTemplate, FALSE, "T1");
    ASSERT_NE(pForm, nullptr);
    Move(pForm, UK::IDC_AVAILABLE, {"CODE"}, UK::IDC_ADD);
    pForm->GetDlgItem(UK::IDC_CONSTRAINT)->SetWindowText("UK_X");
    pForm->GetDlgItem(UK::IDC_EXCEPTIONS)->SetWindowText("EXC");
    answer = IDYES;
    standIn.ClearRecord();
    Save();
    // A refused statement is recorded as well, so the list is the same as for an accepted CREATE
    // TABLE; only the output lines tell the two apart.
    EXPECT_EQ(Statements(), (std::vector<std::string>{create, add, "commit"}));
    const std::vector<std::string> lines = OutputLines();
    const auto failed = std::find(lines.begin(), lines.end(), "Could not create exception table ...");
    // Both assertions have to be fatal and in this order: failed + 1 may only be formed when the
    // line was found, and failed[1] only read when another line follows it.
    ASSERT_NE(failed, lines.end());
    ASSERT_NE(failed + 1, lines.end());
    EXPECT_NE(failed[1].find("ORA-00955"), std::string::npos) << failed[1];
    // The refused CREATE TABLE doesn't change the result line, because the ADD itself was
    // accepted.
    EXPECT_EQ(lines.back(), "Unique Key SCOTT.UK_X has been created.");
}

TEST_F(AOracleKeyFormsTest, AnAlterShowsTheDropAndTheAddAndReadsTheIndexStorage)
{
    PK* pForm = OpenKey<PK>(&CTarvikApp::OpenOraclePrimaryKeyTemplate, TRUE, "PK_T1");
    ASSERT_NE(pForm, nullptr) << FirstBox();
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(ListItems(pForm, PK::IDC_COLUMNS), (std::vector<std::string>{"ID"})) << "not HR's PK_T1 column";
    // The columns of the table are split over the two lists: ID is in the key, so only CODE and
    // NAME are left to choose from.
    EXPECT_EQ(ListItems(pForm, PK::IDC_AVAILABLE), (std::vector<std::string>{"CODE", "NAME"}));
    // An alter can't move the key to another schema or change the disable box, but its column list
    // stays open for editing.
    EXPECT_FALSE(pForm->GetDlgItem(PK::IDC_SCHEMA)->IsWindowEnabled());
    EXPECT_FALSE(pForm->GetDlgItem(PK::IDC_DISABLE)->IsWindowEnabled());
    EXPECT_TRUE(pForm->GetDlgItem(PK::IDC_COLUMNS)->IsWindowEnabled());
    const AOracleStorageData& storage = pForm->GetStorage();
    EXPECT_EQ(storage.tablespace, "USERS");
    // The byte values are divided by 1024: 65536 / 1024 = 64 and 1048576 / 1024 = 1024. The number
    // of extents is a plain count and stays as it is.
    EXPECT_EQ(storage.initial, "64");
    EXPECT_EQ(storage.next, "1024");
    EXPECT_EQ(storage.maxExtents, "2147483645");
    EXPECT_EQ(storage.initialUnit, "KB");
    EXPECT_FALSE(storage.bInUse || storage.bInitialChanged) << "a loaded storage writes no clause";
    EXPECT_EQ(pForm->GetDocument()->GetTitle(), "Primary Key : [SCOTT.PK_T1] / Oracle Database ORCL - SCOTT");
    // Page 0 is the form, page 1 the storage and page 2 the DDL. The page breaks each statement
    // over several lines and ends it with "/", whereas Save sends the same statements as one line
    // without it.
    EXPECT_EQ(ShowDDLOf(2),
              (std::vector<std::string>{"ALTER TABLE SCOTT.T1", "\t\tDROP CONSTRAINT PK_T1", "/",
                                        "ALTER TABLE SCOTT.T1", "\t\tADD CONSTRAINT PK_T1 PRIMARY KEY",
                                        "\t\t\t\t(ID)", "\t\t", "/"}));
}

TEST_F(AOracleKeyFormsTest, ARefusedAddBringsTheLoadedDefinitionBack)
{
    const std::string drop = "ALTER TABLE SCOTT.T1 DROP CONSTRAINT PK_T1";
    const std::string loaded = "ALTER TABLE SCOTT.T1 ADD CONSTRAINT PK_T1 PRIMARY KEY  (ID) ";
    const std::string edited = "ALTER TABLE SCOTT.T1 ADD CONSTRAINT PK_T1 PRIMARY KEY  (ID,  NAME) ";
    // The edited definition is refused; the loaded one is taken again.
    Script(
        "statement ALTER TABLE SCOTT.T1 ADD CONSTRAINT PK_T1 PRIMARY KEY (ID, NAME)*\nerror 1408 ORA-01408: "
        "such column list already indexed\n");
    PK* pForm = OpenKey<PK>(&CTarvikApp::OpenOraclePrimaryKeyTemplate, TRUE, "PK_T1");
    ASSERT_NE(pForm, nullptr);
    // The definition is built at load and kept apart from the input, so the column added next does
    // not change it. It is what Save falls back on.
    EXPECT_EQ(pForm->GetLoadedDefinition(), loaded.c_str());
    Move(pForm, PK::IDC_AVAILABLE, {"NAME"}, PK::IDC_ADD);
    standIn.ClearRecord();
    Save();
    // The DROP has to come first, as a table can have only one primary key. Once it has run, a
    // refused ADD would leave the table without its key, so the loaded definition is run as a
    // fourth step before the commit.
    EXPECT_EQ(Statements(), (std::vector<std::string>{drop, edited, loaded, "commit"}));
    std::vector<std::string> lines = OutputLines();
    // Guards the index below: size() is unsigned, and size() - 2 would wrap around with fewer than
    // two lines.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[lines.size() - 2].find("ORA-01408"), std::string::npos) << lines[lines.size() - 2];
    EXPECT_EQ(lines.back(), "Primary Key SCOTT.PK_T1 has not been altered.");
    EXPECT_EQ(ListItems(pForm, PK::IDC_COLUMNS), (std::vector<std::string>{"ID", "NAME"}))
        << "the input stays";

    // Both refused: the line says what happened.
    Script("statement ALTER TABLE SCOTT.T1 ADD*\nerror 1408 ORA-01408: such column list already indexed\n");
    // The pattern now covers every ADD on the table, so the loaded definition is refused like the
    // edited one, while the DROP doesn't match and still goes through.
    standIn.ClearRecord();
    Save();
    // The second save uses the same loaded definition as the first, (ID) alone: the failed alter
    // did not replace it with the edited columns.
    EXPECT_EQ(Statements(), (std::vector<std::string>{drop, edited, loaded, "commit"}));
    lines = OutputLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(
        lines[lines.size() - 2],
        "The constraint SCOTT.PK_T1 has been dropped, and the former definition could not be added again.");
    EXPECT_EQ(lines.back(), "Primary Key SCOTT.PK_T1 has  been altered - but some errors has been occured.");
}

TEST_F(AOracleKeyFormsTest, TheUniqueKeyHandsItsIndexStorageToTheStoragePage)
{
    Sql("INSERT INTO sys.all_constraints(owner, constraint_name, constraint_type, table_name) VALUES "
        "('SCOTT','UK_T1','U','T1')");
    Sql("INSERT INTO sys.all_cons_columns(owner, constraint_name, table_name, column_name, position) VALUES "
        "('SCOTT','UK_T1','T1','CODE',1)");
    // The index has the name of the new unique key and values that differ from those of PK_T1:
    // tablespace INDX and 131072 bytes, which the page shows as 128 KB.
    Sql("INSERT INTO sys.all_indexes(owner, index_name, tablespace_name, pct_free, ini_trans, max_trans, "
        "initial_extent, next_extent, pct_increase, min_extents, max_extents) VALUES "
        "('SCOTT','UK_T1','INDX',10,2,255,131072,0,0,1,2147483645)");
    UK* pForm = OpenKey<UK>(&CTarvikApp::OpenOracleUniqueKeyTemplate, TRUE, "UK_T1");
    ASSERT_NE(pForm, nullptr) << FirstBox();
    auto* pTabs = dynamic_cast<ATabFrm*>(pFrame);
    ASSERT_TRUE(pTabs && pTabs->SelectTab(1));
    auto* pPage = dynamic_cast<AOracleStorageDlg*>(pTabs->GetTabView(1));
    ASSERT_NE(pPage, nullptr);
    // Compares addresses: the page edits the form's own record and not a copy, so an edit on the
    // page is seen by the form without being handed back.
    EXPECT_EQ(pPage->GetBoundData(), &pForm->GetStorage());
    EXPECT_EQ(WindowText(pPage->GetDlgItem(AOracleStorageDlg::IDC_INITIAL)), "128");
    EXPECT_EQ(WindowText(pPage->GetDlgItem(AOracleStorageDlg::IDC_TABLESPACE)), "INDX");
    EXPECT_EQ(WindowText(pPage->GetDlgItem(AOracleStorageDlg::IDC_MAX_EXTENTS)), "2147483645");
    // A maximum of 2147483645 is shown as unlimited. The number stays in the edit, which is
    // disabled as long as the box is checked.
    EXPECT_TRUE(IsChecked(pPage->GetDlgItem(AOracleStorageDlg::IDC_UNLIMITED)));
    EXPECT_FALSE(pPage->GetDlgItem(AOracleStorageDlg::IDC_MAX_EXTENTS)->IsWindowEnabled());
    EXPECT_FALSE(pForm->GetStorage().bInUse) << "binding changes no flag";
    // Setting the text counts as an edit by the user and marks the field as changed; merely
    // loading or showing it does not.
    pPage->GetDlgItem(AOracleStorageDlg::IDC_PCT_FREE)->SetWindowText("20");
    standIn.ClearRecord();
    Save(); // while the storage page is active
    // Stops the test before the first statement is read from an empty list.
    ASSERT_FALSE(Statements().empty());
    EXPECT_EQ(Statements()[0], "ALTER TABLE SCOTT.T1 DROP CONSTRAINT UK_T1");
    ASSERT_GE(Statements().size(), 2u);
    // Only the edited field gets into the clause. The loaded tablespace INDX and the initial
    // extent of 128 KB are left out because nothing marked them as changed.
    EXPECT_EQ(Statements()[1],
              "ALTER TABLE SCOTT.T1 ADD CONSTRAINT UK_T1 UNIQUE   (CODE) USING INDEX  PCTFREE 20 ");
    EXPECT_EQ(OutputLines().back(), "Unique Key SCOTT.UK_T1 has been altered.");
}

TEST_F(AOracleKeyFormsTest, TheStoragePageKeepsItsRulesOnTheRecord)
{
    PK* pForm = OpenKey<PK>(&CTarvikApp::OpenOraclePrimaryKeyTemplate, FALSE, "T1");
    ASSERT_NE(pForm, nullptr);
    auto* pTabs = dynamic_cast<ATabFrm*>(pFrame);
    ASSERT_TRUE(pTabs && pTabs->SelectTab(1));
    auto* pPage = dynamic_cast<AOracleStorageDlg*>(pTabs->GetTabView(1));
    ASSERT_NE(pPage, nullptr);
    // A reference to the live record, so each check below sees the effect of the edit just before
    // it without leaving the page.
    AOracleStorageData& d = pForm->GetStorage();
    EXPECT_EQ(WindowText(pPage->GetDlgItem(AOracleStorageDlg::IDC_PCT_FREE)), "10");
    EXPECT_FALSE(d.bInUse);

    // The zero rule: 0 after another value leaves the field's flag clear, the used flag set.
    pPage->GetDlgItem(AOracleStorageDlg::IDC_PCT_FREE)->SetWindowText("30");
    EXPECT_TRUE(d.bPctFreeChanged);
    // Going from 30 to 0 takes the field's own flag back, but the flag for the whole record stays
    // set from the first edit.
    pPage->GetDlgItem(AOracleStorageDlg::IDC_PCT_FREE)->SetWindowText("0");
    EXPECT_FALSE(d.bPctFreeChanged);
    EXPECT_TRUE(d.bInUse);
    EXPECT_EQ(d.pctFree, "0");

    // KB to MB with an initial extent of 0: both initial flags stay clear.
    Choose(pPage, AOracleStorageDlg::IDC_INITIAL_UNIT, "MB");
    EXPECT_EQ(d.initialUnit, "MB");
    EXPECT_FALSE(d.bInitialChanged || d.bInitialUnitChanged);
    // With a value other than 0 the change counts, and together with the unit chosen before it is
    // written as 2M.
    pPage->GetDlgItem(AOracleStorageDlg::IDC_INITIAL)->SetWindowText("2");
    EXPECT_TRUE(d.bInitialChanged);

    // "unlimited" twice: the state as before, the flags set.
    Click(pPage, AOracleStorageDlg::IDC_UNLIMITED);
    EXPECT_TRUE(d.bUnlimited);
    EXPECT_FALSE(pPage->GetDlgItem(AOracleStorageDlg::IDC_MAX_EXTENTS)->IsWindowEnabled());
    // The second click brings back the unchecked state and the enabled edit, but the change flags
    // record that the user touched the box, not that the value differs.
    Click(pPage, AOracleStorageDlg::IDC_UNLIMITED);
    EXPECT_FALSE(d.bUnlimited);
    EXPECT_TRUE(d.bUnlimitedChanged && d.bMaxExtentsChanged);
    EXPECT_TRUE(pPage->GetDlgItem(AOracleStorageDlg::IDC_MAX_EXTENTS)->IsWindowEnabled());
    // Shows the flags at work: PCTFREE is missing because its flag was cleared by the 0, INITIAL
    // 2M combines value and unit, and MAXEXTENTS 0 is written because the two clicks left its flag
    // set.
    EXPECT_NE(pForm->GetCreateSQL(FALSE).Find("USING INDEX  STORAGE (  INITIAL 2M  MAXEXTENTS 0 ) "), -1)
        << pForm->GetCreateSQL(FALSE);
}

TEST_F(AOracleKeyFormsTest, TheCheckFormTakesTheConditionFromItsPage)
{
    CK* pForm = Open<CK>(&CTarvikApp::OpenOracleCheckKeyTemplate, TRUE, "CK_T1");
    ASSERT_NE(pForm, nullptr) << FirstBox();
    EXPECT_EQ(pForm->GetLoadedCondition(), "ID > 0");
    EXPECT_FALSE(pForm->GetDlgItem(CK::IDC_CONSTRAINT)->IsWindowEnabled());
    EXPECT_EQ(pForm->GetCreateSQL(FALSE), "ALTER TABLE SCOTT.T1 ADD CONSTRAINT CK_T1 CHECK (  ID > 0 ) ")
        << "the loaded condition while the page was never shown";
    auto* pTabs = dynamic_cast<ATabFrm*>(pFrame);
    ASSERT_TRUE(pTabs && pTabs->SelectTab(1));
    auto* pPage = dynamic_cast<AOracleCheckView*>(pTabs->GetTabView(1));
    ASSERT_NE(pPage, nullptr);
    pPage->ReplaceAllText("ID > 0\r\nAND NAME IS NOT NULL");
    ASSERT_TRUE(pTabs->SelectTab(0)); // leaving the page takes its text
    // The editor's CR LF becomes a single LF inside the statement.
    EXPECT_EQ(pForm->GetCreateSQL(FALSE),
              "ALTER TABLE SCOTT.T1 ADD CONSTRAINT CK_T1 CHECK (  ID > 0\nAND NAME IS NOT NULL ) ");
    // Only the first line of the condition is indented by the DDL page; the following ones appear
    // as they were typed.
    EXPECT_EQ(ShowDDLOf(2),
              (std::vector<std::string>{"ALTER TABLE SCOTT.T1", "\t\tDROP CONSTRAINT CK_T1", "/",
                                        "ALTER TABLE SCOTT.T1", "\t\tADD CONSTRAINT CK_T1", "\t\tCHECK ( ",
                                        "\t\tID > 0", "AND NAME IS NOT NULL", "\t\t)", "\t\t", "/"}));
    ASSERT_TRUE(pTabs->SelectTab(1));
    EXPECT_EQ(pPage->LocateTextBuffer()->GetLineCount(), 2) << "the page shows the condition again";
    pPage->ReplaceAllText("ID > 1");
    // The new text has not been taken over by a change of page, so the save below can only get it
    // from the active editor.
    standIn.ClearRecord();
    Save(); // while the condition page is active: the text in the editor
    EXPECT_EQ(Statements(), (std::vector<std::string>{
                                "ALTER TABLE SCOTT.T1 DROP CONSTRAINT CK_T1",
                                "ALTER TABLE SCOTT.T1 ADD CONSTRAINT CK_T1 CHECK (  ID > 1 ) ", "commit"}));
    EXPECT_EQ(OutputLines().back(), "Check constraint SCOTT.CK_T1 has been altered.");
}

TEST_F(AOracleKeyFormsTest, TheForeignKeyLoadsItsReferenceAndAddsItAgain)
{
    FK* pForm = Open<FK>(&CTarvikApp::OpenOracleForeignKeyTemplate, TRUE, "FK_EMP_DEPT");
    ASSERT_NE(pForm, nullptr) << FirstBox();
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(FK::IDC_CASCADE)));
    EXPECT_EQ(ListItems(pForm, FK::IDC_COLUMNS), (std::vector<std::string>{"DEPTNO"}));
    // This column comes from PK_DEPT, which the constraint row names as its reference, and not
    // from the foreign key's own column rows. Both happen to be called DEPTNO.
    EXPECT_EQ(ListItems(pForm, FK::IDC_REF_COLUMNS), (std::vector<std::string>{"DEPTNO"}));
    EXPECT_TRUE(pForm->GetDlgItem(FK::IDC_REF_TABLE)->IsWindowEnabled());
    // The statements of an alter are fetched by index. Index 1 is the ADD, with the reference and
    // the delete rule rebuilt from the loaded values, and index 2 is past the last one.
    EXPECT_EQ(pForm->GetNextAlterSQL(1, FALSE), "ALTER TABLE SCOTT.EMP ADD CONSTRAINT FK_EMP_DEPT FOREIGN "
                                                "KEY   (DEPTNO) REFERENCES SCOTT.DEPT  (DEPTNO) "
                                                "ON DELETE CASCADE ");
    EXPECT_EQ(pForm->GetNextAlterSQL(2, FALSE), NOMORESTATEMENTS);
}

TEST_F(AOracleKeyFormsTest, TheListsFollowTheTableAndTheDisableBoxTheExceptionEdit)
{
    PK* pForm = OpenKey<PK>(&CTarvikApp::OpenOraclePrimaryKeyTemplate, FALSE, "T1");
    ASSERT_NE(pForm, nullptr);
    // Asked for as ID, CODE but moved with one click, so the columns arrive in the order of the
    // sorted list: CODE, ID.
    Move(pForm, PK::IDC_AVAILABLE, {"ID", "CODE"}, PK::IDC_ADD);
    EXPECT_EQ(ListItems(pForm, PK::IDC_COLUMNS), (std::vector<std::string>{"CODE", "ID"}))
        << "in the list's order";
    Move(pForm, PK::IDC_COLUMNS, {"CODE"}, PK::IDC_REMOVE);
    EXPECT_EQ(ListItems(pForm, PK::IDC_COLUMNS), (std::vector<std::string>{"ID"}));
    Click(pForm, PK::IDC_ADD_ALL);
    EXPECT_TRUE(ListItems(pForm, PK::IDC_AVAILABLE).empty());
    // Remembered before the table and the schema change, to show below that neither of them fills
    // this list anew.
    const std::vector<std::string> constraints = Items(pForm->GetDlgItem(PK::IDC_CONSTRAINT));
    // The key held columns of T1, which mean nothing for DEPT, so the choice of another table
    // empties that list and loads the other one with DEPT's columns.
    Choose(pForm, PK::IDC_TABLE, "DEPT");
    EXPECT_TRUE(ListItems(pForm, PK::IDC_COLUMNS).empty()) << "another table empties the key's columns";
    EXPECT_EQ(ListItems(pForm, PK::IDC_AVAILABLE), (std::vector<std::string>{"DEPTNO"}));
    Choose(pForm, PK::IDC_SCHEMA, "HR");
    EXPECT_EQ(Items(pForm->GetDlgItem(PK::IDC_TABLE)), (std::vector<std::string>{"T1"}));
    EXPECT_EQ(Items(pForm->GetDlgItem(PK::IDC_CONSTRAINT)), constraints) << "the constraint list stays";

    EXPECT_TRUE(pForm->GetDlgItem(PK::IDC_EXCEPTIONS)->IsWindowEnabled());
    Click(pForm, PK::IDC_DISABLE);
    EXPECT_FALSE(pForm->GetDlgItem(PK::IDC_EXCEPTIONS)->IsWindowEnabled());
    Click(pForm, PK::IDC_DISABLE);
    EXPECT_TRUE(pForm->GetDlgItem(PK::IDC_EXCEPTIONS)->IsWindowEnabled());
}

TEST_F(AOracleKeyFormsTest, ADeleteRuleOtherThanCascadeLoadsUnchecked)
{
    // Has to run before the form is opened, since the delete rule is read while loading.
    Sql("UPDATE sys.all_constraints SET delete_rule = 'SET NULL' WHERE constraint_name = 'FK_EMP_DEPT'");
    FK* pForm = Open<FK>(&CTarvikApp::OpenOracleForeignKeyTemplate, TRUE, "FK_EMP_DEPT");
    ASSERT_NE(pForm, nullptr);
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(FK::IDC_CASCADE)));
    // The unchecked box also decides the SQL: the key is added again without a cascade clause.
    EXPECT_EQ(pForm->GetNextAlterSQL(1, FALSE).Find("CASCADE"), -1);
}

TEST_F(AOracleKeyFormsTest, TheStoragePageWithoutARecordShowsItsDefaultsAndStoresNothing)
{
    // A frame whose first page (a sequence form) has no storage record.
    m_pApp->SetAlterMode(FALSE);
    m_pApp->SetFormElement(&node, FALSE);
    // No opening function of the application builds this pair of pages, so the document, the frame
    // and the create context are put together by hand here.
    auto* pDoc = static_cast<CSampleDoc*>(RUNTIME_CLASS(CSampleDoc)->CreateObject());
    auto* pTabs = new ATabChildFrm;
    // The order of the calls gives the page numbers: the sequence form is page 0 and the storage
    // page, selected below, is page 1.
    pTabs->AddTab("Sequencedata", RUNTIME_CLASS(AOracleSequenceDlg));
    pTabs->AddTab("Storageparameter", RUNTIME_CLASS(AOracleStorageDlg));
    pTabs->InitializeTabs("storage", 1, 0);
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    ASSERT_TRUE(pTabs->Create(nullptr, "storage", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                              CRect(0, 0, 500, 400), Main(), &context));
    ASSERT_TRUE(pTabs->SelectTab(1));
    auto* pPage = dynamic_cast<AOracleStorageDlg*>(pTabs->GetTabView(1));
    ASSERT_NE(pPage, nullptr);
    // The page finds no record on the first page and stays unbound, which is the state the rest of
    // the test relies on.
    EXPECT_EQ(pPage->GetBoundData(), nullptr);
    // The values the page shows on its own. The 10 for PCTFREE is also what the storage page of a
    // new primary key starts with.
    const std::pair<int, const char*> defaults[] = {
        {AOracleStorageDlg::IDC_PCT_FREE, "10"},   {AOracleStorageDlg::IDC_INI_TRANS, "2"},
        {AOracleStorageDlg::IDC_MAX_TRANS, "255"}, {AOracleStorageDlg::IDC_INITIAL, "0"},
        {AOracleStorageDlg::IDC_MAX_EXTENTS, "0"},
    };
    for (const auto& [nId, pszDefault] : defaults)
        EXPECT_EQ(WindowText(pPage->GetDlgItem(nId)), pszDefault) << nId;
    // The same two edits that set flags in a bound record; here the handlers have to get by with a
    // null pointer.
    pPage->GetDlgItem(AOracleStorageDlg::IDC_PCT_FREE)->SetWindowText("30");
    Click(pPage, AOracleStorageDlg::IDC_UNLIMITED); // nothing to store into: no fault
    EXPECT_EQ(pPage->GetBoundData(), nullptr);
    pTabs->SendMessage(WM_CLOSE);
}
