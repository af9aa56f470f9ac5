// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOraclePrimaryKeySql, the key forms' statements and what the
// constraint forms share (see AOraclePrimaryKeySql.h).
#include "Dialogs/OracleDialogs/AOraclePrimaryKeySql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Base/QuoteIdentifier.h"

CString AOraclePrimaryKeySql::BuildSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, schema, name);
}

// LoadDetails reads the result by position, so a change to the column order of kStorageSelect
// needs the same change there.
CString AOraclePrimaryKeySql::BuildStorageSelectSQL(const CString& schema, const CString& name)
{
    return AOracleUtil::FormatNameSelect(kStorageSelect, schema, name);
}

// The names are unused; the parameters keep the signature that a form row's select member takes.
CString AOraclePrimaryKeySql::BuildStoragePageSelectSQL(const CString&, const CString&)
{
    return kStoragePageSelect;
}

CString AOraclePrimaryKeySql::BuildColumnList(const std::vector<CString>& columns, const CString& separator,
                                              const CString& indent)
{
    CString list;
    // The separator and indent come before each name, the bracket only before the first. With a
    // line feed as separator and two blanks as indent, A and B become a line "  (A," and a line "
    // B)".
    for (size_t i = 0; i < columns.size(); ++i)
        list += (i == 0 ? separator + indent + "(" : "," + separator + indent) + columns[i];
    // No columns give an empty text rather than a lone bracket.
    if (!columns.empty())
        list += ")";
    return list;
}

CString AOraclePrimaryKeySql::BuildDropSQL(AConnection* pConnection, const CString& schema,
                                           const CString& table, const CString& constraint,
                                           const CString& separator)
{
    // The constraint name goes in as it stands, unlike schema and table, so it must match the way
    // BuildAddSQL wrote it.
    return "ALTER TABLE " + QuoteIdentifier(pConnection, schema) + "." + QuoteIdentifier(pConnection, table) +
           separator + "DROP CONSTRAINT " + constraint;
}

CString AOraclePrimaryKeySql::BuildAddSQL(AConnection* pConnection, const Values& values,
                                          const char* pszKeyword, const AOracleStorageData* pStorage,
                                          BOOL bFormatted, const CString& separator, const CString& indent)
{
    CString sql = "ALTER TABLE " + QuoteIdentifier(pConnection, values.schema) + "." +
                  QuoteIdentifier(pConnection, values.table);
    sql += separator + "ADD CONSTRAINT " + values.constraint + " " + pszKeyword;
    // The list brings its own leading separator, and the one added here parts it from the next
    // clause. With a blank as separator, PK_A on A and B reads "ADD CONSTRAINT PK_A PRIMARY KEY
    // (A, B) ".
    sql += BuildColumnList(values.columns, separator, indent) + separator;
    // A disabled constraint ends here, without storage clause or exception table: Oracle checks no
    // rows and builds no index for it.
    if (values.disable)
        return sql + "DISABLE" + separator;
    sql += AOracleUtil().GetStorageClause(pStorage, bFormatted);
    CString exceptionTable;
    if (QuoteExceptionTable(pConnection, values.exceptionTable, &exceptionTable))
        sql += "EXCEPTIONS INTO " + exceptionTable + separator;
    return sql;
}

BOOL AOraclePrimaryKeySql::QuoteExceptionTable(AConnection* pConnection, const CString& text,
                                               CString* pQuoted)
{
    // Emptied before the text is looked at, so each FALSE leaves it empty. The text and *pQuoted
    // must be different strings, or the name would be lost here.
    pQuoted->Empty();
    CString name = text;
    name.Trim();
    // A blank name gives the same FALSE as a malformed one; a caller that treats them differently
    // has to test for blank itself.
    if (name.IsEmpty())
        return FALSE;
    // Split at the first dot: "HR.EXC" has it at 2, giving "HR" and "EXC". Without a dot Find
    // gives -1 and the whole text is the table.
    const int nDot = name.Find('.');
    CString schema = nDot >= 0 ? name.Left(nDot) : CString();
    CString table = nDot >= 0 ? name.Mid(nDot + 1) : name;
    // The parts are trimmed again, so "HR . EXC" is accepted too.
    schema.Trim();
    table.Trim();
    // Refuses "HR." for its empty table, ".EXC" for its empty schema, and "A.B.C" because the
    // table part "B.C" still holds a dot.
    if (table.IsEmpty() || table.Find('.') >= 0 || (nDot >= 0 && schema.IsEmpty()))
        return FALSE;
    *pQuoted = (nDot >= 0 ? QuoteIdentifier(pConnection, schema) + "." : CString()) +
               QuoteIdentifier(pConnection, table);
    return TRUE;
}

CString AOraclePrimaryKeySql::BuildExceptionTableSQL(const CString& quotedName)
{
    // The name is inserted unchanged, so it must already be the result of QuoteExceptionTable.
    return "CREATE TABLE " + quotedName + kExceptionTableColumns;
}
