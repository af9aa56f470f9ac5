// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the table node, its columns and the sub-folders of tables, object tables and views,
// against the stand-in OCI in the started program: the table's seven folders, its drop, truncate
// and drop of unused columns; the column's mark as unused and the column of a user-defined type;
// the seven sub-folders block by block; the labels of table and view columns, constraints,
// triggers and indexes; the unused-columns marker after insert and refresh; the constraint-kind
// dialog; the object table's column folder.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "Windows/AClassRegistrar.h"
#include "AOracle/ATreeOracleCodeFolders.h"
#include "AOracle/ATreeOracleTable.h"
#include "AOracle/ATreeOracleTableFolders.h"
#include "AOracle/ATreeOracleTableConstraint.h"
#include "AOracle/ATreeOracleTrigger.h"
#include "AOracle/ATreeOracleView.h"
#include "DDLGenerator/AExtractList.h"
#include "Dialogs/OracleDialogs/AOracleCheckChoiseDlg.h"

#include "ui/CMDIChildWnd.h"
#include "ui/CView.h"
#include "ui/UiTestHooks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Adds to the schema fixture what these tests repeat: sub-folders made without their table node,
// the output of a single call, and column rows in the dictionary. Nodes are hung under pSchema,
// the schema node of APP.
class OracleTableTest : public OracleSchemaNodeTest
{
protected:
    void TearDown() override
    {
        // Hooks hold references to locals of the test that set them. Taking them out here as well
        // covers a test that ends before it does so itself.
        AfxSetModalLoopHook({});
        OracleSchemaNodeTest::TearDown();
    }
    // A sub-folder of APP's table or view, under the schema.
    template <class T> T* AddFolder(const CString& table = "EMP")
    {
        // T has to offer a constructor taking owner and table by pointer. The folder goes straight
        // under the schema, so its statements and label can be checked without those of a table's
        // other folders.
        const CString owner = "APP";
        return Insert(new T(&owner, &table), pSchema);
    }
    // The output written while fn runs.
    template <class F> std::string Written(F fn)
    {
        // Returns what stands behind the old length, which works as long as fn only appends to the
        // output. Earlier lines can't satisfy a search for a message this way.
        const CString before = Output();
        fn();
        return Output().Mid(before.GetLength()).GetString();
    }
    // Columns of APP's table (name, type, length, precision, scale, nullable, type owner), put in
    // in reverse: the stand-in hands out the rows of a query without ORDER BY last first.
    void AddColumns(const char* pszTable, const std::vector<std::vector<const char*>>& columns)
    {
        // With ID and NAME given in this order, NAME is inserted first and ID last, and a query
        // without ORDER BY then returns ID, NAME as written in the test.
        for (auto it = columns.rbegin(); it != columns.rend(); ++it)
        {
            // Every row needs all seven entries, since they are read by position up to index 6; a
            // value that doesn't apply is passed as nullptr.
            const std::vector<const char*>& c = *it;
            // A null pointer becomes the word NULL, anything else a quoted literal, so "22" is
            // written as '22'. Nothing is escaped: a value must not contain an apostrophe.
            auto value = [](const char* psz)
            { return psz ? "'" + std::string(psz) + "'" : std::string("NULL"); };
            Sql(CString(
                    "INSERT INTO sys.all_tab_columns(owner, table_name, column_name, data_type, data_length,"
                    " data_precision, data_scale, nullable, data_type_owner) VALUES ('APP', '") +
                pszTable + "', " + value(c[0]).c_str() + ", " + value(c[1]).c_str() + ", " +
                value(c[2]).c_str() + ", " + value(c[3]).c_str() + ", " + value(c[4]).c_str() + ", " +
                value(c[5]).c_str() + ", " + value(c[6]).c_str() + ")");
        }
    }
};
} // namespace

// ---- The table node ----

TEST_F(OracleTableTest, TableExpandsIntoItsSevenFoldersOnceWithoutAStatementOfItsOwn)
{
    ATreeOracleTable* pTable = AddNode<ATreeOracleTable>("EMP");
    ASSERT_NE(pTable, nullptr);
    EXPECT_TRUE(pTable->HasDummyElement()) << "always an expand button, no statement asked";
    // Set after the table node is in the tree and before it is expanded: the folders are inserted
    // during the expand, and that is when the setting matters to them.
    Settings().m_sCheckChild = "0";
    standIn.ClearRecord();
    Expand(pTable);
    // With CheckChild "0" the folders count nothing: what runs is the column folder's marker.
    EXPECT_EQ(
        standIn.Statements(),
        (std::vector<CString>{"SELECT count FROM   sys.all_unused_col_tabs WHERE  owner      = 'APP' AND    "
                              "table_name = 'EMP'"}));
    // The order is part of the check, and code further down relies on it: position 0 is the column
    // folder, 2 the triggers and 3 the indexes.
    EXPECT_EQ(Classes(pTable),
              (std::vector<std::string>{"ATreeOracleTableColumnRoot", "ATreeOracleTableConstraintRoot",
                                        "ATreeOracleTableTriggerRoot", "ATreeOracleTableIndexRoot",
                                        "ATreeOracleGrantMadeRoot", "ATreeOracleDependentOnRoot",
                                        "ATreeOracleDependentObjectsRoot"}));
    EXPECT_EQ(Labels(pTable),
              (std::vector<std::string>{"Columns", "Constraints", "Triggers", "Indexes", "Grants Received",
                                        "Dependent On", "Dependent Objects"}));
    for (ATreeElement* pFolder : Children(pTable))
    {
        EXPECT_EQ(pFolder->GetSchema(), "APP") << pFolder->GetClassName();
        EXPECT_EQ(pFolder->GetObjectName(), "EMP") << pFolder->GetClassName();
    }
    // The trigger and index folders answer to the table's name through GetTableName as well as
    // through GetObjectName.
    EXPECT_EQ(Children(pTable)[2]->GetTableName(), "EMP");
    EXPECT_EQ(Children(pTable)[3]->GetTableName(), "EMP");
    // Calls the handler directly, past the tree control, so that only the node's own loaded state
    // can keep the seven folders from being doubled.
    pTable->OnExpanding();
    EXPECT_EQ(Children(pTable).size(), 7u) << "a second expanding adds nothing";
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTableTest, TableMenuAndFocusOfferBrowseTruncateAndDropUnusedColumns)
{
    ATreeOracleTable* pTable = AddNode<ATreeOracleTable>("EMP");
    ASSERT_NE(pTable, nullptr);
    // Each entry is compared with its command number, text and shortcut, in menu order, so a moved
    // or reworded entry fails as well.
    EXPECT_EQ(RowEntries(RightClickMenu(pTable)),
              (std::vector<std::string>{"32846 E&xtract objects", "32843 &Insert a new table\tAlt+i",
                                        "32844 &Alter table\tAlt+a", "32845 &Drop table\tAlt+d",
                                        "32837 &Browse data\tF3", "8870 Truncate table",
                                        "32941 Drop &unused columns"}));
    Focus(pTable);
    // The last number is the counter-check: a focus that simply switched everything on would fail
    // at "32937 off".
    EXPECT_EQ(Flags({32837, 8870, 32941, 32937}),
              (std::vector<std::string>{"32837 on", "8870 on", "32941 on", "32937 off"}));
    EXPECT_EQ(pTable->GetMultiSelectCommands(), 5185);
}

