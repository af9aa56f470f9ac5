// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresRows, what the rows of the Ingres tree share (ATreeIngresFolders,
// ATreeIngresTableFolders): the patterns of its rows (a folder of the connection, an object with
// its owner, a folder of a table, an object of a table, a key, a reference node), the listing of a
// key's columns, the label of a column and the index's menu. Constant; user-interface thread only.
#pragma once

#include "AIngres/ATreeIngresElement.h"

#include <vector>

struct ATreeIngresRows
{
    using Row = ATreeNodeRow;

    // pfnChildTakesRow of the column folder: "<name> <type>[(<length>)] [NOT NULL]" of the row's
    // four columns (AIngresUtil::FormatColumnDefinition).
    static void NameByDefinition(ATreeElement& child, const std::vector<CString>& row);
    // The index's menu hook: one separator after the family's entries.
    static void AppendSeparator(ATreeElement& node);

    // A folder of the connection, labelled with string nLabel: stored parameter 0 the connect
    // string (its schema); counted and listed, one child of class pszChildClass per row (name,
    // owner), made with the connect string, the name and the owner.
    static constexpr ATreeNodeRow ServerFolder(const char* pszClassName, int nElementType, UINT nLabel,
                                               int nIconId, int nImage, const char* pszList,
                                               const char* pszCount, const char* pszChildClass)
    {
        ATreeNodeRow row = TableFolder(pszClassName, nElementType, nLabel, nIconId, nImage,
                                       {.pszList = pszList,
                                        .pszCount = pszCount,
                                        .fill = {},
                                        .nColumns = 2,
                                        .pszChildClass = pszChildClass,
                                        .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}});
        row.nObjectNameParameter = Row::kNone;
        row.nParameters = row.nRequiredParameters = 1;
        return row;
    }
    // An object with an owner (a table, view, procedure, synonym, index): stored parameters 0 the
    // connect string, 1 its name, 2 its owner, which is its schema; the second images for an object
    // of "$ingres"; Browse data. With a drop prefix it drops itself (DropStatement), also in a
    // multiple selection, and says so with string nDropMessage.
    static constexpr ATreeNodeRow OwnedObject(const char* pszClassName, int nElementType, int nIconId,
                                              int nImage, int nSystemIconId, int nSystemImage,
                                              const char* pszDropPrefix = nullptr, UINT nDropMessage = 0)
    {
        return WithBrowseData(
            {.pszClassName = pszClassName,
             .nElementType = nElementType,
             .nMultiSelectCommands = pszDropPrefix ? ATreeElement::kMultiDrop : 0,
             .nSchemaParameter = 2,
             .nObjectNameParameter = 1,
             .nIconId = nIconId,
             .nImage = nImage,
             .nSystemIconId = nSystemIconId,
             .nSystemImage = nSystemImage,
             .pfnIsSystem = ATreeIngresElement::IsSystemObject,
             .nParameters = 3,
             .nRequiredParameters = 3,
             .object = {.bObject = TRUE, .pszDropPrefix = pszDropPrefix, .nDropMessage = nDropMessage},
             .bExpandOnDoubleClick = TRUE});
    }
    // A folder of a table, labelled with string nLabel: stored parameters 0 the table's owner, 1 the
    // table.
    static constexpr ATreeNodeRow TableFolder(const char* pszClassName, int nElementType, UINT nLabel,
                                              int nIconId, int nImage,
                                              const ATreeNodeRow::Expansion& expansion)
    {
        ATreeNodeRow row =
            ATreeNodeRow::ListingFolder(pszClassName, nElementType, nLabel, nIconId, nImage, 2, expansion);
        row.nObjectNameParameter = 1;
        return row;
    }
    // An object of a table (a column, a constraint): stored parameters 0 the owner, 1 its name, 2 a
    // text its creator passes (empty, or an owner); Browse data; not dropped.
    static constexpr ATreeNodeRow TableObject(const char* pszClassName, int nElementType, int nIconId,
                                              int nImage)
    {
        ATreeNodeRow row = ATreeNodeRow::ObjectNode(pszClassName, nElementType, nIconId, nImage, 3);
        row.object.bObject = TRUE;
        return WithBrowseData(row);
    }
    // A key constraint (primary, unique, foreign): a table's object that lists its key columns of
    // iikeys, of its own owner (stored parameter 0), in key order, each a column node with an empty
    // owner; not counted: 1 while nodes report their children, else -1.
    static constexpr ATreeNodeRow KeyObject(const char* pszClassName, int nElementType, int nIconId,
                                            int nImage)
    {
        ATreeNodeRow row = TableObject(pszClassName, nElementType, nIconId, nImage);
        row.expansion = {.pszList = "SELECT column_name FROM   iikeys WHERE  constraint_name = '%s' AND    "
                                    "schema_name = '%s' ORDER BY key_position",
                         .fill = {1, 0},
                         .pszChildClass = "ATreeIngresTableColumn",
                         .childParameters = {Row::Own(0), Row::Column(0), Row::kNone}};
        row.children = {1, -1};
        return row;
    }
    // A reference node that only project files and copies bring into a tree: stored parameter 0 the
    // schema text (its schema) and texts kept for the project file; always shows a placeholder (1);
    // its focus enables Debugger (32910) and Profiler (32909).
    static constexpr ATreeNodeRow ReferenceNode(const char* pszClassName, int nElementType, int nIconId,
                                                int nImage, int nParameters)
    {
        return {.pszClassName = pszClassName,
                .nElementType = nElementType,
                .nSchemaParameter = 0,
                .nIconId = nIconId,
                .nImage = nImage,
                .nParameters = nParameters,
                .nRequiredParameters = nParameters,
                .bHasChildren = TRUE,
                .children = {1, 1},
                .commands = {.focus = {32910, 32909}},
                .bExpandOnDoubleClick = TRUE};
    }
    // The row with Browse data (32837) in its menu and enabled on focus.
    static constexpr ATreeNodeRow WithBrowseData(ATreeNodeRow row)
    {
        row.commands = {.menu = {{32837, 392}}, .focus = {32837}};
        return row;
    }
};
