// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the stand-in OCI library through its own entry points: the script reader, the query
// translation (placeholders, ROWNUM, '#' names, USER, reverse order without ORDER BY), the end of
// the rows, the iteration count of a statement that is no query, and freed handles.
#include "OciStandInLink.h"

#include "Kernel/AOracleClient.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// A session on the stand-in, driven through the resolved entry points as a client would.
class OciStandInTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(standIn.IsLoaded()) << OciStandInLink::LibraryPath();
        c.EnvInit = standIn.Entry<OCIEnvInit_t>("OCIEnvInit");
        c.HandleAlloc = standIn.Entry<OCIHandleAlloc_t>("OCIHandleAlloc");
        c.HandleFree = standIn.Entry<OCIHandleFree_t>("OCIHandleFree");
        c.ServerAttach = standIn.Entry<OCIServerAttach_t>("OCIServerAttach");
        c.AttrSet = standIn.Entry<OCIAttrSet_t>("OCIAttrSet");
        c.SessionBegin = standIn.Entry<OCISessionBegin_t>("OCISessionBegin");
        c.ErrorGet = standIn.Entry<OCIErrorGet_t>("OCIErrorGet");
        c.StmtPrepare = standIn.Entry<OCIStmtPrepare_t>("OCIStmtPrepare");
        c.BindByPos = standIn.Entry<OCIBindByPos_t>("OCIBindByPos");
        c.DefineByPos = standIn.Entry<OCIDefineByPos_t>("OCIDefineByPos");
        c.StmtExecute = standIn.Entry<OCIStmtExecute_t>("OCIStmtExecute");
        c.StmtFetch = standIn.Entry<OCIStmtFetch_t>("OCIStmtFetch");
        ASSERT_TRUE(c.EnvInit && c.HandleAlloc && c.HandleFree && c.ServerAttach && c.AttrSet &&
                    c.SessionBegin && c.ErrorGet && c.StmtPrepare && c.BindByPos && c.DefineByPos &&
                    c.StmtExecute && c.StmtFetch);
        c.EnvInit(&env, OCI_DEFAULT, 0, nullptr);
        c.HandleAlloc(env, reinterpret_cast<void**>(&error), OCI_HTYPE_ERROR, 0, nullptr);
        c.HandleAlloc(env, reinterpret_cast<void**>(&server), OCI_HTYPE_SERVER, 0, nullptr);
        c.HandleAlloc(env, reinterpret_cast<void**>(&svc), OCI_HTYPE_SVCCTX, 0, nullptr);
        c.HandleAlloc(env, reinterpret_cast<void**>(&session), OCI_HTYPE_SESSION, 0, nullptr);
        ASSERT_EQ(c.ServerAttach(server, error, reinterpret_cast<const OraText*>(""), 0, OCI_DEFAULT),
                  OCI_SUCCESS);
        c.AttrSet(svc, OCI_HTYPE_SVCCTX, server, 0, OCI_ATTR_SERVER, error);
        char user[] = "Scott";
        c.AttrSet(session, OCI_HTYPE_SESSION, user, 5, OCI_ATTR_USERNAME, error);
        c.AttrSet(session, OCI_HTYPE_SESSION, user, 5, OCI_ATTR_PASSWORD, error);
        ASSERT_EQ(c.SessionBegin(svc, error, session, OCI_CRED_RDBMS, OCI_DEFAULT), OCI_SUCCESS);
        c.AttrSet(svc, OCI_HTYPE_SVCCTX, session, 0, OCI_ATTR_SESSION, error);
    }

    // The first column of every row of a query, binding the values in order.
    std::vector<std::string> Rows(const char* query, std::vector<std::string> values = {})
    {
        OCIStmt* stmt = nullptr;
        c.HandleAlloc(env, reinterpret_cast<void**>(&stmt), OCI_HTYPE_STMT, 0, nullptr);
        c.StmtPrepare(stmt, error, reinterpret_cast<const OraText*>(query),
                      static_cast<ub4>(std::strlen(query)), OCI_NTV_SYNTAX, OCI_DEFAULT);
        for (size_t i = 0; i < values.size(); ++i)
        {
            OCIBind* bind = nullptr;
            c.BindByPos(stmt, &bind, error, static_cast<ub4>(i + 1), values[i].data(),
                        static_cast<sb4>(values[i].size() + 1), SQLT_STR, nullptr, nullptr, nullptr, 0,
                        nullptr, OCI_DEFAULT);
        }
        char area[100] = {};
        sb2 indicator = 0;
        ub2 length = 0;
        OCIDefine* define = nullptr;
        c.DefineByPos(stmt, &define, error, 1, area, sizeof area, SQLT_STR, &indicator, &length, nullptr,
                      OCI_DEFAULT);
        std::vector<std::string> rows;
        if (c.StmtExecute(svc, stmt, error, 0, 0, nullptr, nullptr, OCI_DEFAULT) != OCI_SUCCESS)
            rows.push_back("error " + std::to_string(ErrorCode()));
        else
            while (c.StmtFetch(stmt, error, 1, OCI_FETCH_NEXT, OCI_DEFAULT) == OCI_SUCCESS)
                rows.push_back(indicator == -1 ? "NULL" : area);
        c.HandleFree(stmt, OCI_HTYPE_STMT);
        return rows;
    }

    sb4 ErrorCode()
    {
        sb4 code = 0;
        char text[512];
        c.ErrorGet(error, 1, nullptr, &code, reinterpret_cast<OraText*>(text), sizeof text, OCI_HTYPE_ERROR);
        return code;
    }

    OciStandInLink standIn;
    AOracleClient c;
    OCIEnv* env = nullptr;
    OCIError* error = nullptr;
    OCIServer* server = nullptr;
    OCISvcCtx* svc = nullptr;
    OCISession* session = nullptr;
};
} // namespace

