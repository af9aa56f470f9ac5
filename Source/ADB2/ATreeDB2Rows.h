// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Rows, what the rows of the DB2 tree share (ATreeDB2Folders,
// ATreeDB2SchemaFolders, ATreeDB2TableFolders): the patterns of its rows (a folder and an object
// of the server, of a schema, of a table; a key), the labels its folders make of their catalogue
// rows, and the listings of several statements (a table's constraints, a key's columns and
// references) read one after the other into one expansion. Constant; user-interface thread only.
#pragma once

#include "ADB2/ATreeDB2Element.h"

#include <functional>
#include <initializer_list>
#include <vector>

struct ATreeDB2Rows
{
    using Row = ATreeNodeRow;

    // pfnChildTakesRow of the column folder: the label of its five catalogue texts
    // (ADB2Util::FormatColumnType).
    static void NameColumn(ATreeElement& child, const std::vector<CString>& row);
    // pfnChildTakesRow of the index folders: "<index schema>.<index name>" of columns 0 and 1.
    static void NameIndex(ATreeElement& child, const std::vector<CString>& row);

    // One statement of a listing of several: the tag its rows carry as a first column (a text no
    // catalogue name is), its format (filled as the row's list) and the columns it reads.
    struct TaggedStatement
    {
        const char* pszTag;
        const char* pszFormat;
        int nColumns;
    };
    // The expansion of a listing of several statements (ExpandFromCatalogue): read one after the
    // other through the kit's reader, each row handed to the node's MakeCatalogueChildren with its
    // statement's tag first; the first that does not end done ends the read (a failure leaves
    // nothing of the listing).
    static void ExpandTagged(ATreeElement& node, std::initializer_list<TaggedStatement> statements);
    // The read step of those rows (pfnPrepareRead): their statements are read block by block, not
    // ahead, as the nodes they make count their own children while they go in.
    static void ReadBlockByBlock(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);

    // The tags of a key's two statements (its columns, then its references).
    static constexpr const char* kKeyColumn = "\x01C";
    static constexpr const char* kKeyReference = "\x01R";
    // A key's expansion: its columns (the row's list), then the rows of pszReferences (schema, table
    // and key of each reference).
    static void ExpandKey(ATreeElement& node, const char* pszReferences);
    // A key's children of a row of ExpandKey: a column node, named with the column (or column list)
    // as fetched, or the node newReference makes of a reference (schema, table, key), labelled with
    // string nLabel filled with those three.
    static void
    MakeKeyChildren(ATreeElement& key, const std::vector<CString>* pRow, UINT nLabel,
                    const std::function<ATreeElement*(const std::vector<CString>& reference)>& newReference,
                    std::vector<ATreeElement*>& children);

