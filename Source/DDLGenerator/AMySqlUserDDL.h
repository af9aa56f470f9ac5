// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlUserDDL, the generator of one MySQL user.
// Made by AMySqlUtil's extract helpers and owned by the extract list (AExtractList).
#pragma once

#include "core/CObject.h"
#include "core/CString.h"

class AConnection;

class AMySqlUserDDL : public CObject
{
    DECLARE_DYNAMIC(AMySqlUserDDL)

public:
    // Keeps the connection (not owned) and the names (owner text, user name) for the extract run.
    AMySqlUserDDL(AConnection* pConnection, const CString& first, const CString& second);

    AConnection* GetConnection() const { return m_pConnection; }
    const CString& GetFirstName() const { return m_strFirst; }   // owner text
    const CString& GetSecondName() const { return m_strSecond; } // user name

private:
    AConnection* m_pConnection;
    CString m_strFirst;
    CString m_strSecond;
};
