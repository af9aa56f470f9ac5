// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MySQL table form in the started program on the run's MariaDB server: a double
// click on a table node opens the form on the table; a changed, an added and a dropped column
// are saved in one ALTER, after which the table differs from a twin altered by hand in nothing
// else; a key change on an AUTO_INCREMENT key; Add object on "Tables" creates a table with a
// two-column key and a comment that comes back unchanged; defaults of every kind (strings, NULL,
// the current time, numbers, bits; typed, read back, and as MySQL 8 reports them) go through a
// create and a modify; refusals report 855 and 858 with the server's text; each validation check
// names its cell and stops the save.
#include "AMySql/MySqlTreeTest.h"

#include "SqlEditor/AShowDDLView.h"
#include "GridCtrl/CGridCtrl.h"
#include "Dialogs/MySqlDialogs/AMySqlTableChildFrame.h"
#include "Dialogs/MySqlDialogs/AMySqlTableDataDlg.h"
#include "Dialogs/MySqlDialogs/AMySqlTableFieldDlg.h"
#include "Dialogs/MySqlDialogs/AMySqlTableSql.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "ui/UiTestHooks.h"

#include <algorithm>

namespace
{
using Field = AMySqlTableFieldDlg;

// Fixture for the form and its column grid. Tables() sets m_pRoot and Page() sets m_pFrame; Grid()
// and Alters() work on these two, so a form has to be open before they are called.
class AMySqlTableFormTest : public MySqlTreeTest
{
protected:
    void SetUp() override
    {
        MySqlTreeTest::SetUp();
        Settings().m_sShowTimeInOutput = "0"; // output lines compared as they stand
    }
    void TearDown() override
    {
        // The form is closed before the base class cleans up. m_pFrame must be null once a test
        // has closed the form itself, as the destroyed frame may not be used again.
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        MySqlTreeTest::TearDown();
    }
    // The root on the test database and its "Tables" folder, expanded.
    ATreeElement* Tables()
    {
        // A new root on each call, and with it a new session; Alters() then reports on the latest
        // one.
        m_pRoot = NewRoot(server->Name());
        if (!m_pRoot)
            return nullptr;
        ATreeElement* pDatabase = OpenTestDatabase(m_pRoot);
        return pDatabase ? Open(pDatabase, "Tables") : nullptr;
    }
    // The form opened by a double click on the table's node (ExpandOnDoubleClick "0").
    AMySqlTableDataDlg* OpenTable(const std::string& table)
    {
        ATreeElement* pTables = Tables();
        ATreeElement* pTable = pTables ? Find(pTables, table) : nullptr;
        if (!pTable)
            return nullptr;
        Settings().m_sExpandOnDoubleClick = "0";
        pTable->OnDblclk();
        return Page();
    }
    AMySqlTableDataDlg* Page()
    {
        // Looks at the active MDI child, so it belongs right after the step that opens a form. If
        // another window is in front, the cast gives null and the test's assertion stops it.
        m_pFrame = dynamic_cast<AMySqlTableChildFrame*>(Main()->MDIGetActive());
        return m_pFrame ? m_pFrame->GetDataDlg() : nullptr;
    }
    // The column grid, its tab shown once.
    Field* Grid()
    {
        // Selecting the tab is more than a way to reach the grid: as long as it was not shown, a
        // new table's CREATE text has no column list. Call this only when the test wants the
        // columns in.
        if (!m_pFrame || !m_pFrame->SelectTab(1))
            return nullptr;
        return m_pFrame->GetFieldDlg();
    }
    static void SetCell(Field* pGrid, int nRow, int nColumn, const char* text)
    {
        // Writes into the grid control directly, without opening a cell editor. The text is what
        // counts: flags are "1" and "0".
        pGrid->GetGridCtrl()->SetItemText(nRow, nColumn, text);
    }
    // The row of the column of that name; -1 when none.
    static int RowOf(Field* pGrid, const char* name)
    {
        // Row 0 is the header, so the search starts at 1, and GetRowCount() is one more than the
        // number of columns listed.
        for (int nRow = 1; nRow < pGrid->GetRowCount(); ++nRow)
            if (pGrid->GetCellText(nRow, Field::kNameColumn) == name)
                return nRow;
        return -1;
    }
    // SHOW CREATE TABLE's text with the table's own name taken out.
    std::string ShowCreate(const std::string& table)
    {
        const CString sql = ("SHOW CREATE TABLE `" + server->Name() + "`.`" + table + "`").c_str();
        CString text(sql);
        AMySqlCursor cursor(admin.get(), &text, FALSE);
        // Both buffers get their length beforehand, the second a large one because it takes the
        // whole statement. They are bound in the order in which SHOW CREATE TABLE returns its two
        // columns: the name, then the text.
        CString name(' ', 256), create(' ', 8192);
        cursor.describeSelect(admin.get(), &name);
        cursor.describeSelect(admin.get(), &create);
        std::string result;
        // Zero means success for both calls; otherwise the result stays empty.
        if (cursor.execute(0) == 0 && cursor.fetch() == 0)
            result = create.GetString();
        cursor.close();
        // Two tables built alike differ in this text only by their name. With the first quoted
        // occurrence replaced by `T`, the texts of "items" and "twin" can be compared as a whole.
        const std::string quotedName = "`" + table + "`";
        const size_t at = result.find(quotedName);
        if (at != std::string::npos)
            result.replace(at, quotedName.size(), "`T`");
        return result;
    }
    // The ALTER TABLE statements the form's session sent.
    std::vector<std::string> Alters()
    {
        std::vector<std::string> alters;
        // Statements the test sends to alter a twin by hand are not meant to count here, so only
        // the session of the form's tree is read.
        for (const std::string& statement : server->LoggedStatements(SessionId(m_pRoot)))
            if (statement.rfind("ALTER TABLE", 0) == 0)
                alters.push_back(statement);
        return alters;
    }
    // Makes formatted SQL comparable with the one-line statement: "a\r\n\tb" becomes "a b". A
    // blank at either end is reduced to one but not removed.
    static std::string Collapsed(std::string text)
    {
        std::string out;
        for (char c : text)
        {
            if (c == '\r' || c == '\n' || c == '\t')
                c = ' ';
            // Line breaks and tabs were turned into blanks just before, so a mixed run of them
            // shrinks to one blank too.
            if (c == ' ' && !out.empty() && out.back() == ' ')
                continue;
            out += c;
        }
        return out;
    }

