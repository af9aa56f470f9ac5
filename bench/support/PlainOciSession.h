// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: PlainOciSession, the plain way a client fetches through the OCI entry points of a
// client library (here the stand-in of testing/oci): the library loaded and its entry points
// resolved by name, one session logged on, and per query a statement prepared, one define per
// column into areas of its own, executed and fetched row by row to the end. The reference the
// Oracle benchmarks measure the program's cursor and tree against.
#pragma once

#include "Kernel/AOracleClient.h"

#include "core/Modules.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class PlainOciSession
{
public:
    // Loads the library at the path and logs on as user/user to the default database.
    PlainOciSession(const char* pszLibraryPath, const char* pszUser)
    {
        m_library = ::LoadLibrary(pszLibraryPath);
        Resolve("OCIInitialize", c.Initialize);
        Resolve("OCIEnvInit", c.EnvInit);
        Resolve("OCIHandleAlloc", c.HandleAlloc);
        Resolve("OCIHandleFree", c.HandleFree);
        Resolve("OCIServerAttach", c.ServerAttach);
        Resolve("OCIAttrSet", c.AttrSet);
        Resolve("OCISessionBegin", c.SessionBegin);
        Resolve("OCILogoff", c.Logoff);
        Resolve("OCIStmtPrepare", c.StmtPrepare);
        Resolve("OCIDefineByPos", c.DefineByPos);
        Resolve("OCIStmtExecute", c.StmtExecute);
        Resolve("OCIStmtFetch", c.StmtFetch);
        if (!m_bResolved)
            return;
        c.Initialize(OCI_DEFAULT, nullptr, nullptr, nullptr, nullptr);
        c.EnvInit(&m_env, OCI_DEFAULT, 0, nullptr);
        c.HandleAlloc(m_env, reinterpret_cast<void**>(&m_error), OCI_HTYPE_ERROR, 0, nullptr);
        c.HandleAlloc(m_env, reinterpret_cast<void**>(&m_server), OCI_HTYPE_SERVER, 0, nullptr);
        c.HandleAlloc(m_env, reinterpret_cast<void**>(&m_svc), OCI_HTYPE_SVCCTX, 0, nullptr);
        c.HandleAlloc(m_env, reinterpret_cast<void**>(&m_session), OCI_HTYPE_SESSION, 0, nullptr);
        c.ServerAttach(m_server, m_error, reinterpret_cast<const OraText*>(""), 0, OCI_DEFAULT);
        c.AttrSet(m_svc, OCI_HTYPE_SVCCTX, m_server, 0, OCI_ATTR_SERVER, m_error);
        std::vector<char> user(pszUser, pszUser + std::char_traits<char>::length(pszUser));
        const ub4 nUser = static_cast<ub4>(user.size());
        c.AttrSet(m_session, OCI_HTYPE_SESSION, user.data(), nUser, OCI_ATTR_USERNAME, m_error);
        c.AttrSet(m_session, OCI_HTYPE_SESSION, user.data(), nUser, OCI_ATTR_PASSWORD, m_error);
        m_bLoggedOn = c.SessionBegin(m_svc, m_error, m_session, OCI_CRED_RDBMS, OCI_DEFAULT) == OCI_SUCCESS;
        c.AttrSet(m_svc, OCI_HTYPE_SVCCTX, m_session, 0, OCI_ATTR_SESSION, m_error);
    }
    ~PlainOciSession()
    {
        if (m_bLoggedOn)
            c.Logoff(m_svc, m_error);
        if (m_env)
            c.HandleFree(m_env, OCI_HTYPE_ENV);
        if (m_library)
            ::FreeLibrary(m_library);
    }
    bool IsLoggedOn() const { return m_bLoggedOn; }

    // Runs the query with one define of 3,999 characters per column and fetches every row; the
    // rows read, or -1 when the execute failed. *pBytes adds up the lengths of the second column
    // (of the first with one column), so that the reads cannot be left out.
    int FetchAll(const char* pszQuery, int nColumns, size_t* pBytes)
    {
        const size_t nCounted = nColumns > 1 ? 1 : 0;
        return FetchRows(pszQuery, nColumns,
                         [&](const std::vector<std::vector<char>>&, const std::vector<ub2>& lengths)
                         { *pBytes += lengths[nCounted]; });
    }
    // The same with each fetched row handed to fnRow: the columns' areas (null-terminated texts)
    // and their lengths.
    int FetchRows(const char* pszQuery, int nColumns,
                  const std::function<void(const std::vector<std::vector<char>>& areas,
                                           const std::vector<ub2>& lengths)>& fnRow)
    {
        OCIStmt* pStmt = nullptr;
        c.HandleAlloc(m_env, reinterpret_cast<void**>(&pStmt), OCI_HTYPE_STMT, 0, nullptr);
        c.StmtPrepare(pStmt, m_error, reinterpret_cast<const OraText*>(pszQuery),
                      static_cast<ub4>(std::char_traits<char>::length(pszQuery)), OCI_NTV_SYNTAX,
                      OCI_DEFAULT);
        const size_t nCount = static_cast<size_t>(nColumns);
        std::vector<std::vector<char>> areas(nCount, std::vector<char>(3999));
        std::vector<sb2> indicators(nCount);
        std::vector<ub2> lengths(nCount);
        for (size_t i = 0; i < nCount; ++i)
        {
            OCIDefine* pDefine = nullptr;
            c.DefineByPos(pStmt, &pDefine, m_error, static_cast<ub4>(i + 1), areas[i].data(), 3999, SQLT_STR,
                          &indicators[i], &lengths[i], nullptr, OCI_DEFAULT);
        }
        int nRows = -1;
        if (c.StmtExecute(m_svc, pStmt, m_error, 0, 0, nullptr, nullptr, OCI_DEFAULT) == OCI_SUCCESS)
        {
            nRows = 0;
            while (c.StmtFetch(pStmt, m_error, 1, OCI_FETCH_NEXT, OCI_DEFAULT) == OCI_SUCCESS)
            {
                ++nRows;
                fnRow(areas, lengths);
            }
        }
        c.HandleFree(pStmt, OCI_HTYPE_STMT);
        return nRows;
    }

private:
    template <typename T> void Resolve(const char* pszName, T& entry)
    {
        entry = m_library ? reinterpret_cast<T>(::GetProcAddress(m_library, pszName)) : nullptr;
        m_bResolved = m_bResolved && entry != nullptr;
    }

    AOracleClient c;
    HMODULE m_library = nullptr;
    bool m_bResolved = true;
    bool m_bLoggedOn = false;
    OCIEnv* m_env = nullptr;
    OCIError* m_error = nullptr;
    OCIServer* m_server = nullptr;
    OCISvcCtx* m_svc = nullptr;
    OCISession* m_session = nullptr;
};

// The plain side of an Oracle benchmark: one session as "bench" on the library, and per iteration
// first clearIteration (the stand-in's record cleared, say), then the query fetched to the end;
// nRows rows are expected.
inline void TimePlainFetch(benchmark::State& state, const char* pszLibraryPath, const char* pszQuery,
                           int nColumns, int nRows, const std::function<void()>& clearIteration)
{
    PlainOciSession session(pszLibraryPath, "bench");
    if (!session.IsLoggedOn())
    {
        state.SkipWithError("no session on the stand-in");
        return;
    }
    for (auto _ : state)
    {
        clearIteration();
        size_t bytes = 0;
        const int rows = session.FetchAll(pszQuery, nColumns, &bytes);
        benchmark::DoNotOptimize(bytes);
        if (rows != nRows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * nRows);
}
