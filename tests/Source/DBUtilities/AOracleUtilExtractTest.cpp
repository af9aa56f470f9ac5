// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AOracleUtil's object lists, access probes and extraction against the stand-in OCI, in
// the started program: the generators and their order for a schema, quotes in an owner, Escape
// and a failing count taking back what was appended, a login without the dba right, the users'
// own list and owner, the monitor's missing views, names the probe refuses, the id lookup and
// the object-type mapping.
#include "DBUtilities/AOracleUtil.h"
#include "DDLGenerator/AOracleObjectDDL.h"
#include "DDLGenerator/AOracleTableDDL.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"
#include "OracleConnectedTest.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{
class AOracleUtilExtractTest : public OracleConnectedTest
{
protected:
    void SetUp() override
    {
        OracleConnectedTest::SetUp();
        if (HasFatalFailure())
            return;
        // Drops what the base set-up sent, so that the record starts with the test's own calls.
        standIn.ClearRecord();
    }
    void TearDown() override
    {
        // The extract list belongs to the application, not to the fixture. A test that stops at an
        // ASSERT would otherwise leave generators behind that were built on this connection.
        Generators(); // empties the list
        OracleConnectedTest::TearDown();
    }
    void AddObject(const char* owner, const char* name, const char* type)
    {
        CString sql;
        // The values go into the SQL literals as they are, so a caller has to double a quote
        // itself: O''NEIL is stored as O'NEIL.
        sql.Format("INSERT INTO sys.all_objects(owner, object_name, object_type) VALUES('%s','%s','%s')",
                   owner, name, type);
        Sql(sql);
    }
    AExtractList* Extracted() { return m_pApp->GetExtractList(); }
    // "Class owner.name" per generator of the extract list; the list is emptied.
    std::vector<std::string> Generators()
    {
        std::vector<std::string> result;
        for (INT_PTR i = 0; i < Extracted()->GetCount(); ++i)
        {
            ADDLGenerator* pObject = Extracted()->GetAt(i);
            // A generator that is not an object generator has no owner and name to show here and
            // is listed as other, which keeps its place in the order visible.
            auto* pGenerator = dynamic_cast<AOracleObjectDDL*>(pObject);
            result.push_back(pGenerator ? ClassName(*pGenerator) + " " + pGenerator->GetOwner()->GetString() +
                                              "." + pGenerator->GetName()->GetString()
                                        : "other");
        }
        // Reading consumes the list: a second call without a new extraction returns nothing.
        Extracted()->RemoveAll();
        return result;
    }
    static std::string ClassName(const ADDLGenerator& generator)
    {
        int status = 0;
        // The type name is mangled under this ABI, for example 15AOracleTableDDL for
        // AOracleTableDDL. The demangled text is allocated with malloc, so it is copied and then
        // released with free; on failure the pointer is null and the name becomes a question mark.
        char* pName = abi::__cxa_demangle(typeid(generator).name(), nullptr, nullptr, &status);
        std::string name = pName ? pName : "?";
        std::free(pName);
        return name;
    }
    int CountStatements(const char* part)
    {
        int n = 0;
        // Find returns -1 for no match and 0 for a match at the start, hence the comparison with
        // 0. A statement counts once however often it holds the part.
        for (const CString& statement : standIn.Statements())
            n += statement.Find(part) >= 0;
        return n;
    }
};
} // namespace

