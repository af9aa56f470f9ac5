// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: AIngresUtil builds an Ingres column's definition text, writes a name as an
// Ingres statement needs it and sets the session's read-lock mode. Without state; used by the Ingres object
// tree and the result grid.
#pragma once

#include "core/CString.h"

class AConnection;

class AIngresUtil
{
public:
    // name, " ", type; "(length)" when the length's numeric value is not 0; then " " and, when
    // nullable is "N", "NOT NULL" (a nullable column ends with a blank).
    CString FormatColumnDefinition(const CString& name, const CString& type, const CString& length,
                                   const CString& nullable);
    // Runs "SET lockmode SESSION WHERE readlock = <mode>" without showing errors: 1 done, 0
    // failed. Only the modes nolock, shared, exclusive and system (in any case) are sent; any
    // other text sends nothing and gives 0.
    int SetReadLock(AConnection* pConnection, const CString& mode);

    // A name as it goes into a statement: as it is when it is an ordinary lower-case identifier
    // (a letter, then letters, digits and underscores), else between double quotes with inner
    // double quotes doubled.
    static CString QuoteName(const CString& name);
};
