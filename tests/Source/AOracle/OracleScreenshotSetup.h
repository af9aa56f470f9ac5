// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Set-up of the Oracle screenshot tools (not tests): the stand-in OCI named by the setting
// OracleLibraryPath, its dictionary filled with the tool's SQL, the logins of scott/tiger on ORCL
// accepted; and the program connected through Connect to Oracle with the login answered.
#pragma once

#include "OciStandInLink.h"
#include "OracleTreeHelpers.h"
#include "ProgramScreenshotRun.h"
#include "Registry/ARegistry.h"

#include <cstdio>
#include <initializer_list>

// False (a line on stderr) when a statement of setUp fails.
inline bool PrepareOracleStandIn(OciStandInLink& standIn, std::initializer_list<const char*> setUp)
{
    {
        ARegistry registry;
        registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS);
        registry.WriteString("OracleLibraryPath", OciStandInLink::LibraryPath());
    }
    CString error;
    for (const char* pszSql : setUp)
        if (!standIn.Sql(pszSql, &error))
        {
            std::fprintf(stderr, "%s: %s\n", pszSql, error.GetString());
            return false;
        }
    return standIn.LoadScript("account scott tiger\nserver ORCL\n", &error) != FALSE;
}

// Database > Connect to Oracle (32787), the login answered for scott/tiger on ORCL.
inline void ConnectOracle(ProgramScreenshotRun& run)
{
    run.Connect(32787, AnswerOracleLogin);
}
