// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// End-to-end tests of the MySQL table maintenance in the started program on the run's MariaDB:
// Check table > Quick from a table node's menu opens a list window captioned after the table with
// the server's Table, Op, Msg_type and Msg_text rows, the statement reaching the server once; the
// same for Optimize, Analyze and Repair; two checks open two windows; the commands are enabled
// only while a table node has the focus and reach no node outside the MySQL family; the statements
// of every mode (a table of cases, a name with a backtick and a blank quoted as one table).
#include "MySqlTreeTest.h"

#include "AMySql/ATreeMySqlDatabaseFolders.h"
#include "EditController/APaneData.h"
#include "Source/Lists/ListWindowTestSupport.h"

#include <string>
#include <vector>

namespace
{
class ATreeMySqlMaintenanceTest : public MySqlTreeTest
{
protected:
    void TearDown() override
    {
        if (m_pApp)
            for (AListGridView* pView : ListWindows::OpenListViews(*m_pApp))
                ListWindows::Close(pView);
        MySqlTreeTest::TearDown();
    }
    // The table node t1 of the test database, focused as a click does.
    ATreeElement* FocusedTable(const std::string& name = "t1")
    {
        ATreeMySqlRoot* pRoot = NewRoot(server->Name());
        EXPECT_NE(pRoot, nullptr) << FirstBox();
        ATreeElement* pTables = pRoot ? Open(OpenTestDatabase(pRoot), "Tables") : nullptr;
        m_pTables = pTables;
        ATreeElement* pTable = pTables ? Find(pTables, name) : nullptr;
        if (pTable)
            Focus(pTable);
        return pTable;
    }
    // Chooses the command from the node's context menu; the newest list window, its run finished.
    AListGridView* Choose(ATreeElement* pNode, UINT nCommand)
    {
        const size_t nBefore = ListWindows::OpenListViews(*m_pApp).size();
        RightClick(pNode, [nCommand](HMENU) -> UINT { return nCommand; });
        const std::vector<AListGridView*> views = ListWindows::OpenListViews(*m_pApp);
        if (views.size() != nBefore + 1)
            return nullptr;
        ListWindows::Finish(views.back());
        return views.back();
    }
    // How often the server's log holds the statement (from any session).
    size_t Logged(const std::string& statement)
    {
        CString escaped(statement.c_str());
        escaped.Replace("\\", "\\\\");
        escaped.Replace("'", "''");
        return static_cast<size_t>(std::stoul(server->Query(
            std::string("SELECT COUNT(*) FROM mysql.general_log WHERE command_type = 'Query' AND "
                        "CONVERT(argument USING utf8mb4) = '") +
            escaped.GetString() + "'")));
    }
    std::string Qualified(const std::string& table) { return "`" + server->Name() + "`.`" + table + "`"; }

    ATreeElement* m_pTables = nullptr;
};

struct MaintenanceCase
{
    UINT nCommand;
    const char* pszStatement; // after the qualified name
    const char* pszCaption;   // before the qualified name
    const char* pszOperation; // the server's Op
    bool bConnectionText;     // the caption ends with the node's first connection text
    int nIcon;                // the window's icon
};

const MaintenanceCase kCases[] = {
    {32870, "CHECK TABLE %s Quick", "MySQL Database - check table ", "check", true, 314},
    {32862, "OPTIMIZE TABLE %s", "MySQL Database - optimize table ", "optimize", false, 399},
    {32874, "ANALYZE TABLE %s", "MySQL Database - analyze table ", "analyze", false, 315},
    {32876, "REPAIR TABLE %s Extended", "MySQL Database - repair table ", "repair", true, 398},
};
} // namespace