    ATreeMySqlRoot* m_pRoot = nullptr;
    AMySqlTableChildFrame* m_pFrame = nullptr;
};

// The columns carry what a careless MODIFY would lose, since the server drops attributes that are
// not stated again: a character set and collation of their own, a default with a quote in it, a
// comment and an ON UPDATE clause. The key is AUTO_INCREMENT, which restricts how it can be
// changed.
const char* const kItems =
    "CREATE TABLE %s (id INT NOT NULL AUTO_INCREMENT, name VARCHAR(20) CHARACTER SET latin1 COLLATE "
    "latin1_german1_ci NOT NULL DEFAULT 'it''s' COMMENT 'the name', stamp TIMESTAMP NOT NULL DEFAULT "
    "CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP, note TEXT, qty INT, PRIMARY KEY (id)) ENGINE=InnoDB "
    "COMMENT='shop items'";

std::string itemsSql(const char* table)
{
    CString sql;
    sql.Format(kItems, table);
    return sql.GetString();
}
} // namespace

TEST_F(AMySqlTableFormTest, ADoubleClickOpensTheTableAndSaveAltersOnlyWhatWasEdited)
{
    // Two equal tables under different names: the form edits "items", plain SQL edits "twin", and
    // the server's own description of both is compared at the end.
    ASSERT_TRUE(server->Exec(itemsSql("items"))) << server->Error();
    ASSERT_TRUE(server->Exec(itemsSql("twin"))) << server->Error();
    AMySqlTableDataDlg* pPage = OpenTable("items");
    ASSERT_NE(pPage, nullptr) << FirstBox();
    EXPECT_TRUE(pPage->IsExistingObject());
    // The options as the server reports them, read-only.
    CString text;
    pPage->GetControlText(AMySqlTableDataDlg::IDC_TABLE_TYPE, &text);
    EXPECT_EQ(text, "InnoDB");
    pPage->GetControlText(AMySqlTableDataDlg::IDC_COMMENT, &text);
    EXPECT_EQ(text, "shop items");
    EXPECT_FALSE(pPage->GetDlgItem(AMySqlTableDataDlg::IDC_COMMENT)->IsWindowEnabled());
    pPage->GetControlText(AMySqlTableDataDlg::IDC_PACK_KEYS, &text);
    EXPECT_EQ(text, "") << "an option the server does not report shows no choice";

    Field* pGrid = Grid();
    ASSERT_NE(pGrid, nullptr);
    // The header and the five columns of the table.
    ASSERT_EQ(pGrid->GetRowCount(), 6);
    const int nName = RowOf(pGrid, "name"), nNote = RowOf(pGrid, "note"), nId = RowOf(pGrid, "id");
    ASSERT_GT(nName, 0);
    EXPECT_EQ(pGrid->GetCellText(nName, Field::kTypeColumn), "varchar");
    EXPECT_EQ(pGrid->GetCellText(nName, Field::kSizeColumn), "20");
    EXPECT_EQ(pGrid->GetCellText(nName, Field::kNotNullColumn), "1");
    EXPECT_EQ(pGrid->GetCellText(RowOf(pGrid, "qty"), Field::kNotNullColumn), "0");
    EXPECT_EQ(pGrid->GetCellText(nId, Field::kPrimaryKeyColumn), "1");
    EXPECT_EQ(pGrid->GetCellText(nId, Field::kAutoIncrementColumn), "1");
    // Nothing changed: no statement.
    EXPECT_EQ(pPage->GetAlterSQL(FALSE), "");

    // One column changed, one added, one dropped.
    SetCell(pGrid, nName, Field::kSizeColumn, "40");
    // The new row is appended at the end, so its index is the row count less one, here 6.
    pGrid->AddRow();
    const int nAdded = pGrid->GetRowCount() - 1;
    SetCell(pGrid, nAdded, Field::kNameColumn, "added");
    SetCell(pGrid, nAdded, Field::kTypeColumn, "INT");
    // DropSelectedRows() works on the grid's selection, so the whole row of "note" is selected
    // first.
    pGrid->GetGridCtrl()->SetSelectedRange(nNote, 0, nNote, Field::kColumnCount - 1);
    pGrid->DropSelectedRows();
    // Image 0 is the drop mark. A column read from the server stays in the grid, only marked,
    // until Save has run.
    EXPECT_EQ(pGrid->GetGridCtrl()->GetItemImage(nNote, Field::kMarkColumn), 0);

    // "Show DDL" shows the statement Save runs.
    const std::string statement = pPage->GetAlterSQL(FALSE).GetString();
    ASSERT_TRUE(m_pFrame->SelectTab(2));
    // The formatted text ends in white space, which Collapsed() leaves as one blank; hence the
    // blank added to the expected side.
    EXPECT_EQ(Collapsed(ShownDDL(m_pFrame->GetTabView(2))), statement + " ");
    ASSERT_TRUE(m_pFrame->SelectTab(1));

    pPage->SaveObject();
    EXPECT_NE(OutputText().find("Table " + server->Name() + ".items has been altered."), std::string::npos)
        << OutputText();
    // Exactly one statement was sent, and it is the text the form had announced.
    EXPECT_EQ(Alters(), (std::vector<std::string>{statement}));
    // The MODIFY states the character set, collation, default and comment once more, because the
    // server would otherwise drop them. Equal texts below therefore show that the form restated
    // them too.
    ASSERT_TRUE(
        server->Exec("ALTER TABLE twin MODIFY name VARCHAR(40) CHARACTER SET latin1 COLLATE "
                     "latin1_german1_ci NOT NULL DEFAULT 'it''s' COMMENT 'the name', DROP COLUMN note, "
                     "ADD COLUMN added INT"))
        << server->Error();
    EXPECT_EQ(ShowCreate("items"), ShowCreate("twin"));
    // The form reads the table again: the added row is a read one now, the dropped one is gone.
    EXPECT_EQ(pGrid->GetRowCount(), 6);
    EXPECT_EQ(RowOf(pGrid, "note"), -1);
    // The table as saved is the new basis for comparison, so there is no difference left to write.
    EXPECT_EQ(pPage->GetAlterSQL(FALSE), "");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AMySqlTableFormTest, AKeyChangeOnAnAutoIncrementKeyIsOneStatement)
{
    ASSERT_TRUE(server->Exec(itemsSql("items"))) << server->Error();
    ASSERT_TRUE(server->Exec(itemsSql("twin"))) << server->Error();
    AMySqlTableDataDlg* pPage = OpenTable("items");
    ASSERT_NE(pPage, nullptr) << FirstBox();
    Field* pGrid = Grid();
    ASSERT_NE(pGrid, nullptr);
    // "name" is already NOT NULL, so joining the key changes no column definition and the
    // statement needs no MODIFY. The key columns follow the order of the grid rows: id, then name.
    SetCell(pGrid, RowOf(pGrid, "name"), Field::kPrimaryKeyColumn, "1");
    EXPECT_EQ(
        pPage->GetAlterSQL(FALSE),
        ("ALTER TABLE " + server->Name() + ".items DROP PRIMARY KEY, ADD PRIMARY KEY (id, name)").c_str());
    pPage->SaveObject();
    // The server does not allow an AUTO_INCREMENT column without a key, so dropping and adding in
    // two statements would fail at the first.
    EXPECT_EQ(Alters().size(), 1u);
    ASSERT_TRUE(server->Exec("ALTER TABLE twin DROP PRIMARY KEY, ADD PRIMARY KEY (id, name)"))
        << server->Error();
    EXPECT_EQ(ShowCreate("items"), ShowCreate("twin"));
}

