// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MySQL table and index generators against the run's MariaDB server: golden scripts
// of tables the tests create (defaults of every kind as the server gives them, a table comment, a
// column named like a reserved word, the primary key in key order, grants naming their hosts),
// the table options of a name holding "_", a failing statement, the index scripts (a prefix, two
// columns, unique, PRIMARY as ALTER TABLE), the indexes a table queues, and a database's scripts
// replayed into a second database giving the same columns, keys, indexes, engine and grants.
#include "MySqlDDLTestSupport.h"

#include "DBUtilities/AMySqlUtil.h"
#include "DDLGenerator/AMySqlIndexDDL.h"
#include "DDLGenerator/AMySqlTableDDL.h"

namespace
{
class AMySqlTableDDLTest : public MySqlDDLTest
{
protected:
    // The item table of the golden scripts.
    void CreateItem()
    {
        Exec("CREATE TABLE item (id int NOT NULL AUTO_INCREMENT, name varchar(40) DEFAULT 'x', "
             "`order` int NOT NULL DEFAULT 0, "
             "created timestamp NOT NULL DEFAULT current_timestamp() ON UPDATE current_timestamp(), "
             "starts time DEFAULT '08:30:00', note varchar(30) DEFAULT 'it''s a \\\\ here', "
             "price decimal(10,2) DEFAULT 1.50, nothing int DEFAULT NULL, PRIMARY KEY (id)) "
             "ENGINE=InnoDB AUTO_INCREMENT=5 COMMENT='the \"item\" table'");
    }
};

const char* const kItem =
    "CREATE TABLE item(\n"
    "\tid int(11) not null AUTO_INCREMENT,\n"
    "\tname varchar(40)  DEFAULT 'x',\n"
    "\t`order` int(11) not null DEFAULT 0,\n"
    "\tcreated timestamp not null DEFAULT current_timestamp() ON UPDATE CURRENT_TIMESTAMP(),\n"
    "\tstarts time  DEFAULT '08:30:00',\n"
    "\tnote varchar(30)  DEFAULT 'it''s a \\\\ here',\n"
    "\tprice decimal(10,2)  DEFAULT 1.50,\n"
    "\tnothing int(11),\n"
    "\tPRIMARY KEY(id))\n"
    "\t\tENGINE = InnoDB\n"
    "\tAUTO_INCREMENT = 5\n"
    "\tCOMMENT = \"the \"\"item\"\" table\"\n"
    "\tROW_FORMAT = dynamic\n"
    "/\n";
} // namespace