TEST_F(OracleTableTest, DropQuotesTheNamesTheServerNeedsAndLeavesCountAndProjectAsTheyAre)
{
    // The folder counts one table when it is inserted. More rows are put in right after, so that
    // any recount during the drops would change the label away from [1].
    AddTables("APP", 1);
    const CString owner = "APP";
    auto* pTables = Insert(new ATreeOracleTableRoot(&owner), pSchema);
    ASSERT_NE(pTables, nullptr);
    EXPECT_EQ(Label(pTables), "Tables [1]");
    AddTables("APP", 3);
    struct Case
    {
        const char* pszName;
        const char* pszStatement;
        const char* pszMessage;
    };
    // Oracle reads an unquoted name as upper case, so emp only finds its table in quotes while EMP
    // needs none. The message leaves the quotes out in both cases.
    for (const Case& c : {Case{"EMP", "DROP TABLE APP.EMP", "Table APP.EMP has been dropped"},
                          Case{"emp", "DROP TABLE APP.\"emp\"", "Table APP.emp has been dropped"}})
    {
        ATreeOracleTable* pTable = AddNode<ATreeOracleTable>(c.pszName, "APP", pTables);
        ASSERT_NE(pTable, nullptr);
        // Starts each round as saved; otherwise a mark set by the drop could not be told from one
        // that was there before.
        WorkBar()->SetProjectSaved(TRUE);
        standIn.ClearRecord();
        const std::string written = Written([&] { EXPECT_TRUE(pTable->OnDropObject()) << c.pszName; });
        EXPECT_EQ(standIn.Statements(), (std::vector<CString>{c.pszStatement}));
        EXPECT_NE(written.find(c.pszMessage), std::string::npos) << written;
        EXPECT_EQ(Label(pTables), "Tables [1]") << "the folder is not recounted";
        EXPECT_TRUE(WorkBar()->IsProjectSaved()) << "the project is not marked modified";
        // OnDropObject reports success through its result. The node is taken out here, under the
        // same folder, before the next round adds its own.
        WorkBar()->RemoveElement(pTable, TRUE, FALSE);
    }

    // A refused drop writes the server's text only; the node stays.
    ATreeOracleTable* pTable = AddNode<ATreeOracleTable>("EMP", "APP", pTables);
    ASSERT_NE(pTable, nullptr);
    Script("statement DROP TABLE*\nerror 942 ORA-00942: table or view does not exist\n");
    const std::string written = Written([&] { EXPECT_FALSE(pTable->OnDropObject()); });
    EXPECT_NE(written.find("ORA-00942: table or view does not exist"), std::string::npos) << written;
    // The server's text doesn't contain the word, so finding it would mean that the success line
    // was written after a refusal.
    EXPECT_EQ(written.find("dropped"), std::string::npos) << written;
    EXPECT_NE(WorkBar()->FindElement(pTable), nullptr);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTableTest, TruncateNamesTheTableAsTheDropDoesAndTheMessageShowsItSo)
{
    struct Case
    {
        const char* pszName;
        const char* pszStatement;
        const char* pszMessage;
    };
    // Mixed case needs quotes just as lower case does. Here the quoted form appears in the message
    // too, unlike the message of a drop.
    for (const Case& c : {Case{"EMP", "TRUNCATE TABLE APP.EMP", "Table APP.EMP has been truncated"},
                          Case{"Emp", "TRUNCATE TABLE APP.\"Emp\"", "Table APP.\"Emp\" has been truncated"}})
    {
        ATreeOracleTable* pTable = AddNode<ATreeOracleTable>(c.pszName);
        ASSERT_NE(pTable, nullptr);
        standIn.ClearRecord();
        // The result is FALSE even though the statement ran and the success line was written, so a
        // caller can't read success from it.
        const std::string written = Written([&] { EXPECT_FALSE(pTable->OnTruncateObject()); });
        EXPECT_EQ(standIn.Statements(), (std::vector<CString>{c.pszStatement}));
        EXPECT_NE(written.find(c.pszMessage), std::string::npos) << written;
        // Truncating empties the table but doesn't remove it, so its node has to stay.
        EXPECT_NE(WorkBar()->FindElement(pTable), nullptr);
    }
    ATreeOracleTable* pTable = AddNode<ATreeOracleTable>("LOCKED");
    ASSERT_NE(pTable, nullptr);
    Script("statement TRUNCATE TABLE*\nerror 54 ORA-00054: resource busy\n");
    // The result is not checked, as FALSE is returned after a success too. Only the output tells
    // the two apart.
    const std::string written = Written([&] { pTable->OnTruncateObject(); });
    EXPECT_NE(written.find("ORA-00054: resource busy"), std::string::npos) << written;
    EXPECT_EQ(written.find("truncated"), std::string::npos) << written;
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTableTest, DropUnusedColumnsWritesItsLineWithoutShowingTheBarAndRefreshesTheTable)
{
    // One real column and one unused one: the marker shows the number from all_unused_col_tabs,
    // the later count that from the column dictionary.
    AddColumns("EMP", {{"ID", "NUMBER", "22", nullptr, nullptr, "N", nullptr}});
    Sql("INSERT INTO sys.all_unused_col_tabs(owner, table_name, count) VALUES ('APP', 'EMP', 1)");
    ATreeOracleTable* pTable = AddNode<ATreeOracleTable>("EMP");
    ASSERT_NE(pTable, nullptr);
    Expand(pTable);
    ASSERT_EQ(Children(pTable).size(), 7u);
    EXPECT_EQ(Label(Children(pTable)[0]), "Columns - marked as unused[1]");

    // The server drops the unused column: the refreshed folder counts the columns again.
    Sql("DELETE FROM sys.all_unused_col_tabs");
    // With the bar hidden the line waits for it (while lines are collected), the bar stays hidden.
    Main()->ShowOutputBar(FALSE);
    // While this is on, lines are collected in the pending list. It is emptied first, so that
    // entry 0 can only be the line of this call.
    Main()->SetCompileErrorsPending(TRUE);
    Main()->GetPendingMessages().RemoveAll();
    standIn.ClearRecord();
    pTable->OnDropUnusedColumns();
    const std::vector<CString> sent = standIn.Statements();
    // Checked before entry 0 is read. Just the first statement is compared, because the refresh of
    // the table sends more of them after it.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0], "ALTER TABLE APP.EMP DROP UNUSED COLUMNS");
    EXPECT_FALSE(Main()->IsOutputBarVisible()) << "the line is added without bringing the bar forward";
    ASSERT_EQ(Main()->GetPendingMessages().GetSize(), 1);
    EXPECT_EQ(Main()->GetPendingMessages()[0], "Unused columns in table APP.EMP has been dropped ...");
    // Collecting is switched off again because the second half reads its text from the output
    // through Written(), where a collected line would be missing.
    Main()->SetCompileErrorsPending(FALSE);
    Main()->GetPendingMessages().RemoveAll();
    // The children are asked for again after the refresh instead of being kept from before it; a
    // pointer held across a refresh may belong to a removed node.
    ASSERT_EQ(Children(pTable).size(), 7u);
    EXPECT_EQ(Label(Children(pTable)[0]), "Columns [1]");

    // A refused statement writes the server's text; the table is refreshed all the same.
    AddColumns("EMP", {{"NAME", "VARCHAR2", "30", nullptr, nullptr, "Y", nullptr}});
    Script("statement ALTER TABLE*\nerror 1031 ORA-01031: insufficient privileges\n");
    const std::string refused = Written([&] { pTable->OnDropUnusedColumns(); });
    EXPECT_NE(refused.find("ORA-01031: insufficient privileges"), std::string::npos) << refused;
    ASSERT_EQ(Children(pTable).size(), 7u);
    // NAME was added just before the refused statement. The step from [1] to [2] is the proof that
    // the refresh ran in spite of the error.
    EXPECT_EQ(Label(Children(pTable)[0]), "Columns [2]");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTableTest, ViewExpandsIntoColumnsTriggersGrantsAndDependencies)
{
    ATreeOracleView* pView = AddNode<ATreeOracleView>("EMP_V");
    ASSERT_NE(pView, nullptr);
    Settings().m_sCheckChild = "0";
    standIn.ClearRecord();
    Expand(pView);
    // With CheckChild "0" a view asks the server nothing at all, whereas a table's column folder
    // still asks for its unused columns.
    EXPECT_TRUE(standIn.Statements().empty());
    EXPECT_EQ(Classes(pView),
              (std::vector<std::string>{"ATreeOracleViewColumnRoot", "ATreeOracleViewTriggerRoot",
                                        "ATreeOracleGrantMadeRoot", "ATreeOracleDependentOnRoot",
                                        "ATreeOracleDependentObjectsRoot"}));
    for (ATreeElement* pFolder : Children(pView))
        EXPECT_EQ(pFolder->GetObjectName(), "EMP_V") << pFolder->GetClassName();
}

