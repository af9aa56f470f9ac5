// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSequenceSql, the statements of the sequence form built from
// plain values, without a window or a server: the form's catalogue SELECT, CREATE SEQUENCE and
// ALTER SEQUENCE. AOracleSequenceDlg reads its controls into Values and hands them here; the tests
// call it directly. The script of an existing sequence for Extract is
// DDLGenerator/AOracleSequenceDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AConnection;

class AOracleSequenceSql
{
public:
    // The form's SELECT; owner and name fill the two "%s".
    static constexpr const char* kSelect =
        "SELECT sequence_owner,        sequence_name,        min_value,        max_value,        "
        "increment_by,        cycle_flag,        order_flag,        cache_size,        last_number FROM   "
        "sys.all_sequences WHERE  sequence_owner = '%s' AND    sequence_name = '%s'";

    // What the controls hold.
    struct Values
    {
        CString schema, name, increment, startWith, minimum, maximum, cacheSize;
        BOOL cycle = FALSE, order = FALSE, cache = FALSE;
    };
    // The form's SELECT for owner and name (both upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // CREATE SEQUENCE; every clause followed by the separator (one blank, or a line end and two
    // tabs). Names pass through the identifier rule of the connection.
    static CString BuildCreateSQL(AConnection* pConnection, const Values& values, const CString& separator);
    // ALTER SEQUENCE: a limit clause only when the limit is empty (NO...) or differs from the
    // loaded one.
    static CString BuildAlterSQL(AConnection* pConnection, const Values& values, const CString& loadedMinimum,
                                 const CString& loadedMaximum, const CString& separator);
};