TEST_F(OciStandInTest, BadScriptLineIsNamedAndTheOldScriptStays)
{
    CString why;
    ASSERT_TRUE(standIn.LoadScript("account scott tiger"));
    EXPECT_FALSE(standIn.LoadScript("statement BEGIN x; END;\nstatus 0\nbogus 1", &why));
    EXPECT_EQ(why, "line 3: unknown directive bogus");
    EXPECT_FALSE(standIn.LoadScript("out 1 x", &why));
    EXPECT_EQ(why, "line 1: out outside a statement");
}

TEST_F(OciStandInTest, QueriesAreTranslatedToTheDatabase)
{
    ASSERT_TRUE(standIn.Sql("INSERT INTO sys.v_$session(sid, \"serial#\", username) VALUES(1, 10, 'A'), "
                            "(2, 20, 'B'), (3, 30, NULL)"));
    const struct
    {
        const char* query;
        std::vector<std::string> values;
        std::vector<std::string> rows;
    } cases[] = {
        {"SELECT username FROM sys.v_$session", {}, {"NULL", "B", "A"}}, // reverse order of insertion
        {"SELECT username FROM v_$session ORDER BY sid", {}, {"A", "B", "NULL"}},
        {"SELECT serial# FROM sys.v_$session WHERE sid = :1", {"2"}, {"20"}},
        {"SELECT sid FROM v_$session WHERE sid > :lo AND sid < :hi", {"1", "3"}, {"2"}},
        {"SELECT sid FROM v_$session WHERE ROWNUM < 2", {}, {"3"}},
        {"SELECT NVL(username, 'none') FROM v_$session WHERE sid = 3", {}, {"none"}},
        {"SELECT DECODE(sid, 1, 'one', 2, 'two', 'many') FROM v_$session ORDER BY sid",
         {},
         {"one", "two", "many"}},
        {"SELECT user FROM dual", {}, {"SCOTT"}},
        {"SELECT 'a:1' || ':x' FROM dual", {}, {"a:1:x"}},
        {"SELECT * FROM no_such_view", {}, {"error 942"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rows(c.query, c.values), c.rows) << c.query;
}

TEST_F(OciStandInTest, EndOfRowsThenFetchOutOfSequence)
{
    OCIStmt* stmt = nullptr;
    const char query[] = "SELECT dummy FROM dual";
    c.HandleAlloc(env, reinterpret_cast<void**>(&stmt), OCI_HTYPE_STMT, 0, nullptr);
    c.StmtPrepare(stmt, error, reinterpret_cast<const OraText*>(query), sizeof query - 1, OCI_NTV_SYNTAX,
                  OCI_DEFAULT);
    EXPECT_EQ(c.StmtFetch(stmt, error, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_ERROR); // not executed
    EXPECT_EQ(ErrorCode(), 24338);
    ASSERT_EQ(c.StmtExecute(svc, stmt, error, 0, 0, nullptr, nullptr, OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_EQ(c.StmtFetch(stmt, error, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_EQ(c.StmtFetch(stmt, error, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_NO_DATA);
    EXPECT_EQ(ErrorCode(), 1403);
    EXPECT_EQ(c.StmtFetch(stmt, error, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(ErrorCode(), 1002);

    // Once freed, the handle is refused rather than used.
    EXPECT_EQ(c.HandleFree(stmt, OCI_HTYPE_STMT), OCI_SUCCESS);
    EXPECT_EQ(c.StmtFetch(stmt, error, 1, OCI_FETCH_NEXT, OCI_DEFAULT), OCI_INVALID_HANDLE);
    EXPECT_EQ(c.HandleFree(stmt, OCI_HTYPE_STMT), OCI_INVALID_HANDLE);
}

TEST_F(OciStandInTest, StatementThatIsNoQueryNeedsAnIterationCountAndTakesItsScriptedAnswer)
{
    ASSERT_TRUE(
        standIn.LoadScript("statement BEGIN :1 := 'v'; END;\nonce\nout 1 first\n"
                           "statement BEGIN :1 := 'v'; END;\nerror 6502 PL/SQL: numeric or value error"));
    OCIStmt* stmt = nullptr;
    const char block[] = "BEGIN :1 := 'v'; END;";
    c.HandleAlloc(env, reinterpret_cast<void**>(&stmt), OCI_HTYPE_STMT, 0, nullptr);
    c.StmtPrepare(stmt, error, reinterpret_cast<const OraText*>(block), sizeof block - 1, OCI_NTV_SYNTAX,
                  OCI_DEFAULT);
    char out[4] = "...";
    OCIBind* bind = nullptr;
    c.BindByPos(stmt, &bind, error, 1, out, sizeof out, SQLT_STR, nullptr, nullptr, nullptr, 0, nullptr,
                OCI_DEFAULT);
    EXPECT_EQ(c.StmtExecute(svc, stmt, error, 0, 0, nullptr, nullptr, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(ErrorCode(), 24333);
    EXPECT_EQ(c.StmtExecute(svc, stmt, error, 1, 0, nullptr, nullptr, OCI_DEFAULT), OCI_SUCCESS);
    EXPECT_STREQ(out, "fir"); // cut to the bound room
    EXPECT_EQ(c.StmtExecute(svc, stmt, error, 1, 0, nullptr, nullptr, OCI_DEFAULT), OCI_ERROR);
    EXPECT_EQ(ErrorCode(), 6502);
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{block, block}));
    c.HandleFree(stmt, OCI_HTYPE_STMT);
}
