// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the cursor factory's tests: the first value of a statement's first row, read
// through the cursor AUtil::CreateCursor makes for the connection.
#pragma once

#include "DBUtilities/AUtil.h"
#include "Connection/ACursor.h"

#include <memory>
#include <string>

// "<none>" without a cursor, "<wrong class>" when it is not an Expected, "<failed>" when the
// statement gave no row.
template <typename Expected> std::string CreatedCursorFirstValue(AConnection* pConnection, const char* pszSql)
{
    CString sql(pszSql);
    std::unique_ptr<ACursor> cursor(AUtil().CreateCursor(pConnection, &sql, 0));
    if (!cursor)
        return "<none>";
    if (!dynamic_cast<Expected*>(cursor.get()))
        return "<wrong class>";
    CString value(' ', 4096);
    cursor->describeSelect(pConnection, &value);
    std::string result = "<failed>";
    if (cursor->execute(0) == 0 && cursor->fetch() == 0)
        result = value.GetString();
    cursor->close();
    return result;
}
