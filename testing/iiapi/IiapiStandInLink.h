// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in OpenAPI: IiapiStandInLink, a test's hold on the stand-in client library
// (scripts in the layout of IiapiScript.h). It loads the stand-in by the same path the code under
// test is given (LibraryPath), so both share its state, and passes SQLite set-up and queries of
// the committed data through. Resets the stand-in when made and when it goes.
#pragma once

#include "AStandInLink.h"

class IiapiStandInLink : public AStandInLink
{
public:
    IiapiStandInLink();

    // The path of the stand-in library, to give to AIngresConnection or the setting
    // IngresLibraryPath.
    static CString LibraryPath();

    // Runs SQLite statements on the stand-in's database; false with the reason in *pError.
    bool Sql(LPCTSTR sql, CString* pError = nullptr);
    // The committed rows of a SQLite query, one text per row with the values joined by '|'.
    std::vector<CString> Query(LPCTSTR sql) const;
    // The statements sent with IIapi_query, in order.
    std::vector<CString> Statements() const;

private:
    int (*m_pSql)(const char*) = nullptr;
    const char* (*m_pQuery)(const char*) = nullptr;
};
