// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySQLSourceHelp, the column chooser of a MySQL SQL editor (template 355): for the
// name typed before a "." it lists the columns of that table, or of the table an alias of the
// SELECT around the caret stands for (a database-qualified one in its database), and hands the
// column double-clicked to the editor. The table is found without regard to case in
// information_schema.TABLES (in the database typed, else the editor's current one) and described
// by its database and name as the server spells them. The statements run on the describe worker's
// clone of the editor's connection (ADescribeListDlg). User-interface thread for the popup.
#pragma once

#include "Forms/ADescribeListDlg.h"

class AMySQLSourceHelp : public ADescribeListDlg
{
public:
    static constexpr int kTableKind = 303; // the element type of a MySQL table
    static constexpr int kColumnImage = 95;

    AMySQLSourceHelp(AConnection* pConnection, const CString& schema, const CString& table, int x, int y,
                     CWnd* pEditor);
    ~AMySQLSourceHelp() override;

    // 303 when the table text names a table (of the schema text's database, else the editor's),
    // else when it is an alias of a table of the SELECT around the caret; 0 otherwise. The schema
    // and table members become the server's spelling of what was found.
    int ResolveTable(const CString& schema, const CString& table);

    // ---- Statements (no window, no server) ----
    // The database and name of the table, both compared in lower case: in the database given,
    // else in the session's current one; the table spelled as given first.
    static CString TableLookup(const CString& database, const CString& table);
    // DESCRIBE of the table, qualified by its database when there is one (quoted identifiers).
    static CString DescribeStatement(const CString& database, const CString& table);

protected:
    int Resolve(const CString& schema, const CString& object) override
    {
        return ResolveTable(schema, object);
    }
    CString ColumnsStatement() const override { return DescribeStatement(m_strSchema, m_strTable); }
    int ColumnsStatementColumns() const override { return 6; }

private:
    // TRUE with the schema and table members set when the lookup finds the table.
    BOOL findTable(const CString& database, const CString& table);
};
