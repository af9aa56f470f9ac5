// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleExplainPlanSql, the explain-plan form's statements (see
// AOracleExplainPlanSql.h).
#include "Dialogs/OracleDialogs/AOracleExplainPlanSql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Base/QuoteIdentifier.h"

#include <iterator>

namespace
{
// The columns of a plan table, in the order the CREATE TABLE gives them.
const char* const kPlanColumns[][2] = {
    {"statement_id", "VARCHAR2(30)"},
    {"timestamp", "DATE"},
    {"remarks", "VARCHAR2(80)"},
    {"operation", "VARCHAR2(30)"},
    {"options", "VARCHAR2(30)"},
    {"object_node", "VARCHAR2(128)"},
    {"object_owner", "VARCHAR2(30)"},
    {"object_name", "VARCHAR2(30)"},
    {"object_instance", "NUMBER(*,0)"},
    {"object_type", "VARCHAR2(30)"},
    {"optimizer", "VARCHAR2(255)"},
    {"search_columns", "NUMBER(*,0)"},
    {"id", "NUMBER(*,0)"},
    {"parent_id", "NUMBER(*,0)"},
    {"position", "NUMBER(*,0)"},
    {"other", "LONG"},
    {"cost", "NUMERIC"},
    {"cardinality", "NUMERIC"},
    {"bytes", "NUMERIC"},
    {"other_tag", "VARCHAR2(255)"},
    {"partition_start", "VARCHAR2(255)"},
    {"partition_stop", "VARCHAR2(255)"},
    {"partition_id", "NUMERIC"},
    {"distribution", "VARCHAR2(30)"},
    {"sqlstatement", "VARCHAR2(4000)"},
};
} // namespace

// Gate for every name that QualifiedName puts into a statement. PLAN_TABLE passes; 1PLAN and _PLAN
// fail on their first character, MY-PLAN on the hyphen, and a name of 31 characters on its length.
BOOL AOracleExplainPlanSql::IsPlanTableName(const CString& name)
{
    // The empty check has to come first, because name[0] is read below.
    if (name.IsEmpty() || name.GetLength() > 30)
        return FALSE;
    // Compares plain ASCII ranges, so accented letters are refused whatever the locale.
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (!letter(name[0]))
        return FALSE;
    for (int i = 1; i < name.GetLength(); ++i)
    {
        const char c = name[i];
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_' && c != '$' && c != '#')
            return FALSE;
    }
    return TRUE;
}

CString AOracleExplainPlanSql::QualifiedName(AConnection* pConnection, const CString& owner,
                                             const CString& table)
{
    // One refused name refuses the pair; the empty result is the signal that CREATE and DROP pass
    // on to their callers.
    if (!IsPlanTableName(owner) || !IsPlanTableName(table))
        return CString();
    // Ordinary identifiers: Oracle reads them in capitals.
    CString upperOwner = owner, upperTable = table;
    // Capitals come before quoting because Oracle takes a quoted identifier literally: scott and
    // plan_table must become SCOTT and PLAN_TABLE to match the names it stores. A table created
    // under a quoted lower-case name cannot be reached this way.
    upperOwner.MakeUpper();
    upperTable.MakeUpper();
    return QuoteIdentifier(pConnection, upperOwner) + "." + QuoteIdentifier(pConnection, upperTable);
}

CString AOracleExplainPlanSql::CreateTableStatement(AConnection* pConnection, const CString& owner,
                                                    const CString& table)
{
    const CString qualified = QualifiedName(pConnection, owner, table);
    if (qualified.IsEmpty())
        return CString();
    CString statement = "CREATE TABLE " + qualified + " ( ";
    for (size_t i = 0; i < std::size(kPlanColumns); ++i)
    {
        if (i > 0)
            statement += ", ";
        // The first operand is wrapped in CString because two plain character pointers cannot be
        // added.
        statement += CString(kPlanColumns[i][0]) + " " + kPlanColumns[i][1];
    }
    return statement + ")";
}

// Checks the names only. Whether the table really is a plan table must be settled before the call,
// see HasPlanColumns of the form.
CString AOracleExplainPlanSql::DropTableStatement(AConnection* pConnection, const CString& owner,
                                                  const CString& table)
{
    const CString qualified = QualifiedName(pConnection, owner, table);
    return qualified.IsEmpty() ? CString() : "DROP TABLE " + qualified;
}

CString AOracleExplainPlanSql::ExplainStatement(const CString& qualified, const CString& statementId,
                                                const CString& statement)
{
    // The enclosing quotes are written here, around what QuoteLiteral returns. The qualified name
    // goes in unchecked, so pass a non-empty result of QualifiedName. The statement is appended as
    // it stands, being SQL itself.
    return "EXPLAIN PLAN SET STATEMENT_ID = '" + AOracleUtil::QuoteLiteral(statementId) + "' INTO " +
           qualified + " FOR " + statement;
}

CString AOracleExplainPlanSql::StatementListQuery(const CString& qualified, BOOL bHasSqlStatement,
                                                  const CString& noStatementText)
{
    // The literal keeps the result at four columns for an old table too, where naming sqlstatement
    // would make Oracle reject the query.
    const CString statementColumn =
        bHasSqlStatement ? CString("sqlstatement") : "'" + AOracleUtil::QuoteLiteral(noStatementText) + "'";
    // A plan has one row per step; DISTINCT folds the rows sharing id, text, remarks and time into
    // one entry.
    return "SELECT DISTINCT statement_id, " + statementColumn +
           ", remarks, TO_CHAR(timestamp, 'DD.MM.YYYY HH24:MI:SS') FROM " + qualified +
           " ORDER BY TO_CHAR(timestamp, 'DD.MM.YYYY HH24:MI:SS') DESC";
}

CString AOracleExplainPlanSql::PlanQuery(const CString& qualified, BOOL bHasCost)
{
    CString query =
        "SELECT STATEMENT_ID, TO_CHAR(TIMESTAMP, 'DD.MM.YYYY HH24:MI:SS'), REMARKS, OPERATION, "
        "OPTIONS, OBJECT_NODE, OBJECT_OWNER, OBJECT_NAME, OBJECT_INSTANCE, OBJECT_TYPE, OPTIMIZER, "
        "SEARCH_COLUMNS, ID, PARENT_ID, POSITION, OTHER";
    // COST goes last so that the sixteen columns before it keep their positions whether or not the
    // table has it.
    if (bHasCost)
        query += ", COST";
    // Oracle numbers a parent step before its children, so ordering by id delivers each parent
    // before the rows whose PARENT_ID points to it.
    return query + " FROM " + qualified + " WHERE statement_id = :1 ORDER BY statement_id, id";
}
