// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: AAnalyticUtil, what the SAND Analytic Server trees, forms and script
// generators share besides the connection: column-type texts, the layout of view statements,
// domain and schema look-ups, privilege names, the editor's line ends and the quoting of names in
// statements. Without state.
#pragma once

#include "core/CString.h"

class AConnection;

class AAnalyticUtil
{
public:
    // The column's definition: the name when bWithName is set (else nothing), a blank, the type
    // and, for the character types (exact upper-case names), "(length)", for the decimal types
    // "(length,scale)".
    void FormatColumnType(CString& out, const CString& column, const CString& type, const CString& length,
                          const CString& scale, int bWithName);
    // The statement laid out over lines: a line end of the editor setting and a tab in front of
    // every " AS ", " FROM ", " WHERE ", " AND ", " OR ", " GROUP BY " and " ORDER BY " (exact
    // case) outside quoted literals and quoted names.
    void FormatSelect(CString& out, const CString& statement);
    // The same with a line end of the caller's.
    static CString FormatSelect(const CString& statement, const CString& lineEnd);
    // The line end of the editor setting; a tab; a line end and a tab; two line ends and a tab.
    void GetNewLine(CString& out);
    void GetTab(CString& out);
    void GetNewLineTab(CString& out);
    void GetBlankLineTab(CString& out);
    // "schema.domain" of the domain number, or empty (no such domain, a name beginning with '_',
    // or the statement failed: no message).
    void GetDomainName(CString& out, AConnection* pConnection, int nDomain);
    // "G" Usage, "I" Insert, "D" Delete, "U" Update, "S" Select; any other text unchanged.
    void GetPrivilegeName(CString& out, const CString& privilege);
    void GetSchemaListSQL(CString& out);
    // A name as the drop statements write it: an ordinary upper-case identifier as it is, any
    // other name in double quotes with inner double quotes doubled (QuoteUpperCaseName).
    static CString QuoteName(const CString& name);
};
