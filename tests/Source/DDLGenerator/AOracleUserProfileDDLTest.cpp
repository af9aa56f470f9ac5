// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle profile and user generators against the stand-in OCI: a profile's golden
// script (PRIVATE_SGA in K, DEFAULT and UNLIMITED kept, the verify function as NULL, names quoted
// in CREATE and DROP); a user's golden script (the initial password in double quotes with
// PASSWORD EXPIRE, quotas, the line holding a tab and a blank before PROFILE, privileges and roles
// with their comments); the account states; none of either; no access giving an empty script; the
// failure paths.
#include "DDLGenerator/AOracleProfileDDL.h"
#include "DDLGenerator/AOracleUserDDL.h"

#include "OracleDDLTest.h"
#include "Base/QuoteIdentifier.h"

#include <string>

namespace
{
class AOracleUserProfileDDLTest : public OracleDDLTest
{
protected:
    void SetUp() override
    {
        OracleDDLTest::SetUp();
        ADDLGenerator::SetInitialPassword("Start123");
    }
    void TearDown() override
    {
        ADDLGenerator::SetInitialPassword(CString());
        OracleDDLTest::TearDown();
    }
    void Limit(const char* profile, const char* resource, const char* type, const char* limit)
    {
        Row("dba_profiles", {{"profile", profile},
                             {"resource_name", resource},
                             {"resource_type", type},
                             {"\"limit\"", limit}});
    }
    void Profiles()
    {
        Row("profname$", {{"\"profile#\"", "1"}, {"name", "APP_PROF"}});
        Limit("APP_PROF", "PASSWORD_LIFE_TIME", "PASSWORD", "DEFAULT");
        Limit("APP_PROF", "SESSIONS_PER_USER", "KERNEL", "UNLIMITED");
        Limit("APP_PROF", "PASSWORD_VERIFY_FUNCTION", "PASSWORD", "UNLIMITED");
        Limit("APP_PROF", "PRIVATE_SGA", "KERNEL", "1048576");
        Limit("APP_PROF", "FAILED_LOGIN_ATTEMPTS", "PASSWORD", "10");
        Limit("APP_PROF", "IDLE_TIME", "KERNEL", "DEFAULT");
        Limit("app_low", "PASSWORD_VERIFY_FUNCTION", "PASSWORD", "VERIFY_PW");
        standIn.ClearRecord();
    }
    void User(const char* name, const char* status, const char* profile)
    {
        Row("dba_users", {{"username", name},
                          {"account_status", status},
                          {"default_tablespace", "USERS"},
                          {"temporary_tablespace", "TEMP"},
                          {"profile", profile}});
    }
    void Users()
    {
        User("ANN", "EXPIRED & LOCKED", "APP_PROF");
        Row("dba_ts_quotas", {{"username", "ANN"}, {"tablespace_name", "USERS"}, {"max_bytes", "-1"}});
        Row("dba_ts_quotas",
            {{"username", "ANN"}, {"tablespace_name", "Idx Space"}, {"max_bytes", "10485760"}});
        Row("dba_sys_privs", {{"grantee", "ANN"}, {"privilege", "CREATE TABLE"}});
        Row("dba_sys_privs", {{"grantee", "ANN"}, {"privilege", "CREATE SESSION"}});
        Row("dba_role_privs", {{"grantee", "ANN"}, {"granted_role", "Mixed Role"}});
        Row("dba_role_privs", {{"grantee", "ANN"}, {"granted_role", "CONNECT"}});
        User("bob", "LOCKED(TIMED)", "DEFAULT");
        User("CARL", "OPEN", "DEFAULT");
        User("DORA", "EXPIRED(GRACE)", "DEFAULT");
        standIn.ClearRecord();
    }
};
} // namespace

TEST_F(AOracleUserProfileDDLTest, ProfilesWriteEveryLimit)
{
    Profiles();
    ExpectGolden("profile.sql", [this] { return Script<AOracleProfileDDL>("", "APP_PROF", kAll); });
    EXPECT_EQ(Script<AOracleProfileDDL>("", "app_low", kDrop),
              "DROP PROFILE \"app_low\"\n/\nCREATE PROFILE \"app_low\" LIMIT\n\tPASSWORD_VERIFY_FUNCTION "
              "VERIFY_PW\n/\n");
    EXPECT_TRUE(boxes.empty());
    // A profile without limits: the head alone, with the error box of the empty fetch.
    EXPECT_EQ(Script<AOracleProfileDDL>("", "NOPE", kAll),
              "-- Creation of profile NOPE\nCREATE PROFILE NOPE LIMIT");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("1403"), std::string::npos) << boxes[0];
}

