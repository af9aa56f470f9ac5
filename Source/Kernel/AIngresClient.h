// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer, private to the Ingres classes: our own declarations of the Ingres OpenAPI
// calls (interface version 2) that AIngresConnection resolves by name from the client library
// it loads at run time, their parameter blocks and codes, and the table of resolved entry points.
// No vendor header is used: the layouts and values below are those the client library works with.
// The stand-in client library of the tests (testing/iiapi) exports its functions with exactly
// these declarations. Plain C++ without platform types, so the stand-in can include it.
//
// Every call but IIapi_initialize, IIapi_releaseEnv, IIapi_terminate, IIapi_getErrorInfo and
// IIapi_convertData is asynchronous: the caller fills the
// call's parameter block (whose first member is the generic part, IIAPI_GENPARM), calls, then
// waits with IIapi_wait until the generic part's completed flag is set. Afterwards a non-null
// error handle in the generic part means failure; IIapi_getErrorInfo reads its records one by one.
#pragma once

#include <cstdint>

// ---- Scalar types -----------------------------------------------------------------------------
typedef std::int16_t II_INT2;
typedef std::uint16_t II_UINT2;
typedef std::int32_t II_LONG;
typedef std::uint32_t II_ULONG;
typedef int II_BOOL;
typedef char II_CHAR;
typedef void* II_PTR;
typedef int IIAPI_STATUS;
typedef II_INT2 IIAPI_DT_ID;

constexpr II_BOOL II_FALSE = 0;
constexpr II_BOOL II_TRUE = 1;

// ---- Statuses (ordered: a higher value is worse) -----------------------------------------------
constexpr IIAPI_STATUS IIAPI_ST_SUCCESS = 0;
constexpr IIAPI_STATUS IIAPI_ST_MESSAGE = 1;
constexpr IIAPI_STATUS IIAPI_ST_WARNING = 2;
constexpr IIAPI_STATUS IIAPI_ST_NO_DATA = 3;
constexpr IIAPI_STATUS IIAPI_ST_ERROR = 4;
constexpr IIAPI_STATUS IIAPI_ST_FAILURE = 5;
constexpr IIAPI_STATUS IIAPI_ST_NOT_INITIALIZED = 6;
constexpr IIAPI_STATUS IIAPI_ST_INVALID_HANDLE = 7;
constexpr IIAPI_STATUS IIAPI_ST_OUT_OF_MEMORY = 8;

// ---- Codes of the calls ---------------------------------------------------------------------
constexpr II_LONG IIAPI_VERSION_2 = 2;
constexpr II_LONG IIAPI_CT_SQL = 1;   // connection type: SQL session
constexpr II_LONG IIAPI_QT_QUERY = 0; // query type: a plain statement
constexpr II_LONG IIAPI_GE_ERROR = 1; // error record types
constexpr II_LONG IIAPI_GE_WARNING = 2;
constexpr II_LONG IIAPI_GE_MESSAGE = 3;

// ---- Data types of descriptors --------------------------------------------------------------
constexpr IIAPI_DT_ID IIAPI_DTE_TYPE = 3;   // date (12 bytes, the library's own layout)
constexpr IIAPI_DT_ID IIAPI_MNY_TYPE = 5;   // money
constexpr IIAPI_DT_ID IIAPI_DEC_TYPE = 10;  // packed decimal, precision and scale in the descriptor
constexpr IIAPI_DT_ID IIAPI_CHA_TYPE = 20;  // fixed-length characters
constexpr IIAPI_DT_ID IIAPI_VCH_TYPE = 21;  // varying characters: 2-byte length, then the bytes
constexpr IIAPI_DT_ID IIAPI_LVCH_TYPE = 22; // long varying characters, in segments
constexpr IIAPI_DT_ID IIAPI_BYTE_TYPE = 23;
constexpr IIAPI_DT_ID IIAPI_VBYTE_TYPE = 24;
constexpr IIAPI_DT_ID IIAPI_LBYTE_TYPE = 25;
constexpr IIAPI_DT_ID IIAPI_NCHA_TYPE = 26;
constexpr IIAPI_DT_ID IIAPI_NVCH_TYPE = 27;
constexpr IIAPI_DT_ID IIAPI_LNVCH_TYPE = 28;
constexpr IIAPI_DT_ID IIAPI_INT_TYPE = 30; // signed integer, 1, 2, 4 or 8 bytes, the machine's order
constexpr IIAPI_DT_ID IIAPI_FLT_TYPE = 31; // floating point, 4 or 8 bytes
constexpr IIAPI_DT_ID IIAPI_CHR_TYPE = 32; // the old fixed-length c type
constexpr IIAPI_DT_ID IIAPI_TXT_TYPE = 37; // the old varying text type: 2-byte length, then the bytes
constexpr IIAPI_DT_ID IIAPI_LTXT_TYPE = 41;

