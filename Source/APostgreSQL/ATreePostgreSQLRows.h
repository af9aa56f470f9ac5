// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLRows, what the rows of the PostgreSQL tree share
// (ATreePostgreSQLFolders, ATreePostgreSQLTableFolders): the patterns of its rows (an object of
// the owner, an index, a user or group, a folder of the owner's, of a table's or of the server's
// objects) and the labels its folders make of their catalogue rows. Constant; user-interface
// thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

#include <vector>

struct ATreePostgreSQLRows
{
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

    // An object of the owner: stored parameters 0 schema, 1 its name, 2 the owner id (a number),
    // made with schema, owner id and name.
    static constexpr ATreeNodeRow OwnedObject(const char* pszClassName, int nElementType, int nIconId,
                                              int nImage)
    {
        ATreeNodeRow row = ATreeNodeRow::ObjectNode(pszClassName, nElementType, nIconId, nImage, 3);
        row.nNumberParameter = 2;
        row.arguments = {0, 2, 1};
        return row;
    }
    // An index (of a table, or in the owner's indexes folder): an owned object that always shows
    // its button and lists the columns of its key (ExpandIndexColumns), each an
    // ATreePostgreSQLTableColumn with its schema, name and owner id.
    static constexpr ATreeNodeRow IndexObject(const char* pszClassName, int nElementType)
    {
        ATreeNodeRow row = OwnedObject(pszClassName, nElementType, 964, 153);
        row.expansion = {
            .pszList = ATreePostgreSQLElement::kIndexColumnsQuery,
            .nColumns = 5,
            .pszChildClass = "ATreePostgreSQLTableColumn",
            .childParameters = {ATreeNodeRow::Own(0), ATreeNodeRow::Column(0), ATreeNodeRow::Own(2)},
            .pfnChildTakesRow = NameColumnFromRow};
        row.bHasChildren = TRUE;
        row.hooks.pfnExpand = ATreePostgreSQLElement::ExpandIndexColumns;
        return row;
    }
    // A user or a group of the server: stored parameters 0 its folder's schema (empty), 1 its name.
    static constexpr ATreeNodeRow ServerObject(const char* pszClassName, int nElementType, int nIconId,
                                               int nImage)
    {
        ATreeNodeRow row = OwnedObject(pszClassName, nElementType, nIconId, nImage);
        row.nParameters = row.nRequiredParameters = 2;
        row.nNumberParameter = ATreeNodeRow::kNone;
        row.arguments = {};
        return row;
    }
    // A folder of the owner's objects, labelled with string nLabel: stored parameters 0 schema (the
    // connection's server text), 1 the owner id (a number); counted on insertion, listed when it
    // expands.
    static constexpr ATreeNodeRow OwnedFolder(const char* pszClassName, int nElementType, UINT nLabel,
                                              int nIconId, int nImage,
                                              const ATreeNodeRow::Expansion& expansion)
    {
        ATreeNodeRow row =
            ATreeNodeRow::ListingFolder(pszClassName, nElementType, nLabel, nIconId, nImage, 2, expansion);
        row.nNumberParameter = 1;
        return row;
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
        return ATreeNodeRow::ListingFolder(pszClassName, nElementType, nLabel, nIconId, nImage, 0, expansion);
    }
    // The row with Browse data (32837) in its menu and enabled on focus (a table, a view).
    static constexpr ATreeNodeRow WithBrowseData(ATreeNodeRow row)
    {
        row.commands = {.menu = {{32837, 392}}, .focus = {32837}};
        return row;
    }
};
