// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySQLSourceHelp, the MySQL column chooser (see AMySQLSourceHelp.h).
#include "Dialogs/MySqlDialogs/AMySQLSourceHelp.h"

#include "Kernel/AMySqlConnection.h"

// Finds the MySQL table behind the typed name and describes it. ResolveTable first looks the name
// up as a table, then as an alias; findTable stores the server's spelling in m_strSchema and
// m_strTable. ColumnsStatement builds DESCRIBE from these two members, so they must be set before
// it is called.
AMySQLSourceHelp::AMySQLSourceHelp(AConnection* pConnection, const CString& schema, const CString& table,
                                   int x, int y, CWnd* pEditor)
    : ADescribeListDlg(pConnection, schema, table, x, y, pEditor, kColumnImage)
{
}

AMySQLSourceHelp::~AMySQLSourceHelp() = default;

CString AMySQLSourceHelp::TableLookup(const CString& database, const CString& table)
{
    // DATABASE() stays unquoted because it is a function call; with no current database it is NULL
    // and no row matches.
    const CString schema =
        database.IsEmpty() ? CString("DATABASE()") : AMySqlConnection::QuoteValue(database);
    const CString name = AMySqlConnection::QuoteValue(table);
    // The comparison in ORDER BY gives 1 or 0, so DESC puts a match ahead before LIMIT 1 cuts.
    return "SELECT TABLE_SCHEMA, TABLE_NAME FROM information_schema.TABLES WHERE LOWER(TABLE_SCHEMA) = "
           "LOWER(" +
           schema + ") AND LOWER(TABLE_NAME) = LOWER(" + name + ") ORDER BY TABLE_NAME = " + name +
           " DESC LIMIT 1";
}

CString AMySQLSourceHelp::DescribeStatement(const CString& database, const CString& table)
{
    if (database.IsEmpty())
        return "DESCRIBE " + AMySqlConnection::QuoteName(table);
    return "DESCRIBE " + AMySqlConnection::QuoteName(database) + "." + AMySqlConnection::QuoteName(table);
}

BOOL AMySQLSourceHelp::findTable(const CString& database, const CString& table)
{
    std::vector<CString> row;
    // The members change only after a full row, so a failed try leaves them as they were.
    if (table.IsEmpty() || !ReadFirstRow(TableLookup(database, table), 2, row) || row.size() < 2)
        return FALSE;
    m_strSchema = row[0];
    m_strTable = row[1];
    m_strSchema.TrimRight();
    m_strTable.TrimRight();
    return TRUE;
}

int AMySQLSourceHelp::ResolveTable(const CString& schema, const CString& table)
{
    m_nFoundKind = 0;
    CString database, nodeSchema;
    ReadEditorNames(database, nodeSchema);
    if (!schema.IsEmpty())
        database = schema;
    if (findTable(database, table))
        return m_nFoundKind = kTableKind;
    // An alias of the statement around the caret.
    CString qualifier, aliased;
    if (!FindAliasedTable(Statement(), table.IsEmpty() ? schema : table, qualifier, aliased))
        return 0;
    // "FROM crm.emp e" is looked up in crm; an unqualified table uses the database chosen above.
    if (findTable(qualifier.IsEmpty() ? database : qualifier, aliased))
        m_nFoundKind = kTableKind;
    return m_nFoundKind;
}
