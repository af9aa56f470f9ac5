// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewSql, the statements of the view window built from plain
// values, without a window or a server: the catalogue SELECTs of the main and the Comments page and
// of their lists, CREATE OR REPLACE VIEW with its column list and WITH clause, and the COMMENT
// statements. AOracleViewDlg reads its controls into Values and hands them here; the tests call it
// directly. The script of an existing view for Extract (DROP, the query as the server keeps it,
// grants) is DDLGenerator/AOracleViewDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

class AConnection;

class AOracleViewSql
{
public:
    // The main page's SELECT; owner and name fill the two "%s" (as in every SELECT below).
    static constexpr const char* kSelect =
        "SELECT owner,        view_name,        text,        view_type_owner,        "
        "view_type FROM   sys.all_views WHERE  owner = '%s' AND    view_name = '%s'";
    // The SELECT column of the view's text, which the main page reads after a load.
    static constexpr int kTextColumn = 3;
    // The Comments page's SELECT.
    static constexpr const char* kCommentSelect =
        "SELECT comments FROM   sys.all_tab_comments WHERE  owner = '%s' AND    table_name = '%s'";
    // The stored column comments the Comments page lists.
    static constexpr const char* kColumnCommentsSelect =
        "SELECT column_name, \t    comments FROM   sys.all_col_comments WHERE  owner = '%s' AND    "
        "table_name = '%s'";
    // The view's constraint (read only or check option) and its name.
    static constexpr const char* kConstraintSelect =
        "SELECT constraint_type,        constraint_name FROM   sys.all_constraints "
        "WHERE  owner = '%s' AND    table_name = '%s' ";
    // The attributes of an object type (owner and type name).
    static constexpr const char* kTypeAttributesSelect =
        "SELECT attr_name FROM   sys.all_type_attrs WHERE  owner = '%s' AND    type_name = '%s'";
    // The view's text as the server keeps it.
    static constexpr const char* kViewTextSelect =
        "SELECT text FROM   sys.all_views WHERE  owner = '%s' AND    view_name = '%s'";
    // The view's columns in their order.
    static constexpr const char* kViewColumnsSelect =
        "SELECT column_name FROM   SYS.ALL_TAB_COLUMNS WHERE  owner = '%s' AND    "
        "table_name = '%s' ORDER BY column_id";
    // Whether a column of the view is updatable, insertable, deletable; owner, name and column.
    static constexpr const char* kUpdatableSelect =
        "SELECT updatable,        insertable,        deletable FROM   user_updatable_columns WHERE  owner = "
        "'%s' AND    table_name = '%s' AND    column_name = '%s'";

    // What the statement is built from.
    struct Values
    {
        CString schema, name;
        BOOL force = FALSE;
        std::vector<CString> columns; // per alias row: the alias, or the field name without one
        CString query;
        BOOL with = FALSE;
        BOOL readOnly = FALSE;
        CString constraintName;
    };
    // The main page's and the Comments page's SELECT for owner and name (both upper-cased,
    // apostrophes doubled).
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    static CString BuildCommentSelectSQL(const CString& schema, const CString& name);
    // kUpdatableSelect for owner and name (upper-cased) and the column (as it stands), each with
    // its apostrophes doubled.
    static CString BuildUpdatableSelect(const CString& schema, const CString& name, const CString& column);
    // The text before the first "WITH READ", else before the first "WITH CHECK" (found in any
    // case), kept as it stands; the whole text when it holds neither.
    static CString StripWithClause(const CString& text);
    // CREATE OR REPLACE [FORCE ]VIEW schema.name, the column list (left out when there are no
    // columns; each column a delimited identifier, DoubleQuotedName), AS and the query, the WITH
    // clause. separator stands between the name and the list and in front of each further column,
    // lineBreak in front of AS and WITH.
    static CString BuildCreateSQL(AConnection* pConnection, const Values& values, const CString& separator,
                                  const CString& lineBreak);
    // COMMENT ON TABLE schema.name IS 'comment' and COMMENT ON COLUMN schema.name.column IS
    // 'comment'; the comment's apostrophes doubled, the names through the identifier rule.
    static CString BuildTableCommentSQL(AConnection* pConnection, const CString& schema, const CString& name,
                                        const CString& comment, const CString& separator);
    static CString BuildColumnCommentSQL(AConnection* pConnection, const CString& schema, const CString& name,
                                         const CString& column, const CString& comment,
                                         const CString& separator);
};