// ---- Columns ----

TEST_F(OracleTableTest, ColumnMarkedUnusedNamesTableAndColumnAsStored)
{
    AddColumns("EMP", {{"SAL", "NUMBER", "22", "7", "2", "Y", nullptr}});
    auto* pColumns = AddFolder<ATreeOracleTableColumnRoot>();
    ASSERT_NE(pColumns, nullptr);
    Expand(pColumns);
    ASSERT_EQ(Children(pColumns).size(), 1u);
    auto* pColumn = dynamic_cast<ATreeOracleTableColumn*>(Children(pColumns)[0]);
    ASSERT_NE(pColumn, nullptr);
    // On a plain column GetObjectName gives the column and GetTableName the table; the stored
    // values repeat the pair at positions 1 and 2. The ALTER statement below needs both names.
    EXPECT_EQ(pColumn->GetObjectName(), "SAL");
    EXPECT_EQ(pColumn->GetTableName(), "EMP");
    EXPECT_EQ(pColumn->StoredValue(1), "SAL");
    EXPECT_EQ(pColumn->StoredValue(2), "EMP");
    standIn.ClearRecord();
    const std::string written = Written([&] { EXPECT_TRUE(pColumn->MarkColumnDrop()); });
    // The names go into the statement bare because both are plain upper case. MarkColumnDrop
    // returns TRUE here and FALSE when the server refuses, with its success line only in the first
    // case.
    EXPECT_EQ(standIn.Statements(),
              (std::vector<CString>{"ALTER TABLE APP.EMP SET UNUSED COLUMN SAL INVALIDATE"}));
    EXPECT_NE(written.find("Column SAL in table APP.EMP has been marked as unused."), std::string::npos)
        << written;

    Script("statement ALTER TABLE*\nerror 12983 ORA-12983: cannot drop all columns in a table\n");
    const std::string refused = Written([&] { EXPECT_FALSE(pColumn->MarkColumnDrop()); });
    EXPECT_NE(refused.find("ORA-12983: cannot drop all columns in a table"), std::string::npos) << refused;
    EXPECT_EQ(refused.find("marked as unused"), std::string::npos) << refused;
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTableTest, ColumnOfAUserDefinedTypeLeadsToItsOneTypeNode)
{
    // The last entry, the type's owner, is what turns a column into a type column; the plain
    // columns of the other tests have null there.
    AddColumns("EMP", {{"ADDR", "ADDR_T", "1", nullptr, nullptr, "Y", "APP"},
                       {"SHAPE", "SDO_GEOMETRY", "1", nullptr, nullptr, "N", "MDSYS"}});
    auto* pColumns = AddFolder<ATreeOracleTableColumnRoot>();
    ASSERT_NE(pColumns, nullptr);
    Expand(pColumns);
    // The label consists of the column, then owner and type. SHAPE may not be null, yet its label
    // doesn't say so, unlike that of a plain column.
    EXPECT_EQ(Labels(pColumns), (std::vector<std::string>{"ADDR APP.ADDR_T", "SHAPE MDSYS.SDO_GEOMETRY"}));
    auto* pAddress = dynamic_cast<ATreeOracleTableColumnType*>(Children(pColumns)[0]);
    ASSERT_NE(pAddress, nullptr);
    EXPECT_EQ(pAddress->GetObjectName(), "EMP") << "the table's name, not the column's";
    EXPECT_EQ(pAddress->GetTypeOwner(), "APP");
    EXPECT_EQ(pAddress->GetTypeName(), "ADDR_T");
    EXPECT_EQ(pAddress->GetIconId(), 257);
    EXPECT_EQ(Image(pAddress), 62);
    EXPECT_TRUE(pAddress->HasDummyElement());
    // Has to be in the dictionary before the column is expanded, since the type node reads its
    // status at that moment.
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('APP', 'ADDR_T', "
        "'TYPE', 'VALID')");
    standIn.ClearRecord();
    // Expanded once through the tree and once directly: a single status query and a single type
    // node must come of it.
    Expand(pAddress);
    pAddress->OnExpanding();
    // The type reads its own status once, when it is inserted.
    EXPECT_EQ(standIn.Statements(),
              std::vector<CString>{"SELECT status FROM   sys.all_objects WHERE  owner      "
                                   "= 'APP' AND    object_name = 'ADDR_T' AND    "
                                   "object_type = 'TYPE'"});
    EXPECT_EQ(Classes(pAddress), (std::vector<std::string>{"ATreeOracleType"}));
    EXPECT_EQ(Labels(pAddress), (std::vector<std::string>{"APP.ADDR_T"}));
    ATreeElement* pType = Children(pAddress)[0];
    EXPECT_EQ(pType->GetSchema(), "APP");
    EXPECT_EQ(pType->GetObjectName(), "ADDR_T");
    EXPECT_EQ(Image(pType), 34);
    // A valid type shows image 34. SetValidImage(FALSE) changes the picture at once, without a
    // statement or a refresh.
    pType->SetValidImage(FALSE);
    EXPECT_EQ(Image(pType), 58);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTableTest, TableColumnLabelsShowTypeSizeAndNullability)
{
    // Each row stands for one rule of the label: a number without precision, with scale 2 and with
    // scale 0, a national character type, a date, large objects, a float, and a length of 0.
    AddColumns("EMP", {{"ID", "NUMBER", "22", nullptr, nullptr, "N", nullptr},
                       {"PRICE", "NUMBER", "22", "10", "2", "Y", nullptr},
                       {"QTY", "NUMBER", "22", "10", "0", "Y", nullptr},
                       {"NAME", "VARCHAR2", "30", nullptr, nullptr, "Y", nullptr},
                       {"CODE", "NCHAR", "20", nullptr, nullptr, "Y", nullptr},
                       {"HIRED", "DATE", "7", nullptr, nullptr, "N", nullptr},
                       {"NOTES", "CLOB", "4000", nullptr, nullptr, "Y", nullptr},
                       {"PHOTO", "BLOB", "4000", nullptr, nullptr, "Y", nullptr},
                       {"RATE", "FLOAT", "22", "126", nullptr, "Y", nullptr},
                       {"FLAGS", "RAW", "0", nullptr, nullptr, "Y", nullptr}});
    auto* pColumns = AddFolder<ATreeOracleTableColumnRoot>();
    ASSERT_NE(pColumns, nullptr);
    Expand(pColumns);
    // The size is shown only where it says something: 10 and 2 give number(10,2), scale 0 is left
    // out, and the NCHAR length of 20 bytes appears as 10 characters. FLOAT shows its length 22,
    // not its precision 126, and RAW with length 0 shows none. A nullable column ends in a blank,
    // where the others say "not null".
    EXPECT_EQ(Labels(pColumns),
              (std::vector<std::string>{"ID number not null", "PRICE number(10,2) ", "QTY number(10) ",
                                        "NAME varchar2(30) ", "CODE nchar(10) ", "HIRED date not null",
                                        "NOTES clob ", "PHOTO blob ", "RATE float(22) ", "FLAGS raw "}));
    for (ATreeElement* pChild : Children(pColumns))
        EXPECT_EQ(pChild->GetClassName(), "ATreeOracleTableColumn");
}

