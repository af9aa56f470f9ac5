// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Editing a result in place on the run's MariaDB test server (primary-key row identity).
#include "AMySql/AMySqlLoginDlg.h"
#include "AMySql/MySqlLoginTest.h"
#include "GridEditTestSupport.h"

namespace
{
class CMyGridViewEditMySqlTest : public GridEditTest<MySqlLoginTest>
{
protected:
    ATreeElement* ConnectRoot() override
    {
        Store().AddMySqlConnection(Host(), Port(), User(), "", database, "");
        return RunConnectCommand(32826,
                                 [this](CWnd* pWnd)
                                 {
                                     if (auto* pLogin = dynamic_cast<AMySqlLoginDlg*>(pWnd))
                                     {
                                         pLogin->SetDlgItemText(AMySqlLoginDlg::kIdPassword, Password());
                                         Click(pLogin, IDOK);
                                     }
                                 });
    }
    std::string BeginText() const override { return "START TRANSACTION"; }
    std::string KindName() const override { return "MySQL"; }
    std::string ManyRowsSource() const override { return "(SELECT seq AS g FROM seq_1_to_150) s"; }
    std::string AutoKeyType() const override { return "INT AUTO_INCREMENT"; }
};
} // namespace

TEST_F(CMyGridViewEditMySqlTest, EditsDeletesAndInsertsReachExactlyTheRowsShown)
{
    RunEditScenario();
}

TEST_F(CMyGridViewEditMySqlTest, ARecordInsertedWithTheServersKeyCanBeEditedAtOnce)
{
    RunAutoKeyScenario();
}

// Results of a table with a composite key and of several tables ran as typed and could not be
// edited. Every key column of every table of the FROM list goes in front, however the statement
// is written; a result whose keys cannot all be found stays not updateable and shows what the
// statement selects.
TEST_F(CMyGridViewEditMySqlTest, CompositeKeysAndEveryTablesKeysMakeTheResultUpdateable)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Main()->ShowOutputBar(TRUE);
    BrowseWindow window = OpenWithCtrlM();
    ASSERT_NE(window.pResult, nullptr);
    for (const char* statement :
         {"DROP TABLE IF EXISTS orderlines", "DROP TABLE IF EXISTS orders", "DROP TABLE IF EXISTS notes",
          "CREATE TABLE orders (id INT PRIMARY KEY, customer VARCHAR(10))",
          "CREATE TABLE orderlines (item VARCHAR(10), line INT, order_id INT, PRIMARY KEY (order_id, line))",
          "CREATE TABLE notes (note VARCHAR(10))", "INSERT INTO orders VALUES (7, 'c')",
          "INSERT INTO orderlines VALUES ('pen', 1, 7), ('ink', 2, 7)", "INSERT INTO notes VALUES ('n')"})
        RunText(window, statement);
    Command(window, CSampleView::kCommitCommand);

    window.pEditor->SetUpdateableOn(TRUE);
    const struct
    {
        const char* sql;
        int nIdentity; // key columns in front
        int nColumns;  // columns shown
        int nRows = 2; // rows fetched
    } cases[] = {
        {"SELECT * FROM orderlines l", 2, 3},
        {"SELECT * FROM orderlines", 2, 3},
        {"select * from orderlines l order by line", 2, 3},
        {"\n  SELECT *\nFROM orderlines l\n", 2, 3},
        {"SELECT * FROM orderlines l;", 2, 3},
        {"SELECT * FROM `orderlines` l", 2, 3},
        {"SELECT l.item, o.customer FROM orders o, orderlines l WHERE o.id = l.order_id", 3, 2},
        {"SELECT * FROM orders o, orderlines l WHERE o.id = l.order_id", 3, 5},
        // The parse of the FROM list ends at the join: the joined table's keys are not found.
        {"SELECT * FROM orders o JOIN orderlines l ON o.id = l.order_id", 0, 5},
        {"SELECT * FROM notes", 0, 1, 1},
        {"SELECT * FROM orders o, notes", 0, 3, 1},
    };
    for (const auto& c : cases)
    {
        RunText(window, c.sql);
        EXPECT_EQ(window.pResult->GetIdentityColumnCount(), c.nIdentity) << c.sql << "\n" << Output();
        EXPECT_EQ(window.Grid().GetColumnCount(), c.nColumns + 1) << c.sql;
        EXPECT_EQ(window.Grid().GetRowCount(), c.nRows + 1) << c.sql;
        EXPECT_EQ(window.UpdateableLabel(), c.nIdentity > 0 ? "updateable" : "not updateable") << c.sql;
    }

    // A row of the composite-key table is edited by both its key columns.
    BrowseWindow checker = OpenWithCtrlM();
    ASSERT_NE(checker.pResult, nullptr);
    window.pFrame->MDIActivate();
    RunText(window, "SELECT * FROM orderlines l ORDER BY line");
    ASSERT_EQ(window.Text(2, 1), "ink");
    Edit(window, 2, 1, "quill");
    EXPECT_EQ(window.Text(2, 1), "quill") << Output();
    Command(window, CSampleView::kCommitCommand);
    RunText(checker, "SELECT item FROM orderlines ORDER BY line");
    EXPECT_EQ(checker.Text(1, 1), "pen");
    EXPECT_EQ(checker.Text(2, 1), "quill");

    EndWithoutSaving();
}