TEST_F(AOracleUtilExtractTest, SchemaGivesOneGeneratorPerObjectInTypeAndNameOrder)
{
    AddObject("APP", "T_NESTED", "TYPE");
    AddObject("APP", "EMP", "TABLE");
    AddObject("APP", "T_ADDR", "TYPE");
    AddObject("APP", "OT", "TABLE");
    AddObject("APP", "Hello", "JAVA CLASS");
    AddObject("APP", "PKG", "PACKAGE BODY");
    // An object of another schema, which must not turn up in the result.
    AddObject("OTHER", "X", "TABLE");
    // OT is listed as a TABLE like EMP; only this row makes it an object table with a generator of
    // its own. The row for T_NESTED does the same for collection types.
    Sql("INSERT INTO sys.all_object_tables(owner, table_name) VALUES('APP','OT')");
    Sql("INSERT INTO sys.all_coll_types(owner, type_name) VALUES('APP','T_NESTED')");
    // Links, libraries and clusters are read from their own views and need no row in all_objects.
    Sql("INSERT INTO sys.all_db_links(owner, db_link) VALUES('APP','REMOTE.WORLD')");
    Sql("INSERT INTO sys.all_libraries(owner, library_name) VALUES('APP','LIBC')");
    Sql("INSERT INTO sys.all_clusters(owner, cluster_name) VALUES('APP','CL')");

    ASSERT_TRUE(util.ExtractSchema(connection.get(), "APP"));
    // The rows went in unsorted, so the order by type and then by name comes from the extraction.
    EXPECT_EQ(Generators(), (std::vector<std::string>{
                                "AOracleClusterDDL APP.CL",
                                "AOracleDatabaseLinkDDL APP.REMOTE.WORLD",
                                "AOracleLibraryDDL APP.LIBC",
                                "AOraclePackageBodyDDL APP.PKG",
                                "AOracleTableDDL APP.EMP",
                                "AOracleObjectTableDDL APP.OT",
                                "AOracleTypeDDL APP.T_ADDR",
                                "AOracleCollectionTypeDDL APP.T_NESTED",
                            }))
        << "the JAVA CLASS adds nothing";
}

TEST_F(AOracleUtilExtractTest, OwnerWithAQuoteIsDoubledInEveryCondition)
{
    AddObject("O''NEIL", "EMP", "TABLE");
    // The owner is passed with its single quote; doubling it for the statement is the utility's
    // task.
    ASSERT_TRUE(util.ExtractSchema(connection.get(), "O'NEIL"));
    EXPECT_EQ(Generators(), std::vector<std::string>{"AOracleTableDDL O'NEIL.EMP"});
    const std::vector<CString> statements = standIn.Statements();
    // One statement lists the objects, the second looks up whether EMP is an object table.
    ASSERT_EQ(statements.size(), 2u);
    int nConditions = 0;
    // The search resumes one character after the last hit, as it would otherwise find the same
    // place forever.
    for (int nAt = 0; (nAt = statements[0].Find("owner = 'O''NEIL'", nAt)) >= 0; ++nAt)
        ++nConditions;
    EXPECT_EQ(nConditions, 4) << statements[0];
    EXPECT_GE(statements[1].Find("owner = 'O''NEIL' AND table_name = 'EMP'"), 0) << statements[1];
}

TEST_F(AOracleUtilExtractTest, EscapeAndAFailingCountTakeBackWhatTheExtractionAppended)
{
    AddObject("APP", "F", "FUNCTION");
    AddObject("APP", "EMP", "TABLE");
    // This generator was in the list before the extraction, so taking back must stop at the old
    // count and not empty the list.
    ADDLGenerator* pEarlier = new AOracleTableDDL(connection.get(), "APP", "PICKED"); // picked before
    Extracted()->Append(pEarlier);

    // The request is made before the call, so the extraction meets it on its way. It must be used
    // up there, since the next extraction gets as far as the object-table count.
    m_pApp->RequestCancel();
    EXPECT_FALSE(util.ExtractSchema(connection.get(), "APP")) << "Escape";
    ASSERT_EQ(Extracted()->GetCount(), 1);
    EXPECT_EQ(Extracted()->GetAt(0), pEarlier);

    // The object-table count fails after the function's generator was appended.
    Sql("DROP TABLE sys.all_object_tables");
    EXPECT_FALSE(util.ExtractSchema(connection.get(), "APP"));
    ASSERT_EQ(Extracted()->GetCount(), 1) << "the function's generator was removed again";
    EXPECT_EQ(Extracted()->GetAt(0), pEarlier);
    // One statement over both runs: the cancelled run ended before this count, and the second sent
    // it once and failed.
    EXPECT_EQ(CountStatements("sys.all_object_tables"), 1);
    EXPECT_EQ(Generators(), std::vector<std::string>{"AOracleTableDDL APP.PICKED"});
}

