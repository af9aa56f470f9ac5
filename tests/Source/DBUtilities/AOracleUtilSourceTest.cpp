// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AOracleUtil's stored-source readers against the stand-in OCI, in the started program:
// lines in line order with CR LF, a stored line feed dropped, the owner put before the name,
// trigger bodies, names bound (a quote in a name reads nothing else), the line count, the
// namespace mapping, the debug source with its title and the box for an unknown unit, and the
// status bar's progress of another operation left alone.
#include "DBUtilities/AOracleUtil.h"
#include "Kernel/AOracleConnection.h"
#include "OracleConnectedTest.h"

#include <memory>
#include <string>

namespace
{
class AOracleUtilSourceTest : public OracleConnectedTest
{
protected:
    void SetUp() override
    {
        OracleConnectedTest::SetUp();
        if (HasFatalFailure())
            return;
        // Inserted out of line order: the stand-in hands rows without ORDER BY back in reverse.
        Sql("INSERT INTO sys.all_source VALUES('APP','P','PROCEDURE',2,'IS BEGIN' || char(10))");
        Sql("INSERT INTO sys.all_source VALUES('APP','P','PROCEDURE',1,'procedure   p(a NUMBER)' || "
            "char(10))");
        Sql("INSERT INTO sys.all_source VALUES('APP','P','PROCEDURE',3,'  NULL; END;')");
        Sql("INSERT INTO sys.all_source VALUES('APP','K','PACKAGE',1,'PACKAGE K IS')");
        Sql("INSERT INTO sys.all_source VALUES('APP','K','PACKAGE BODY',1,'PACKAGE BODY K IS')");
        Sql("INSERT INTO sys.all_objects(owner, object_name, object_type) VALUES('APP','K','PACKAGE')");
        Sql("INSERT INTO sys.all_objects(owner, object_name, object_type) VALUES('APP','P','PROCEDURE')");
        Sql("INSERT INTO sys.all_objects(owner, object_name, object_type) VALUES('APP','T','TABLE')");
        Sql("INSERT INTO sys.all_triggers(owner, trigger_name, trigger_body) VALUES('APP','TRG','BEGIN' || "
            "char(10) || '  NULL;' || char(10) || 'END;')");
    }
};
} // namespace

TEST_F(AOracleUtilSourceTest, ReadersGiveTheLinesInOrderWithCrLfAndTheOwnerBeforeTheName)
{
    AOracleConnection* c = connection.get();
    EXPECT_EQ(util.GetProcedureSource(c, "APP", "P"),
              "procedure APP.p(a NUMBER)\r\nIS BEGIN\r\n  NULL; END;\r\n");
    EXPECT_EQ(util.GetPackageSource(c, "APP", "K"), "PACKAGE APP.K IS\r\n");
    EXPECT_EQ(util.GetPackageBodySource(c, "APP", "K"), "PACKAGE BODY APP.K IS\r\n");
    EXPECT_EQ(util.GetTriggerSource(c, "APP", "TRG"), "BEGIN\r\n  NULL;\r\nEND;\r\n");
    EXPECT_EQ(util.GetFunctionSource(c, "APP", "P"), "");
    // Names are bound, never written into the statement.
    EXPECT_EQ(util.GetProcedureSource(c, "APP", "P' OR 'x'='x"), "");
    EXPECT_EQ(util.CountSourceLines("PROCEDURE", c, "APP", "P"), 3);
    EXPECT_EQ(util.CountSourceLines("TYPE", c, "APP", "P"), 0);
}

TEST_F(AOracleUtilSourceTest, OwnerInsertion)
{
    EXPECT_EQ(AOracleUtil::InsertOwner("PROCEDURE   P", "APP", "P"), "PROCEDURE APP.P");
    EXPECT_EQ(AOracleUtil::InsertOwner("P IS", "APP", "P"), "P IS");
    EXPECT_EQ(AOracleUtil::InsertOwner("function f return number", "APP", "F"),
              "function APP.f return number");
}

TEST_F(AOracleUtilSourceTest, NamespaceMappingAndTheDebugSource)
{
    AOracleConnection* c = connection.get();
    EXPECT_EQ(util.GetObjectType(c, "APP", "K", "1"), "PACKAGE");
    EXPECT_EQ(util.GetObjectType(c, "APP", "K", "2"), "PACKAGE BODY");
    EXPECT_EQ(util.GetObjectType(c, "APP", "P", "2"), "PROCEDURE");
    EXPECT_EQ(util.GetObjectType(c, "APP", "NONE", "1"), "");
    // Any other body mode keeps the text.
    EXPECT_EQ(util.GetObjectType(c, "APP", "K", ""), "PACKAGE");
    // A failure without its box: empty, the server's text handed back.
    CString error;
    ASSERT_TRUE(
        standIn.LoadScript("query SELECT object_type FROM*\nonce\nerror 942 ORA-00942: table or view does "
                           "not exist\n",
                           &error))
        << error;
    CString lookupError;
    EXPECT_EQ(util.GetObjectType(c, "APP", "K", "", FALSE, &lookupError), "");
    EXPECT_NE(lookupError.Find("ORA-00942"), -1) << lookupError;
    EXPECT_TRUE(boxes.empty()) << FirstBox();

    CString title = "kept";
    EXPECT_EQ(util.GetSourceForDebug(c, "APP", "K", "2", &title), "PACKAGE BODY APP.K IS\r\n");
    EXPECT_EQ(title, "Package Body : [APP.K] / Oracle Database ORCL - SCOTT");
    EXPECT_TRUE(boxes.empty()) << FirstBox();

    title = "kept";
    EXPECT_EQ(util.GetSourceForDebug(c, "APP", "T", "1", &title), "");
    EXPECT_EQ(title, "kept");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(FirstBox(), "Can not load object APP.T.");
}

TEST_F(AOracleUtilSourceTest, ProgressOfAnotherOperationIsLeftAlone)
{
    AStatusBar* pStatus = Main()->GetStatusBar();
    util.GetProcedureSource(connection.get(), "APP", "P");
    EXPECT_FALSE(pStatus->IsProgressActive());
    pStatus->BeginProgress(0, 10);
    util.GetProcedureSource(connection.get(), "APP", "P");
    EXPECT_TRUE(pStatus->IsProgressActive());
    pStatus->EndProgress();
}
