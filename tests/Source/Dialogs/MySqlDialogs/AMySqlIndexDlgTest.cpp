// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MySQL index form: the ADD and re-create texts (the form's blanks, names quoted only
// where they need it) and the kind read from SHOW INDEX; then in the started program on the run's
// MariaDB server: Add on a table's "Indexes" folder creates a unique two-column index that the
// folder lists after Refresh; a double click on an index re-creates it with another column order
// in one statement; a column list the server refuses leaves the old index in place; a full-text
// index opens as one; the primary key of an AUTO_INCREMENT column is re-created; another database
// chosen while creating lists its own tables.
#include "AMySql/MySqlTreeTest.h"

#include "AMySql/ATreeMySqlTableFolders.h"
#include "SqlEditor/AShowDDLView.h"
#include "Dialogs/MySqlDialogs/AMySqlIndexChildFrame.h"
#include "Dialogs/MySqlDialogs/AMySqlIndexDlg.h"
#include "Dialogs/MySqlDialogs/AMySqlIndexSql.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "ui/WinControls.h"

namespace
{
using Dlg = AMySqlIndexDlg;
using Sql = AMySqlIndexSql;

// The last two arguments are both one blank, so the expected text stays on one line and its runs
// of blanks are compared exactly. A primary key drops the given name "ix", an empty name leaves
// "ADD INDEX (" with a blank before the bracket, and an empty column list gives "()" with no
// blanks inside.
TEST(AMySqlIndexDlgSqlTest, AddTextsKeepTheFormsBlanksAndQuoteOnlyNamesThatNeedIt)
{
    const std::vector<CString> ab = {"a", "b"};
    const struct
    {
        // Shown only when a case fails, to tell which row of the table it was.
        const char* id;
        Dlg::Kind kind;
        const char* index;
        const char* table;
        std::vector<CString> columns;
        const char* expected;
    } cases[] = {
        {"primary: no name", Dlg::kPrimary, "ix", "t", ab, "ALTER TABLE db.t  ADD PRIMARY KEY (  a,   b   )"},
        {"unique", Dlg::kUnique, "ix", "t", ab, "ALTER TABLE db.t  ADD UNIQUE ix(  a,   b   )"},
        {"non-unique", Dlg::kNonUnique, "ix", "t", ab, "ALTER TABLE db.t  ADD INDEX ix(  a,   b   )"},
        {"full-text", Dlg::kFulltext, "ix", "t", {"a"}, "ALTER TABLE db.t  ADD FULLTEXT ix(  a   )"},
        {"no name", Dlg::kNonUnique, "", "t", {"a"}, "ALTER TABLE db.t  ADD INDEX (  a   )"},
        {"no columns", Dlg::kNonUnique, "ix", "t", {}, "ALTER TABLE db.t  ADD INDEX ix()"},
        {"names needing quotes",
         Dlg::kUnique,
         "my ix",
         "odd t",
         {"a`b"},
         "ALTER TABLE db.`odd t`  ADD UNIQUE `my ix`(  `a``b`   )"},
        {"spelling kept",
         Dlg::kNonUnique,
         "Ix_Mixed",
         "T1",
         {"Col"},
         "ALTER TABLE db.T1  ADD INDEX Ix_Mixed(  Col   )"},
    };
    // A name is quoted only where it must be: "odd t" gets backquotes and the backquote inside
    // "a`b" is doubled, giving `a``b`, while the mixed case of "Ix_Mixed" alone brings no quotes.
    for (const auto& c : cases)
        EXPECT_EQ(Sql::CreateIndexSQL("db", c.table, c.kind, c.index, c.columns, " ", " "), c.expected)
            << c.id;
}

// The primary key is dropped with DROP PRIMARY KEY and has no name in the ADD part, while another
// index is dropped by its name, quoted in both halves when it holds a blank. One comma joins the
// halves, so the server takes or refuses them together.
TEST(AMySqlIndexDlgSqlTest, ReCreatingIsOneStatementThatDropsAndAdds)
{
    EXPECT_EQ(Sql::RecreateIndexSQL("db", "t", "PRIMARY", Dlg::kPrimary, "PRIMARY", {"id"}, " ", " "),
              "ALTER TABLE db.t  DROP PRIMARY KEY, ADD PRIMARY KEY (  id   )");
    EXPECT_EQ(Sql::RecreateIndexSQL("db", "t", "idx a", Dlg::kNonUnique, "idx a", {"b", "a"}, " ", " "),
              "ALTER TABLE db.t  DROP INDEX `idx a`, ADD INDEX `idx a`(  b,   a   )");
}

TEST(AMySqlIndexDlgSqlTest, TheKindComesFromIndexTypeAndNonUnique)
{
    // The values are text, as in a fetched row. A full-text index also has "1" as its non-unique
    // flag, so the type has to decide before the flag does; HASH is no kind of its own and falls
    // back to the flag.
    const struct
    {
        const char *nonUnique, *name, *type;
        Dlg::Kind kind;
    } cases[] = {
        {"0", "PRIMARY", "BTREE", Dlg::kPrimary}, {"0", "ix", "BTREE", Dlg::kUnique},
        {"1", "ix", "BTREE", Dlg::kNonUnique},    {"1", "ft", "FULLTEXT", Dlg::kFulltext},
        {"1", "h", "HASH", Dlg::kNonUnique},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sql::KindOf(c.nonUnique, c.name, c.type), c.kind) << c.name << " " << c.type;
}

// Fixture that reaches the form through the object tree. Indexes() sets m_pRoot and Page() sets
// m_pFrame; Alters() and ShownDDL() read these members, so they make sense only after a form was
// opened.
class AMySqlIndexDlgTest : public MySqlTreeTest
{
protected:
    void SetUp() override
    {
        MySqlTreeTest::SetUp();
        // Output lines are searched for their plain text, so no time is wanted in them.
        Settings().m_sShowTimeInOutput = "0";
        // With "0" a double click opens the form for the index instead of expanding its node;
        // OpenIndex() depends on it.
        Settings().m_sExpandOnDoubleClick = "0";
    }
    void TearDown() override
    {
        // The form goes before the base class takes down what it stands on. A test that closes the
        // form itself must set m_pFrame to null, or this line would use a frame that is already
        // destroyed.
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        MySqlTreeTest::TearDown();
    }
    // The "Indexes" folder of table t1, expanded.
    ATreeElement* Indexes(const std::string& table = "t1")
    {
        // Each call makes a new root and walks down from it, so tables created just before are
        // found. A step that fails hands null on to the end, and the tests then assert on the
        // result.
        m_pRoot = NewRoot(server->Name());
        ATreeElement* pDatabase = m_pRoot ? OpenTestDatabase(m_pRoot) : nullptr;
        ATreeElement* pTables = pDatabase ? Open(pDatabase, "Tables") : nullptr;
        ATreeElement* pTable = pTables ? Open(pTables, table) : nullptr;
        return pTable ? Open(pTable, "Indexes") : nullptr;
    }
    Dlg* Page()
    {
        // Takes whichever MDI child is active, so it has to be called right after the action that
        // opens the form. A window of another class gives null through the cast. Tab 0 holds the
        // form, tab 1 the DDL text.
        m_pFrame = dynamic_cast<AMySqlIndexChildFrame*>(Main()->MDIGetActive());
        return m_pFrame ? dynamic_cast<Dlg*>(m_pFrame->GetTabView(0)) : nullptr;
    }
    // The form a double click on the index opens.
    Dlg* OpenIndex(const std::string& index, const std::string& table = "t1")
    {
        ATreeElement* pIndexes = Indexes(table);
        // The tree is searched by label, which for a unique index is more than its name, so the
        // name is turned into the label first.
        ATreeElement* pIndex = pIndexes ? Find(pIndexes, IndexLabel(index, pIndexes)) : nullptr;
        if (!pIndex)
            return nullptr;
        pIndex->OnDblclk();
        return Page();
    }
    // The bare label of an index below a table node (unique ones carry "  (Unique)").
    std::string IndexLabel(const std::string& index, ATreeElement* pIndexes)
    {
        for (ATreeElement* pChild : Children(pIndexes))
            if (pChild->GetObjectName() == index.c_str())
                return Bare(MySqlTreeTest::Label(pChild).GetString());
        // No child has that name: the name itself goes back, and the search in OpenIndex()
        // decides.
        return index;
    }
    // Sends the button's notification straight to the page. SendMessage returns after the handler
    // has run, so the next line of a test can read the result. The message does not set the check
    // mark of a radio button; a test has to do that itself.
    static void Click(Dlg* pPage, int nId)
    {
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED),
                           reinterpret_cast<LPARAM>(pPage->GetDlgItem(nId)->GetSafeHwnd()));
    }
    // Selects the line of that text in a column list and presses the move button.
    static void Move(Dlg* pPage, int nList, const char* column, int nButton)
    {
        CWnd* pList = pPage->GetDlgItem(nList);
        // Index -1 with FALSE clears the whole selection of a multiple-selection list. Without it
        // a line still selected from before would move along with the wanted one.
        pList->SendMessage(LB_SETSEL, FALSE, -1);
        // Starting at -1 searches from the first line, and the exact match keeps a column from
        // being taken for a longer name that begins the same.
        const int nAt = static_cast<int>(pList->SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                            reinterpret_cast<LPARAM>(column)));
        // A failed ASSERT leaves only this helper, not the calling test; it also needs a function
        // that returns void.
        ASSERT_GE(nAt, 0) << column;
        pList->SendMessage(LB_SETSEL, TRUE, nAt);
        Click(pPage, nButton);
    }
    // The columns of the index, in index order.
    std::vector<std::string> IndexColumns(const std::string& table, const std::string& index)
    {
        // The server's catalogue has one row for each column of an index, and without the ORDER BY
        // their order would not be fixed. Column order is what several tests check.
        return server->QueryColumn(
            "SELECT COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = "
            "DATABASE() AND TABLE_NAME = '" +
            table + "' AND INDEX_NAME = '" + index + "' ORDER BY SEQ_IN_INDEX");
    }
    std::vector<std::string> Alters()
    {
        std::vector<std::string> alters;
        // Only the log of the session behind m_pRoot is read. rfind with position 0 can match only
        // at the start, so it is a plain prefix test.
        for (const std::string& statement : server->LoggedStatements(SessionId(m_pRoot)))
            if (statement.rfind("ALTER TABLE", 0) == 0)
                alters.push_back(statement);
        return alters;
    }
    static std::string Strings(const std::vector<CString>& texts)
    {
        // Joins with commas for short comparisons: {"name", "id"} becomes "name,id" and an empty
        // list becomes "".
        std::string out;
        for (const CString& text : texts)
            out += std::string(out.empty() ? "" : ",") + text.GetString();
        return out;
    }
    std::string ShownDDL()
    {
        if (!m_pFrame || !m_pFrame->SelectTab(1))
            return std::string();
        // The base class name is needed: this method hides the inherited one of the same name,
        // which takes the view as its argument.
        const std::string text = MySqlTreeTest::ShownDDL(m_pFrame->GetTabView(1));
        // Back to the form's tab, so that the test can go on working with its controls.
        m_pFrame->SelectTab(0);
        return text;
    }

    ATreeMySqlRoot* m_pRoot = nullptr;
    AMySqlIndexChildFrame* m_pFrame = nullptr;
};
} // namespace

