// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in Velocis client: a test's hold on the stand-in (see VelocisStandInLink.h).
#include "VelocisStandInLink.h"

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>

VelocisStandInLink::VelocisStandInLink() : AStandInLink(LibraryPath(), "velocisstandin")
{
    Reset();
}

CString VelocisStandInLink::LibraryPath()
{
    return TARVIK_VELOCIS_STANDIN;
}

std::vector<CString> VelocisStandInLink::Statements() const
{
    const CString call("SQLExecDirect ");
    std::vector<CString> statements;
    for (const CString& line : Calls("SQLExecDirect"))
        statements.push_back(line.Mid(call.GetLength()));
    return statements;
}

bool VelocisStandInLink::MakeCatalogue(const CString& file, CString* pError)
{
    auto fail = [pError](const CString& why)
    {
        if (pError)
            *pError = why;
        return false;
    };
    std::ifstream input(TARVIK_VELOCIS_CATALOGUE);
    std::stringstream script;
    script << input.rdbuf();
    if (!input)
        return fail("cannot read " TARVIK_VELOCIS_CATALOGUE);
    std::remove(file);
    sqlite3* db = nullptr;
    if (sqlite3_open(file, &db) != SQLITE_OK)
    {
        sqlite3_close(db);
        return fail("cannot open " + file);
    }
    char* error = nullptr;
    const int rc = sqlite3_exec(db, script.str().c_str(), nullptr, nullptr, &error);
    const CString text(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    return rc == SQLITE_OK || fail(text);
}
