// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MySQL column chooser: its statements; on the run's MariaDB server a table typed in
// another case, an alias of the SELECT around the caret and an alias of a database-qualified table
// resolve to the table as the server spells it and list its columns in their order, a name that is
// neither gives nothing; and end to end in the started program, an alias and "." typed in an
// editor show the popup after the idle wait, whose double click inserts the column.
#include "AMySql/MySqlTreeTest.h"

#include "SqlEditor/CSampleView.h"
#include "Dialogs/MySqlDialogs/AMySQLSourceHelp.h"
#include "DBUtilities/AWorkerThreads.h"

#include "core/TestHooks.h"
#include "ui/CListBox.h"
#include "ui/CMDIChildWnd.h"

#include <string>
#include <vector>

TEST(AMySQLSourceHelpTextTest, TheLookupComparesInLowerCaseAndDescribeIsQualified)
{
    EXPECT_EQ(
        std::string(AMySQLSourceHelp::TableLookup("shop", "Or'ders")),
        "SELECT TABLE_SCHEMA, TABLE_NAME FROM information_schema.TABLES WHERE LOWER(TABLE_SCHEMA) = "
        "LOWER('shop') AND LOWER(TABLE_NAME) = LOWER('Or\\'ders') ORDER BY TABLE_NAME = 'Or\\'ders' DESC "
        "LIMIT 1");
    EXPECT_NE(std::string(AMySQLSourceHelp::TableLookup("", "t")).find("LOWER(DATABASE())"),
              std::string::npos);
    EXPECT_EQ(std::string(AMySQLSourceHelp::DescribeStatement("shop", "Orders")), "DESCRIBE `shop`.`Orders`");
    EXPECT_EQ(std::string(AMySQLSourceHelp::DescribeStatement("", "a`b")), "DESCRIBE `a``b`");
}

namespace
{
class AMySQLSourceHelpTest : public MySqlTreeTest
{
protected:
    void PrepareServer() override
    {
        MySqlTreeTest::PrepareServer();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(server->Exec("CREATE TABLE Orders (id INT, total DECIMAL(10, 2), placed DATE)"))
            << server->Error();
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        AfxResetTestClock();
        CloseWindowsUnsaved();
        MySqlTreeTest::TearDown();
    }
    // An editor on a root of the database (empty: none), from the root's Open SQL editor.
    CSampleView* OpenEditor(const std::string& database)
    {
        ATreeMySqlRoot* pRoot = NewRoot(database);
        if (pRoot == nullptr)
            return nullptr;
        Tree()->SelectItem(pRoot->GetTreeItem());
        CMDIChildWnd* pBefore = Main()->MDIGetActive();
        Main()->SendMessage(WM_COMMAND, 32900);
        AfxPumpTestEvents(10);
        CMDIChildWnd* pChild = Main()->MDIGetActive();
        if (pChild == pBefore || pChild == nullptr)
            return nullptr;
        CDocument* pDoc = pChild->GetActiveDocument();
        CSampleView* pEditor = nullptr;
        for (POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr; pos && !pEditor;)
            pEditor = dynamic_cast<CSampleView*>(pDoc->GetNextView(pos));
        return pEditor;
    }
    struct Found
    {
        int nKind = 0;
        std::string schema, table;
        std::vector<std::string> columns;
    };
    // The chooser for the names before the dot, the editor holding text with the caret at its end.
    static Found Resolve(CSampleView* pEditor, const std::string& text, const std::string& schema,
                         const std::string& table)
    {
        pEditor->ReplaceAllText(text.c_str());
        pEditor->PlaceCaretAt(CPoint(static_cast<int>(text.size()), 0));
        AMySQLSourceHelp chooser(pEditor->GetConnection(), schema.c_str(), table.c_str(), 0, 0, pEditor);
        Found found;
        found.nKind = chooser.Prepare(schema.c_str(), table.c_str()) ? chooser.GetFoundKind() : 0;
        found.schema = chooser.GetSchema().GetString();
        found.table = chooser.GetTable().GetString();
        for (const CString& column : chooser.GetColumns())
            found.columns.emplace_back(column.GetString());
        return found;
    }
};
} // namespace

