// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NorqGate: the calls, types and constants of the ODBC driver manager the driver uses, declared
// here with their ABI on 64-bit Linux: the driver manager's own headers declare Windows types
// that clash with the platform's. NorqGate only; the library links unixODBC.
#pragma once

namespace odbc
{
using SQLHANDLE = void*;
using SQLRETURN = short;
using SQLSMALLINT = short;
using SQLUSMALLINT = unsigned short;
using SQLINTEGER = int;
using SQLLEN = long;
using SQLULEN = unsigned long;
using SQLPOINTER = void*;
using SQLCHAR = unsigned char;

// SQL_NO_DATA is neither success nor error: a fetch past the last row returns it, so Succeeded is
// false there and a caller must test for it before treating the result as a failure.
const SQLRETURN SQL_SUCCESS = 0;
const SQLRETURN SQL_SUCCESS_WITH_INFO = 1;
const SQLRETURN SQL_NO_DATA = 100;
const SQLRETURN SQL_ERROR = -1;
const SQLRETURN SQL_INVALID_HANDLE = -2;

const SQLSMALLINT SQL_HANDLE_DBC = 2;
const SQLSMALLINT SQL_HANDLE_STMT = 3;
// Given in place of a text length, it makes the driver manager find the end of the text by its
// terminating zero.
const SQLSMALLINT SQL_NTS = -3;
// Arrives in the indicator bound with SQLBindCol. Test the indicator before reading the value
// buffer, which a null column leaves without a value.
const SQLLEN SQL_NULL_DATA = -1;
const SQLSMALLINT SQL_COMMIT = 0;
const SQLSMALLINT SQL_ROLLBACK = 1;
// SQL_DROP frees the statement handle itself, so the handle is invalid afterwards; SQL_UNBIND
// releases the column buffers and keeps the statement usable.
const SQLUSMALLINT SQL_DROP = 1;
const SQLUSMALLINT SQL_UNBIND = 2;
const SQLSMALLINT SQL_C_CHAR = 1;

inline bool Succeeded(SQLRETURN result)
{
    return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO;
}
} // namespace odbc

// C linkage makes the names match the library's symbols. The linker does not compare parameter
// types, so a wrong width here would build and then corrupt arguments at run time.
extern "C"
{
    // Handles nest: environment, then connection, then statement. Release them in reverse, with
    // SQLDisconnect before SQLFreeConnect and SQLFreeEnv last.
    odbc::SQLRETURN SQLAllocEnv(odbc::SQLHANDLE* environment);
    odbc::SQLRETURN SQLAllocConnect(odbc::SQLHANDLE environment, odbc::SQLHANDLE* connection);
    odbc::SQLRETURN SQLConnect(odbc::SQLHANDLE connection, odbc::SQLCHAR* source,
                               odbc::SQLSMALLINT sourceLength, odbc::SQLCHAR* user,
                               odbc::SQLSMALLINT userLength, odbc::SQLCHAR* password,
                               odbc::SQLSMALLINT passwordLength);
    odbc::SQLRETURN SQLDisconnect(odbc::SQLHANDLE connection);
    odbc::SQLRETURN SQLFreeConnect(odbc::SQLHANDLE connection);
    odbc::SQLRETURN SQLFreeEnv(odbc::SQLHANDLE environment);
    // Diagnostic records count from 1; asking for one past the last returns SQL_NO_DATA.
    odbc::SQLRETURN SQLGetDiagRec(odbc::SQLSMALLINT handleType, odbc::SQLHANDLE handle,
                                  odbc::SQLSMALLINT record, odbc::SQLCHAR* state, odbc::SQLINTEGER* native,
                                  odbc::SQLCHAR* message, odbc::SQLSMALLINT messageSize,
                                  odbc::SQLSMALLINT* messageLength);
    odbc::SQLRETURN SQLEndTran(odbc::SQLSMALLINT handleType, odbc::SQLHANDLE handle,
                               odbc::SQLSMALLINT completion);
    odbc::SQLRETURN SQLAllocStmt(odbc::SQLHANDLE connection, odbc::SQLHANDLE* statement);
    odbc::SQLRETURN SQLPrepare(odbc::SQLHANDLE statement, odbc::SQLCHAR* text, odbc::SQLINTEGER length);
    odbc::SQLRETURN SQLExecute(odbc::SQLHANDLE statement);
    odbc::SQLRETURN SQLNumResultCols(odbc::SQLHANDLE statement, odbc::SQLSMALLINT* count);
    odbc::SQLRETURN SQLDescribeCol(odbc::SQLHANDLE statement, odbc::SQLUSMALLINT column, odbc::SQLCHAR* name,
                                   odbc::SQLSMALLINT nameSize, odbc::SQLSMALLINT* nameLength,
                                   odbc::SQLSMALLINT* type, odbc::SQLULEN* size, odbc::SQLSMALLINT* digits,
                                   odbc::SQLSMALLINT* nullable);
    // The driver keeps both pointers and writes through them at each SQLFetch, so value and
    // indicator must stay alive until the column is unbound or the statement is dropped.
    odbc::SQLRETURN SQLBindCol(odbc::SQLHANDLE statement, odbc::SQLUSMALLINT column,
                               odbc::SQLSMALLINT targetType, odbc::SQLPOINTER value, odbc::SQLLEN valueSize,
                               odbc::SQLLEN* indicator);
    odbc::SQLRETURN SQLFetch(odbc::SQLHANDLE statement);
    odbc::SQLRETURN SQLFreeStmt(odbc::SQLHANDLE statement, odbc::SQLUSMALLINT option);
    odbc::SQLRETURN SQLCancel(odbc::SQLHANDLE statement);
}