// ---- Parameter blocks -----------------------------------------------------------------------
typedef void (*IIAPI_CALLBACK)(II_PTR closure, II_PTR parmBlock);

struct IIAPI_GENPARM
{
    IIAPI_CALLBACK gp_callback; // always null here: completion is found by waiting
    II_PTR gp_closure;
    II_BOOL gp_completed;
    IIAPI_STATUS gp_status;
    II_PTR gp_errorHandle; // non-null after a failure: its records tell what failed
};

struct IIAPI_INITPARM
{
    II_LONG in_timeout;
    II_LONG in_version;
    IIAPI_STATUS in_status;
    II_PTR in_envHandle;
};

struct IIAPI_CONNPARM
{
    IIAPI_GENPARM co_genParm;
    II_CHAR* co_target;
    II_CHAR* co_username;
    II_CHAR* co_password;
    II_LONG co_timeout;
    II_PTR co_connHandle; // in: an environment handle or null; out: the connection
    II_PTR co_tranHandle;
    II_LONG co_sizeAdvise;
    II_LONG co_apiLevel;
    II_LONG co_type; // IIAPI_CT_SQL
};

struct IIAPI_QUERYPARM
{
    IIAPI_GENPARM qy_genParm;
    II_PTR qy_connHandle;
    II_LONG qy_queryType;
    II_CHAR* qy_queryText;
    II_BOOL qy_parameters;
    II_PTR qy_tranHandle; // in: the open transaction or null; out: the transaction the statement runs in
    II_PTR qy_stmtHandle; // out
};

struct IIAPI_DESCRIPTOR
{
    IIAPI_DT_ID ds_dataType;
    II_BOOL ds_nullable;
    II_UINT2 ds_length; // bytes of a value (with the 2-byte length of varying types)
    II_INT2 ds_precision;
    II_INT2 ds_scale;
    II_INT2 ds_columnType;
    II_CHAR* ds_columnName;
};

struct IIAPI_DATAVALUE
{
    II_BOOL dv_null;
    II_UINT2 dv_length; // in: the room at dv_value; out: the bytes written
    II_PTR dv_value;
};

struct IIAPI_GETDESCRPARM
{
    IIAPI_GENPARM gd_genParm;
    II_PTR gd_stmtHandle;
    II_INT2 gd_descriptorCount;
    IIAPI_DESCRIPTOR* gd_descriptor; // the library's array, valid until the statement closes
};

struct IIAPI_GETCOLPARM
{
    IIAPI_GENPARM gc_genParm;
    II_PTR gc_stmtHandle;
    II_INT2 gc_rowCount;
    II_INT2 gc_columnCount; // the next columns of the row; a long column must be the last one
    IIAPI_DATAVALUE* gc_columnData;
    II_INT2 gc_rowsReturned;
    II_BOOL gc_moreSegments; // the last column is long and has further segments
};

struct IIAPI_GETQINFOPARM
{
    IIAPI_GENPARM gq_genParm;
    II_PTR gq_stmtHandle;
    II_ULONG gq_flags;
    II_ULONG gq_mask;
    II_LONG gq_rowCount;
    II_BOOL gq_readonly;
    II_LONG gq_procedureReturn;
    II_PTR gq_procedureHandle;
    II_PTR gq_repeatQueryHandle;
    char gq_tableKey[8];
    char gq_objectKey[16];
};

struct IIAPI_CLOSEPARM
{
    IIAPI_GENPARM cl_genParm;
    II_PTR cl_stmtHandle;
};

struct IIAPI_COMMITPARM
{
    IIAPI_GENPARM cm_genParm;
    II_PTR cm_tranHandle;
};

struct IIAPI_ROLLBACKPARM
{
    IIAPI_GENPARM rb_genParm;
    II_PTR rb_tranHandle;
    II_PTR rb_savePointHandle;
};

