// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The table node end to end through the running program (offscreen) with the stand-in OCI as
// OracleLibraryPath: Database > Connect to Oracle with the login answered in its dialog, a
// schema's table expanded from the work tree into its seven folders, its Columns expanded with
// their labels and the unused-columns marker; Truncate table (the question answered Yes) and Drop
// unused columns chosen from the table's context menu, reaching the server and the output bar;
// Mark columns as unused chosen on a column, which refreshes the table; a foreign key disabled from
// its context menu, and a primary key expanded into its column and the keys that reference it.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "ui/MenuTestHooks.h"
#include "ui/MessageBoxTestHooks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
class OracleTableEndToEndTest : public OracleTreeTest
{
protected:
    // Right-clicks the node's item as a user does and chooses the command from its menu; the
    // questions asked meanwhile are answered Yes and returned.
    std::vector<std::string> Choose(ATreeElement* pNode, UINT nCommand)
    {
        std::vector<std::string> questions;
        const AFX_MESSAGEBOX_HOOK previous = AfxSetMessageBoxHook(
            [&](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                questions.emplace_back(lpszText);
                return IDYES;
            });
        RightClick(pNode, [nCommand](HMENU) { return nCommand; });
        AfxPumpTestEvents(10);
        AfxSetMessageBoxHook(previous);
        return questions;
    }
    bool Sent(const char* pszStatement)
    {
        const std::vector<CString> sent = standIn.Statements();
        return std::find(sent.begin(), sent.end(), CString(pszStatement)) != sent.end();
    }
    // The schema APP with its table EMP in the dictionary.
    void AddTable()
    {
        Sql("DELETE FROM sys.all_users");
        Sql("INSERT INTO sys.all_users(username) VALUES('APP')");
        Sql("INSERT INTO sys.all_tables(owner, table_name) VALUES ('APP', 'EMP')");
        Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, status) VALUES ('APP', 'EMP', "
            "'TABLE', 'VALID')");
    }
    // Database > Connect to Oracle with the login answered, and the tree opened from the root
    // through Schemas, APP and Tables to EMP, which is expanded; null when a step failed.
    ATreeElement* ConnectAndOpenTable()
    {
        auto* pRoot = dynamic_cast<ATreeOracleRoot*>(RunConnectCommand(32787, AnswerOracleLogin));
        if (pRoot == nullptr)
            return nullptr;
        Expand(pRoot);
        ATreeElement* pNode = pRoot;
        for (const char* pszName : {"Schemas", "APP", "Tables", "EMP"})
            if (pNode)
                pNode = Open(pNode, pszName);
        return pNode;
    }
};
} // namespace

