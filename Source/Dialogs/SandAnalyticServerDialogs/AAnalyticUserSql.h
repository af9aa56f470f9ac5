// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticUserSql, the statements of the authorization form built from
// plain values, without a window or a server: its load query, CREATE AUTHORIZATION and ALTER
// AUTHORIZATION, and the rule a password must keep to stay one word of them. AAnalyticUserDlg reads
// its controls into Values and hands them here; the tests call it directly. The script of an
// existing authorization for Extract (DROP, the run's initial password) is
// DDLGenerator/AAnalyticAuthorizationDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AAnalyticUserSql
{
public:
    // The load query; the authorization's name fills the "%s".
    static constexpr const char* kSelect =
        "SELECT main.name, \t    main.created, \t    ps.name AS defschema, \t    pa.name AS creator FROM   "
        "public.authorizations main, \t   public.authorizations ds LEFT JOIN \t\t\t  (SELECT name, schemaid "
        "FROM public.schemas) ps \t\t\t   ON ds.defaultschema = ps.schemaid, \t   public.authorizations crea "
        " LEFT JOIN \t\t\t  (SELECT name, authid FROM public.authorizations) pa \t\t\t   ON crea.creator = "
        "pa.authid WHERE  main.name = '%s' AND    main.name = ds.name AND    main.name = crea.name";
    // What a shown statement carries for the password.
    static constexpr const char* kMaskedPassword = "********";

    struct Values
    {
        CString name, password, defaultSchema;
        CString loadedSchema; // the default schema as loaded; empty for a new authorization
    };
    // The load query of an authorization: the name upper-cased, between quotes with each quote
    // doubled.
    static CString BuildSelectSQL(const CString& name);
    // The same for the form's row: an authorization belongs to no schema, which is not used.
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // Whether the password holds letters, digits and underscores only (an empty one does).
    static BOOL IsPlainPassword(const CString& password);
    // CREATE AUTHORIZATION name / password and, with a default schema, separator and DEFAULT SCHEMA
    // schema. ALTER AUTHORIZATION name with " SET PASSWORD password" for a password given and
    // separator and SET DEFAULT SCHEMA schema for a default schema other than the loaded one. With
    // bMasked the password shows as kMaskedPassword; names through AAnalyticUtil::QuoteName.
    static CString BuildCreateSQL(const Values& values, BOOL bMasked, const CString& separator);
    static CString BuildAlterSQL(const Values& values, BOOL bMasked, const CString& separator);
};
