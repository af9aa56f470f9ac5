// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleProfileSql, the statements of the profile form built from
// plain values, without a window or a server: the form's catalogue SELECT (one row per resource of
// sys.dba_profiles) and CREATE or ALTER PROFILE with all fifteen limits and the verify function.
// AOracleProfileDlg reads its controls into Values and hands them here; the tests call it
// directly. The script of an existing profile for Extract is DDLGenerator/AOracleProfileDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <array>

class AConnection;

class AOracleProfileSql
{
public:
    // The form's SELECT; the profile fills the "%s".
    static constexpr const char* kSelect =
        "SELECT resource_name,        profile,        limit FROM   sys.dba_profiles WHERE  profile = '%s'";
    // The resource of the verify function's row.
    static constexpr const char* kFunctionResource = "PASSWORD_VERIFY_FUNCTION";

    // One limit: its resource name in sys.dba_profiles and the keyword text of the statement.
    struct Limit
    {
        const char* resource;
        const char* keyword;
    };
    static constexpr int kLimitCount = 15;
    // The limits in the order of the form's limit combo boxes.
    static constexpr std::array<Limit, kLimitCount> kLimits = {{
        {"SESSIONS_PER_USER", "SESSIONS_PER_USER "},
        {"CPU_PER_SESSION", "CPU_PER_SESSION "},
        {"CPU_PER_CALL", "CPU_PER_CALL "},
        {"CONNECT_TIME", "CONNECT_TIME "},
        {"IDLE_TIME", "IDLE_TIME "},
        {"LOGICAL_READS_PER_SESSION", "LOGICAL_READS_PER_SESSION "},
        {"LOGICAL_READS_PER_CALL", "LOGICAL_READS_PER_CALL "},
        {"COMPOSITE_LIMIT", "COMPOSITE_LIMIT  "},
        {"PRIVATE_SGA", "PRIVATE_SGA "},
        {"FAILED_LOGIN_ATTEMPTS", "FAILED_LOGIN_ATTEMPTS "},
        {"PASSWORD_LIFE_TIME", "PASSWORD_LIFE_TIME "},
        {"PASSWORD_REUSE_TIME", "PASSWORD_REUSE_TIME "},
        {"PASSWORD_REUSE_MAX", "PASSWORD_REUSE_MAX "},
        {"PASSWORD_LOCK_TIME", "PASSWORD_LOCK_TIME "},
        {"PASSWORD_GRACE_TIME", "PASSWORD_GRACE_TIME "},
    }};
    // The place of the private SGA in kLimits: typed in kilobytes.
    static constexpr int kPrivateSgaLimit = 8;

    struct Values
    {
        CString name;
        std::array<CString, kLimitCount> limits; // the combos' texts, as typed or chosen
        CString function;
        BOOL functionDefault = FALSE;
    };
    // The load query for a profile (upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& name);
    // The same as the form row's SELECT: a profile belongs to no schema.
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // CREATE PROFILE (bAlter FALSE) or ALTER PROFILE with every limit, each clause followed by the
    // separator; the name passes through the identifier rule of the connection.
    static CString BuildSQL(AConnection* pConnection, const Values& values, BOOL bAlter,
                            const CString& separator);
};
