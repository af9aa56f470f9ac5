// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the stand-in OCI's tests: a session of SCOTT on the stand-in, driven through the
// resolved entry points as a client would, with helpers that run a query, prepare, execute and
// fetch a statement, and read the error and the record. Used by OciStandInTest and
// OciDictionaryTest.
#pragma once

#include "OciStandInLink.h"

#include "Kernel/AOracleClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// A session on the stand-in, driven through the resolved entry points as a client would.
class OciSessionTest : public testing::Test
{
protected:
    // Runs before each test and leaves a logged-on session. The order is fixed: entry points, then
    // handles, then the server attach, then the logon. A failed ASSERT here ends the set-up, and
    // googletest then skips the test body.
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
        c.Break = standIn.Entry<OCIBreak_t>("OCIBreak");
        c.Reset = standIn.Entry<OCIReset_t>("OCIReset");
        // A null pointer here would otherwise crash at its first call, so a missing entry point
        // stops the test before any of them is used.
        ASSERT_TRUE(c.EnvInit && c.HandleAlloc && c.HandleFree && c.ServerAttach && c.AttrSet &&
                    c.SessionBegin && c.ErrorGet && c.StmtPrepare && c.BindByPos && c.DefineByPos &&
                    c.StmtExecute && c.StmtFetch && c.Break && c.Reset);
        c.EnvInit(&env, OCI_DEFAULT, 0, nullptr);
        c.HandleAlloc(env, reinterpret_cast<void**>(&error), OCI_HTYPE_ERROR, 0, nullptr);
        c.HandleAlloc(env, reinterpret_cast<void**>(&server), OCI_HTYPE_SERVER, 0, nullptr);
        c.HandleAlloc(env, reinterpret_cast<void**>(&svc), OCI_HTYPE_SVCCTX, 0, nullptr);
        c.HandleAlloc(env, reinterpret_cast<void**>(&session), OCI_HTYPE_SESSION, 0, nullptr);
        ASSERT_EQ(c.ServerAttach(server, error, reinterpret_cast<const OraText*>(""), 0, OCI_DEFAULT),
                  OCI_SUCCESS);
        // The service context needs its server before SessionBegin, which logs on through it. The
        // session is set on it afterwards, once it has begun.
        c.AttrSet(svc, OCI_HTYPE_SVCCTX, server, 0, OCI_ATTR_SERVER, error);
        char user[] = "Scott";
        // The length 5 counts the letters of "Scott" without the terminator. One buffer serves as
        // user name and password.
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
        // Positions count from 1. SQLT_STR needs the terminator, so "2" is bound with 2 bytes. The
        // values are this method's own copy, so their buffers stay alive until the execute has
        // read them.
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
        // Zero iterations run the query without fetching, so that every row comes through the loop
        // below. A failed execute gives a single element, such as "error 942".
        if (c.StmtExecute(svc, stmt, error, 0, 0, nullptr, nullptr, OCI_DEFAULT) != OCI_SUCCESS)
            rows.push_back("error " + std::to_string(ErrorCode()));
        else
        {
            sword status;
            // Each fetch overwrites area, so the row is copied into the vector first. An indicator
            // of -1 means NULL, whatever area holds.
            while ((status = c.StmtFetch(stmt, error, 1, OCI_FETCH_NEXT, OCI_DEFAULT)) == OCI_SUCCESS)
                rows.push_back(indicator == -1 ? "NULL" : area);
            // The normal end adds nothing, so an empty result is an empty vector. A failure midway
            // keeps the rows read before it, as in {"1", "error 3113"}.
            if (status != OCI_NO_DATA)
                rows.push_back("error " + std::to_string(ErrorCode()));
        }
        c.HandleFree(stmt, OCI_HTYPE_STMT);
        return rows;
    }

    // A prepared statement with a 100-byte define on its first column (a query) or none.
    struct Statement
    {
        // Prepare hands the addresses of area and indicator to the client, so a Statement must
        // stay where it is while in use. It has no destructor: the test frees stmt itself.
        OCIStmt* stmt = nullptr;
        char area[100] = {};
        sb2 indicator = 0;
    };
    void Prepare(Statement& s, const char* text)
    {
        c.HandleAlloc(env, reinterpret_cast<void**>(&s.stmt), OCI_HTYPE_STMT, 0, nullptr);
        c.StmtPrepare(s.stmt, error, reinterpret_cast<const OraText*>(text),
                      static_cast<ub4>(std::strlen(text)), OCI_NTV_SYNTAX, OCI_DEFAULT);
        OCIDefine* define = nullptr;
        // The comparison is exact, so a query must begin with upper-case SELECT to get its define.
        if (std::strncmp(text, "SELECT", 6) == 0)
            c.DefineByPos(s.stmt, &define, error, 1, s.area, sizeof s.area, SQLT_STR, &s.indicator, nullptr,
                          nullptr, OCI_DEFAULT);
    }
    sword Execute(Statement& s, ub4 iterations = 0)
    {
        return c.StmtExecute(svc, s.stmt, error, iterations, 0, nullptr, nullptr, OCI_DEFAULT);
    }
    // The next row's first column, "1403" at the end, "error N" after a failure.
    std::string Fetch(Statement& s)
    {
        // Unlike Rows, this does not look at the indicator, so a NULL is not reported as such.
        const sword status = c.StmtFetch(s.stmt, error, 1, OCI_FETCH_NEXT, OCI_DEFAULT);
        if (status == OCI_NO_DATA)
            return "1403";
        return status == OCI_SUCCESS ? std::string(s.area) : "error " + std::to_string(ErrorCode());
    }
    // Compares whole lines, not parts of them. The record is asked for anew on each call, so a
    // test may poll this while another thread executes.
    bool Recorded(const char* line) const
    {
        const std::vector<CString> record = standIn.Record();
        return std::find(record.begin(), record.end(), CString(line)) != record.end();
    }

    // Reads the first record of the error handle that all helpers share. Call it right after the
    // failing call, before another one uses the handle. ErrorGet needs room for the message, which
    // is dropped.
    sb4 ErrorCode()
    {
        sb4 code = 0;
        char text[512];
        c.ErrorGet(error, 1, nullptr, &code, reinterpret_cast<OraText*>(text), sizeof text, OCI_HTYPE_ERROR);
        return code;
    }

    // The pointers in c are resolved from this library, so they belong to this object's lifetime.
    OciStandInLink standIn;
    AOracleClient c;
    OCIEnv* env = nullptr;
    OCIError* error = nullptr;
    OCIServer* server = nullptr;
    OCISvcCtx* svc = nullptr;
    OCISession* session = nullptr;
};
