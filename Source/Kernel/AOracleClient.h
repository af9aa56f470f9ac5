// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer, private to the Oracle classes: our own declarations of the Oracle Call
// Interface (release 8 calls) that AOracleConnection resolves by name from the client library it
// loads at run time, and the table of the 21 resolved entry points. No vendor header is used:
// the handle types are opaque, and the codes below are the values the client library uses.
// The stand-in client library of the tests (testing/oci) exports its functions with exactly
// these declarations. Plain C++ without platform types, so the stand-in can include it.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Scalar types of the calls --------------------------------------------------------------
typedef unsigned char ub1;
typedef signed char sb1;
typedef std::uint16_t ub2;
typedef std::int16_t sb2;
typedef std::uint32_t ub4;
typedef std::int32_t sb4;
typedef int sword;
typedef unsigned char OraText;

// ---- Opaque handles and descriptors ---------------------------------------------------------
struct OCIEnv;
struct OCIError;
struct OCISvcCtx;
struct OCIServer;
struct OCISession;
struct OCIStmt;
struct OCIBind;
struct OCIDefine;
struct OCISnapshot;
struct OCIParam;
struct OCILobLocator;

// ---- Statuses ---------------------------------------------------------------------------------
constexpr sword OCI_SUCCESS = 0;
constexpr sword OCI_SUCCESS_WITH_INFO = 1;
constexpr sword OCI_NEED_DATA = 99;
constexpr sword OCI_NO_DATA = 100;
constexpr sword OCI_ERROR = -1;
constexpr sword OCI_INVALID_HANDLE = -2;

// ---- Handle and descriptor types --------------------------------------------------------------
constexpr ub4 OCI_HTYPE_ENV = 1;
constexpr ub4 OCI_HTYPE_ERROR = 2;
constexpr ub4 OCI_HTYPE_SVCCTX = 3;
constexpr ub4 OCI_HTYPE_STMT = 4;
constexpr ub4 OCI_HTYPE_BIND = 5;
constexpr ub4 OCI_HTYPE_DEFINE = 6;
constexpr ub4 OCI_HTYPE_SERVER = 8;
constexpr ub4 OCI_HTYPE_SESSION = 9;
constexpr ub4 OCI_DTYPE_LOB = 50;
constexpr ub4 OCI_DTYPE_PARAM = 53;

// ---- Attributes -------------------------------------------------------------------------------
constexpr ub4 OCI_ATTR_DATA_SIZE = 1;
constexpr ub4 OCI_ATTR_DATA_TYPE = 2;
constexpr ub4 OCI_ATTR_NAME = 4;
constexpr ub4 OCI_ATTR_SERVER = 6;
constexpr ub4 OCI_ATTR_SESSION = 7;
constexpr ub4 OCI_ATTR_PARAM_COUNT = 18;
constexpr ub4 OCI_ATTR_USERNAME = 22;
constexpr ub4 OCI_ATTR_PASSWORD = 23;
constexpr ub4 OCI_ATTR_PARSE_ERROR_OFFSET = 129;

// ---- Modes ------------------------------------------------------------------------------------
constexpr ub4 OCI_DEFAULT = 0;
constexpr ub4 OCI_THREADED = 1;         // initialise: handles used from more than one thread
constexpr ub4 OCI_DYNAMIC_FETCH = 2;    // define: the values come in pieces
constexpr ub4 OCI_DESCRIBE_ONLY = 0x10; // execute: describe the select list only
constexpr ub4 OCI_NTV_SYNTAX = 1;       // prepare: the server's native syntax
constexpr ub4 OCI_CRED_RDBMS = 1;       // session: database user and password
constexpr ub4 OCI_SYSDBA = 2;
constexpr ub4 OCI_SYSOPER = 4;
constexpr ub2 OCI_FETCH_NEXT = 2;

// ---- Piece codes of piecewise fetching --------------------------------------------------------
constexpr ub1 OCI_ONE_PIECE = 0;
constexpr ub1 OCI_FIRST_PIECE = 1;
constexpr ub1 OCI_NEXT_PIECE = 2;
constexpr ub1 OCI_LAST_PIECE = 3;

// ---- External data types ----------------------------------------------------------------------
constexpr ub2 SQLT_CHR = 1;
constexpr ub2 SQLT_NUM = 2;
constexpr ub2 SQLT_STR = 5; // zero-terminated text
constexpr ub2 SQLT_LNG = 8; // LONG
constexpr ub2 SQLT_DAT = 12;
constexpr ub2 SQLT_LBI = 24; // LONG RAW
constexpr ub2 SQLT_BLOB = 113;

// ---- Error numbers the classes test -----------------------------------------------------------
constexpr sb4 ORA_FETCH_OUT_OF_SEQUENCE = 1002;
constexpr sb4 ORA_NO_DATA_FOUND = 1403;
constexpr sb4 ORA_NULL_VALUE_RETURNED = 1405;
constexpr sb4 ORA_VALUE_TRUNCATED = 1406;
constexpr sb4 ORA_INVALID_LOGON = 1017;
constexpr sb4 ORA_ACCOUNT_LOCKED = 28000;
constexpr sb4 ORA_PASSWORD_EXPIRED = 28001;
constexpr sb4 ORA_ZERO_ITERATION_COUNT = 24333;