TEST_F(AMySqlIndexDlgTest, AddOnAnIndexFolderCreatesAUniqueTwoColumnIndexThatTheFolderListsAfterRefresh)
{
    ATreeElement* pIndexes = Indexes();
    ASSERT_NE(pIndexes, nullptr) << FirstBox();
    pIndexes->OnNewObject();
    Dlg* pPage = Page();
    ASSERT_NE(pPage, nullptr);
    EXPECT_FALSE(pPage->IsExistingObject());
    // The folder's table is chosen; "Primary " checked and the name disabled.
    EXPECT_EQ(pPage->GetTableText(), "t1");
    EXPECT_EQ(Strings(pPage->GetTableColumns()), "id,name,note");
    EXPECT_EQ(pPage->GetKind(), Dlg::kPrimary);
    EXPECT_FALSE(pPage->GetDlgItem(Dlg::IDC_INDEX)->IsWindowEnabled());

    // The check marks are set by hand before the click is sent, because the notification alone
    // leaves them as they were and the handler would find "Primary" still checked.
    pPage->CheckRadioButton(Dlg::IDC_PRIMARY, Dlg::IDC_NON_UNIQUE, Dlg::IDC_UNIQUE);
    pPage->CheckDlgButton(Dlg::IDC_PRIMARY, BST_UNCHECKED);
    Click(pPage, Dlg::IDC_UNIQUE);
    EXPECT_TRUE(pPage->GetDlgItem(Dlg::IDC_INDEX)->IsWindowEnabled());
    pPage->GetDlgItem(Dlg::IDC_INDEX)->SetWindowText("Ix_Two");
    // "note" goes over and comes back, so it must leave no trace in the statement. Then "name"
    // moves before "id", against the table's order, which shows that the index takes the order of
    // the moves.
    Move(pPage, Dlg::IDC_TABLE_COLUMNS, "note", Dlg::IDC_MOVE_SELECTED);
    Move(pPage, Dlg::IDC_INDEX_COLUMNS, "note", Dlg::IDC_MOVE_SELECTED_BACK);
    Move(pPage, Dlg::IDC_TABLE_COLUMNS, "name", Dlg::IDC_MOVE_SELECTED);
    Move(pPage, Dlg::IDC_TABLE_COLUMNS, "id", Dlg::IDC_MOVE_SELECTED);
    const std::string db = server->Name();
    EXPECT_EQ(pPage->GetCreateSQL(FALSE),
              ("ALTER TABLE " + db + ".t1  ADD UNIQUE Ix_Two(  name,   id   )").c_str());

    pPage->SaveObject();
    EXPECT_NE(OutputText().find("Index Ix_Two has been created."), std::string::npos) << OutputText();
    EXPECT_EQ(IndexColumns("t1", "Ix_Two"), (std::vector<std::string>{"name", "id"}));
    // One row is enough: the catalogue repeats NON_UNIQUE for both columns of the index.
    EXPECT_EQ(
        server->Query("SELECT NON_UNIQUE FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                      "AND INDEX_NAME = 'Ix_Two' LIMIT 1"),
        "0");
    // The form shows the new index for re-creating now.
    EXPECT_TRUE(pPage->IsExistingObject());
    EXPECT_EQ(*pPage->GetObjectName(), "Ix_Two");
    EXPECT_EQ(Strings(pPage->GetIndexColumns()), "name,id");
    EXPECT_EQ(Strings(pPage->GetTableColumns()), "note");

    // The folder was read before the index existed, so it has to be read again to list it.
    pIndexes->RefreshNode();
    EXPECT_NE(Child(pIndexes, "Ix_Two  (Unique) [2]"), nullptr) << ::testing::PrintToString(Labels(pIndexes));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AMySqlIndexDlgTest, ADoubleClickOnAnIndexReCreatesItWithAnotherColumnOrderInOneStatement)
{
    Dlg* pPage = OpenIndex("idx_multi");
    ASSERT_NE(pPage, nullptr) << FirstBox();
    EXPECT_TRUE(pPage->IsExistingObject());
    EXPECT_EQ(pPage->GetKind(), Dlg::kNonUnique);
    // An existing index keeps its kind, place and name; only its columns can be changed.
    for (int nId : {Dlg::IDC_PRIMARY, Dlg::IDC_UNIQUE, Dlg::IDC_NON_UNIQUE, Dlg::IDC_FULLTEXT,
                    Dlg::IDC_DATABASE, Dlg::IDC_TABLE, Dlg::IDC_INDEX})
        EXPECT_FALSE(pPage->GetDlgItem(nId)->IsWindowEnabled()) << nId;
    EXPECT_EQ(pPage->GetIndexText(), "idx_multi");
    EXPECT_EQ(Strings(pPage->GetIndexColumns()), "name,id");
    EXPECT_EQ(Strings(pPage->GetTableColumns()), "note");

    // Emptying the list first and then moving "id" before "name" turns the order "name,id" around.
    Click(pPage, Dlg::IDC_MOVE_ALL_BACK);
    Move(pPage, Dlg::IDC_TABLE_COLUMNS, "id", Dlg::IDC_MOVE_SELECTED);
    Move(pPage, Dlg::IDC_TABLE_COLUMNS, "name", Dlg::IDC_MOVE_SELECTED);
    const std::string statement =
        "ALTER TABLE " + server->Name() + ".t1  DROP INDEX idx_multi, ADD INDEX idx_multi(  id,   name   )";
    EXPECT_EQ(pPage->GetAlterSQL(FALSE), statement.c_str());
    // "Show DDL" shows the one statement (formatted), no second one.
    const std::string shown = ShownDDL();
    EXPECT_NE(shown.find("DROP INDEX idx_multi,"), std::string::npos) << shown;
    // A line that begins with a slash would mark off a further statement.
    EXPECT_EQ(shown.find("\n/"), std::string::npos) << shown;

    pPage->SaveObject();
    EXPECT_NE(OutputText().find("Index idx_multi has been altered."), std::string::npos) << OutputText();
    // The log must hold exactly this one statement; a DROP and an ADD sent apart would give two
    // entries.
    EXPECT_EQ(Alters(), (std::vector<std::string>{statement}));
    EXPECT_EQ(IndexColumns("t1", "idx_multi"), (std::vector<std::string>{"id", "name"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AMySqlIndexDlgTest, AColumnListTheServerRefusesLeavesTheOldIndexInPlace)
{
    Dlg* pPage = OpenIndex("idx_multi");
    ASSERT_NE(pPage, nullptr) << FirstBox();
    // A TEXT column without a key length in an ordinary index: the server refuses the ADD.
    Move(pPage, Dlg::IDC_TABLE_COLUMNS, "note", Dlg::IDC_MOVE_SELECTED);
    pPage->SaveObject();
    const size_t nResult = OutputText().find("Index idx_multi has not been altered.");
    ASSERT_NE(nResult, std::string::npos) << OutputText();
    EXPECT_GT(nResult, 0u) << "the server's text comes first: " << OutputText();
    // Neither the drop nor the added column took effect, since the refused statement held both.
    EXPECT_EQ(IndexColumns("t1", "idx_multi"), (std::vector<std::string>{"name", "id"}));
}

TEST_F(AMySqlIndexDlgTest, AFullTextIndexOpensAsOneAndAnAutoIncrementKeyIsReCreated)
{
    Dlg* pPage = OpenIndex("ft_note");
    ASSERT_NE(pPage, nullptr) << FirstBox();
    // Both buttons are checked because the server reports a full-text index as non-unique too, and
    // the wrong one could easily be marked.
    EXPECT_EQ(pPage->IsDlgButtonChecked(Dlg::IDC_FULLTEXT), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(pPage->IsDlgButtonChecked(Dlg::IDC_NON_UNIQUE), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(pPage->GetAlterSQL(FALSE),
              ("ALTER TABLE " + server->Name() + ".t1  DROP INDEX ft_note, ADD FULLTEXT ft_note(  note   )")
                  .c_str());
    m_pFrame->DestroyWindow();
    // Cleared at once: if an assertion below ends the test before Page() sets it again, TearDown()
    // must not touch the closed frame.
    m_pFrame = nullptr;

    // The key of an AUTO_INCREMENT column cannot be dropped alone: the one statement keeps it.
    ASSERT_TRUE(
        server->Exec("CREATE TABLE counted (id INT NOT NULL AUTO_INCREMENT, k INT NOT NULL, PRIMARY KEY "
                     "(id))"))
        << server->Error();
    pPage = OpenIndex("PRIMARY", "counted");
    ASSERT_NE(pPage, nullptr) << FirstBox();
    EXPECT_EQ(pPage->GetKind(), Dlg::kPrimary);
    // "k" is appended behind "id", so the AUTO_INCREMENT column stays first in the new key.
    Move(pPage, Dlg::IDC_TABLE_COLUMNS, "k", Dlg::IDC_MOVE_SELECTED);
    EXPECT_EQ(pPage->GetAlterSQL(FALSE),
              ("ALTER TABLE " + server->Name() + ".counted  DROP PRIMARY KEY, ADD PRIMARY KEY (  id,   k   )")
                  .c_str());
    pPage->SaveObject();
    EXPECT_NE(OutputText().find("Index PRIMARY has been altered."), std::string::npos) << OutputText();
    EXPECT_EQ(IndexColumns("counted", "PRIMARY"), (std::vector<std::string>{"id", "k"}));
}

TEST_F(AMySqlIndexDlgTest, AnotherDatabaseChosenWhileCreatingListsItsOwnTables)
{
    const std::string other = server->Unique("o");
    // The second database has to exist before the form is opened, so that its list of databases
    // can offer it.
    ASSERT_TRUE(server->CreateDatabase(other)) << server->Error();
    ASSERT_TRUE(server->Exec("CREATE TABLE `" + other + "`.elsewhere (x INT)")) << server->Error();
    ATreeElement* pIndexes = Indexes();
    ASSERT_NE(pIndexes, nullptr) << FirstBox();
    pIndexes->OnNewObject();
    Dlg* pPage = Page();
    ASSERT_NE(pPage, nullptr);
    auto* pDatabases = static_cast<OracleIconListBox*>(pPage->GetDlgItem(Dlg::IDC_DATABASE));
    ASSERT_GE(pDatabases->FindItem(other.c_str()), 0);
    pDatabases->SelectItem(other.c_str());
    // Selecting an item from code sends no notification, so the one a user's choice would cause is
    // sent by hand; the table list is refilled in answer to it.
    pPage->SendMessage(WM_COMMAND, MAKEWPARAM(Dlg::IDC_DATABASE, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(pDatabases->GetSafeHwnd()));
    auto* pTables = static_cast<OracleIconListBox*>(pPage->GetDlgItem(Dlg::IDC_TABLE));
    EXPECT_GE(pTables->FindItem("elsewhere"), 0);
    EXPECT_LT(pTables->FindItem("t1"), 0);
    // The table chosen before belongs to the first database, so the choice is emptied and must be
    // made again.
    EXPECT_EQ(pPage->GetTableText(), "");
    pTables->SelectItem("elsewhere");
    pPage->SendMessage(WM_COMMAND, MAKEWPARAM(Dlg::IDC_TABLE, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(pTables->GetSafeHwnd()));
    EXPECT_EQ(Strings(pPage->GetTableColumns()), "x");
    // The kind is still the primary key the form starts with, and "x" was not moved over, so the
    // brackets stay empty.
    EXPECT_EQ(pPage->GetCreateSQL(FALSE),
              ("ALTER TABLE " + other + ".elsewhere  ADD PRIMARY KEY ()").c_str());
}