TEST_F(OracleTableTest, ViewColumnLabelsShowTheLengthAsFetched)
{
    AddColumns("EMP_V", {{"AMOUNT", "NUMBER", "22", "10", "2", "Y", nullptr},
                         {"HIRED", "DATE", "7", nullptr, nullptr, "Y", nullptr},
                         {"NAME", "VARCHAR2", "30", nullptr, nullptr, "N", nullptr}});
    auto* pColumns = AddFolder<ATreeOracleViewColumnRoot>("EMP_V");
    ASSERT_NE(pColumns, nullptr);
    Expand(pColumns);
    // A view's label knows no precision and prints the length for all but the number: AMOUNT loses
    // its 10,2 and HIRED becomes date(7), where a table's column would show plain date. The list
    // statement of the view folder doesn't ask for precision or scale.
    EXPECT_EQ(Labels(pColumns),
              (std::vector<std::string>{"AMOUNT number ", "HIRED date(7) ", "NAME varchar2(30) not null"}));
    for (ATreeElement* pChild : Children(pColumns))
    {
        EXPECT_EQ(pChild->GetClassName(), "ATreeOracleViewColumn");
        // Here the object name is that of the view, not of the column, in contrast to a plain
        // table column.
        EXPECT_EQ(pChild->GetObjectName(), "EMP_V");
    }
}

// ---- The unused-columns marker ----

