// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Db2Gate: the types, constants and entry points of the DB2 Call Level Interface that the driver
// uses. CLI is loaded at run time and its header is not needed to build: these declarations
// follow the interface's published calling conventions on 64-bit Linux. Db2Gate only.
#pragma once

#include <cstdint>

namespace db2cli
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

const SQLRETURN SQL_SUCCESS = 0;
const SQLRETURN SQL_SUCCESS_WITH_INFO = 1;
const SQLRETURN SQL_NO_DATA = 100;

const SQLSMALLINT SQL_HANDLE_ENV = 1;
const SQLSMALLINT SQL_HANDLE_DBC = 2;
const SQLSMALLINT SQL_HANDLE_STMT = 3;

const SQLINTEGER SQL_NTS = -3;
const SQLLEN SQL_NULL_DATA = -1;
const SQLINTEGER SQL_ATTR_AUTOCOMMIT = 102;
const SQLINTEGER SQL_ATTR_TXN_ISOLATION = 108;
const std::intptr_t SQL_AUTOCOMMIT_OFF = 0;
const std::intptr_t SQL_TXN_READ_UNCOMMITTED = 1;
const SQLSMALLINT SQL_ALL_TYPES = 0;
const SQLUSMALLINT SQL_CLOSE = 0;
const SQLUSMALLINT SQL_DROP = 1;
const SQLUSMALLINT SQL_UNBIND = 2;

// Target data types of SQLBindCol.
const SQLSMALLINT SQL_C_CHAR = 1;
const SQLSMALLINT SQL_C_FLOAT = 7;
const SQLSMALLINT SQL_C_DOUBLE = 8;
const SQLSMALLINT SQL_C_DEFAULT = 99;

extern "C"
{
    typedef SQLRETURN (*SQLAllocHandle_t)(SQLSMALLINT, SQLHANDLE, SQLHANDLE*);
    typedef SQLRETURN (*SQLSetConnectAttr_t)(SQLHANDLE, SQLINTEGER, SQLPOINTER, SQLINTEGER);
    typedef SQLRETURN (*SQLFreeConnect_t)(SQLHANDLE);
    typedef SQLRETURN (*SQLConnect_t)(SQLHANDLE, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT, SQLCHAR*,
                                      SQLSMALLINT);
    typedef SQLRETURN (*SQLDisconnect_t)(SQLHANDLE);
    typedef SQLRETURN (*SQLError_t)(SQLHANDLE, SQLHANDLE, SQLHANDLE, SQLCHAR*, SQLINTEGER*, SQLCHAR*,
                                    SQLSMALLINT, SQLSMALLINT*);
    typedef SQLRETURN (*SQLGetTypeInfo_t)(SQLHANDLE, SQLSMALLINT);
    typedef SQLRETURN (*SQLBindCol_t)(SQLHANDLE, SQLUSMALLINT, SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN*);
    typedef SQLRETURN (*SQLFetch_t)(SQLHANDLE);
    typedef SQLRETURN (*SQLFreeHandle_t)(SQLSMALLINT, SQLHANDLE);
    typedef SQLRETURN (*SQLFreeEnv_t)(SQLHANDLE);
    typedef SQLRETURN (*SQLAllocStmt_t)(SQLHANDLE, SQLHANDLE*);
    typedef SQLRETURN (*SQLFreeStmt_t)(SQLHANDLE, SQLUSMALLINT);
    typedef SQLRETURN (*SQLExecDirect_t)(SQLHANDLE, SQLCHAR*, SQLINTEGER);
    typedef SQLRETURN (*SQLPrepare_t)(SQLHANDLE, SQLCHAR*, SQLINTEGER);
    typedef SQLRETURN (*SQLRowCount_t)(SQLHANDLE, SQLLEN*);
    typedef SQLRETURN (*SQLCancel_t)(SQLHANDLE);
    typedef SQLRETURN (*SQLNumResultCols_t)(SQLHANDLE, SQLSMALLINT*);
    typedef SQLRETURN (*SQLDescribeCol_t)(SQLHANDLE, SQLUSMALLINT, SQLCHAR*, SQLSMALLINT, SQLSMALLINT*,
                                          SQLSMALLINT*, SQLULEN*, SQLSMALLINT*, SQLSMALLINT*);
}
} // namespace db2cli
