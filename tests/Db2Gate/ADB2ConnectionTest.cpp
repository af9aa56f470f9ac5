// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ADB2Connection: loading CLI from the DB2 path setting, connecting, the manual-commit
// session with commit and rollback, the type names, cloning.
#include "ADB2TestFixture.h"

#include <filesystem>

using ADB2ConnectionTest = ADB2Test;

TEST_F(ADB2ConnectionTest, ConnectStoresTheLoginAndTheKindNumbers)
{
    EXPECT_TRUE(connection->isConnected());
    EXPECT_EQ(*connection->GetDatabase(), "TARVIKDB2");
    EXPECT_EQ(*connection->GetHost(), "localhost");
    EXPECT_EQ(*connection->GetServerText(), "TARVIKDB2");
    EXPECT_EQ(*connection->GetUserText(), db.User().c_str());
    EXPECT_EQ(connection->GetKind(), DBKIND_DB2);
    EXPECT_EQ(*connection->GetEngineName(), "DB2");
    EXPECT_EQ(connection->GetRootKind(), 800);
    EXPECT_EQ(connection->GetSyntaxType(), 27);
    EXPECT_EQ(connection->GetIconId(), 5253);
    EXPECT_EQ(connection->GetImageIndex(), 182);
    // A second connect leaves the session alone.
    EXPECT_EQ(Connect(*connection), 1);
    EXPECT_TRUE(connection->isConnected());
    EXPECT_EQ(connection->disconnect(), 0);
    EXPECT_EQ(connection->disconnect(), 1);
    // A commit that cannot run fails without a box.
    EXPECT_EQ(connection->Commit(), 0);
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(ADB2ConnectionTest, RefusedConnectFailsSilentlyAndKeepsTheReason)
{
    ADB2Connection other;
    CString host("localhost"), database, user("nobody"), password("x");
    EXPECT_EQ(other.connect(&host, &database, &user, &password), 1);
    // An empty alias is sent as 8 blanks, and the caller sees them.
    EXPECT_EQ(database, "        ");
    EXPECT_FALSE(other.isConnected());
    EXPECT_FALSE(other.GetError().IsEmpty());
    EXPECT_TRUE(services.Messages().empty());

    CString unknown("NO_SUCH_SOURCE");
    EXPECT_EQ(other.connect(&host, &unknown, &user, &password), 1);
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(ADB2ConnectionTest, WorkIsPendingUntilCommitAndRollbackUndoesIt)
{
    ASSERT_EQ(Exec("CREATE TABLE t (n integer)"), 0);
    ASSERT_EQ(connection->Commit(), 1);
    ASSERT_EQ(Exec("INSERT INTO t VALUES (1)"), 0);
    // Manual commit: another session does not see the row yet.
    EXPECT_EQ(db.Query("SELECT count(*) FROM t"), "0");
    EXPECT_EQ(connection->Commit(), 1);
    EXPECT_EQ(db.Query("SELECT count(*) FROM t"), "1");

    ASSERT_EQ(Exec("INSERT INTO t VALUES (2)"), 0);
    EXPECT_EQ(connection->Rollback(), 1);
    EXPECT_EQ(Rows("SELECT n FROM t ORDER BY n"), std::vector<std::string>{"1"});
    EXPECT_EQ(connection->Commit(), 1);
    EXPECT_EQ(db.Query("SELECT count(*) FROM t"), "1");
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(ADB2ConnectionTest, TypeNamesComeFromTheServerWithoutCommittingPendingWork)
{
    ASSERT_EQ(Exec("CREATE TABLE t (n integer)"), 0);
    ASSERT_EQ(connection->Commit(), 1);
    ASSERT_EQ(Exec("INSERT INTO t VALUES (1)"), 0);

    CStringArray& names = connection->GetDataTypes();
    EXPECT_GT(names.GetSize(), 5);
    bool hasVarchar = false;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        hasVarchar = hasVarchar || names[i] == "varchar";
    EXPECT_TRUE(hasVarchar);
    // The same array, emptied and filled again.
    const INT_PTR count = names.GetSize();
    EXPECT_EQ(&connection->GetDataTypes(), &names);
    EXPECT_EQ(names.GetSize(), count);

    // The insert is still pending: reading the types committed nothing.
    EXPECT_EQ(db.Query("SELECT count(*) FROM t"), "0");
    EXPECT_EQ(connection->Rollback(), 1);
    EXPECT_EQ(Rows("SELECT count(*) FROM t"), std::vector<std::string>{"0"});
}

TEST_F(ADB2ConnectionTest, UnconnectedTypeNamesAreTheNineFixedOnes)
{
    ADB2Connection other;
    CStringArray& names = other.GetDataTypes();
    ASSERT_EQ(names.GetSize(), 9);
    EXPECT_EQ(names[0], "CHAR");
    EXPECT_EQ(names[8], "VARCHAR2");
}

TEST_F(ADB2ConnectionTest, CloneIsAnIndependentSessionWithTheSameLogin)
{
    ASSERT_EQ(Exec("CREATE TABLE t (n integer)"), 0);
    ASSERT_EQ(connection->Commit(), 1);
    std::unique_ptr<AConnection> copy(connection->clone(connection.get()));
    auto* clone = dynamic_cast<ADB2Connection*>(copy.get());
    ASSERT_NE(clone, nullptr);
    ASSERT_TRUE(clone->isConnected()) << clone->GetError().GetString();
    EXPECT_EQ(*clone->GetDatabase(), "TARVIKDB2");
    EXPECT_EQ(*clone->GetUser(), db.User().c_str());
    EXPECT_EQ(*clone->GetPassword(), "secret");
    ASSERT_EQ(Exec("INSERT INTO t VALUES (7)", clone), 0);
    EXPECT_EQ(clone->Commit(), 1);
    EXPECT_EQ(Rows("SELECT n FROM t"), std::vector<std::string>{"7"});
}

TEST_F(ADB2ConnectionTest, MissingOrWrongLibraryIsReportedAndConnectFailsSilently)
{
    // A library that loads but is not CLI, where the DB2 path points.
    const std::string wrong = tarvik::test::MakeTempFolder("notcli");
    std::filesystem::create_directories(wrong + "/lib");
    std::filesystem::create_symlink(TARVIK_NOT_CLI_LIBRARY, wrong + "/lib/libdb2.so");
    const char* wrongDll =
        "Could not load function in library.\nPerhaps this is the wrong DLL for DB2 access.";
    struct Case
    {
        std::string id, folder;
        std::vector<std::string> boxes;
    } cases[] = {
        {"missing",
         "/nonexistent/sqllib",
         {"Could not load library\n/nonexistent/sqllib/lib/libdb2.so", wrongDll}},
        {"not CLI", wrong, {wrongDll}},
        {"no setting", "", {"Could not load library\n", wrongDll}},
    };
    for (const Case& c : cases)
    {
        SetDb2Path(c.folder.c_str());
        services.Clear();
        ADB2Connection broken;
        std::vector<std::string> texts;
        for (const AConnectionServicesRecorder::Message& box : services.Messages())
        {
            texts.push_back(box.text.GetString());
            EXPECT_EQ(box.title, "TarvikSQL Error") << c.id;
        }
        EXPECT_EQ(texts, c.boxes) << c.id;
        services.Clear();
        EXPECT_EQ(Connect(broken), 1) << c.id;
        EXPECT_TRUE(services.Messages().empty()) << c.id;
    }
}