TEST(ATreeMySqlTableStatementTest, EachModeBuildsItsStatementWithQuotedNames)
{
    struct Case
    {
        const char* pszId;
        CString statement;
        const char* pszExpected;
    };
    const Case cases[] = {
        {"optimize", ATreeMySqlTable::OptimizeStatement("shop", "t1"), "OPTIMIZE TABLE `shop`.`t1`"},
        {"analyze", ATreeMySqlTable::AnalyzeStatement("shop", "t1"), "ANALYZE TABLE `shop`.`t1`"},
        {"check quick", ATreeMySqlTable::CheckStatement("shop", "t1", 1), "CHECK TABLE `shop`.`t1` Quick"},
        {"check fast", ATreeMySqlTable::CheckStatement("shop", "t1", 2), "CHECK TABLE `shop`.`t1` Fast"},
        {"check changed", ATreeMySqlTable::CheckStatement("shop", "t1", 3),
         "CHECK TABLE `shop`.`t1` Changed"},
        {"check extended", ATreeMySqlTable::CheckStatement("shop", "t1", 4),
         "CHECK TABLE `shop`.`t1` Extended"},
        {"check other mode", ATreeMySqlTable::CheckStatement("shop", "t1", 5), "CHECK TABLE `shop`.`t1`"},
        {"check mode 0", ATreeMySqlTable::CheckStatement("shop", "t1", 0), "CHECK TABLE `shop`.`t1`"},
        {"repair quick", ATreeMySqlTable::RepairStatement("shop", "t1", 1), "REPAIR TABLE `shop`.`t1` Quick"},
        {"repair extended", ATreeMySqlTable::RepairStatement("shop", "t1", 4),
         "REPAIR TABLE `shop`.`t1` Extended"},
        {"repair has no fast", ATreeMySqlTable::RepairStatement("shop", "t1", 2), "REPAIR TABLE `shop`.`t1`"},
        {"odd names", ATreeMySqlTable::CheckStatement("my db", "odd `name", 1),
         "CHECK TABLE `my db`.`odd ``name` Quick"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.statement, c.pszExpected) << c.pszId;
}

TEST_F(ATreeMySqlMaintenanceTest, EachCommandOpensAListWindowOfTheServersAnswerAndRunsOnce)
{
    ATreeElement* pTable = FocusedTable();
    ASSERT_NE(pTable, nullptr);
    for (const MaintenanceCase& c : kCases)
    {
        SCOPED_TRACE(c.nCommand);
        AListGridView* pView = Choose(pTable, c.nCommand);
        ASSERT_NE(pView, nullptr);
        CString statement;
        statement.Format(c.pszStatement, Qualified("t1").c_str());
        EXPECT_EQ(Logged(statement.GetString()), 1u) << statement.GetString();
        std::string caption = c.pszCaption + server->Name() + ".t1";
        if (c.bConnectionText)
            caption += std::string(" ") + pTable->GetConnectionInfo1().GetString();
        EXPECT_EQ(ListWindows::Caption(pView), caption);
        EXPECT_STREQ(pView->GetReport()->GetTitle(), (server->Name() + ".t1").c_str());
        const std::vector<std::vector<std::string>> rows = ListWindows::Rows(pView);
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[0], (std::vector<std::string>{"Table", "Op", "Msg_type", "Msg_text"}));
        EXPECT_EQ(rows.back()[0], server->Name() + ".t1");
        EXPECT_EQ(rows.back()[1], c.pszOperation);
        EXPECT_EQ(pView->GetListColumnCount(), 4);
        EXPECT_TRUE(pView->GetReport()->IsOwnedByView());
        EXPECT_EQ(pView->GetReport()->GetIcon(), c.nIcon);
        EXPECT_FALSE(pView->HasFailed());
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMySqlMaintenanceTest, TwoChecksOfOneTableOpenTwoWindowsEachWithItsOwnReport)
{
    ATreeElement* pTable = FocusedTable("odd `name");
    ASSERT_NE(pTable, nullptr);
    AListGridView* pFirst = Choose(pTable, 32872);
    AListGridView* pSecond = Choose(pTable, 32872);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_NE(pFirst->GetParentFrame(), pSecond->GetParentFrame());
    EXPECT_NE(pFirst->GetReport(), pSecond->GetReport());
    EXPECT_EQ(Logged("CHECK TABLE " + Qualified("odd ``name") + " Changed"), 2u)
        << "the name with a backtick and a blank is one quoted table";
    EXPECT_EQ(ListWindows::Rows(pSecond).back()[0], server->Name() + ".odd `name");
    // Closing the first window frees its report; the second stays.
    ListWindows::Close(pFirst);
    EXPECT_EQ(ListWindows::OpenListViews(*m_pApp), std::vector<AListGridView*>{pSecond});
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMySqlMaintenanceTest, TheCommandsAreOnlyForATableNodeAndReachNoOtherNode)
{
    ATreeElement* pTable = FocusedTable();
    ASSERT_NE(pTable, nullptr);
    const std::initializer_list<UINT> commands = {32862, 32874, 32870, 32871, 32872, 32873, 32875, 32876};
    for (const std::string& flag : Flags(commands))
        EXPECT_EQ(flag.substr(flag.size() - 3), " on") << flag;
    Focus(m_pTables);
    for (const std::string& flag : Flags(commands))
        EXPECT_EQ(flag.substr(flag.size() - 3), "off") << flag;
    // A node of another family given the command all the same: nothing opens.
    Tree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
    Main()->SetCheckTableEnabled(TRUE);
    Main()->SetOptimizeTableEnabled(TRUE);
    Main()->SendMessage(WM_COMMAND, 32870);
    Main()->SendMessage(WM_COMMAND, 32862);
    // The table folder of the family has no maintenance of its own.
    Focus(m_pTables);
    Main()->SetCheckTableEnabled(TRUE);
    Main()->SendMessage(WM_COMMAND, 32870);
    EXPECT_TRUE(ListWindows::OpenListViews(*m_pApp).empty());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
