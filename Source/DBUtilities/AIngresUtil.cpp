// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: AIngresUtil, the Ingres column definition, names and read-lock mode.
#include "DBUtilities/AIngresUtil.h"

#include "Base/QuoteIdentifier.h"
#include "Kernel/AIngresCursor.h"

#include <cstdlib>

CString AIngresUtil::FormatColumnDefinition(const CString& name, const CString& type, const CString& length,
                                            const CString& nullable)
{
    CString text = name + " " + type;
    if (std::atoi(length) != 0)
        text += "(" + length + ")";
    text += " ";
    if (nullable == "N")
        text += "NOT NULL";
    return text;
}

int AIngresUtil::SetReadLock(AConnection* pConnection, const CString& mode)
{
    // The mode becomes part of the statement: only Ingres's own words get there.
    CString word = mode;
    word.Trim();
    word.MakeLower();
    if (word != "nolock" && word != "shared" && word != "exclusive" && word != "system")
        return 0;
    CString statement;
    statement.Format("SET lockmode SESSION WHERE readlock = %s", word.GetString());
    AIngresCursor cursor(pConnection, &statement, 0);
    const int nResult = cursor.execute(0);
    cursor.close();
    return nResult == 0 ? 1 : 0;
}

CString AIngresUtil::QuoteName(const CString& name)
{
    return QuoteUnlessOrdinary(name, 'a', 'z');
}