TEST_F(AOracleUtilExtractTest, DatabaseWithoutTheDbaRightStillExtractsEverySchema)
{
    Sql("INSERT INTO sys.all_users(username) VALUES('APP')");
    Sql("INSERT INTO sys.all_users(username) VALUES('ZED')");
    AddObject("APP", "EMP", "TABLE");
    AddObject("ZED", "V", "VIEW");
    // Without this view no user generators can be made, but the schemas are still found through
    // all_users.
    Sql("DROP TABLE sys.dba_users");
    Sql("DROP TABLE sys.profname$");
    Sql("INSERT INTO sys.dba_tablespaces(tablespace_name) VALUES('USERS')");

    ASSERT_TRUE(util.ExtractDatabase(connection.get()));
    EXPECT_EQ(Generators(), (std::vector<std::string>{"AOracleTableDDL APP.EMP", "AOracleViewDDL ZED.V",
                                                      "AOracleTablespaceDDL SCOTT.USERS"}))
        << "no user generators, no profiles (profname$ unreadable), no rollback segments";
    // PUBLIC has no row in all_users; the user select adds it, so two rows give three schema
    // reads.
    EXPECT_EQ(CountStatements("sys.all_objects"), 3) << "APP, PUBLIC and ZED";
}

TEST_F(AOracleUtilExtractTest, DatabaseUsersComeFromTheCheckedViewWithTheLoginAsOwner)
{
    Sql("INSERT INTO sys.all_users(username) VALUES('ZED')");
    AddObject("ZED", "V", "VIEW");
    // ADMIN is missing from all_users, so its generator below shows that the user generators are
    // made from dba_users. They carry the login SCOTT as owner, as the profiles and rollback
    // segments do.
    Sql("INSERT INTO sys.dba_users(username) VALUES('ADMIN')");
    Sql("INSERT INTO sys.dba_users(username) VALUES('ZED')");
    Sql("INSERT INTO sys.profname$(name) VALUES('DEFAULT')");
    Sql("INSERT INTO sys.dba_rollback_segs(segment_name) VALUES('RBS0')");

    ASSERT_TRUE(util.ExtractDatabase(connection.get()));
    EXPECT_EQ(Generators(),
              (std::vector<std::string>{"AOracleViewDDL ZED.V", "AOracleUserDDL SCOTT.ADMIN",
                                        "AOracleUserDDL SCOTT.ZED", "AOracleProfileDDL SCOTT.DEFAULT",
                                        "AOracleRollbackSegmentDDL SCOTT.RBS0"}));
}

TEST_F(AOracleUtilExtractTest, MonitorCheckNamesTheMissingViews)
{
    // The stand-in's dictionary has every view the monitor reads, empty: readable.
    CString message = "kept";
    EXPECT_TRUE(util.CheckMonitorAccess(connection.get(), &message)) << "empty views are readable";
    // On success the message is left untouched.
    EXPECT_EQ(message, "kept");

    // A view that cannot be read is listed, each on a line, in the order the views are probed.
    Sql("DROP TABLE sys.v_$system_event"); // V$SYSTEM_EVENT and SYS.V_$SYSTEM_EVENT
    Sql("DROP TABLE sys.v_$latch");
    EXPECT_FALSE(util.CheckMonitorAccess(connection.get(), &message));
    EXPECT_EQ(message,
              "Databasemonitor is not accessable. It seems that you don\xC2\xB4t have enough rights to see "
              "the database statistics.\n\nThe select rights to the following objects are needed:\n\n"
              "V$LATCH\nV$SYSTEM_EVENT\nSYS.V_$SYSTEM_EVENT\n");
}

