// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlIndexDDL, the generator of one index of a MySQL table.
// Made by AMySqlUtil's extract helpers and owned by the extract list (AExtractList).
#pragma once

#include "core/CObject.h"
#include "core/CString.h"

class AConnection;

class AMySqlIndexDDL : public CObject
{
    DECLARE_DYNAMIC(AMySqlIndexDDL)

public:
    // Keeps the connection (not owned) and the names (database name, "table.index" text) for the extract run.
    AMySqlIndexDDL(AConnection* pConnection, const CString& first, const CString& second);

    AConnection* GetConnection() const { return m_pConnection; }
    const CString& GetFirstName() const { return m_strFirst; }   // database name
    const CString& GetSecondName() const { return m_strSecond; } // "table.index" text

private:
    AConnection* m_pConnection;
    CString m_strFirst;
    CString m_strSecond;
};
