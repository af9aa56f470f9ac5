// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticDomainSql, the statements of the domain form built from plain
// values, without a window or a server: its load query, CREATE DOMAIN and the names of the stored
// collation codes. AAnalyticDomainDlg reads its controls into Values and hands them here; the tests
// call it directly. The script of an existing domain for Extract (DROP, the collation from its code,
// grants) is DDLGenerator/AAnalyticDomainDDL.
#pragma once

#include "core/CString.h"

class AAnalyticDomainSql
{
public:
    // The load query; the schema and the domain fill the two "%s".
    static constexpr const char* kSelect =
        "SELECT s.name,        d.name, \t    dt.type, \t    length, \t    scale, \t    collation FROM   "
        "system.domains d, \t    system.schemas s, \t    datatypes dt WHERE  d.schemaid = s.schemaid AND    "
        "s.name = '%s' AND    d.name = '%s' AND    d.datatype = dt.datatype";
    // The SELECT column of the stored collation code, which the form reads after a load.
    static constexpr int kCollationColumn = 6;
    // The collations in the order of their codes 2260 to 2263.
    static constexpr const char* kCollations[] = {"binary", "binary_upcase", "latin01", "latin01_upcase"};

    struct Values
    {
        CString schema, name, type, length, scale;
        CString collation; // empty for none: the type takes none, or "<none>" is chosen
    };
    // The load query of a domain: schema and name upper-cased, between quotes with each quote
    // doubled.
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // The collation's name for its stored code (2260 to 2263, blanks around it ignored); empty for
    // any other code.
    static CString CollationName(const CString& code);
    // CREATE DOMAIN schema.name<separator>AS type (with "(length)" for the character types,
    // "(length,scale)" for DECIMAL) and " COLLATE collation" when there is one; the names through
    // AAnalyticUtil::QuoteName.
    static CString BuildCreateSQL(const Values& values, const CString& separator);
};
