// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSynonymSql, the statements of the synonym form built from
// plain values, without a window or a server: the form's catalogue SELECT and CREATE [PUBLIC]
// SYNONYM. AOracleSynonymDlg reads its controls into Values and hands them here; the tests call it
// directly. The script of an existing synonym for Extract is DDLGenerator/AOracleSynonymDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AConnection;

class AOracleSynonymSql
{
public:
    // The form's SELECT; owner and name fill the two "%s".
    static constexpr const char* kSelect =
        "SELECT s.owner,        s.synonym_name, \t\tDECODE(s.owner, 'PUBLIC', 'Y', 'N'),        "
        "s.table_owner,        s.table_name,        s.db_link,        o.object_type FROM   sys.all_synonyms "
        "s, sys.all_objects o WHERE  s.owner = '%s' AND    s.synonym_name = '%s' AND    s.table_owner = "
        "o.owner(+) AND    s.table_name = o.object_name(+)";

    struct Values
    {
        CString schema, name, objectSchema, object, dbLink; // dbLink: empty or "<none>" for none
        BOOL isPublic = FALSE;
    };
    // The form's SELECT for owner and name (both upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // CREATE [PUBLIC] SYNONYM [schema.]name<separator>FOR objectSchema.object[@link]; no trailing
    // separator.
    static CString BuildCreateSQL(AConnection* pConnection, const Values& values, const CString& separator);
};