TEST_F(AMySqlTableDDLTest, EveryOptionOffGivesTheTableStatementWithItsDefaultsAsTheServerGivesThem)
{
    // Defaults were quoted by a guess from the type: DEFAULT 'current_timestamp()' was refused and
    // a TIME default went unquoted.
    CreateItem();
    EXPECT_EQ(Script<AMySqlTableDDL>("item"), kItem);
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(AMySqlTableDDLTest, DropPrefixCommentsAndGrantsNameTheTableAndTheAccountsWithTheirHosts)
{
    CreateItem();
    const std::string reader = UserName("reader");
    CreateUser(reader, "localhost");
    Exec("GRANT SELECT, INSERT ON item TO '" + reader + "'@'localhost' WITH GRANT OPTION");
    Exec("GRANT UPDATE (name) ON item TO '" + reader + "'@'localhost'");
    DDLOptions options;
    options.bDrop = options.bPrefix = options.bComments = options.bGrants = TRUE;
    const std::string script = Script<AMySqlTableDDL>("item", options);
    const std::string db = database.GetString();
    std::string create = kItem;
    create.replace(0, std::string("CREATE TABLE item").size(), "CREATE TABLE " + db + ".item");
    const std::string account = reader + "@\"localhost\"";
    EXPECT_EQ(script, "-- Drop the table item\nDROP TABLE " + db + ".item\n/\n-- Creation of table item\n" +
                          create + "-- Grant column privileges of table item\nGRANT UPDATE (name) ON " + db +
                          ".item TO " + account +
                          "\n/\n-- Grant table privileges of table item\nGRANT SELECT, INSERT ON " + db +
                          ".item TO " + account + " WITH GRANT OPTION\n/\n");
}

TEST_F(AMySqlTableDDLTest, TheKeyListsItsColumnsInKeyOrderAndTheOptionsComeFromTheTableOfThatName)
{
    // SHOW TABLE STATUS LIKE 'a_b' also read table axb.
    Exec("CREATE TABLE axb (v int) ENGINE=MyISAM COMMENT='not this one'");
    Exec("CREATE TABLE a_b (a int NOT NULL, b text, c int NOT NULL, PRIMARY KEY (c, a)) ENGINE=Aria");
    EXPECT_EQ(Script<AMySqlTableDDL>("a_b"), "CREATE TABLE a_b(\n"
                                             "\ta int(11) not null,\n"
                                             "\tb text,\n"
                                             "\tc int(11) not null,\n"
                                             "\tPRIMARY KEY(c, a))\n"
                                             "\t\tENGINE = Aria\n"
                                             "\tROW_FORMAT = page\n"
                                             "/\n");
}

TEST_F(AMySqlTableDDLTest, AFailingStatementShowsItsErrorOnceAndEndsTheScriptWhereItStood)
{
    DDLOptions options;
    options.bComments = TRUE;
    EXPECT_EQ(Script<AMySqlTableDDL>("missing", options),
              "-- Creation of table missing\nCREATE TABLE missing(\n\t");
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_NE(services.Messages()[0].text.Find("missing"), -1) << services.Messages()[0].text.GetString();
}

namespace
{
class AMySqlIndexDDLTest : public MySqlDDLTest
{
protected:
    void SetUp() override
    {
        MySqlDDLTest::SetUp();
        Exec("CREATE TABLE t (id int NOT NULL, name varchar(40), a int, b int, u int, PRIMARY KEY (id), "
             "INDEX by_name (name(10)), INDEX ab (a, b), UNIQUE INDEX uq (u))");
    }
};
} // namespace

TEST_F(AMySqlIndexDDLTest, IndexScriptsOfAPrefixTwoColumnsAUniqueIndexAndThePrimaryKey)
{
    // A column indexed whole got its declared size ("id(11)"), which the server refuses.
    const struct
    {
        const char* pszIndex;
        const char* pszScript;
    } cases[] = {
        {"t.by_name", "CREATE INDEX by_name ON t(\n\tname(10))\n/\n"},
        {"t.ab", "CREATE INDEX ab ON t(\n\ta,\n\tb)\n/\n"},
        {"t.uq", "CREATE UNIQUE INDEX uq ON t(\n\tu)\n/\n"},
        {"t.PRIMARY", "ALTER TABLE t\n\tADD PRIMARY KEY  (\n\tid)\n/\n"},
        {"t.none", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Script<AMySqlIndexDDL>(c.pszIndex), c.pszScript) << c.pszIndex;
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(AMySqlIndexDDLTest, DropPrefixAndCommentsQualifyTheTableButNotThePrimaryKeysTable)
{
    DDLOptions options;
    options.bDrop = options.bPrefix = options.bComments = TRUE;
    const std::string db = database.GetString();
    EXPECT_EQ(Script<AMySqlIndexDDL>("t.ab", options),
              "-- Drop the index ab\nDROP INDEX ab ON " + db +
                  ".t\n/\n-- Creation of index ab\nCREATE INDEX ab ON " + db + ".t(\n\ta,\n\tb)\n/\n");
    EXPECT_EQ(Script<AMySqlIndexDDL>("t.PRIMARY", options),
              "-- Drop the index PRIMARY\nDROP INDEX `PRIMARY` ON " + db +
                  ".t\n/\n-- Creation of index PRIMARY\nALTER TABLE t\n\tADD PRIMARY KEY  (\n\tid)\n/\n");
}

TEST_F(AMySqlIndexDDLTest, ATableQueuesOneGeneratorPerIndexAndNoneForThePrimaryKey)
{
    AExtractList& list = *app.GetExtractList();
    Script<AMySqlTableDDL>("t");
    EXPECT_EQ(list.GetCount(), 0) << "without IncludeIndexes";
    DDLOptions options;
    options.bIndexes = TRUE;
    Script<AMySqlTableDDL>("t", options);
    std::vector<std::string> queued;
    for (INT_PTR i = 0; i < list.GetCount(); ++i)
    {
        auto* pIndex = dynamic_cast<AMySqlIndexDDL*>(list.GetAt(i));
        ASSERT_NE(pIndex, nullptr);
        EXPECT_EQ(pIndex->GetOwnerText(), database);
        EXPECT_EQ(pIndex->GetConnection(), connection.get());
        queued.push_back(pIndex->GetNameText().GetString());
    }
    // In the server's order: it lists the unique index first.
    EXPECT_EQ(queued, (std::vector<std::string>{"t.uq", "t.by_name", "t.ab"}));
}

TEST_F(AMySqlTableDDLTest, ADatabasesScriptsReplayedIntoASecondDatabaseGiveTheSameTables)
{
    CreateItem();
    Exec("CREATE TABLE `select` (`key` int NOT NULL, `group` varchar(20) NOT NULL DEFAULT '', "
         "body text, at datetime DEFAULT current_timestamp(), flag enum('y','n') DEFAULT 'n', "
         "PRIMARY KEY (`group`, `key`), UNIQUE KEY by_key (`key`), KEY prefix (body(12), at)) ENGINE=MyISAM");
    const std::string clerk = UserName("clerk");
    CreateUser(clerk, "localhost");
    CreateUser(clerk, "%");
    Exec("GRANT SELECT, DELETE ON item TO '" + clerk + "'@'localhost'");
    Exec("GRANT SELECT (body), UPDATE (body, flag) ON `select` TO '" + clerk + "'@'%'");

    AExtractList& list = *app.GetExtractList();
    ASSERT_EQ(AMySqlUtil().ExtractTablesAndIndexes(connection.get(), database), 1);
    list.SortByOrder(list.GetCount());
    std::string script;
    DDLOptions options;
    options.bComments = options.bGrants = TRUE;
    for (INT_PTR i = 0; i < list.GetCount(); ++i)
    {
        Apply(*list.GetAt(i), options);
        script += list.GetAt(i)->GetCreateScript().GetString();
    }
    const CString copy = database.Left(58) + "_copy";
    connection->DropDatabase(copy);
    ASSERT_EQ(connection->CreateDatabase(copy), 1);
    connection->UseDatabase(copy);
    for (const std::string& statement : Statements(script))
        Exec(statement);
    connection->UseDatabase(database);
    EXPECT_TRUE(services.Messages().empty());

    const auto same =
        [&](const char* pszColumns, const char* pszTable, const char* pszSchemaColumn, const char* pszOrder)
    {
        const auto rows = [&](const CString& schema)
        {
            return Rows(std::string("SELECT ") + pszColumns + " FROM information_schema." + pszTable +
                        " WHERE " + pszSchemaColumn + " = '" + schema.GetString() + "' ORDER BY " + pszOrder);
        };
        const std::vector<std::string> original = rows(database);
        EXPECT_FALSE(original.empty()) << pszTable;
        EXPECT_EQ(rows(copy), original) << pszTable;
    };
    same("TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, COLUMN_DEFAULT, IS_NULLABLE, COLUMN_TYPE, COLUMN_KEY, "
         "EXTRA",
         "COLUMNS", "TABLE_SCHEMA", "TABLE_NAME, ORDINAL_POSITION");
    same("TABLE_NAME, INDEX_NAME, NON_UNIQUE, SEQ_IN_INDEX, COLUMN_NAME, SUB_PART", "STATISTICS",
         "TABLE_SCHEMA", "TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX");
    same("TABLE_NAME, TABLE_TYPE, ENGINE", "TABLES", "TABLE_SCHEMA", "TABLE_NAME");
    same("GRANTEE, TABLE_NAME, PRIVILEGE_TYPE, IS_GRANTABLE", "TABLE_PRIVILEGES", "TABLE_SCHEMA",
         "GRANTEE, TABLE_NAME, PRIVILEGE_TYPE");
    same("GRANTEE, TABLE_NAME, COLUMN_NAME, PRIVILEGE_TYPE, IS_GRANTABLE", "COLUMN_PRIVILEGES",
         "TABLE_SCHEMA", "GRANTEE, TABLE_NAME, COLUMN_NAME, PRIVILEGE_TYPE");
    connection->DropDatabase(copy);
}
