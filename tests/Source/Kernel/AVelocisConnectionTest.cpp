// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AVelocisConnection against the stand-in client over unixODBC and SQLite.
#include "AVelocisTestFixture.h"

#include "core/WinStyles.h"

TEST_F(AVelocisTest, ConnectRecordsTheLoginAndTheKindsNumbers)
{
    auto connection = Connected();
    EXPECT_TRUE(connection->isConnected());
    EXPECT_STREQ(*connection->GetUser(), "ann");
    EXPECT_STREQ(*connection->GetPassword(), "pw");
    EXPECT_STREQ(*connection->GetDatabase(), "VELOCISDB");
    EXPECT_STREQ(*connection->GetUserText(), "ann");
    EXPECT_STREQ(*connection->GetServerText(), "VELOCISDB");
    EXPECT_EQ(connection->GetKind(), DBKIND_VELOCIS);
    EXPECT_STREQ(*connection->GetEngineName(), "Birdstep RDM");
    EXPECT_EQ(connection->GetRootKind(), 400);
    EXPECT_EQ(connection->GetSyntaxType(), 6);
    EXPECT_EQ(connection->GetIconId(), 875);
    EXPECT_EQ(connection->GetImageIndex(), 102);

    // Connected already: refused, nothing changes.
    CString user("bob"), password("x"), database("VELOCISDB");
    EXPECT_EQ(connection->connect(&user, &password, &database), 1);
    EXPECT_STREQ(*connection->GetUser(), "ann");
}

TEST_F(AVelocisTest, AnEmptyDatabaseIsStoredAsEightBlanks)
{
    auto connection = Loaded();
    CString user("ann"), password("pw"), database;
    const int result = connection->connect(&user, &password, &database);
    connection->ShowError(nullptr);
    ASSERT_EQ(result, 0) << Boxes();
    EXPECT_STREQ(*connection->GetDatabase(), "        ");
    EXPECT_STREQ(database, "        ");
}

TEST_F(AVelocisTest, AFailedConnectLeavesTheObjectUnconnectedAndShowsTheKeptError)
{
    sources.AddSQLite("BROKEN", "/nonexistent-folder/none.db");
    auto connection = Loaded();
    CString user("ann"), password("pw"), database("BROKEN");
    EXPECT_EQ(connection->connect(&user, &password, &database), 1);
    EXPECT_FALSE(connection->isConnected());
    EXPECT_EQ(connection->GetConnectionHandle(), nullptr);
    EXPECT_TRUE(services.Messages().empty()) << "connect itself shows nothing";
    EXPECT_EQ(connection->disconnect(), 1);
    connection->ShowError(nullptr);
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(std::string(services.Messages()[0].text.GetString()).rfind("ERROR(", 0), 0u) << Boxes();
    services.Clear();

    // The same object connects afterwards.
    database = "VELOCISDB";
    EXPECT_EQ(connection->connect(&user, &password, &database), 0) << Boxes();
    EXPECT_TRUE(connection->isConnected());
}

TEST_F(AVelocisTest, DisconnectEndsTheSessionOnce)
{
    auto connection = Connected();
    EXPECT_EQ(connection->disconnect(), 0);
    EXPECT_FALSE(connection->isConnected());
    EXPECT_EQ(connection->disconnect(), 1);
}

TEST_F(AVelocisTest, CloneConnectsWithTheSourcesLogin)
{
    auto connection = Connected();
    std::unique_ptr<AConnection> copy(connection->clone(connection.get()));
    ASSERT_NE(copy, nullptr);
    auto* pVelocis = dynamic_cast<AVelocisConnection*>(copy.get());
    ASSERT_NE(pVelocis, nullptr);
    EXPECT_TRUE(pVelocis->isConnected());
    EXPECT_STREQ(*pVelocis->GetDatabase(), "VELOCISDB");
}

TEST_F(AVelocisTest, ShowErrorShowsTheStatementsErrorRecordInItsForm)
{
    auto connection = Connected();
    CString sql("SELECT nope FROM missing_table");
    AVelocisCursor cursor(connection.get(), &sql, 1);
    EXPECT_EQ(cursor.execute(0), 1);
    const auto boxes = services.Messages();
    ASSERT_EQ(boxes.size(), 1u) << Boxes();
    EXPECT_STREQ(boxes[0].title, "TarvikSQL Error");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONERROR));
    const std::string text = boxes[0].text.GetString();
    EXPECT_EQ(text.rfind("ERROR(", 0), 0u) << text;
    EXPECT_NE(text.find("):"), std::string::npos) << text;
    EXPECT_NE(text.find("missing_table"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 2), " \n") << text;
}

TEST_F(AVelocisTest, AMissingClientLeavesTheConnectionUnusable)
{
    AVelocisConnection connection("/nonexistent/libcrdbc.so");
    EXPECT_FALSE(connection.IsLibraryLoaded());
    CString user("ann"), password("pw"), database("VELOCISDB");
    EXPECT_EQ(connection.connect(&user, &password, &database), 1);
}