TEST_F(AMySqlTableFormTest, AddObjectOnTablesCreatesATableWithATwoColumnKeyAndItsComment)
{
    ATreeElement* pTables = Tables();
    ASSERT_NE(pTables, nullptr) << FirstBox();
    pTables->OnNewObject();
    AMySqlTableDataDlg* pPage = Page();
    ASSERT_NE(pPage, nullptr);
    EXPECT_FALSE(pPage->IsExistingObject());
    // Before the grid was shown: no column list.
    pPage->GetDlgItem(AMySqlTableDataDlg::IDC_TABLE)->SetWindowText("fresh");
    // The numeric options are written even when they are 0, while the empty comment is left out.
    EXPECT_EQ(pPage->GetCreateSQL(FALSE),
              ("CREATE TABLE " + server->Name() +
               ".fresh AUTO_INCREMENT = 0 CHECKSUM = 0 AVG_ROW_LENGTH = 0 DELAY_KEY_WRITE = 0")
                  .c_str());
    Field* pGrid = Grid();
    ASSERT_NE(pGrid, nullptr);
    // A new table starts with a fixed number of blank rows below the header. Only three are filled
    // here; the blank ones must not show up in the statement.
    EXPECT_EQ(pGrid->GetRowCount(), Field::kInitialRows + 1);
    SetCell(pGrid, 1, Field::kNameColumn, "a");
    SetCell(pGrid, 1, Field::kTypeColumn, "INT");
    SetCell(pGrid, 1, Field::kPrimaryKeyColumn, "1");
    SetCell(pGrid, 2, Field::kNameColumn, "b");
    SetCell(pGrid, 2, Field::kTypeColumn, "VARCHAR");
    SetCell(pGrid, 2, Field::kSizeColumn, "10");
    SetCell(pGrid, 2, Field::kPrimaryKeyColumn, "1");
    SetCell(pGrid, 3, Field::kNameColumn, "size");
    SetCell(pGrid, 3, Field::kTypeColumn, "ENUM");
    // The value list is not a cell text; it is kept beside the grid for its row and set
    // separately.
    pGrid->SetDefinition(3, "ENUM('S','M,L','O''Neil')");
    // Holds a single quote and one backslash, the two characters that need escaping in an SQL
    // string.
    const char* const kComment = "it's a \\ comment";
    pPage->GetDlgItem(AMySqlTableDataDlg::IDC_COMMENT)->SetWindowText(kComment);
    // "a" and "b" become NOT NULL by being key columns, although that cell was never set, while
    // "size" stays nullable. In the comment the quote becomes \' and the backslash is doubled; the
    // value list is taken over as it was given.
    EXPECT_EQ(
        pPage->GetCreateSQL(FALSE),
        ("CREATE TABLE " + server->Name() +
         ".fresh ( a INT NOT NULL, b VARCHAR(10) NOT NULL, size ENUM('S','M,L','O''Neil'), PRIMARY KEY (a, "
         "b)) COMMENT = 'it\\'s a \\\\ comment' AUTO_INCREMENT = 0 CHECKSUM = 0 AVG_ROW_LENGTH = 0 "
         "DELAY_KEY_WRITE = 0")
            .c_str());
    pPage->SaveObject();
    EXPECT_NE(OutputText().find("Table " + server->Name() + ".fresh has been created."), std::string::npos)
        << OutputText();
    EXPECT_EQ(server->QueryColumn("SELECT COLUMN_NAME FROM information_schema.KEY_COLUMN_USAGE WHERE "
                                  "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'fresh' AND CONSTRAINT_NAME = "
                                  "'PRIMARY' ORDER BY ORDINAL_POSITION"),
              (std::vector<std::string>{"a", "b"}));
    // The server must return the comment as it was typed, so the escaping has neither added nor
    // lost a character.
    EXPECT_EQ(
        server->Query("SELECT TABLE_COMMENT FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                      "AND TABLE_NAME = 'fresh'"),
        kComment);
    EXPECT_EQ(
        server->Query("SELECT COLUMN_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                      "AND TABLE_NAME = 'fresh' AND COLUMN_NAME = 'size'"),
        "enum('S','M,L','O''Neil')");
    // The form shows the new table for altering now.
    EXPECT_TRUE(pPage->IsExistingObject());
    // The header and three columns: the blank starting rows are gone after the table was read
    // back.
    EXPECT_EQ(pGrid->GetRowCount(), 4);
    EXPECT_EQ(pPage->GetAlterSQL(FALSE), "");
}

TEST_F(AMySqlTableFormTest, DefaultsOfEveryKindAreTakenByTheServerInACreateAndAModify)
{
    // Symptom: defaults were written as the server refuses them: NULL and the current time typed
    // as strings, and (read from MySQL, which gives them bare) kept strings restated without quotes.
    ATreeElement* pTables = Tables();
    ASSERT_NE(pTables, nullptr) << FirstBox();
    pTables->OnNewObject();
    AMySqlTableDataDlg* pPage = Page();
    ASSERT_NE(pPage, nullptr);
    pPage->GetDlgItem(AMySqlTableDataDlg::IDC_TABLE)->SetWindowText("defaults");
    Field* pGrid = Grid();
    ASSERT_NE(pGrid, nullptr);
    // One default of each sort: a string that needs escaping, the keyword NULL, the current time,
    // and a number. In the cells they all look alike, so the form has to choose the quoting
    // itself.
    const struct
    {
        const char *name, *type, *size, *defaultValue;
    } typed[] = {{"s", "VARCHAR", "20", "it's a \\ path"},
                 {"n", "INT", "", "NULL"},
                 {"t", "TIMESTAMP", "", "CURRENT_TIMESTAMP"},
                 {"d", "DECIMAL", "6", "1.5"}};
    int nRow = 1;
    for (const auto& c : typed)
    {
        SetCell(pGrid, nRow, Field::kNameColumn, c.name);
        SetCell(pGrid, nRow, Field::kTypeColumn, c.type);
        SetCell(pGrid, nRow, Field::kSizeColumn, c.size);
        // The row number moves on here, after the last cell of the row, so the loop fills rows 1
        // to 4.
        SetCell(pGrid, nRow++, Field::kDefaultColumn, c.defaultValue);
    }
    // Row 4 is "d"; with size 6 it becomes DECIMAL(6,2).
    SetCell(pGrid, 4, Field::kDecimalsColumn, "2");
    pPage->SaveObject();
    ASSERT_NE(OutputText().find("Table " + server->Name() + ".defaults has been created."), std::string::npos)
        << OutputText();
    // Four backslashes in the C++ text are two in the SQL and one in the stored default, as typed
    // in the cell above. The table options are given as the form writes them, since they may
    // appear in the text compared next.
    ASSERT_TRUE(server->Exec("CREATE TABLE twin (s VARCHAR(20) DEFAULT 'it''s a \\\\ path', n INT DEFAULT "
                             "NULL, t TIMESTAMP DEFAULT CURRENT_TIMESTAMP, d DECIMAL(6,2) DEFAULT 1.5) "
                             "AUTO_INCREMENT = 0 CHECKSUM = 0 AVG_ROW_LENGTH = 0 DELAY_KEY_WRITE = 0"))
        << server->Error();
    EXPECT_EQ(ShowCreate("defaults"), ShowCreate("twin"));

    // The form shows the table for altering: a longer string column restates every default.
    ASSERT_TRUE(pPage->IsExistingObject());
    SetCell(pGrid, RowOf(pGrid, "s"), Field::kSizeColumn, "30");
    // The second edited column has the current time as its default, so this MODIFY must write it
    // as a keyword, not as a string.
    SetCell(pGrid, RowOf(pGrid, "t"), Field::kNotNullColumn, "1");
    pPage->SaveObject();
    ASSERT_NE(OutputText().find("Table " + server->Name() + ".defaults has been altered."), std::string::npos)
        << OutputText();
    ASSERT_TRUE(server->Exec("ALTER TABLE twin MODIFY s VARCHAR(30) DEFAULT 'it''s a \\\\ path', MODIFY t "
                             "TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP"))
        << server->Error();
    EXPECT_EQ(ShowCreate("defaults"), ShowCreate("twin"));

    // The columns as MySQL 8 reports them (bare defaults): the modify it makes runs here as well.
    ASSERT_TRUE(server->Exec("CREATE TABLE kept (s VARCHAR(20) DEFAULT 'it''s', e ENUM('a','b''c') "
                             "DEFAULT 'b''c', z VARCHAR(5) DEFAULT '', t DATETIME DEFAULT CURRENT_TIMESTAMP, "
                             "q INT DEFAULT 7, f BIT(1) DEFAULT b'1')"))
        << server->Error();
    // LIKE copies the column definitions, defaults included, so both tables start out the same.
    ASSERT_TRUE(server->Exec("CREATE TABLE kepttwin LIKE kept")) << server->Error();
    // Builds the catalogue entry by hand, because the MariaDB server of the run reports string
    // defaults in quotes. The version tells ReadColumn() that a default such as it's comes bare
    // and must be quoted when it is written again.
    auto mysql8 = [](const char* name, const char* type, const char* nullable, const char* defaultValue,
                     const char* extra)
    {
        AMySqlTableSql::CatalogueColumn column;
        column.name = name;
        column.columnType = type;
        column.nullable = nullable;
        column.defaultValue = defaultValue;
        column.extra = extra;
        // The text "(null)" stands for a catalogue value that is absent.
        column.charset = column.collation = column.generation = "(null)";
        column.serverVersion = "8.0.36";
        return AMySqlTableSql::ReadColumn(column);
    };
    // DEFAULT_GENERATED is how MySQL 8 marks a default that is an expression. Bare text could not
    // tell the current time from a string with the same letters.
    const std::vector<AMySqlColumnRow> readRows = {
        mysql8("s", "varchar(20)", "YES", "it's", ""),
        mysql8("e", "enum('a','b''c')", "YES", "b'c", ""),
        mysql8("z", "varchar(5)", "YES", "", ""),
        mysql8("t", "datetime", "YES", "CURRENT_TIMESTAMP", "DEFAULT_GENERATED"),
        mysql8("q", "int", "YES", "7", ""),
        mysql8("f", "bit(1)", "YES", "b'1'", "")};
    std::vector<AMySqlColumnRow> rows = readRows;
    // The rows are compared with the untouched readRows, so changing one flag in each is enough to
    // get a MODIFY for every column, with its default restated.
    for (AMySqlColumnRow& row : rows)
        row.bNotNull = TRUE; // every column modified
    const CString alter = AMySqlTableSql::AlterTable(server->Name().c_str(), "kept", rows, readRows, " ");
    // The statement itself is printed on failure, since the server's message often quotes only a
    // part of it.
    ASSERT_TRUE(server->Exec(alter.GetString())) << server->Error() << "\n" << alter.GetString();
    ASSERT_TRUE(
        server->Exec("ALTER TABLE kepttwin MODIFY s VARCHAR(20) NOT NULL DEFAULT 'it''s', MODIFY e "
                     "ENUM('a','b''c') NOT NULL DEFAULT 'b''c', MODIFY z VARCHAR(5) NOT NULL DEFAULT '', "
                     "MODIFY t DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP, MODIFY q INT NOT NULL "
                     "DEFAULT 7, MODIFY f BIT(1) NOT NULL DEFAULT b'1'"))
        << server->Error();
    EXPECT_EQ(ShowCreate("kept"), ShowCreate("kepttwin"));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AMySqlTableFormTest, RefusedStatementsReport855And858WithTheServersText)
{
    ASSERT_TRUE(server->Exec(itemsSql("items"))) << server->Error();
    ATreeElement* pTables = Tables();
    ASSERT_NE(pTables, nullptr) << FirstBox();
    pTables->OnNewObject();
    AMySqlTableDataDlg* pPage = Page();
    ASSERT_NE(pPage, nullptr);
    // The name of a table that exists already, so the refusal comes from the server and not from a
    // check in the form.
    pPage->GetDlgItem(AMySqlTableDataDlg::IDC_TABLE)->SetWindowText("items");
    Field* pGrid = Grid();
    ASSERT_NE(pGrid, nullptr);
    SetCell(pGrid, 1, Field::kNameColumn, "a");
    SetCell(pGrid, 1, Field::kTypeColumn, "INT");
    pPage->SaveObject();
    EXPECT_NE(OutputText().find("Table 'items' already exists"), std::string::npos) << OutputText();
    EXPECT_NE(OutputText().find("Table " + server->Name() + ".items has not been created."),
              std::string::npos)
        << OutputText();
    // After a refusal the form must stay in creating mode; otherwise the next Save would alter the
    // table that was there before.
    EXPECT_FALSE(pPage->IsExistingObject());
    m_pFrame->DestroyWindow();
    // Page() sets it again further down; until then TearDown() must find null rather than the
    // closed frame.
    m_pFrame = nullptr;

    ATreeElement* pTable = Find(pTables, "items");
    ASSERT_NE(pTable, nullptr);
    // Opens the form by the alter command this time, not by a double click.
    pTable->OnAlterObject();
    pPage = Page();
    ASSERT_NE(pPage, nullptr);
    pGrid = Grid();
    ASSERT_NE(pGrid, nullptr);
    SetCell(pGrid, RowOf(pGrid, "stamp"), Field::kTypeColumn, "DATE"); // its ON UPDATE fits no DATE
    pPage->SaveObject();
    EXPECT_NE(OutputText().find("Table " + server->Name() + ".items has not been altered."),
              std::string::npos)
        << OutputText();
    // The server's reason has to reach the user along with the form's own line.
    EXPECT_NE(OutputText().find("ON UPDATE"), std::string::npos) << "the server's text: " << OutputText();
}

TEST_F(AMySqlTableFormTest, EachValidationCheckNamesItsCellAndStopsTheSave)
{
    ASSERT_TRUE(server->Exec(itemsSql("items"))) << server->Error();
    AMySqlTableDataDlg* pPage = OpenTable("items");
    ASSERT_NE(pPage, nullptr) << FirstBox();
    Field* pGrid = Grid();
    ASSERT_NE(pGrid, nullptr);
    // Each case sets one cell that does not fit the type. That cell's column is also where the
    // focus must land.
    const struct
    {
        int nColumn;
        const char* value;
        const char* type;
        const char* message;
    } cases[] = {
        {Field::kSizeColumn, "", "DECIMAL", "Field added with type DECIMAL needs a length value."},
        {Field::kSizeColumn, "3", "DATE", "Field added with type DATE supports no length value."},
        {Field::kDecimalsColumn, "2", "INT", "Field added with type INT supports no precision value."},
        {Field::kUnsignedColumn, "1", "VARCHAR",
         "Field added with type VARCHAR supports no unsigned option."},
        {Field::kZerofillColumn, "1", "TEXT", "Field added with type TEXT supports no zerofill option."},
    };
    // One added row serves all the cases, and since none of them is saved it remains an added row
    // throughout.
    pGrid->AddRow();
    const int nRow = pGrid->GetRowCount() - 1;
    for (const auto& c : cases)
    {
        // Clears what the case before left behind; a size of "3" from the DATE case, for example,
        // would otherwise be reported again for INT.
        for (int nColumn : {Field::kSizeColumn, Field::kDecimalsColumn})
            SetCell(pGrid, nRow, nColumn, "");
        for (int nColumn : {Field::kUnsignedColumn, Field::kZerofillColumn})
            SetCell(pGrid, nRow, nColumn, "0");
        SetCell(pGrid, nRow, Field::kNameColumn, "added");
        SetCell(pGrid, nRow, Field::kTypeColumn, c.type);
        // VARCHAR gets a valid length, so that the unsigned option is the only thing to object to.
        if (std::string(c.type) == "VARCHAR")
            SetCell(pGrid, nRow, Field::kSizeColumn, "10");
        SetCell(pGrid, nRow, c.nColumn, c.value);
        // The output keeps growing from case to case, so only the part added by this Save is
        // compared. As the comparison is exact, a second message would fail it as well.
        const size_t nBefore = OutputText().size();
        pPage->SaveObject();
        EXPECT_EQ(OutputText().substr(nBefore), std::string(c.message) + "\n") << c.type;
        // Save puts the focus on the cell at fault, so the user can correct it there.
        const AGridCellId focus = pGrid->GetGridCtrl()->GetFocusCell();
        EXPECT_EQ(focus.row, nRow) << c.type;
        EXPECT_EQ(focus.col, c.nColumn) << c.type;
    }
    // The checks run before anything is sent: after five attempts the log holds no ALTER.
    EXPECT_TRUE(Alters().empty());
}

TEST_F(AMySqlTableFormTest, DropMarksToggleOnReadRowsAndAddedRowsGoWithTheirDefinitions)
{
    ASSERT_TRUE(server->Exec(itemsSql("items"))) << server->Error();
    AMySqlTableDataDlg* pPage = OpenTable("items");
    ASSERT_NE(pPage, nullptr) << FirstBox();
    Field* pGrid = Grid();
    ASSERT_NE(pGrid, nullptr);
    CGridCtrl* pCells = pGrid->GetGridCtrl();
    ASSERT_NE(pCells->GetImageList(), nullptr);
    EXPECT_EQ(pCells->GetImageList()->GetImageCount(), 2) << "the drop mark and the kept mark";
    const int nQty = RowOf(pGrid, "qty");
    pCells->SetSelectedRange(nQty, 0, nQty, Field::kColumnCount - 1);
    pGrid->DropSelectedRows();
    EXPECT_EQ(pCells->GetItemImage(nQty, Field::kMarkColumn), 0);
    EXPECT_EQ(pPage->GetAlterSQL(FALSE),
              ("ALTER TABLE " + server->Name() + ".items DROP COLUMN qty").c_str());
    // The same row is still selected, so the second call meets a marked row and takes the mark
    // back.
    pGrid->DropSelectedRows();
    EXPECT_EQ(pCells->GetItemImage(nQty, Field::kMarkColumn), 1) << "dropped again: the mark taken back";
    EXPECT_EQ(pPage->GetAlterSQL(FALSE), "");

    // Three added rows; the first two dropped: the third moves up with its value list.
    const int nFirst = pGrid->GetRowCount();
    for (int i = 0; i < 3; ++i)
        pGrid->AddRow();
    SetCell(pGrid, nFirst + 2, Field::kNameColumn, "sizes");
    SetCell(pGrid, nFirst + 2, Field::kTypeColumn, "SET");
    pGrid->SetDefinition(nFirst + 2, "SET('s','m')");
    pCells->SetSelectedRange(nFirst, 0, nFirst + 1, Field::kColumnCount - 1);
    // Rows the server does not know are removed at once instead of being marked. Rows 6 and 7 go
    // and row 8 becomes row 6.
    pGrid->DropSelectedRows();
    EXPECT_EQ(pGrid->GetRowCount(), nFirst + 1);
    EXPECT_EQ(pGrid->GetCellText(nFirst, Field::kNameColumn), "sizes");
    // The value lists are kept by row, so they have to move up together with the cells; otherwise
    // "sizes" would end up with the list of a removed row.
    EXPECT_EQ(pGrid->GetDefinition(nFirst), "SET('s','m')");
    CString number;
    number.Format("%i", nFirst);
    EXPECT_EQ(pGrid->GetCellText(nFirst, Field::kNumberColumn), number) << "renumbered";
    EXPECT_EQ(pPage->GetAlterSQL(FALSE),
              ("ALTER TABLE " + server->Name() + ".items ADD COLUMN sizes SET('s','m')").c_str());

    // Command 1173 on the row: the value editor gets its definition and gives back the new one.
    CString shown;
    // The hook must be in place before the command is sent, because SendMessage does not return
    // until the dialog is closed. The hook plays the user: it reads the values, types new ones and
    // presses OK.
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            pWnd->GetDlgItemText(1489, shown);
            pWnd->SetDlgItemText(1489, "s\r\nm\r\nxl");
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    // The command acts on the row that has the focus.
    pCells->SetFocusCell(nFirst, Field::kTypeColumn);
    pGrid->SendMessage(WM_COMMAND, 1173);
    // The hook holds references to local variables of this test, so it is removed before they go
    // out of scope.
    AfxSetModalLoopHook({});
    EXPECT_EQ(shown, "s\r\nm");
    // The third line has become a third value, and the keyword of the old definition is kept.
    EXPECT_EQ(pGrid->GetDefinition(nFirst), "SET('s','m','xl')");
}

TEST_F(AMySqlTableFormTest, PickingAnExistingTableWhileCreatingShowsItForAltering)
{
    ASSERT_TRUE(server->Exec(itemsSql("items"))) << server->Error();
    ATreeElement* pTables = Tables();
    ASSERT_NE(pTables, nullptr) << FirstBox();
    pTables->OnNewObject();
    AMySqlTableDataDlg* pPage = Page();
    ASSERT_NE(pPage, nullptr);
    // The table name is a combo box whose list offers the tables of the database; a negative index
    // from FindItem() means not found.
    auto* pCombo = static_cast<OracleIconListBox*>(pPage->GetDlgItem(AMySqlTableDataDlg::IDC_TABLE));
    ASSERT_GE(pCombo->FindItem("items"), 0) << "the database's tables are offered";
    pCombo->SelectItem("items");
    // Choosing an item from code raises no notification, so the message for a changed selection is
    // sent by hand. It makes the form leave creating mode and load the table.
    pPage->SendMessage(WM_COMMAND, MAKEWPARAM(AMySqlTableDataDlg::IDC_TABLE, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
    EXPECT_TRUE(pPage->IsExistingObject());
    EXPECT_EQ(*pPage->GetObjectName(), "items");
    Field* pGrid = Grid();
    ASSERT_NE(pGrid, nullptr);
    // The header and five columns of "items", not the blank rows a new table starts with.
    EXPECT_EQ(pGrid->GetRowCount(), 6);
}
