// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ANORQConnection: the data-source name, the texts before and after connect, refusals,
// ending transactions, cloning.
#include "ANORQTestFixture.h"

// The driver manager's call, declared here: its header clashes with the platform's types.
extern "C" short SQLSetConnectAttr(void* connection, int attribute, void* value, int length);

using ANORQConnectionTest = ANORQTest;

TEST_F(ANORQConnectionTest, TextsAreBlankUntilConnectAndKindNumbersAreSet)
{
    ANORQConnection fresh;
    EXPECT_EQ(*fresh.GetUser(), CString(' ', 4096));
    EXPECT_EQ(*fresh.GetPort(), CString(' ', 4096));
    EXPECT_EQ(*fresh.GetServerText(), CString(' ', 1000));
    EXPECT_EQ(fresh.GetKind(), DBKIND_NORQ);
    EXPECT_EQ(*fresh.GetEngineName(), "NORQ Server");
    EXPECT_EQ(fresh.GetRootKind(), 1200);
    EXPECT_EQ(fresh.GetSyntaxType(), 31);
    EXPECT_EQ(fresh.GetIconId(), 5409);
    EXPECT_EQ(fresh.GetImageIndex(), 263);
    EXPECT_EQ(fresh.disconnect(), 1);
    // Nothing to commit on a session that never connected.
    EXPECT_EQ(fresh.Commit(), 0);
}

TEST_F(ANORQConnectionTest, DataSourceIsServerColonPortAndAnEmptyPortKeepsTheColon)
{
    EXPECT_TRUE(connection->isConnected());
    EXPECT_EQ(*connection->GetServerText(), (db.Host() + ":" + db.Port()).c_str());
    EXPECT_EQ(*connection->GetUserText(), db.User().c_str());
    EXPECT_EQ(*connection->GetPort(), db.Port().c_str());
    EXPECT_EQ(Connect(*connection), 1); // already connected
    EXPECT_EQ(connection->disconnect(), 0);
    EXPECT_EQ(connection->disconnect(), 1);

    sources.AddPostgreSQL("dsn://" + db.Host() + ":", db.Host(), db.Port(), db.Name());
    ANORQConnection other;
    CString user(db.User().c_str()), password, server(db.Host().c_str()), port;
    ASSERT_EQ(other.connect(&user, &password, &server, &port), 0) << Boxes();
    EXPECT_EQ(*other.GetServerText(), (db.Host() + ":").c_str());
}

TEST_F(ANORQConnectionTest, RefusedConnectShowsTheDiagnosticAndCanBeRetried)
{
    ANORQConnection other;
    EXPECT_EQ(Connect(other, "1"), 1); // no such data source
    std::vector<AConnectionServicesRecorder::Message> boxes = services.Messages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "TarvikSQL Error");
    EXPECT_EQ(boxes[0].text.Left(12), "ERROR(IM002,") << boxes[0].text.GetString();
    EXPECT_EQ(boxes[0].text.Right(2), " \n");
    EXPECT_FALSE(other.isConnected());
    EXPECT_EQ(Connect(other), 0) << Boxes();
}

TEST_F(ANORQConnectionTest, RollbackUndoesPendingWorkAndCommitKeepsIt)
{
    ASSERT_EQ(Exec("CREATE TABLE t (n integer)"), 0);
    // The PostgreSQL driver ends a transaction begun by a statement itself, so the session is
    // put into manual commit the ODBC way to have work pending.
    ASSERT_EQ(SQLSetConnectAttr(connection->GetConnectionHandle(), 102 /* autocommit */, nullptr, -6), 0);
    ASSERT_EQ(Exec("INSERT INTO t VALUES (1)"), 0);
    EXPECT_EQ(db.Query("SELECT count(*) FROM t"), "0");
    EXPECT_EQ(connection->Rollback(), 1);
    EXPECT_EQ(Rows("SELECT count(*) FROM t"), std::vector<std::string>{"0"});

    ASSERT_EQ(Exec("INSERT INTO t VALUES (2)"), 0);
    EXPECT_EQ(connection->Commit(), 1);
    EXPECT_EQ(db.Query("SELECT n FROM t"), "2");
    EXPECT_TRUE(services.Messages().empty()) << Boxes();
}

TEST_F(ANORQConnectionTest, CloneIsASecondSessionWithTheSameLogin)
{
    std::unique_ptr<AConnection> copy(connection->clone(connection.get()));
    auto* clone = dynamic_cast<ANORQConnection*>(copy.get());
    ASSERT_NE(clone, nullptr);
    ASSERT_TRUE(clone->isConnected()) << Boxes();
    EXPECT_EQ(*clone->GetServerText(), *connection->GetServerText());
    EXPECT_EQ(*clone->GetPassword(), "secret");
    ASSERT_EQ(ANORQRunner::Exec(clone, "CREATE TABLE c (n integer)"), 0);
    EXPECT_EQ(Rows("SELECT count(*) FROM c"), std::vector<std::string>{"0"});
}

TEST_F(ANORQConnectionTest, TypeNamesAreOneEmptyArray)
{
    CStringArray& names = connection->GetDataTypes();
    EXPECT_EQ(names.GetSize(), 0);
    EXPECT_EQ(&ANORQConnection().GetDataTypes(), &names);
}
