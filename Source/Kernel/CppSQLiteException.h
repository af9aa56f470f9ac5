// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer, SQLite wrapper kit: the error the wrapper throws, with SQLite's result code
// and message. Caught by the local SQLite engine (ASQLEngineCursor), which reports "%i:%s".
#pragma once

#include "core/CString.h"

class CppSQLiteException
{
public:
    CppSQLiteException(int nErrorCode, const CString& strMessage)
        : m_nCode(nErrorCode), m_strMessage(strMessage)
    {
    }

    int errorCode() const { return m_nCode; }
    const CString& errorMessage() const { return m_strMessage; }

private:
    int m_nCode;          // SQLite's (extended) result code
    CString m_strMessage; // SQLite's text for it
};
