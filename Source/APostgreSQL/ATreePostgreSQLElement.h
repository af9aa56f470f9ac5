// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: the PostgreSQL tree's family. Its descriptor (kPostgreSQLFamily) puts Refresh
// (32848) into every node's context menu and enables it on focus, with the Object finder (32847)
// disabled; a listing the server refuses shows the server's text in the error box (a refused count
// shows nothing); after a refresh a node expands once more; an owner id (a row's number parameter)
// is kept only as decimal digits, anything else as none. Names enter a catalogue statement as the
// connection writes a literal (APostgreSQLConnection::LiteralInside), and the connection holds
// itself for every read. ATreePostgreSQLElement is the family's base, which hands the kit the
// descriptor, and keeps what is PostgreSQL's beside the rows: its literal, number and key checks
// and the two-read expansion of an index (ExpandIndexColumns). The rows are in ATreePostgreSQLRoot
// (the connection root), ATreePostgreSQLFolders (the root's thirteen folders and what each lists)
// and ATreePostgreSQLTableFolders (a table's five folders and what each lists), built of the
// patterns and labels of ATreePostgreSQLRows. User-interface thread only.
#pragma once

#include "Tree/ATreeNodeClass.h"

extern const ATreeFamily kPostgreSQLFamily;

class ATreePostgreSQLElement : public ATreeElement
{
public:
    ATreePostgreSQLElement() : ATreeElement(kPostgreSQLFamily) {}

    // The literal rule of the family's statements (the connection's): the value as the inside of
    // a string literal, each single quote doubled and each backslash written as '||chr(92)||', so
    // the text means the same whatever the server's standard_conforming_strings says.
    static CString FillLiteral(AConnection* pConnection, const CString& value);
    // The decimal digits of a number as text (blanks around it dropped); "" when it is anything
    // else.
    static CString Number(const CString& text);
    // An index key as the server shows it ("1 3") as the list of an IN ("1,3"); "" when it holds
    // anything but numbers.
    static CString KeyList(const CString& key);

    // An index node's two statements: the key of the index (its owner id, then its name) and the
    // columns of the key (the table's oid, then the key list).
    static constexpr const char* kIndexKeyQuery =
        "SELECT i.indkey, c.oid FROM   pg_class c, pg_index i, pg_class c1 WHERE  c.relkind = 'r' AND    "
        "c.relowner = %s AND    c1.relname = '%s' AND    c.oid = i.indrelid AND    i.indexrelid = c1.oid";
    static constexpr const char* kIndexColumnsQuery =
        "SELECT a.attname, a.atttypid, t.typname, a.attlen, a.attnotnull FROM   pg_attribute a, pg_type t "
        "WHERE  attrelid = %s AND    attnum IN (%s) AND    a.atttypid = t.oid";

    // The index rows' expand hook (stored parameters 1 the index, 2 its owner id): the key lookup
    // (kIndexKeyQuery), then its columns (kIndexColumnsQuery), one child of the row per column, a
    // refusal in the error box. A key lookup without a row (the index is gone) makes no children
    // and leaves the node to be expanded again.
    static void ExpandIndexColumns(ATreeElement& node);
};