TEST_F(AMySQLSourceHelpTest, ATableInAnotherCaseAnAliasOrAQualifiedAliasResolve)
{
    const std::vector<std::string> columns{"id", "total", "placed"};
    CSampleView* pEditor = OpenEditor(server->Name());
    ASSERT_NE(pEditor, nullptr) << FirstBox();
    Found table = Resolve(pEditor, "select * from orders where orders.", "", "orders");
    EXPECT_EQ(table.nKind, AMySQLSourceHelp::kTableKind);
    EXPECT_EQ(table.table, "Orders") << "the server's spelling";
    EXPECT_EQ(table.schema, server->Name());
    EXPECT_EQ(table.columns, columns);

    Found alias = Resolve(pEditor, "select * from Orders o where o.", "", "o");
    EXPECT_EQ(alias.nKind, AMySQLSourceHelp::kTableKind);
    EXPECT_EQ(alias.table, "Orders");
    EXPECT_EQ(alias.columns, columns);

    Found none = Resolve(pEditor, "select * from Orders o where z.", "", "z");
    EXPECT_EQ(none.nKind, 0);
    EXPECT_TRUE(none.columns.empty());

    // A session in no database: the alias's database counts.
    CSampleView* pOther = OpenEditor("");
    ASSERT_NE(pOther, nullptr) << FirstBox();
    Found qualified = Resolve(pOther, "select * from " + server->Name() + ".ORDERS x where x.", "", "x");
    EXPECT_EQ(qualified.nKind, AMySQLSourceHelp::kTableKind);
    EXPECT_EQ(qualified.schema, server->Name());
    EXPECT_EQ(qualified.table, "Orders");
    EXPECT_EQ(qualified.columns, columns);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AMySQLSourceHelpTest, TypingAnAliasAndADotShowsTheColumnsAndADoubleClickInsertsOne)
{
    CSampleView* pEditor = OpenEditor(server->Name());
    ASSERT_NE(pEditor, nullptr) << FirstBox();
    // Sleeps move the fixed clock on: the two idle seconds pass without waiting.
    AfxSetTestClock(1700000000000LL, 5000);
    std::vector<std::string> shown;
    Drive(
        [&](CWnd* pWnd)
        {
            auto* pChooser = dynamic_cast<AMySQLSourceHelp*>(pWnd);
            auto* pList = pChooser ? dynamic_cast<CListBox*>(pChooser->GetDlgItem(AMySQLSourceHelp::IDC_LIST))
                                   : nullptr;
            if (pList == nullptr)
                return;
            for (int i = 0; i < pList->GetCount(); ++i)
            {
                CString line;
                pList->GetText(i, line);
                shown.emplace_back(line.GetString());
            }
            pList->SetCurSel(1);
            pChooser->SendMessage(WM_COMMAND, MAKEWPARAM(AMySQLSourceHelp::IDC_LIST, LBN_DBLCLK),
                                  reinterpret_cast<LPARAM>(pList->GetSafeHwnd()));
        });
    const std::string text = "select * from t1 a where a";
    pEditor->ReplaceAllText(text.c_str());
    pEditor->PlaceCaretAt(CPoint(static_cast<int>(text.size()), 0));
    pEditor->SendMessage(WM_CHAR, '.', 0);
    ASSERT_TRUE(AfxPumpTestEventsUntil([] { return AWorkerThreads::GetRunningCount() == 0; }, INFINITE));
    EXPECT_EQ(shown, (std::vector<std::string>{"id", "name", "note"}));
    CCrystalTextBuffer* pBuffer = pEditor->LocateTextBuffer();
    ASSERT_NE(pBuffer, nullptr);
    EXPECT_EQ(std::string(pBuffer->GetLineText(0), static_cast<size_t>(pBuffer->GetLineLength(0))),
              "select * from t1 a where a.name");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
