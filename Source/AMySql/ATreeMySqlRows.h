// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlRows, what the rows of the MySQL tree share (ATreeMySqlFolders,
// ATreeMySqlDatabaseFolders, ATreeMySqlTableFolders): the pattern of its rows (the stored
// database and object name), the fill of the statements that take a name, the label of a
// described column, and the hooks of the rows that work in their database (the database made
// current before a folder's read, or on focus) and of the users folder. Constant; user-interface
// thread only.
#pragma once

#include "AMySql/ATreeMySqlElement.h"

#include <vector>

struct ATreeMySqlRows
{
    // The row's fill of a name in a statement: a quoted identifier (AMySqlConnection::QuoteName).
    static CString FillName(AConnection* pConnection, const CString& name);
    // pfnChildName of the columns folder, of a row of DESCRIBE (field, type, null, ...):
    // "%s %s %s %s" of field, type, "not null" unless the column allows NULL ("YES"), and an empty
    // fourth part.
    static CString DescribeColumn(const std::vector<CString>& row);

    // pfnPrepareRead of a folder whose list and count run in its database (stored parameter 0):
    // the database made the connection's current one on the worker first (a refusal fails the
    // read with the server's text).
    static void SelectDatabaseFirst(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
    // pfnPrepareRead of the users folder: on the worker each row's name trimmed on both sides, its
    // label as column 1, "(Anonymous)" (string 712) for the empty name.
    static void NameUsers(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
    // pfnFocus of the nodes that work in their database (their schema): with a connection it is
    // made the connection's current one (ATreeMySqlElement::SelectDatabase); a refusal shows the
    // server's text (the connection's box), or nothing for the quiet ones, and leaves the row's
    // commands disabled (FALSE). TRUE otherwise.
    static BOOL SelectDatabaseOnFocus(ATreeElement& node);
    static BOOL SelectDatabaseOnFocusQuietly(ATreeElement& node);

    // A row of the family storing nParameters (nRequired of them needed): 0 the database (its
    // schema), 1 the object name; a double click expands it.
    static constexpr ATreeNodeRow Stores(int nParameters, ATreeNodeRow row, int nRequired = -1)
    {
        row.nParameters = nParameters;
        row.nRequiredParameters = nRequired < 0 ? nParameters : nRequired;
        row.nSchemaParameter = nParameters > 0 ? 0 : ATreeNodeRow::kNone;
        row.nObjectNameParameter = nParameters > 1 ? 1 : ATreeNodeRow::kNone;
        row.bExpandOnDoubleClick = TRUE;
        return row;
    }
};