TEST_F(OracleTableEndToEndTest, ExpandATableTruncateItDropItsUnusedColumnsAndMarkAColumnUnused)
{
    AddTable();
    // Put in last first: the stand-in hands out rows of a query without ORDER BY in reverse.
    Sql("INSERT INTO sys.all_tab_columns(owner, table_name, column_name, data_type, data_length, "
        "data_precision,"
        " data_scale, nullable) VALUES ('APP', 'EMP', 'SAL', 'NUMBER', 22, 7, 2, 'Y'),"
        " ('APP', 'EMP', 'ENAME', 'VARCHAR2', 30, NULL, NULL, 'Y'),"
        " ('APP', 'EMP', 'EMPNO', 'NUMBER', 22, 4, 0, 'N')");
    Sql("INSERT INTO sys.all_unused_col_tabs(owner, table_name, count) VALUES ('APP', 'EMP', 1)");
    Sql("INSERT INTO sys.all_constraints(owner, constraint_name, constraint_type, table_name, status, "
        "delete_rule)"
        " VALUES ('APP', 'FK_DEPT', 'R', 'EMP', 'ENABLED', 'CASCADE'), ('APP', 'PK_EMP', 'P', 'EMP', "
        "'ENABLED', NULL)");

    ATreeElement* pTable = ConnectAndOpenTable();
    ASSERT_NE(pTable, nullptr) << FirstBox();
    EXPECT_EQ(Labels(pTable),
              (std::vector<std::string>{"Columns - marked as unused[1]", "Constraints [2]", "Triggers",
                                        "Indexes", "Grants Received", "Dependent On", "Dependent Objects"}));
    ATreeElement* pColumns = Children(pTable)[0];
    Expand(pColumns);
    EXPECT_EQ(Labels(pColumns), (std::vector<std::string>{"EMPNO number(4) not null", "ENAME varchar2(30) ",
                                                          "SAL number(7,2) "}));
    ATreeElement* pConstraints = Children(pTable)[1];
    Expand(pConstraints);
    EXPECT_EQ(Labels(pConstraints), (std::vector<std::string>{"PK_EMP", "FK_DEPT - cascade"}));

    // Truncate table from the table's menu: asked, sent, reported.
    standIn.ClearRecord();
    EXPECT_EQ(Choose(pTable, 8870),
              (std::vector<std::string>{"Are you sure, you want to truncate the object EMP ?"}));
    EXPECT_TRUE(Sent("TRUNCATE TABLE APP.EMP"));
    EXPECT_NE(Output().Find("Table APP.EMP has been truncated"), -1) << Output();

    // Drop unused columns from the table's menu: not asked, sent, reported, the table refreshed.
    Sql("DELETE FROM sys.all_unused_col_tabs");
    standIn.ClearRecord();
    EXPECT_TRUE(Choose(pTable, 32941).empty());
    EXPECT_TRUE(Sent("ALTER TABLE APP.EMP DROP UNUSED COLUMNS"));
    EXPECT_NE(Output().Find("Unused columns in table APP.EMP has been dropped ..."), -1) << Output();
    ASSERT_EQ(Children(pTable).size(), 7u);
    pColumns = Children(pTable)[0];
    EXPECT_EQ(Label(pColumns), "Columns [3]");

    // Mark columns as unused on SAL: asked, sent, reported, the table refreshed with the marker.
    Expand(pColumns);
    ATreeElement* pSal = Find(pColumns, "SAL number(7,2) ");
    ASSERT_NE(pSal, nullptr);
    Sql("DELETE FROM sys.all_tab_columns WHERE column_name = 'SAL'");
    Sql("INSERT INTO sys.all_unused_col_tabs(owner, table_name, count) VALUES ('APP', 'EMP', 1)");
    standIn.ClearRecord();
    EXPECT_EQ(Choose(pSal, 32937),
              (std::vector<std::string>{"Are you sure you want to mark the active column as unused ?"}));
    EXPECT_TRUE(Sent("ALTER TABLE APP.EMP SET UNUSED COLUMN SAL INVALIDATE"));
    EXPECT_NE(Output().Find("Column SAL in table APP.EMP has been marked as unused."), -1) << Output();
    ASSERT_EQ(Children(pTable).size(), 7u);
    EXPECT_EQ(Label(Children(pTable)[0]), "Columns - marked as unused[1]");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(OracleTableEndToEndTest, DisableAForeignKeyFromItsMenuAndExpandAPrimaryKeyIntoItsReferences)
{
    AddTable();
    Sql("INSERT INTO sys.all_constraints(owner, constraint_name, constraint_type, table_name, r_owner,"
        " r_constraint_name, delete_rule, status) VALUES"
        " ('APP', 'PK_EMP', 'P', 'EMP', NULL, NULL, NULL, 'ENABLED'),"
        " ('APP', 'FK_MGR', 'R', 'EMP', 'APP', 'PK_EMP', 'NO ACTION', 'ENABLED'),"
        " ('APP', 'FK_BONUS_EMP', 'R', 'BONUS', 'APP', 'PK_EMP', 'CASCADE', 'ENABLED')");
    Sql("INSERT INTO sys.all_cons_columns(owner, constraint_name, table_name, column_name, position) VALUES"
        " ('APP', 'PK_EMP', 'EMP', 'EMPNO', 1), ('APP', 'FK_MGR', 'EMP', 'MGR', 1)");

    ATreeElement* pTable = ConnectAndOpenTable();
    ASSERT_NE(pTable, nullptr) << FirstBox();
    ATreeElement* pConstraints = Open(pTable, "Constraints");
    ASSERT_NE(pConstraints, nullptr);
    ASSERT_EQ(Labels(pConstraints), (std::vector<std::string>{"PK_EMP", "FK_MGR"}));

    // Disable the foreign key from its menu: asked, sent, reported, drawn disabled.
    ATreeElement* pForeign = Children(pConstraints)[1];
    EXPECT_EQ(Image(pForeign), 28);
    standIn.ClearRecord();
    EXPECT_EQ(Choose(pForeign, 32939),
              (std::vector<std::string>{"Are you sure you want to disable the active object ?"}));
    EXPECT_TRUE(Sent("ALTER TABLE  APP.EMP DISABLE CONSTRAINT FK_MGR"));
    EXPECT_NE(Output().Find("Foreignkey APP.FK_MGR has been disabled"), -1) << Output();
    EXPECT_EQ(Image(pForeign), 32);

    // The primary key: its column, then the foreign keys that reference it.
    ATreeElement* pPrimary = Children(pConstraints)[0];
    Expand(pPrimary);
    std::vector<std::string> labels = Labels(pPrimary);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0], "EMPNO");
    std::sort(labels.begin() + 1, labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"EMPNO", "Ref by: APP.BONUS (FK_BONUS_EMP)",
                                                "Ref by: APP.EMP (FK_MGR)"}));
    ATreeElement* pReferenceBy = Find(pPrimary, "Ref by: APP.EMP (FK_MGR)");
    ASSERT_NE(pReferenceBy, nullptr);
    Expand(pReferenceBy);
    EXPECT_EQ(Labels(pReferenceBy), (std::vector<std::string>{"MGR"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