TEST_F(OracleTableTest, UnusedColumnsReplaceTheCountAfterInsertAndRefreshUntilTheyAreGone)
{
    // EMP has two columns and two unused ones, so the numbers can't tell marker and count apart;
    // the words in the label do.
    AddColumns("EMP", {{"ID", "NUMBER", "22", nullptr, nullptr, "N", nullptr},
                       {"NAME", "VARCHAR2", "30", nullptr, nullptr, "Y", nullptr}});
    AddColumns("DEPT", {{"ID", "NUMBER", "22", nullptr, nullptr, "N", nullptr}});
    Sql("INSERT INTO sys.all_unused_col_tabs(owner, table_name, count) VALUES ('APP', 'EMP', 2)");
    auto* pColumns = AddFolder<ATreeOracleTableColumnRoot>();
    ASSERT_NE(pColumns, nullptr);
    EXPECT_EQ(Label(pColumns), "Columns - marked as unused[2]");
    // The refresh lists and counts anew, and the marker has to be put back after the count.
    // Otherwise the label would fall back to [2] or carry both.
    pColumns->RefreshNode();
    EXPECT_EQ(Label(pColumns), "Columns - marked as unused[2]") << "the recount leaves the marker whole";
    EXPECT_EQ(Children(pColumns).size(), 2u);
    // With the row gone the marker query finds nothing, and the next refresh shows the ordinary
    // count again.
    Sql("DELETE FROM sys.all_unused_col_tabs");
    pColumns->RefreshNode();
    EXPECT_EQ(Label(pColumns), "Columns [2]");

    auto* pDept = AddFolder<ATreeOracleTableColumnRoot>("DEPT");
    ASSERT_NE(pDept, nullptr);
    EXPECT_EQ(Label(pDept), "Columns [1]");

    // A server without the view (or without the right to read it) keeps the count, silently.
    Sql("INSERT INTO sys.all_unused_col_tabs(owner, table_name, count) VALUES ('APP', 'EMP', 2)");
    // The row was put back first, so a query that succeeded would bring the marker. Seeing the
    // plain count afterwards can only come from the refused query.
    Script("query SELECT count FROM*\nerror 942 ORA-00942: table or view does not exist\n");
    auto* pRefused = AddFolder<ATreeOracleTableColumnRoot>();
    ASSERT_NE(pRefused, nullptr);
    EXPECT_EQ(Label(pRefused), "Columns [2]");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// ---- Constraints ----

TEST_F(OracleTableTest, ConstraintsComeByKindWithTheirDeleteRuleTableAndImages)
{
    // The rows go in without any order of kind, so the sequence below has to come from the list
    // statement. Seven are inserted and six counted, because PK_DEPT is on another table.
    Sql("INSERT INTO sys.all_constraints(owner, constraint_name, constraint_type, table_name, status,"
        " delete_rule) VALUES ('APP', 'CK_SAL', 'C', 'EMP', 'ENABLED', NULL),"
        " ('APP', 'RO_EMP', 'O', 'EMP', 'ENABLED', NULL),"
        " ('APP', 'FK_DEPT', 'R', 'EMP', 'ENABLED', 'CASCADE'),"
        " ('APP', 'UK_NAME', 'U', 'EMP', 'DISABLED', NULL),"
        " ('APP', 'PK_EMP', 'P', 'EMP', 'ENABLED', NULL),"
        " ('APP', 'FK_MGR', 'R', 'EMP', 'ENABLED', 'NO ACTION'),"
        " ('APP', 'PK_DEPT', 'P', 'DEPT', 'ENABLED', NULL)");
    auto* pFolder = AddFolder<ATreeOracleTableConstraintRoot>();
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(Label(pFolder), "Constraints [6]");
    Expand(pFolder);
    std::vector<std::string> labels = Labels(pFolder);
    // Must hold before the next step, which sorts positions 2 and 3 through iterators; with fewer
    // labels these would point past the end.
    ASSERT_EQ(labels.size(), 6u);
    // The two foreign keys share their rank.
    std::sort(labels.begin() + 2, labels.begin() + 4);
    // The delete rule is added only for FK_DEPT, whose rule is CASCADE; NO ACTION and a missing
    // rule show nothing. RO_EMP, a kind without a rank of its own, gets 9 from the statement and
    // comes last.
    EXPECT_EQ(labels, (std::vector<std::string>{"PK_EMP", "UK_NAME", "FK_DEPT - cascade", "FK_MGR", "CK_SAL",
                                                "RO_EMP"}));
    std::vector<std::string> facts;
    for (ATreeElement* pChild : Children(pFolder))
    {
        auto* pConstraint = dynamic_cast<ATreeOracleTableConstraint*>(pChild);
        ASSERT_NE(pConstraint, nullptr);
        EXPECT_EQ(pConstraint->GetTableName(), "EMP");
        EXPECT_EQ(pConstraint->GetSchema(), "APP");
        // One text per constraint keeps all checks in a single comparison: name, kind, status,
        // icon and image, then a plus if it can be expanded. "PK_EMP P ENABLED 179/27 +" is an
        // enabled key with a placeholder.
        facts.push_back(std::string(pConstraint->GetObjectName().GetString()) + " " +
                        pConstraint->GetConstraintType().GetString() + " " +
                        pConstraint->GetStatus().GetString() + " " +
                        std::to_string(pConstraint->GetIconId()) + "/" + std::to_string(Image(pConstraint)) +
                        (pConstraint->HasDummyElement() ? " +" : ""));
    }
    // The same two foreign keys may come in either order, so they are sorted here just as their
    // labels were.
    std::sort(facts.begin() + 2, facts.begin() + 4);
    // A disabled constraint comes in disabled; another kind lists its columns as a key does.
    EXPECT_EQ(facts, (std::vector<std::string>{"PK_EMP P ENABLED 179/27 +", "UK_NAME U DISABLED 181/33 +",
                                               "FK_DEPT R ENABLED 182/28 +", "FK_MGR R ENABLED 182/28 +",
                                               "CK_SAL C ENABLED 178/26", "RO_EMP O ENABLED 178/26 +"}));
    // Disabled, each shows the image four higher.
    std::vector<int> disabled;
    for (ATreeElement* pChild : Children(pFolder))
    {
        pChild->SetValidImage(FALSE);
        disabled.push_back(Image(pChild));
    }
    std::sort(disabled.begin(), disabled.end());
    // The check and the O constraint go from 26 to 30, the primary key from 27 to 31, the foreign
    // keys from 28 to 32. UK_NAME came in disabled with 33 and stays there: disabling twice
    // doesn't add four twice.
    EXPECT_EQ(disabled, (std::vector<int>{30, 30, 31, 32, 32, 33}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTableTest, NewConstraintAsksForTheKindAndOpensItsFormOrNothingOnCancel)
{
    auto* pFolder = AddFolder<ATreeOracleTableConstraintRoot>();
    ASSERT_NE(pFolder, nullptr);
    struct Case
    {
        UINT nButton; // clicked before OK (0: none)
        BOOL bCancel;
        int nTemplate;       // the form opened (0: none)
        const char* pszForm; // its view's class
    };
    // Without a click the dialog's first choice counts, the primary key. The last case picks the
    // foreign key and then cancels, so a form opened by the click alone would be noticed.
    for (const Case& c :
         {Case{0, FALSE, 46, "AOraclePrimaryKeyDlg"}, Case{1091, FALSE, 48, "AOracleUniqueKeyDlg"},
          Case{1092, FALSE, 49, "AOracleForeignKeyDlg"}, Case{1618, FALSE, 50, "AOracleCheckKeyDlg"},
          Case{1092, TRUE, 0, nullptr}})
    {
        std::string caption;
        std::vector<int> initial;
        // The hook runs inside OnNewObject, when the dialog would wait for the user, and plays
        // that user. What it reads from the dialog is kept in caption and initial, to be checked
        // once the call is over.
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                auto* pDialog = dynamic_cast<AOracleCheckChoiseDlg*>(pWnd);
                // Another window than the kind dialog is left alone; caption and initial then stay
                // empty and the checks below fail.
                if (pDialog == nullptr)
                    return;
                CString text;
                pDialog->GetWindowText(text);
                caption = text.GetString();
                // Read before the click, so that the values show the state in which the dialog
                // opened.
                for (UINT nId : {1090u, 1091u, 1092u, 1618u})
                    initial.push_back(pDialog->IsDlgButtonChecked(static_cast<int>(nId)));
                if (c.nButton)
                    pDialog->GetDlgItem(static_cast<int>(c.nButton))->SendMessage(BM_CLICK);
                pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(c.bCancel ? IDCANCEL : IDOK, BN_CLICKED));
            });
        // Set to TRUE for each round, so that FALSE at the end shows that OnNewObject reset it, in
        // the cancelled round too.
        m_pApp->SetAlterMode(TRUE);
        ObservedForms forms(true);
        CMDIChildWnd* pBefore = Main()->MDIGetActive();
        pFolder->OnNewObject();
        // Taken out before the ASSERT below can leave the test, as the hook refers to locals of
        // this round.
        AfxSetModalLoopHook({});
        CMDIChildWnd* pChild = Main()->MDIGetActive();
        if (c.pszForm)
        {
            ASSERT_NE(pChild, pBefore) << c.pszForm << FirstBox();
            // The class is compared by its runtime name, so one table of cases can cover four view
            // classes without a cast for each.
            EXPECT_STREQ(pChild->GetActiveView()->GetRuntimeClass()->m_lpszClassName, c.pszForm);
            // Closed within the round: the next one compares the active window with the one it
            // finds at its start.
            pChild->SendMessage(WM_CLOSE);
        }
        else
            EXPECT_EQ(pChild, pBefore);
        EXPECT_EQ(caption, "Choose new Contrainttype");
        EXPECT_EQ(initial, (std::vector<int>{BST_CHECKED, BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}));
        std::vector<FormOpening> expected;
        if (c.nTemplate)
            expected.push_back({c.nTemplate, pFolder, FALSE, FALSE});
        EXPECT_EQ(forms.Openings(), expected) << c.nButton;
        EXPECT_FALSE(m_pApp->GetAlterMode()) << "create mode, also after Cancel";
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// ---- Triggers and indexes ----

TEST_F(OracleTableTest, TriggerLabelsUnderATableAndAViewForTheOwnAndAnotherSchema)
{
    // Table and view each get two triggers with the same name, one owned by APP and one by OTHER.
    // The folders go by the table's owner, so both count.
    for (const char* pszTable : {"EMP", "EMP_V"})
        Sql(CString("INSERT INTO sys.all_triggers(owner, trigger_name, trigger_type, triggering_event, "
                    "table_owner, table_name, status) VALUES ('APP', 'TRG', 'BEFORE EACH ROW', 'INSERT OR "
                    "UPDATE', "
                    "'APP', '") +
            pszTable + "', 'ENABLED'), ('OTHER', 'TRG', 'BEFORE EACH ROW', 'INSERT OR UPDATE', 'APP', '" +
            pszTable + "', 'DISABLED')");
    // A table of APP named like the trigger: the trigger still comes once, with its own status.
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES"
        " ('APP', 'TRG', 'TRIGGER', 'VALID'), ('OTHER', 'TRG', 'TRIGGER', 'INVALID'),"
        " ('APP', 'TRG', 'TABLE', 'INVALID')");
    auto* pTableTriggers = AddFolder<ATreeOracleTableTriggerRoot>();
    auto* pViewTriggers = AddFolder<ATreeOracleViewTriggerRoot>("EMP_V");
    ASSERT_NE(pTableTriggers, nullptr);
    ASSERT_NE(pViewTriggers, nullptr);
    // OTHER's trigger is included although the folder belongs to APP, because the count filters on
    // table_owner and not on the trigger's owner.
    EXPECT_EQ(Label(pTableTriggers), "Triggers [2]");
    EXPECT_EQ(Label(pViewTriggers), "Triggers [2]");
    Expand(pTableTriggers);
    Expand(pViewTriggers);
    // Under a table, a trigger of the table's own schema is shown in lower case without an owner,
    // and one of another schema with its owner and the text as stored. Under a view both keep the
    // stored text.
    EXPECT_EQ(Labels(pTableTriggers),
              (std::vector<std::string>{"TRG (before each row - insert or update)",
                                        "OTHER.TRG (BEFORE EACH ROW - INSERT OR UPDATE)"}));
    // Sorted here because the view folder's list has no ORDER BY. The table folder's list orders
    // by owner and name, so its labels are compared as they come.
    std::vector<std::string> viewLabels = Labels(pViewTriggers);
    std::sort(viewLabels.begin(), viewLabels.end());
    EXPECT_EQ(viewLabels, (std::vector<std::string>{"OTHER.TRG (BEFORE EACH ROW - INSERT OR UPDATE)",
                                                    "TRG (BEFORE EACH ROW - INSERT OR UPDATE)"}));
    for (ATreeElement* pFolder :
         {static_cast<ATreeElement*>(pTableTriggers), static_cast<ATreeElement*>(pViewTriggers)})
        for (ATreeElement* pChild : Children(pFolder))
        {
            auto* pTrigger = dynamic_cast<ATreeOracleTrigger*>(pChild);
            ASSERT_NE(pTrigger, nullptr);
            // The trigger's owner is kept in the extra name. The schema is APP for both, so it
            // can't be used to tell the two apart.
            const bool bOwn = pTrigger->GetExtraName() == "APP";
            EXPECT_EQ(pTrigger->GetSchema(), "APP");
            EXPECT_EQ(pTrigger->GetObjectName(), "TRG");
            // Two separate states: enabled or disabled comes from the trigger's row, valid or
            // invalid from its row in all_objects.
            EXPECT_EQ(pTrigger->GetStatus(), bOwn ? "ENABLED" : "DISABLED");
            EXPECT_EQ(pTrigger->GetValidText(), bOwn ? "VALID" : "INVALID");
            EXPECT_EQ(Image(pTrigger), bOwn ? 10 : 100);
            // The view folder's list doesn't select the table name, so a trigger made there has an
            // empty one. Code that needs the table must not rely on it.
            EXPECT_EQ(pTrigger->GetTableName(), pFolder == pTableTriggers ? "EMP" : "");
        }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTableTest, IndexFolderListsTheSchemasIndexesOnThisTableOnly)
{
    // Two of the four rows must drop out for different reasons: OTHER_EMP lies on a table EMP of
    // another schema, DEPT_ID on another table of APP.
    Sql("INSERT INTO sys.all_indexes(owner, index_name, index_type, uniqueness, table_owner, table_name) "
        "VALUES"
        " ('APP', 'PK_EMP', 'NORMAL', 'UNIQUE', 'APP', 'EMP'), ('APP', 'EMP_NAME', 'NORMAL', 'NONUNIQUE', "
        "'APP', "
        "'EMP'),"
        " ('APP', 'OTHER_EMP', 'NORMAL', 'UNIQUE', 'OTHER', 'EMP'), ('APP', 'DEPT_ID', 'NORMAL', 'UNIQUE', "
        "'APP', "
        "'DEPT')");
    auto* pFolder = AddFolder<ATreeOracleTableIndexRoot>();
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(pFolder->GetTableName(), "EMP");
    EXPECT_EQ(Label(pFolder), "Indexes [2]") << "another schema's table of the same name is not counted";
    Expand(pFolder);
    // The list is ordered by index name, so EMP_NAME comes first. A unique index adds "(Unique)";
    // for the other one the blank after the name remains.
    EXPECT_EQ(Labels(pFolder), (std::vector<std::string>{"APP.EMP_NAME ", "APP.PK_EMP (Unique)"}));
    for (ATreeElement* pChild : Children(pFolder))
    {
        EXPECT_EQ(pChild->GetClassName(), "ATreeOracleIndex");
        EXPECT_EQ(pChild->GetTableName(), "EMP");
        EXPECT_EQ(pChild->StoredValue(2), "NORMAL");
        EXPECT_EQ(Image(pChild), 11);
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// ---- The object table's columns ----

TEST_F(OracleTableTest, ObjectTableColumnFolderNeverQueriesAndHasAButtonOnlyWithoutChildChecks)
{
    standIn.ClearRecord();
    auto* pFolder = AddFolder<ATreeOracleObjectTableColumnRoot>("PEOPLE");
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(Label(pFolder), "Columns");
    // Under the test's starting settings this folder shows no expand button. With the check off,
    // as in the second half, it offers one without knowing whether anything is below.
    EXPECT_FALSE(pFolder->HasDummyElement());
    Settings().m_sCheckChild = "0";
    auto* pUnchecked = AddFolder<ATreeOracleObjectTableColumnRoot>("PEOPLE");
    ASSERT_NE(pUnchecked, nullptr);
    EXPECT_TRUE(pUnchecked->HasDummyElement());
    // The first expand uses up the placeholder and finds nothing to add. The folder is not marked
    // as loaded by it, and still no statement is sent.
    Expand(pUnchecked);
    EXPECT_FALSE(pUnchecked->HasDummyElement());
    EXPECT_TRUE(Children(pUnchecked).empty());
    EXPECT_FALSE(pUnchecked->GetChildrenLoaded());
    EXPECT_TRUE(standIn.Statements().empty());
}

// ---- The seven folders, block by block ----

namespace
{
// What is expected of one folder class; the test below goes through the fields in roughly this
// order. A new folder class needs one more entry in kSubFolders and, where its count isn't covered
// yet, rows in kDictionary.
struct SubFolderBlock
{
    // Used three times: to look up the class, to compare the class of the finished node, and as
    // the last part of the test's name.
    const char* pszClass;
    const char* pszObject; // the table's or view's name it is made with
    const char* pszLabel;  // counted, on the dictionary of the block
    int nIcon;
    int nImage;
    int nType;
    std::vector<std::string> inserted; // the statements its insert runs
    const char* pszList;               // null: none
    std::vector<std::string> children; // the classes of its children
    std::vector<std::string> menu;     // its entries after the Oracle ones
    std::vector<UINT> focus;           // the commands its focus enables besides the Oracle ones
    int nNewTemplate;                  // the form Add object opens (0: none)
};

// GoogleTest calls this to show the parameter and finds it through the type's namespace, so it has
// to stay in the same one as SubFolderBlock. Without it the bytes of the struct would be printed.
void PrintTo(const SubFolderBlock& block, std::ostream* pStream)
{
    *pStream << block.pszClass;
}

// Two columns, constraints, triggers and indexes on APP.EMP and on APP.EMP_V.
constexpr const char* kDictionary[] = {
    "INSERT INTO sys.all_tab_columns(owner, table_name, column_name, data_type, data_length, nullable)"
    " VALUES ('APP', 'EMP', 'ID', 'NUMBER', 22, 'N'), ('APP', 'EMP', 'NAME', 'VARCHAR2', 30, 'Y'),"
    " ('APP', 'EMP_V', 'ID', 'NUMBER', 22, 'N'), ('APP', 'EMP_V', 'NAME', 'VARCHAR2', 30, 'Y')",
    "INSERT INTO sys.all_constraints(owner, constraint_name, constraint_type, table_name, status)"
    " VALUES ('APP', 'PK_EMP', 'P', 'EMP', 'ENABLED'), ('APP', 'CK_ID', 'C', 'EMP', 'ENABLED')",
    "INSERT INTO sys.all_triggers(owner, trigger_name, trigger_type, triggering_event, table_owner, "
    "table_name,"
    " status) VALUES ('APP', 'T1', 'AFTER STATEMENT', 'UPDATE', 'APP', 'EMP', 'ENABLED'),"
    " ('APP', 'T2', 'AFTER STATEMENT', 'DELETE', 'APP', 'EMP', 'ENABLED'),"
    " ('APP', 'V1', 'INSTEAD OF', 'INSERT', 'APP', 'EMP_V', 'ENABLED'),"
    " ('APP', 'V2', 'INSTEAD OF', 'DELETE', 'APP', 'EMP_V', 'ENABLED')",
    "INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('APP', 'T1', 'TRIGGER', "
    "'VALID'),"
    " ('APP', 'T2', 'TRIGGER', 'VALID'), ('APP', 'V1', 'TRIGGER', 'VALID'), ('APP', 'V2', 'TRIGGER', "
    "'VALID')",
    "INSERT INTO sys.all_indexes(owner, index_name, index_type, uniqueness, table_owner, table_name) VALUES"
    " ('APP', 'I1', 'NORMAL', 'UNIQUE', 'APP', 'EMP'), ('APP', 'I2', 'NORMAL', 'NONUNIQUE', 'APP', 'EMP')",
};

// Statements are compared character by character. Adjacent literals are joined without anything
// between them, so blanks at their ends count, and so do the tab in the constraint list and the
// missing blank in 'APP'AND of the index count. The table's column folder is the only one that
// runs two statements on insert; the object table's runs none and has no list.
const SubFolderBlock kSubFolders[] = {
    {"ATreeOracleTableColumnRoot",
     "EMP",
     "Columns [2]",
     162,
     18,
     139,
     {"SELECT COUNT(1) FROM   all_tab_columns WHERE  owner = 'APP' AND    table_name = 'EMP'",
      "SELECT count FROM   sys.all_unused_col_tabs WHERE  owner      = 'APP' AND    table_name = 'EMP'"},
     "SELECT column_name,        data_type,        data_length,        data_precision,        data_scale,    "
     "    "
     "nullable,        data_type_owner FROM   all_tab_columns WHERE  owner = 'APP' AND    table_name = 'EMP'",
     {"ATreeOracleTableColumn", "ATreeOracleTableColumn"},
     {},
     {32910, 32909},
     0},
    {"ATreeOracleTableConstraintRoot",
     "EMP",
     "Constraints [2]",
     163,
     19,
     141,
     {"SELECT COUNT(1) FROM   sys.all_constraints WHERE  owner      = 'APP' AND    table_name = 'EMP' "},
     "SELECT constraint_name, constraint_type, status, delete_rule, \t    table_name,        "
     "DECODE(constraint_type, "
     "'P', 1, 'U', 2, 'R', 3, 'C', 4, 9) FROM   sys.all_constraints WHERE  owner      = 'APP' AND    "
     "table_name = "
     "'EMP' ORDER BY 6 ",
     {"ATreeOracleTableConstraint", "ATreeOracleTableConstraint"},
     {"32846 E&xtract objects", "32843 &Insert a new constraint\tAlt+i"},
     {32843, 32910, 32909, 32846},
     0},
    {"ATreeOracleTableTriggerRoot",
     "EMP",
     "Triggers [2]",
     154,
     10,
     145,
     {"SELECT COUNT(1) FROM   sys.all_triggers WHERE  table_owner = 'APP' AND    table_name  = 'EMP'"},
     "SELECT at.owner,        at.trigger_name,        at.trigger_type,        at.triggering_event,        "
     "at.status,        ao.status,        at.table_name FROM   sys.all_triggers at, all_objects ao WHERE  "
     "at.owner "
     "= ao.owner AND    at.trigger_name = ao.object_name AND    ao.object_type = 'TRIGGER' AND    "
     "at.table_owner = "
     "'APP' AND    at.table_name  = 'EMP' ORDER BY at.owner, at.trigger_name",
     {"ATreeOracleTrigger", "ATreeOracleTrigger"},
     {"32843 &Insert a new trigger\tAlt+i"},
     {32910, 32909, 32843},
     23},
    {"ATreeOracleTableIndexRoot",
     "EMP",
     "Indexes [2]",
     155,
     11,
     146,
     {"SELECT COUNT(1) FROM   sys.all_indexes WHERE  owner      = 'APP'AND    table_name = 'EMP' AND    "
      "table_owner = 'APP'"},
     "SELECT owner,        index_name,        index_type,        uniqueness,        table_owner,        "
     "table_name  "
     "FROM   sys.all_indexes WHERE  owner      = 'APP' AND    table_name = 'EMP' AND    table_owner = 'APP' "
     "ORDER "
     "BY owner, index_name",
     {"ATreeOracleIndex", "ATreeOracleIndex"},
     {"32843 &Insert a new index\tAlt+i"},
     {32843, 32910, 32909},
     13},
    {"ATreeOracleObjectTableColumnRoot",
     "EMP",
     "Columns",
     162,
     18,
     158,
     {},
     nullptr,
     {},
     {},
     {32910, 32909},
     0},
    {"ATreeOracleViewColumnRoot",
     "EMP_V",
     "Columns [2]",
     162,
     18,
     153,
     {"SELECT COUNT(1) FROM   all_tab_columns WHERE  owner = 'APP' AND    table_name = 'EMP_V'"},
     "SELECT column_name, data_type, data_length, nullable FROM   all_tab_columns WHERE  owner = 'APP' AND   "
     " "
     "table_name = 'EMP_V'",
     {"ATreeOracleViewColumn", "ATreeOracleViewColumn"},
     {},
     {32910, 32909},
     0},
    {"ATreeOracleViewTriggerRoot",
     "EMP_V",
     "Triggers [2]",
     154,
     10,
     154,
     {"SELECT COUNT(1) FROM   sys.all_triggers WHERE  table_owner = 'APP' AND    table_name  = 'EMP_V'"},
     "SELECT at.owner,        at.trigger_name,        at.trigger_type,        at.triggering_event,        "
     "at.status,        ao.status FROM   sys.all_triggers at, all_objects ao WHERE  at.owner = ao.owner AND  "
     "  "
     "at.trigger_name = ao.object_name AND    ao.object_type = 'TRIGGER' AND    at.table_owner = 'APP' AND   "
     " "
     "at.table_name  = 'EMP_V'",
     {"ATreeOracleTrigger", "ATreeOracleTrigger"},
     {"32843 &Insert a new trigger\tAlt+i"},
     {32910, 32909, 32843},
     23},
};

// Takes over the helpers of OracleTableTest and adds the parameter, so that each block runs as a
// test of its own with a fresh fixture.
class OracleSubFolderBlockTest : public OracleTableTest, public ::testing::WithParamInterface<SubFolderBlock>
{
};
} // namespace

TEST_P(OracleSubFolderBlockTest, FolderShowsItsBlock)
{
    const SubFolderBlock& block = GetParam();
    // Each block gets the whole dictionary, rows of EMP and EMP_V together. A folder that didn't
    // filter by its own name would count four columns or triggers instead of two.
    for (const char* pszSql : kDictionary)
        Sql(pszSql);
    // Made by its registered name with its two parameters, as the project reader makes it.
    CRuntimeClass* pClass = nullptr;
    // The lookup goes by the class name as text, so a folder class that isn't registered fails
    // here before any object is made.
    ASSERT_TRUE(AClassRegistrar::LookupNodeClass(block.pszClass, pClass)) << block.pszClass;
    // CreateObject builds the node without owner or name. They come only from InitializeClass,
    // which therefore has to run before the insert that counts with them.
    auto* pFolder = dynamic_cast<ATreeOracleElement*>(pClass->CreateObject());
    ASSERT_NE(pFolder, nullptr);
    CStringArray parameters;
    // The position gives the meaning: first the owner, then the table or view.
    parameters.Add("APP");
    parameters.Add(block.pszObject);
    pFolder->InitializeClass(&parameters);
    // Cleared between making the node and inserting it, so that the statements compared with
    // block.inserted are those of the insert.
    standIn.ClearRecord();
    ASSERT_NE(Insert(pFolder, pSchema), nullptr);
    EXPECT_EQ(pFolder->GetClassName(), block.pszClass);
    EXPECT_EQ(pFolder->GetElementType(), block.nType);
    EXPECT_EQ(pFolder->GetMultiSelectCommands(), 1024);
    EXPECT_TRUE(pFolder->IsRootElement());
    EXPECT_EQ(pFolder->GetSchema(), "APP");
    EXPECT_EQ(pFolder->GetObjectName(), block.pszObject);
    EXPECT_EQ(pFolder->GetIconId(), block.nIcon);
    EXPECT_EQ(Image(pFolder), block.nImage);
    EXPECT_EQ(Label(pFolder), block.pszLabel);
    std::vector<std::string> inserted;
    for (const CString& statement : standIn.Statements())
        inserted.emplace_back(statement.GetString());
    EXPECT_EQ(inserted, block.inserted);

    standIn.ClearRecord();
    Expand(pFolder);
    const std::vector<CString> listed = standIn.Statements();
    // A block without a list statement expects an empty record, that is, an expand that sends
    // nothing.
    EXPECT_EQ(listed, block.pszList ? std::vector<CString>{block.pszList} : std::vector<CString>{});
    EXPECT_EQ(Classes(pFolder), block.children);

    EXPECT_EQ(RowEntries(RightClickMenu(pFolder)), block.menu);
    Focus(pFolder);
    // All six commands are compared both ways, so one that is on without being listed fails as
    // well. 32856 and 32773 are in no block's list and must stay off throughout.
    for (UINT nCommand : {32843u, 32910u, 32909u, 32846u, 32856u, 32773u})
        EXPECT_EQ(Main()->IsCommandEnabled(nCommand) != 0,
                  std::find(block.focus.begin(), block.focus.end(), nCommand) != block.focus.end())
            << nCommand;

    {
        // The constraint folder's kind dialog is cancelled here (its own test opens the forms).
        AfxSetModalLoopHook([](CWnd* pWnd)
                            { pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED)); });
        // Made without true, unlike where a test looks at the opened window: only the record of
        // openings matters here, and no form is closed afterwards.
        ObservedForms forms;
        pFolder->OnNewObject();
        AfxSetModalLoopHook({});
        // A block with 0 expects no opening. For the constraint folder this holds because its
        // dialog was cancelled; the column folders open no form at all.
        std::vector<FormOpening> expected;
        if (block.nNewTemplate)
            expected.push_back({block.nNewTemplate, pFolder, FALSE, FALSE});
        EXPECT_EQ(forms.Openings(), expected);
    }

    // Extract adds nothing, the constraint folder's offered command included.
    standIn.ClearRecord();
    // The result is TRUE although there is nothing to extract: a folder without an extract of its
    // own reports no failure, sends nothing and leaves the list empty.
    EXPECT_TRUE(pFolder->OnExtractObject());
    EXPECT_TRUE(standIn.Statements().empty());
    EXPECT_EQ(m_pApp->GetExtractList()->GetCount(), 0);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

// The last argument names each test after its class, for example ATreeOracleTableColumnRoot,
// instead of a running number. GoogleTest accepts only letters, digits and underscores there and
// needs each name to be unique, so a class can have just one block.
INSTANTIATE_TEST_SUITE_P(SubFolders, OracleSubFolderBlockTest, ::testing::ValuesIn(kSubFolders),
                         [](const ::testing::TestParamInfo<SubFolderBlock>& info)
                         { return std::string(info.param.pszClass); });
