// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleLibrarySql, the statements of the library form built from
// plain values, without a window or a server: the form's catalogue SELECT and CREATE [OR REPLACE]
// LIBRARY. AOracleLibraryDlg reads its controls into Values and hands them here; the tests call it
// directly. The script of an existing library for Extract is DDLGenerator/AOracleLibraryDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AConnection;

class AOracleLibrarySql
{
public:
    // The form's SELECT; owner and name fill the two "%s".
    static constexpr const char* kSelect =
        "SELECT owner,        library_name,        file_spec FROM   sys.all_libraries "
        "WHERE  owner = '%s' AND    library_name = '%s'";

    struct Values
    {
        CString schema, name, fileSpec;
    };
    // The form's SELECT for owner and name (both upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // CREATE [OR REPLACE] LIBRARY schema.name<separator>AS 'file specification': the names through
    // the identifier rule, the file specification as a literal with its apostrophes doubled.
    static CString BuildSQL(AConnection* pConnection, const Values& values, BOOL bReplace,
                            const CString& separator);
};