TEST_F(AOracleUserProfileDDLTest, LimitTexts)
{
    const struct
    {
        const char* resource;
        const char* limit;
        const char* text;
    } cases[] = {
        {"PRIVATE_SGA", "1048576", "1024 K"},
        {"PRIVATE_SGA", "1000", "0 K"},
        {"PRIVATE_SGA", "UNLIMITED", "UNLIMITED"},
        {"PRIVATE_SGA", "DEFAULT", "DEFAULT"},
        {"PASSWORD_VERIFY_FUNCTION", "UNLIMITED", "NULL"},
        {"PASSWORD_VERIFY_FUNCTION", "DEFAULT", "DEFAULT"},
        {"PASSWORD_VERIFY_FUNCTION", "VERIFY_PW", "VERIFY_PW"},
        {"CPU_PER_CALL", "UNLIMITED", "UNLIMITED"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AOracleProfileDDL::LimitText(c.resource, c.limit), c.text) << c.resource << " " << c.limit;
}

TEST_F(AOracleUserProfileDDLTest, WithoutAccessTheScriptsAreEmpty)
{
    Users();
    EXPECT_EQ(Script<AOracleProfileDDL>("", "APP_PROF", kAll), "") << "no row in sys.profname$";
    FailQueries({"*FROM sys.dba_users*"});
    EXPECT_EQ(Script<AOracleUserDDL>("", "ANN", kAll), "");
    EXPECT_EQ(ViewsRead(), (std::vector<std::string>{"sys.profname$", "sys.dba_users"}))
        << "the probes alone";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleUserProfileDDLTest, UsersWithTheInitialPasswordQuotasPrivilegesAndRoles)
{
    Users();
    ExpectGolden("user.sql", [this] { return Script<AOracleUserDDL>("", "ANN", kAll); });
    ExpectStatements("user.statements", [this] { return Script<AOracleUserDDL>("", "ANN", kNone); });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleUserProfileDDLTest, AccountStates)
{
    Users();
    const struct
    {
        const char* name;
        const char* tail;
    } cases[] = {
        {"bob", "\tPASSWORD EXPIRE\n\tACCOUNT LOCK\n"},
        {"CARL", "\tPASSWORD EXPIRE\n\tACCOUNT UNLOCK\n"},
        {"DORA", "\tPASSWORD EXPIRE\n\tACCOUNT UNLOCK\n"},
    };
    for (const auto& c : cases)
    {
        const std::string quoted = QuoteIdentifier(connection.get(), c.name).GetString();
        // No quota, no privilege, no role: none of their lines or comments.
        EXPECT_EQ(std::string(Script<AOracleUserDDL>("", c.name, kDrop | kComments).GetString()),
                  "-- Drop the user " + std::string(c.name) + "\nDROP USER " + quoted +
                      "\n/\n-- Creation of user " + c.name + "\nCREATE USER " + quoted +
                      " IDENTIFIED BY \"Start123\"\n\t \n\tPROFILE DEFAULT\n" + c.tail + "/\n")
            << c.name;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleUserProfileDDLTest, FailurePaths)
{
    Users();
    // A user that is not there: the text up to the password, its error shown.
    EXPECT_EQ(Script<AOracleUserDDL>("", "NOPE", kAll),
              "-- Creation of user NOPE\nCREATE USER NOPE IDENTIFIED BY \"Start123\"\n\t");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("1403"), std::string::npos) << boxes[0];
    boxes.clear();
    // The quota query: up to the tablespaces, silently.
    FailQueries({"SELECT tablespace_name*"});
    EXPECT_EQ(Script<AOracleUserDDL>("", "ANN", kTablespace | kDrop),
              "CREATE USER ANN IDENTIFIED BY \"Start123\"\n\tDEFAULT TABLESPACE USERS\n\tTEMPORARY "
              "TABLESPACE TEMP\n\t");
    EXPECT_TRUE(boxes.empty());
    // The privilege and role queries: those parts empty, the rest whole.
    FailQueries({"SELECT privilege*", "SELECT granted_role*"});
    EXPECT_EQ(Script<AOracleUserDDL>("", "ANN", kComments),
              "-- Creation of user ANN\nCREATE USER ANN IDENTIFIED BY \"Start123\"\n\t\tQUOTA 10240K ON "
              "\"Idx Space\"\n"
              "\tQUOTA unlimited ON USERS\n\t \n\tPROFILE APP_PROF\n\tPASSWORD EXPIRE\n\tACCOUNT LOCK\n/\n");
    EXPECT_TRUE(boxes.empty());
}