// ---- The entry points, in the order they are resolved ------------------------------------------
extern "C"
{
    typedef sword (*OCIServerAttach_t)(OCIServer* srvhp, OCIError* errhp, const OraText* dblink,
                                       sb4 dblink_len, ub4 mode);
    typedef sword (*OCIAttrSet_t)(void* trgthndlp, ub4 trghndltyp, void* attributep, ub4 size, ub4 attrtype,
                                  OCIError* errhp);
    typedef sword (*OCIHandleAlloc_t)(const void* parenth, void** hndlpp, ub4 type, size_t xtramem_sz,
                                      void** usrmempp);
    typedef sword (*OCISessionBegin_t)(OCISvcCtx* svchp, OCIError* errhp, OCISession* usrhp, ub4 credt,
                                       ub4 mode);
    typedef sword (*OCILogoff_t)(OCISvcCtx* svchp, OCIError* errhp);
    typedef sword (*OCIHandleFree_t)(void* hndlp, ub4 type);
    typedef sword (*OCIErrorGet_t)(void* hndlp, ub4 recordno, OraText* sqlstate, sb4* errcodep, OraText* bufp,
                                   ub4 bufsiz, ub4 type);
    typedef sword (*OCIInitialize_t)(ub4 mode, void* ctxp, void* (*malocfp)(void*, size_t),
                                     void* (*ralocfp)(void*, void*, size_t), void (*mfreefp)(void*, void*));
    typedef sword (*OCIEnvInit_t)(OCIEnv** envp, ub4 mode, size_t xtramem_sz, void** usrmempp);
    typedef sword (*OCIBreak_t)(void* hndlp, OCIError* errhp);
    typedef sword (*OCIReset_t)(void* hndlp, OCIError* errhp);
    typedef sword (*OCIBindByPos_t)(OCIStmt* stmtp, OCIBind** bindp, OCIError* errhp, ub4 position,
                                    void* valuep, sb4 value_sz, ub2 dty, void* indp, ub2* alenp, ub2* rcodep,
                                    ub4 maxarr_len, ub4* curelep, ub4 mode);
    typedef sword (*OCIStmtExecute_t)(OCISvcCtx* svchp, OCIStmt* stmtp, OCIError* errhp, ub4 iters,
                                      ub4 rowoff, const OCISnapshot* snap_in, OCISnapshot* snap_out,
                                      ub4 mode);
    typedef sword (*OCIAttrGet_t)(const void* trgthndlp, ub4 trghndltyp, void* attributep, ub4* sizep,
                                  ub4 attrtype, OCIError* errhp);
    typedef sword (*OCIParamGet_t)(const void* hndlp, ub4 htype, OCIError* errhp, void** parmdpp, ub4 pos);
    typedef sword (*OCIDescriptorAlloc_t)(const void* parenth, void** descpp, ub4 type, size_t xtramem_sz,
                                          void** usrmempp);
    typedef sword (*OCIDefineByPos_t)(OCIStmt* stmtp, OCIDefine** defnp, OCIError* errhp, ub4 position,
                                      void* valuep, sb4 value_sz, ub2 dty, void* indp, ub2* rlenp,
                                      ub2* rcodep, ub4 mode);
    typedef sword (*OCIStmtPrepare_t)(OCIStmt* stmtp, OCIError* errhp, const OraText* stmt, ub4 stmt_len,
                                      ub4 language, ub4 mode);
    typedef sword (*OCIStmtFetch_t)(OCIStmt* stmtp, OCIError* errhp, ub4 nrows, ub2 orientation, ub4 mode);
    typedef sword (*OCIStmtGetPieceInfo_t)(OCIStmt* stmtp, OCIError* errhp, void** hndlpp, ub4* typep,
                                           ub1* in_outp, ub4* iterp, ub4* idxp, ub1* piecep);
    typedef sword (*OCIStmtSetPieceInfo_t)(void* hndlp, ub4 type, OCIError* errhp, const void* bufp,
                                           ub4* alenp, ub1 piece, const void* indp, ub2* rcodep);
}

// The resolved entry points of one loaded client library, in the order AOracleConnection looks
// them up; the first name missing ends the search.
struct AOracleClient
{
    OCIServerAttach_t ServerAttach = nullptr;
    OCIAttrSet_t AttrSet = nullptr;
    OCIHandleAlloc_t HandleAlloc = nullptr;
    OCISessionBegin_t SessionBegin = nullptr;
    OCILogoff_t Logoff = nullptr;
    OCIHandleFree_t HandleFree = nullptr;
    OCIErrorGet_t ErrorGet = nullptr;
    OCIInitialize_t Initialize = nullptr;
    OCIEnvInit_t EnvInit = nullptr;
    OCIBreak_t Break = nullptr;
    OCIReset_t Reset = nullptr;
    OCIBindByPos_t BindByPos = nullptr;
    OCIStmtExecute_t StmtExecute = nullptr;
    OCIAttrGet_t AttrGet = nullptr;
    OCIParamGet_t ParamGet = nullptr;
    OCIDescriptorAlloc_t DescriptorAlloc = nullptr;
    OCIDefineByPos_t DefineByPos = nullptr;
    OCIStmtPrepare_t StmtPrepare = nullptr;
    OCIStmtFetch_t StmtFetch = nullptr;
    OCIStmtGetPieceInfo_t StmtGetPieceInfo = nullptr;
    OCIStmtSetPieceInfo_t StmtSetPieceInfo = nullptr;
};