TEST_F(AOracleUtilExtractTest, ProbesAndTheNamesTheyAccept)
{
    AOracleConnection* c = connection.get();
    EXPECT_TRUE(util.CanSelectFrom(c, "sys.dba_rollback_segs")) << "empty but readable";
    Sql("DROP TABLE sys.dba_jobs");
    EXPECT_FALSE(util.CanSelectFrom(c, "sys.dba_jobs")) << "no such view";
    EXPECT_FALSE(util.CanSelectFrom(nullptr, "sys.dba_users"));
    // This probe asks for more than CanSelectFrom: the view has to return a row, so the same view
    // passes once SCOTT is inserted.
    EXPECT_FALSE(util.CanReadDbaUsers(c)) << "readable but without a row";
    Sql("INSERT INTO sys.dba_users(username) VALUES('SCOTT')");
    EXPECT_TRUE(util.CanReadDbaUsers(c));
    EXPECT_FALSE(util.CanReadProfiles(c));

    // The probes above did send statements; the record must be empty for the check after the loop
    // to mean anything.
    standIn.ClearRecord();
    // The refused forms are text after the name, an alias, three parts, a leading digit, an empty
    // name and an empty second part.
    for (const char* name : {"dual WHERE 1=1 UNION SELECT password FROM sys.user$ --", "sys.dual x", "a.b.c",
                             "1abc", "", "sys."})
        EXPECT_FALSE(util.CanSelectFrom(c, name)) << name;
    EXPECT_TRUE(standIn.Statements().empty()) << "nothing sent for a refused name";
    // A plain owner.name still passes, so the refusals above were not caused by the connection.
    EXPECT_TRUE(util.CanSelectFrom(c, "sys.dual"));
}

TEST_F(AOracleUtilExtractTest, ObjectIdAndTypeMapping)
{
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, object_id) "
        "VALUES('APP','EMP','TABLE',4711)");
    Sql("INSERT INTO sys.all_objects(owner, object_name, object_type, object_id) "
        "VALUES('O''X','EMP','VIEW',12)");
    const CString table("TABLE"), view("VIEW");
    // The id comes back with padding, so it is trimmed before the comparison.
    EXPECT_EQ(util.GetObjectId(connection.get(), "APP", "EMP", &table).Trim(), "4711");
    EXPECT_EQ(util.GetObjectId(connection.get(), "APP", "EMP", nullptr).Trim(), "4711");
    // The type narrows the search: EMP exists in APP, but as a TABLE, so asking for a VIEW gives
    // an empty id and not the table's.
    EXPECT_EQ(util.GetObjectId(connection.get(), "APP", "EMP", &view).Trim(), "");
    EXPECT_EQ(util.GetObjectId(connection.get(), "O'X", "EMP", nullptr).Trim(), "12");

    // Going from kind to text and back must give the same number, so no two of these kinds may
    // share a text.
    for (int nKind : {135, 118, 105, 114, 115, 132, 166, 130})
        EXPECT_EQ(AOracleUtil::GetObjectKind(AOracleUtil::GetObjectTypeText(nKind)), nKind) << nKind;
    EXPECT_EQ(AOracleUtil::GetObjectKind("JAVA CLASS"), 0);
    EXPECT_EQ(AOracleUtil::GetObjectKind("view"), 0) << "exact comparison";
    EXPECT_EQ(AOracleUtil::GetObjectTypeText(128), "");
}

TEST_F(AOracleUtilExtractTest, UserListsAlwaysHoldPublic)
{
    Sql("INSERT INTO sys.all_users(username) VALUES('APP')");
    for (BOOL bAll : {TRUE, FALSE})
    {
        CString statement = AOracleUtil::GetUserSelect(bAll);
        EXPECT_GE(statement.Find("SELECT 'PUBLIC' as username FROM DUAL"), 0);
        EXPECT_GE(AOracleUtil::GetUserCountSelect(bAll).Find("COUNT(DISTINCT username)"), 0);
    }
    CString statement = AOracleUtil::GetUserSelect(TRUE);
    // This string is the column's output buffer: fetch writes into its 4096 characters, so it has
    // to outlive the cursor's use and keep its length.
    CString user(' ', 4096);
    AOracleCursor cursor(connection.get(), &statement, FALSE);
    cursor.describeSelect(connection.get(), &user);
    ASSERT_EQ(cursor.execute(0), 0);
    std::vector<std::string> users;
    while (cursor.fetch() == 0)
        users.emplace_back(CString(user).Trim().GetString());
    cursor.close();
    EXPECT_EQ(users, (std::vector<std::string>{"APP", "PUBLIC"}));
}
