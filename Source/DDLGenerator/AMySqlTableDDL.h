// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlTableDDL, the generator of one MySQL table's create script and drop statement.
// Made by AMySqlUtil's extract helpers and owned by the extract list (AExtractList).
#pragma once

#include "core/CObject.h"
#include "core/CString.h"

class AConnection;

class AMySqlTableDDL : public CObject
{
    DECLARE_DYNAMIC(AMySqlTableDDL)

public:
    // Keeps the connection (not owned) and the names (database name, table name) for the extract run.
    AMySqlTableDDL(AConnection* pConnection, const CString& first, const CString& second);

    AConnection* GetConnection() const { return m_pConnection; }
    const CString& GetFirstName() const { return m_strFirst; }   // database name
    const CString& GetSecondName() const { return m_strSecond; } // table name

private:
    AConnection* m_pConnection;
    CString m_strFirst;
    CString m_strSecond;
};