struct IIAPI_ABORTPARM
{
    IIAPI_GENPARM ab_genParm;
    II_PTR ab_connHandle;
};

struct IIAPI_GETEINFOPARM
{
    II_PTR ge_errorHandle;
    II_LONG ge_type;
    II_CHAR ge_SQLSTATE[6];
    II_LONG ge_errorCode;
    II_CHAR* ge_message; // the library's text, valid until the next call
    II_BOOL ge_serverInfoAvail;
    II_PTR ge_serverInfo;
    IIAPI_STATUS ge_status; // IIAPI_ST_NO_DATA when the handle has no further record
};

// A synchronous conversion of one value into another type (here: dates and money into text).
struct IIAPI_CONVERTPARM
{
    IIAPI_DESCRIPTOR cv_srcDesc;
    IIAPI_DATAVALUE cv_srcValue;
    IIAPI_DESCRIPTOR cv_dstDesc;
    IIAPI_DATAVALUE cv_dstValue;
    IIAPI_STATUS cv_status;
};

struct IIAPI_WAITPARM
{
    II_LONG wt_timeout;
    IIAPI_STATUS wt_status; // anything above a warning: the wait itself failed
};

struct IIAPI_RELENVPARM
{
    II_PTR re_envHandle;
    IIAPI_STATUS re_status;
};

struct IIAPI_TERMPARM
{
    IIAPI_STATUS tm_status;
};

// ---- The entry points, in the order they are resolved ------------------------------------------
extern "C"
{
    typedef void (*IIapi_initialize_t)(IIAPI_INITPARM*);
    typedef void (*IIapi_connect_t)(IIAPI_CONNPARM*);
    typedef void (*IIapi_query_t)(IIAPI_QUERYPARM*);
    typedef void (*IIapi_getDescriptor_t)(IIAPI_GETDESCRPARM*);
    typedef void (*IIapi_getColumns_t)(IIAPI_GETCOLPARM*);
    typedef void (*IIapi_getQueryInfo_t)(IIAPI_GETQINFOPARM*);
    typedef void (*IIapi_close_t)(IIAPI_CLOSEPARM*);
    typedef void (*IIapi_commit_t)(IIAPI_COMMITPARM*);
    typedef void (*IIapi_rollback_t)(IIAPI_ROLLBACKPARM*);
    typedef void (*IIapi_abort_t)(IIAPI_ABORTPARM*);
    typedef void (*IIapi_getErrorInfo_t)(IIAPI_GETEINFOPARM*);
    typedef void (*IIapi_convertData_t)(IIAPI_CONVERTPARM*);
    typedef void (*IIapi_wait_t)(IIAPI_WAITPARM*);
    typedef void (*IIapi_releaseEnv_t)(IIAPI_RELENVPARM*);
    typedef void (*IIapi_terminate_t)(IIAPI_TERMPARM*);
}

// The resolved entry points of one loaded client library.
struct AIngresClient
{
    IIapi_initialize_t initialize = nullptr;
    IIapi_connect_t connect = nullptr;
    IIapi_query_t query = nullptr;
    IIapi_getDescriptor_t getDescriptor = nullptr;
    IIapi_getColumns_t getColumns = nullptr;
    IIapi_getQueryInfo_t getQueryInfo = nullptr;
    IIapi_close_t close = nullptr;
    IIapi_commit_t commit = nullptr;
    IIapi_rollback_t rollback = nullptr;
    IIapi_abort_t abort = nullptr;
    IIapi_getErrorInfo_t getErrorInfo = nullptr;
    IIapi_convertData_t convertData = nullptr;
    IIapi_wait_t wait = nullptr;
    IIapi_releaseEnv_t releaseEnv = nullptr;
    IIapi_terminate_t terminate = nullptr;

    // Waits (time-out -1) until the block's completed flag is set. False when the wait call
    // itself failed: the operation's outcome is then unknown and is taken as a failure.
    bool WaitForCompletion(const IIAPI_GENPARM& block) const
    {
        while (!block.gp_completed)
        {
            IIAPI_WAITPARM parm{-1, IIAPI_ST_SUCCESS};
            wait(&parm);
            if (parm.wt_status > IIAPI_ST_WARNING)
                return false;
        }
        return true;
    }
};
