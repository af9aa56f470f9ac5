// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: the PostgreSQL tree's family. Its descriptor (kPostgreSQLFamily) puts Refresh
// (32848) into every node's context menu and enables it on focus, with the Object finder (32847)
// disabled; a listing the server refuses shows the server's text in the error box (a refused count
// shows nothing); after a refresh a node expands once more; an owner id (a row's number parameter)
// is kept only as decimal digits, anything else as none. Names enter a catalogue statement as the
// connection writes a literal (APostgreSQLConnection::LiteralInside), and the connection holds
// itself for every read. ATreePostgreSQLElement is the family's base, which hands the kit the
// descriptor, and keeps what only PostgreSQL's rows need: the labels made of several columns and
// the two-read expansion of an index (ExpandIndexColumns). The rows are in ATreePostgreSQLRoot
// (the connection root), ATreePostgreSQLFolders (the root's thirteen folders and what each lists)
// and ATreePostgreSQLTableFolders (a table's five folders and what each lists). User-interface
// thread only.
#pragma once

#include "ATreeNodeClass.h"

#include <vector>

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

    // pfnChildTakesRow of the rows that label a child with more than one column:
    // "%s %s" of columns 0 and 1 (an aggregate and its transition function);
    static void NameWithBlank(ATreeElement& child, const std::vector<CString>& row);
    // "%s - %s" of columns 0 and 1 (a language, an operator).
    static void NameWithDash(ATreeElement& child, const std::vector<CString>& row);
    // Of the rows that list columns (name, type id, type name, length, not-null flag):
    // "<name> <type>", " not null" appended when the flag is exactly "t".
    static void NameColumnFromRow(ATreeElement& child, const std::vector<CString>& row);
    // Of the index folders' rows: (name, unique flag) the name, and " (Unique)" when the flag is
    // exactly "t"; (name, owner id, table, unique flag) "<name> on <table>" and " (Unique)".
    static void NameIndex(ATreeElement& child, const std::vector<CString>& row);
    static void NameIndexOnTable(ATreeElement& child, const std::vector<CString>& row);
    // Of the database folder's rows: column 1 (datallowconn) "f" refuses connections, anything
    // else accepts them (stored parameter 2, "TRUE"/"FALSE"); the pfnIsSystem of a database: it
    // refuses them, and shows the second images.
    static void TakeAcceptsConnections(ATreeElement& child, const std::vector<CString>& row);
    static BOOL RefusesConnections(ATreeElement& node);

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

    // ---- The patterns of the family's rows (ATreePostgreSQLFolders, ATreePostgreSQLTableFolders) ----
    // An object of the owner: stored parameters 0 schema, 1 its name, 2 the owner id (a number),
    // made with schema, owner id and name.
    static constexpr ATreeNodeRow OwnedObject(const char* pszClassName, int nElementType, int nIconId,
                                              int nImage)
    {
        return {.pszClassName = pszClassName,
                .nElementType = nElementType,
                .nSchemaParameter = 0,
                .nObjectNameParameter = 1,
                .nIconId = nIconId,
                .nImage = nImage,
                .nParameters = 3,
                .nRequiredParameters = 3,
                .nNumberParameter = 2,
                .arguments = {0, 2, 1},
                .bExpandOnDoubleClick = TRUE};
    }
    // An index (of a table, or in the owner's indexes folder): an owned object that always shows
    // its button and lists the columns of its key (ExpandIndexColumns), each an
    // ATreePostgreSQLTableColumn with its schema, name and owner id.
    static constexpr ATreeNodeRow IndexObject(const char* pszClassName, int nElementType)
    {
        ATreeNodeRow row = OwnedObject(pszClassName, nElementType, 964, 153);
        row.expansion = {
            .pszList = kIndexColumnsQuery,
            .nColumns = 5,
            .pszChildClass = "ATreePostgreSQLTableColumn",
            .childParameters = {ATreeNodeRow::Own(0), ATreeNodeRow::Column(0), ATreeNodeRow::Own(2)},
            .pfnChildTakesRow = NameColumnFromRow};
        row.bHasChildren = TRUE;
        row.hooks.pfnExpand = ExpandIndexColumns;
        return row;
    }
    // A user or a group of the server: stored parameters 0 its folder's schema (empty), 1 its name.
    static constexpr ATreeNodeRow ServerObject(const char* pszClassName, int nElementType, int nIconId,
                                               int nImage)
    {
        return {.pszClassName = pszClassName,
                .nElementType = nElementType,
                .nSchemaParameter = 0,
                .nObjectNameParameter = 1,
                .nIconId = nIconId,
                .nImage = nImage,
                .nParameters = 2,
                .nRequiredParameters = 2,
                .bExpandOnDoubleClick = TRUE};
    }
    // A folder of the owner's objects, labelled with string nLabel: stored parameters 0 schema (the
    // connection's server text), 1 the owner id (a number); counted on insertion, listed when it
    // expands.
    static constexpr ATreeNodeRow OwnedFolder(const char* pszClassName, int nElementType, UINT nLabel,
                                              int nIconId, int nImage,
                                              const ATreeNodeRow::Expansion& expansion)
    {
        return {.pszClassName = pszClassName,
                .nElementType = nElementType,
                .bFolder = TRUE,
                .nSchemaParameter = 0,
                .nLabel = nLabel,
                .nIconId = nIconId,
                .nImage = nImage,
                .nParameters = 2,
                .nRequiredParameters = 2,
                .nNumberParameter = 1,
                .expansion = expansion,
                .bExpandOnDoubleClick = TRUE};
    }
    // A folder of a table: stored parameters 0 schema, 1 the table, 2 the owner id, made with
    // schema, owner id and table.
    static constexpr ATreeNodeRow TableFolder(const char* pszClassName, int nElementType, UINT nLabel,
                                              int nIconId, int nImage,
                                              const ATreeNodeRow::Expansion& expansion)
    {
        ATreeNodeRow row = OwnedFolder(pszClassName, nElementType, nLabel, nIconId, nImage, expansion);
        row.nObjectNameParameter = 1;
        row.nParameters = row.nRequiredParameters = 3;
        row.nNumberParameter = 2;
        row.arguments = {0, 2, 1};
        return row;
    }
    // A folder of the whole server's objects: no stored parameters.
    static constexpr ATreeNodeRow ServerFolder(const char* pszClassName, int nElementType, UINT nLabel,
                                               int nIconId, int nImage,
                                               const ATreeNodeRow::Expansion& expansion)
    {
        return {.pszClassName = pszClassName,
                .nElementType = nElementType,
                .bFolder = TRUE,
                .nLabel = nLabel,
                .nIconId = nIconId,
                .nImage = nImage,
                .expansion = expansion,
                .bExpandOnDoubleClick = TRUE};
    }
    // The row with Browse data (32837) in its menu and enabled on focus (a table, a view).
    static constexpr ATreeNodeRow WithBrowseData(ATreeNodeRow row)
    {
        row.commands = {.menu = {{32837, 392}}, .focus = {32837}};
        return row;
    }
};