    // A folder of the root (the whole server's objects), labelled with string nLabel: no stored
    // parameters.
    static constexpr ATreeNodeRow ServerFolder(const char* pszClassName, int nElementType, UINT nLabel,
                                               int nIconId, int nImage,
                                               const ATreeNodeRow::Expansion& expansion = {})
    {
        return ATreeNodeRow::ListingFolder(pszClassName, nElementType, nLabel, nIconId, nImage, 0, expansion);
    }
    // An object of the server (a bufferpool, a tablespace, a catalogue view): stored parameter 0 its
    // name, kept as its schema.
    static constexpr ATreeNodeRow ServerObject(const char* pszClassName, int nElementType, int nIconId,
                                               int nImage)
    {
        return ATreeNodeRow::ObjectNode(pszClassName, nElementType, nIconId, nImage, 1);
    }
    // A folder of a schema's objects, labelled with string nLabel: stored parameter 0 the schema;
    // its menu offers Extract objects and Add object under the caption nInsertCaption.
    static constexpr ATreeNodeRow SchemaFolder(const char* pszClassName, int nElementType, UINT nLabel,
                                               int nIconId, int nImage, UINT nInsertCaption,
                                               const ATreeNodeRow::Expansion& expansion)
    {
        return WithInsertMenu(
            ATreeNodeRow::ListingFolder(pszClassName, nElementType, nLabel, nIconId, nImage, 1, expansion),
            nInsertCaption);
    }
    // A schema folder's listing: one child of class pszChildClass per row, made with the schema and
    // the row's first column (its name), the statements filled with the schema.
    static constexpr ATreeNodeRow::Expansion OfSchema(const char* pszList, const char* pszCount,
                                                      const char* pszChildClass)
    {
        return {.pszList = pszList,
                .pszCount = pszCount,
                .fill = {0},
                .pszChildClass = pszChildClass,
                .childParameters = {Row::Own(0), Row::Column(0)}};
    }
    // An object of a schema: stored parameters 0 schema, 1 its name.
    static constexpr ATreeNodeRow SchemaObject(const char* pszClassName, int nElementType, int nIconId,
                                               int nImage)
    {
        ATreeNodeRow row = ATreeNodeRow::ObjectNode(pszClassName, nElementType, nIconId, nImage);
        row.object.bObject = TRUE;
        return row;
    }
    // A folder of a table (or of an object that depends on others), labelled with string nLabel:
    // stored parameters 0 schema, 1 the table; Add object and Extract objects enabled on focus.
    static constexpr ATreeNodeRow TableFolder(const char* pszClassName, int nElementType, UINT nLabel,
                                              int nIconId, int nImage,
                                              const ATreeNodeRow::Expansion& expansion)
    {
        ATreeNodeRow row =
            ATreeNodeRow::ListingFolder(pszClassName, nElementType, nLabel, nIconId, nImage, 2, expansion);
        row.nObjectNameParameter = 1;
        row.commands.focus = {32843, 32846};
        return row;
    }
    // A key of a table (or the key a reference names): stored parameters 0 schema, 1 the constraint,
    // 2 the table; it lists columns.
    static constexpr ATreeNodeRow KeyObject(const char* pszClassName, int nElementType, int nIconId,
                                            int nImage, const ATreeNodeRow::Expansion& expansion)
    {
        ATreeNodeRow row = SchemaObject(pszClassName, nElementType, nIconId, nImage);
        row.nParameters = row.nRequiredParameters = 3;
        row.expansion = expansion;
        return row;
    }
    // The columns of a key (syscat.keycoluse), in key order and counted, each an ATreeDB2TableColumn.
    static constexpr ATreeNodeRow::Expansion kKeyColumns = {
        .pszList =
            "SELECT colname FROM   syscat.keycoluse WHERE  tabschema = '%s' AND    tabname = '%s' AND    "
            "constname = '%s' ORDER BY colseq",
        .pszCount =
            "SELECT COUNT(1) FROM   syscat.keycoluse WHERE  tabschema = '%s' AND    tabname = '%s' AND    "
            "constname = '%s' ",
        .fill = {0, 2, 1},
        .pszChildClass = "ATreeDB2TableColumn",
        .childParameters = {Row::Own(0), Row::Column(0)}};
    // The column list of a reference's key (its format names the column of syscat.references), not
    // counted.
    static constexpr ATreeNodeRow::Expansion ReferenceColumns(const char* pszList)
    {
        return {.pszList = pszList,
                .fill = {0, 2, 1},
                .pszChildClass = "ATreeDB2TableColumn",
                .childParameters = {Row::Own(0), Row::Column(0)}};
    }

    // The row with Extract objects (32846, needing a connection) and Add object (32843) under the
    // caption nInsertCaption in its menu, both enabled on focus.
    static constexpr ATreeNodeRow WithInsertMenu(ATreeNodeRow row, UINT nInsertCaption)
    {
        row.commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, nInsertCaption}},
                        .focus = {32843, 32846}};
        return row;
    }
    // The row with Browse data (32837) in its menu and enabled on focus (a table, a view).
    static constexpr ATreeNodeRow WithBrowseData(ATreeNodeRow row)
    {
        row.commands = {.menu = {{32837, 392}}, .focus = {32837}};
        return row;
    }
    // The row opening into the object's Dependent On folder (a view, a function, an index, a
    // trigger), made with its schema and name.
    static constexpr ATreeNodeRow WithDependentOn(ATreeNodeRow row)
    {
        row.folders = {.apszClasses = {"ATreeDB2DependentOnRoot"}, .parameters = {Row::Own(0), Row::Own(1)}};
        return row;
    }
};
