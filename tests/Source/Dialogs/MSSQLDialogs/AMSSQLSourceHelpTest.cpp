// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL Server column chooser in the started program against the stand-in DB-Library:
// in an editor of the database sales the name before the dot resolves, in the editor's database,
// as a table, a view, an alias of the SELECT around the caret (with its owner) or nothing, with the
// names as typed; the type codes and the statements.
#include "MSSQLFormTest.h"

#include "SqlEditor/CSampleView.h"
#include "Dialogs/MSSQLDialogs/AMSSQLSourceHelp.h"

#include <string>
#include <vector>

TEST(AMSSQLSourceHelpKindTest, TypeCodesGiveTheKindsAndTheColumnsAreReadByName)
{
    EXPECT_EQ(AMSSQLSourceHelp::KindOfType("U "), AMSSQLSourceHelp::kTableKind) << "a user table";
    EXPECT_EQ(AMSSQLSourceHelp::KindOfType("S "), AMSSQLSourceHelp::kTableKind);
    EXPECT_EQ(AMSSQLSourceHelp::KindOfType("V "), AMSSQLSourceHelp::kViewKind);
    EXPECT_EQ(AMSSQLSourceHelp::KindOfType("P "), 0);
    EXPECT_EQ(AMSSQLSourceHelp::KindOfType(""), 0);
    EXPECT_EQ(
        std::string(AMSSQLSourceHelp::ColumnsOf("o'x")),
        "SELECT c.name FROM   syscolumns c, sysobjects o, systypes t WHERE  c.id = o.id AND    o.name = "
        "'o''x' AND    t.name <> 'userdef' AND    c.xtype = t.xtype ORDER BY 1");
}

namespace
{
class AMSSQLSourceHelpTest : public MSSQLFormTest
{
protected:
    // The type codes of Orders and v_orders, and their columns.
    std::string More() override
    {
        return "database sales\n"
               "batch SELECT xtype FROM   sysobjects WHERE  name = 'Orders'\ncolumn xtype char\nrow U \n"
               "batch SELECT xtype FROM   sysobjects WHERE  name = 'v_orders'\ncolumn xtype char\nrow V \n" +
               Columns("Orders", {"id", "total"}) + Columns("v_orders", {"id"}) + "database *\n";
    }
    // An editor of the database sales, from its node's Open SQL editor.
    void SetUp() override
    {
        MSSQLFormTest::SetUp();
        if (HasFatalFailure())
            return;
        ATreeElement* pDatabases = OpenDatabases();
        ATreeElement* pSales = pDatabases ? Find(pDatabases, "sales") : nullptr;
        ASSERT_NE(pSales, nullptr) << FirstBox();
        Tree()->SelectItem(pSales->GetTreeItem());
        CMDIChildWnd* pChild = Opened([&] { Main()->SendMessage(WM_COMMAND, 32900); });
        ASSERT_NE(pChild, nullptr) << FirstBox();
        CDocument* pDoc = pChild->GetActiveDocument();
        for (POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr; pos && !m_pEditor;)
            m_pEditor = dynamic_cast<CSampleView*>(pDoc->GetNextView(pos));
        ASSERT_NE(m_pEditor, nullptr);
    }
    static std::string Columns(const std::string& name, const std::vector<std::string>& columns)
    {
        std::string script =
            "batch " + std::string(AMSSQLSourceHelp::ColumnsOf(name.c_str())) + "\ncolumn name varchar\n";
        for (const std::string& column : columns)
            script += "row " + column + "\n";
        return script;
    }
    struct Found
    {
        int nKind = 0;
        std::string schema, table;
        std::vector<std::string> columns;
        std::vector<std::string> sent;
    };
    // The chooser for the names before the dot, with the editor holding text (caret at its end).
    Found Resolve(const char* pszText, const char* pszSchema, const char* pszObject)
    {
        m_pEditor->ReplaceAllText(pszText);
        m_pEditor->PlaceCaretAt(CPoint(static_cast<int>(std::string(pszText).size()), 0));
        AMSSQLSourceHelp chooser(m_pEditor->GetConnection(), pszSchema, pszObject, 10, 20, m_pEditor);
        Found found;
        found.sent =
            Sent([&] { found.nKind = chooser.Prepare(pszSchema, pszObject) ? chooser.GetFoundKind() : 0; });
        found.schema = chooser.GetSchema().GetString();
        found.table = chooser.GetTable().GetString();
        for (const CString& column : chooser.GetColumns())
            found.columns.emplace_back(column.GetString());
        return found;
    }

    CSampleView* m_pEditor = nullptr;
};
} // namespace

TEST_F(AMSSQLSourceHelpTest, ATableAViewAnAliasOrNothing)
{
    Found table = Resolve("select Orders.", "", "Orders");
    EXPECT_EQ(table.nKind, AMSSQLSourceHelp::kTableKind);
    EXPECT_EQ(table.columns, (std::vector<std::string>{"id", "total"}));
    // The editor's database first: the chooser's session may be anywhere.
    ASSERT_FALSE(table.sent.empty());
    EXPECT_EQ(table.sent.front(), "USE [sales]");

    Found view = Resolve("select v_orders.", "", "v_orders");
    EXPECT_EQ(view.nKind, AMSSQLSourceHelp::kViewKind);
    EXPECT_EQ(view.columns, (std::vector<std::string>{"id"}));

    Found alias = Resolve("select o. from dbo.Orders o where 1 = 1", "", "o");
    EXPECT_EQ(alias.nKind, AMSSQLSourceHelp::kTableKind);
    EXPECT_EQ(alias.table, "Orders") << "as typed";
    EXPECT_EQ(alias.schema, "dbo");
    EXPECT_EQ(alias.columns, (std::vector<std::string>{"id", "total"}));

    Found none = Resolve("select z. from Orders o", "", "z");
    EXPECT_EQ(none.nKind, 0);
    EXPECT_TRUE(none.columns.empty());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
