// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MySQL user generator against the run's MariaDB server: a user of two hosts in the
// server's row order with REVOKE, ALL PRIVILEGES, the initial password and WITH GRANT OPTION;
// USAGE and ALTER alone with their blanks; the global list read from every *_priv column; and the
// column and table grants naming the account with its host.
#include "MySqlDDLTestSupport.h"

#include "DDLGenerator/AMySqlUserDDL.h"

namespace
{
using AMySqlUserDDLTest = MySqlDDLTest;
} // namespace

TEST_F(AMySqlUserDDLTest, AUserOfTwoHostsGetsARevokeAndAGrantPerHostInTheServersOrder)
{
    const std::string app = UserName("app");
    CreateUser(app, "localhost", "secret");
    CreateUser(app, "%");
    Exec("GRANT ALL PRIVILEGES ON *.* TO '" + app + "'@'localhost' WITH GRANT OPTION");
    Exec("GRANT SELECT, INSERT ON *.* TO '" + app + "'@'%'");
    DDLOptions options;
    options.bDrop = options.bComments = TRUE;
    std::string expected = "-- Creation of user " + app + "\n";
    // The hosts in the order the generator's statement gives them.
    for (std::string host : Rows("SELECT * FROM   mysql.user WHERE  User = '" + app + "'"))
    {
        host = host.substr(0, host.find('|'));
        const std::string account = app + "@\"" + host + "\"";
        expected += "REVOKE ALL PRIVILEGES ON *.* FROM " + account + "\n/\n";
        if (host == "localhost")
            expected += "GRANT ALL PRIVILEGES\n\tON *.* TO " + account +
                        "\n\tIDENTIFIED BY 'Welcome1'\n\tWITH GRANT OPTION\n/\n";
        else
            expected += "GRANT SELECT, INSERT\n\tON *.* TO " + account + "\n/\n";
    }
    EXPECT_EQ(Script<AMySqlUserDDL>(app.c_str(), options), expected);
    EXPECT_EQ(expected.find("secret"), std::string::npos);
}

TEST_F(AMySqlUserDDLTest, GlobalListsOfUsageAlterAloneAndPrivilegesOfEveryPrivColumn)
{
    // Only 14 columns were read: SHOW DATABASES and the later privileges were dropped, and ALL
    // PRIVILEGES followed from 13 of them.
    const struct
    {
        const char* pszUser;
        const char* pszGrant; // empty: none
        const char* pszList;
        bool bGrantOption;
    } cases[] = {
        {"usage", "", " USAGE ", false},
        {"alter", "ALTER", "ALTER ", false},
        {"index", "SELECT, INDEX", "SELECT, INDEX", false},
        {"later", "SELECT, SHOW DATABASES, CREATE TEMPORARY TABLES, REPLICATION CLIENT",
         "SELECT, SHOW DATABASES, CREATE TEMPORARY TABLES, REPLICATION CLIENT", false},
        {"alterx", "ALTER, EVENT", "ALTER, EVENT", false},
        {"granter", "", " USAGE ", true},
    };
    for (const auto& c : cases)
    {
        const std::string user = UserName(c.pszUser);
        CreateUser(user, "%");
        if (*c.pszGrant)
            Exec(std::string("GRANT ") + c.pszGrant + " ON *.* TO '" + user + "'@'%'");
        if (c.bGrantOption)
            Exec("GRANT USAGE ON *.* TO '" + user + "'@'%' WITH GRANT OPTION");
        const std::string expected = std::string("GRANT ") + c.pszList + "\n\tON *.* TO " + user + "@\"%\"" +
                                     (c.bGrantOption ? "\n\tWITH GRANT OPTION" : "") + "\n/\n";
        EXPECT_EQ(Script<AMySqlUserDDL>(user.c_str()), expected) << c.pszUser;
    }
}

TEST_F(AMySqlUserDDLTest, ColumnAndTableGrantsNameTheAccountWithItsHost)
{
    // Column and table grants named the user alone: a grant to user@'%', or error 1133.
    Exec("CREATE TABLE orders (id int, note varchar(10))");
    Exec("CREATE TABLE parts (id int)");
    const std::string clerk = UserName("clerk");
    CreateUser(clerk, "localhost");
    Exec("GRANT SELECT (note), INSERT (note) ON orders TO '" + clerk + "'@'localhost'");
    Exec("GRANT UPDATE ON parts TO '" + clerk + "'@'localhost'");
    const std::string db = database.GetString();
    const std::string account = clerk + "@\"localhost\"";
    DDLOptions options;
    options.bComments = TRUE;
    const std::string global =
        "-- Creation of user " + clerk + "\nGRANT  USAGE \n\tON *.* TO " + account + "\n/\n";
    EXPECT_EQ(
        Script<AMySqlUserDDL>(clerk.c_str(), options),
        global +
            "-- Grant column privileges of table orders\nGRANT SELECT (note), INSERT (note) ON orders TO " +
            account + "\n/\n-- Grant table privileges of table parts\nGRANT UPDATE ON parts TO " + account +
            "\n/\n");
    options.bPrefix = TRUE;
    const std::string script = Script<AMySqlUserDDL>(clerk.c_str(), options);
    EXPECT_NE(script.find(" ON " + db + ".orders TO "), std::string::npos) << script;
    EXPECT_NE(script.find("GRANT UPDATE ON " + db + ".parts TO " + account), std::string::npos) << script;

    // Replayed, the statements give the same rights.
    const std::vector<std::string> before =
        Rows("SELECT TABLE_NAME, COLUMN_NAME, PRIVILEGE_TYPE FROM information_schema.COLUMN_PRIVILEGES WHERE "
             "GRANTEE = '''" +
             clerk + "''@''localhost''' ORDER BY 1, 2, 3");
    ASSERT_EQ(before.size(), 2u);
    Exec("REVOKE ALL PRIVILEGES, GRANT OPTION FROM '" + clerk + "'@'localhost'");
    for (const std::string& statement : Statements(script))
        Exec(statement);
    EXPECT_EQ(Rows("SELECT TABLE_NAME, COLUMN_NAME, PRIVILEGE_TYPE FROM information_schema.COLUMN_PRIVILEGES "
                   "WHERE GRANTEE = '''" +
                   clerk + "''@''localhost''' ORDER BY 1, 2, 3"),
              before);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM information_schema.TABLE_PRIVILEGES WHERE GRANTEE = '''" + clerk +
                   "''@''localhost'''"),
              std::vector<std::string>{"1"});
    EXPECT_TRUE(services.Messages().empty());
}
