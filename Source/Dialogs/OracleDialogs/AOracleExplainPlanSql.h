// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleExplainPlanSql, the statements of the explain-plan form built from
// plain values, without a window or a server: the name rule of a plan table and its owner, the
// qualified name, CREATE and DROP TABLE of a plan table with its 25 columns, EXPLAIN PLAN into it,
// the list of the stored statements and the plan query. AOracleExplainPlanDlg hands its owner,
// table and texts here; the tests call it directly. Names go through the Oracle identifier rule
// (QuoteIdentifier), the statement id of EXPLAIN PLAN as a literal (AOracleUtil::QuoteLiteral).
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AConnection;

class AOracleExplainPlanSql
{
public:
    // TRUE for an Oracle identifier a plan table or its owner may have: a letter, then letters,
    // digits, "_", "$" and "#", at most 30 in all.
    static BOOL IsPlanTableName(const CString& name);
    // owner.table as Oracle statements write it (in capitals, through QuoteIdentifier); empty
    // unless both are names.
    static CString QualifiedName(AConnection* pConnection, const CString& owner, const CString& table);
    // The CREATE TABLE of a plan table with its 25 columns; empty for a name that is refused.
    static CString CreateTableStatement(AConnection* pConnection, const CString& owner, const CString& table);
    // DROP TABLE of the plan table; empty for a name that is refused.
    static CString DropTableStatement(AConnection* pConnection, const CString& owner, const CString& table);
    // EXPLAIN PLAN of the statement into the qualified table, its id a string literal (Oracle takes
    // no bound value there).
    static CString ExplainStatement(const CString& qualified, const CString& statementId,
                                    const CString& statement);
    // The stored statements of the qualified table, newest first: id, the statement text (or the
    // literal noStatementText for a table without SQLSTATEMENT), remarks and the time.
    static CString StatementListQuery(const CString& qualified, BOOL bHasSqlStatement,
                                      const CString& noStatementText);
    // The plan query of a statement id (bound as :1), with COST as the seventeenth column when
    // bHasCost.
    static CString PlanQuery(const CString& qualified, BOOL bHasCost);
};
