// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer, private to the Velocis classes: our own declarations of the calls of the
// Velocis (Birdstep RDM) client library that AVelocisConnection resolves by name from the
// library it loads at run time, and the table of resolved entry points. The client offers an
// ODBC-style call level interface; its calls carry the ODBC names and follow ODBC's calling
// conventions on 64-bit Linux. No vendor header is used. The stand-in client of the tests
// (testing/velocis) exports its functions with exactly these declarations. Plain C++.
#pragma once

#include <cstdint>

namespace velocis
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

constexpr SQLRETURN SQL_SUCCESS = 0;
constexpr SQLRETURN SQL_SUCCESS_WITH_INFO = 1;
constexpr SQLRETURN SQL_NO_DATA = 100;
constexpr SQLRETURN SQL_ERROR = -1;
constexpr SQLSMALLINT SQL_NTS = -3;
constexpr SQLLEN SQL_NULL_DATA = -1;
constexpr SQLSMALLINT SQL_C_CHAR = 1;
constexpr SQLUSMALLINT SQL_DROP = 1;
constexpr SQLUSMALLINT SQL_COLUMN_DISPLAY_SIZE = 6;

// The native code of a fetch the client answers for a row it delivers all the same.
constexpr SQLINTEGER kRowDeliveredCode = 1002;

struct Client
{
    SQLRETURN (*AllocEnv)(SQLHANDLE* env) = nullptr;
    SQLRETURN (*AllocConnect)(SQLHANDLE env, SQLHANDLE* dbc) = nullptr;
    SQLRETURN(*Connect)
    (SQLHANDLE dbc, SQLCHAR* dsn, SQLSMALLINT dsnLength, SQLCHAR* user, SQLSMALLINT userLength,
     SQLCHAR* password, SQLSMALLINT passwordLength) = nullptr;
    SQLRETURN (*Disconnect)(SQLHANDLE dbc) = nullptr;
    SQLRETURN (*FreeConnect)(SQLHANDLE dbc) = nullptr;
    SQLRETURN (*FreeEnv)(SQLHANDLE env) = nullptr;
    SQLRETURN (*AllocStmt)(SQLHANDLE dbc, SQLHANDLE* stmt) = nullptr;
    SQLRETURN (*ExecDirect)(SQLHANDLE stmt, SQLCHAR* text, SQLINTEGER length) = nullptr;
    SQLRETURN (*NumResultCols)(SQLHANDLE stmt, SQLSMALLINT* count) = nullptr;
    SQLRETURN(*DescribeCol)
    (SQLHANDLE stmt, SQLUSMALLINT column, SQLCHAR* name, SQLSMALLINT nameMax, SQLSMALLINT* nameLength,
     SQLSMALLINT* sqlType, SQLULEN* columnSize, SQLSMALLINT* decimalDigits, SQLSMALLINT* nullable) = nullptr;
    // The display size of a column sizes its receive buffer.
    SQLRETURN(*ColAttributes)
    (SQLHANDLE stmt, SQLUSMALLINT column, SQLUSMALLINT field, SQLPOINTER text, SQLSMALLINT textMax,
     SQLSMALLINT* textLength, SQLLEN* number) = nullptr;
    SQLRETURN(*BindCol)
    (SQLHANDLE stmt, SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER buffer, SQLLEN bufferSize,
     SQLLEN* indicator) = nullptr;
    SQLRETURN (*Fetch)(SQLHANDLE stmt) = nullptr;
    SQLRETURN (*FreeStmt)(SQLHANDLE stmt, SQLUSMALLINT option) = nullptr;
    SQLRETURN(*Error)
    (SQLHANDLE env, SQLHANDLE dbc, SQLHANDLE stmt, SQLCHAR* state, SQLINTEGER* nativeCode, SQLCHAR* message,
     SQLSMALLINT messageMax, SQLSMALLINT* messageLength) = nullptr;
};
} // namespace velocis
