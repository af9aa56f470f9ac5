// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLRows, what the rows of the SQL Server tree share
// (ATreeMSSQLRoot, ATreeMSSQLDatabaseFolders, ATreeMSSQLProcedure, ATreeMSSQLTableFolders): the
// patterns of its rows (an object of a database, a folder of a database's objects, a folder of a
// table, a key and a reference of a table), the listings a key and a reference share, the labels
// its folders make of their catalogue rows, and the hooks of the rows that read otherwise or do
// nothing when they expand. Constant; user-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

#include <cstddef>
#include <vector>

// The key columns of an index: name, type name, length, precision, scale and nullable flag.
#define MSSQL_INDEX_COLUMNS                                                                                  \
    "SELECT sc.name,        st.name,        sc.length,        sc.xprec,        sc.scale,        "            \
    "sc.isnullable FROM   sysindexes si, \t    sysindexkeys sk, \t    syscolumns sc,        systypes st "    \
    "WHERE  si.name = '%s' AND    si.indid = sk.indid AND    si.id    = sk.id AND    sk.colid = sc.colid "   \
    "AND    sc.xtype = st.xtype AND    st.name <> 'userdef' AND    st.name <> 'sysname' AND    sc.id = "     \
    "si.id"

struct ATreeMSSQLRows
{
    using Row = ATreeNodeRow;

    // The columns of every index of the name, for an index whose table is not known.
    static constexpr const char* kIndexColumnsOfAnyTable = MSSQL_INDEX_COLUMNS;
    // The columns of a constraint of any table, for a reference node that does not know its table.
    static constexpr const char* kConstraintColumnsOfAnyTable =
        "SELECT column_name FROM   INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE WHERE  constraint_name = '%s'";

    // pfnChildTakesRow of the rows that list columns (name, type name, length, precision, scale,
    // nullable flag: a column folder, an index): the column child named with its definition
    // (AMSSqlUtil::FormatColumnType, " not null" in lower case); a shorter row leaves its name.
    static void NameWithDefinition(ATreeElement& child, const std::vector<CString>& row);
    // The label of an index: its name, and " (Unique)" when the status (a decimal text) has one
    // of the bits 0x2, 0x800 (a primary key's) or 0x1000 (a unique constraint's) set.
    static CString IndexLabel(const CString& name, const CString& status);
    // Of the index folders' rows: (name, status) the label; (name, status, table) the label and
    // " on <table>".
    static void NameIndex(ATreeElement& child, const std::vector<CString>& row);
    static void NameIndexOnTable(ATreeElement& child, const std::vector<CString>& row);
    // The operations a trigger fires on, from a row whose columns nFirst to nFirst + 3 are its
    // deltrig, instrig, updtrig and seltrig: "Delete", "Insert", "Update" and "Select" for those
    // that are not 0, in this order, separated by ", " (empty for none).
    static CString FiringWords(const std::vector<CString>& row, size_t nFirst);
    // Of the trigger folders' rows: (name, the four flags) "<name> (<words>)" (a table's); (name,
    // the four flags, table) "<name> (<words>) on Table <table>" (a database's, the name alone for
    // a shorter row).
    static void NameTrigger(ATreeElement& child, const std::vector<CString>& row);
    static CString NameTriggerOnTable(const std::vector<CString>& row);
    // Of the argument folder's rows (PROC_NAME, PARAMETER, DATA_TYPE, OUTPUT):
    // "<parameter> IN|OUT <type>".
    static void NameArgument(ATreeElement& child, const std::vector<CString>& row);
    // Of the file folder's rows: the logical name, which comes padded to the column's width,
    // right-trimmed.
    static void NameTrimmed(ATreeElement& child, const std::vector<CString>& row);
    // Of the job folder's rows (name, status text): "<name> <status>".
    static void NameJob(ATreeElement& child, const std::vector<CString>& row);

    // ---- The rows' hooks: the reads of the rows that read otherwise, and the leaves' expansions ----
    // A folder whose statements take a table's object id (its table: the node's table name, else
    // its object name, of its owner): once the node's database is current the id of the table is
    // looked up there (of any owner for an empty one), then the count or the list runs with the id
    // in place of its "%s" (the row fills it with "%s", KeepPlaceholder) in the database now
    // current (ReadAfterLookupWhereItIs); a table the database does not hold lists and counts
    // nothing and sends no statement with an empty id. Its expand and count hooks.
    static void ExpandByTableId(ATreeElement& node);
    static int CountByTableId(ATreeElement& node);
    // The read steps of such a folder (a row's pfnPrepareRead): only the lookup switches the
    // database; the reads after it run where the lookup left the session, without reading ahead.
    static void ReadAfterLookupWhereItIs(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
    // An index's and a reference's expand hooks: the row's list while the node knows its table
    // (stored parameter 2); otherwise, for a node read from a project file written before nodes
    // kept their table, the columns of every index (constraint) of its name.
    static void ExpandIndexColumns(ATreeElement& node);
    static void ExpandReferenceColumns(ATreeElement& node);
    // The key rows' expand hooks: the key's columns (the row's list), then its references, whose
    // rows of two columns follow the columns' rows (the key's reference nodes): a primary key's are the
    // foreign keys of the tables that reference its table, read in the database the columns'
    // read left current (ReadReferencesWhereItIs); a foreign key's is the table it references with
    // that table's primary key, its first row alone, read in the key's database again. A failure
    // of either read fails the listing.
    static void ExpandReferencedBy(ATreeElement& node);
    static void ExpandReferences(ATreeElement& node);
    // The read steps of a primary key (a row's pfnPrepareRead): its references' read (a lookup)
    // does not switch the database.
    static void ReadReferencesWhereItIs(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
    // The expand hook of the leaves that do nothing at all when they expand (not even select).
    static void LeaveAsItIs(ATreeElement& node);
    // The expand hook of a trigger: with a connection that is not busy (AUtil::IsConnected), the
    // family's closing sort of its own children; nothing is selected, made or removed.
    static void SortOwnWhenFree(ATreeElement& node);

    // clang-format off
    // An object of a database: stored parameters 0 the database (its schema), 1 its name.
    static constexpr ATreeNodeRow DatabaseObject(const char* pszClassName, int nElementType, int nIconId, int nImage)
    {
        return ATreeNodeRow::ObjectNode(pszClassName, nElementType, nIconId, nImage);
    }
    // An object that expands to nothing: not even its item is selected, no button.
    static constexpr ATreeNodeRow QuietObject(const char* pszClassName, int nElementType, int nIconId, int nImage)
    {
        ATreeNodeRow row = DatabaseObject(pszClassName, nElementType, nIconId, nImage);
        row.children = {0, 0};
        row.hooks.pfnExpand = LeaveAsItIs;
        return row;
    }
    // A folder of a database's objects, labelled with string nLabel: stored parameter 0 the database (its schema);
    // counted on insertion, listed when it expands.
    static constexpr ATreeNodeRow DatabaseFolder(const char* pszClassName, int nElementType, UINT nLabel, int nIconId, int nImage, const ATreeNodeRow::Expansion& expansion)
    {
        return ATreeNodeRow::ListingFolder(pszClassName, nElementType, nLabel, nIconId, nImage, 1, expansion);
    }
    // A folder of one object, stored parameters 0 the database, 1 the object (a procedure's arguments, a role's
    // members: nParameters 2), or of a table, 2 the table's owner as well, which may be left out (nParameters 3).
    static constexpr ATreeNodeRow ObjectFolder(const char* pszClassName, int nElementType, UINT nLabel, int nIconId, int nImage, const ATreeNodeRow::Expansion& expansion, int nParameters = 2)
    {
        ATreeNodeRow row = DatabaseFolder(pszClassName, nElementType, nLabel, nIconId, nImage, expansion);
        row.nObjectNameParameter = 1;
        row.nParameters = nParameters;
        row.nRequiredParameters = 2;
        return row;
    }
    static constexpr ATreeNodeRow TableFolder(const char* pszClassName, int nElementType, UINT nLabel, int nIconId, int nImage, const ATreeNodeRow::Expansion& expansion)
    {
        return ObjectFolder(pszClassName, nElementType, nLabel, nIconId, nImage, expansion, 3);
    }
    // clang-format on
    // A table's folder whose statements take the table's object id (ExpandByTableId): filled with
    // "%s" (KeepPlaceholder), counted and listed through the id looked up first.
    static constexpr ATreeNodeRow TableIdFolder(ATreeNodeRow row)
    {
        row.expansion.pfnFill = ATreeMSSQLElement::KeepPlaceholder;
        row.hooks = {.pfnExpand = ExpandByTableId,
                     .pfnCount = CountByTableId,
                     .pfnPrepareRead = ReadAfterLookupWhereItIs};
        return row;
    }
    // A key of a table (element type 721): stored parameters 0 the database, 1 the constraint, 2
    // its table, 3 the table's owner (dbo when missing); it lists its columns, one
    // ATreeMSSQLTableColumn per column of the key, named with the bare column name, in the
    // server's order, only the columns of the key's own table.
    static constexpr ATreeNodeRow Key(const char* pszClassName, int nIconId, int nImage)
    {
        ATreeNodeRow row = DatabaseObject(pszClassName, 721, nIconId, nImage);
        row.nParameters = 4;
        row.expansion = {.pszList =
                             "SELECT column_name FROM   INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE WHERE  "
                             "constraint_name = '%s' AND    table_name = '%s' AND    table_schema = '%s'",
                         .fill = {1, 2, 3},
                         .pszChildClass = "ATreeMSSQLTableColumn",
                         .childParameters = {Row::Own(0), Row::Column(0)}};
        return row;
    }
    // A reference of a key: stored parameters 0 the database, 1 the constraint, 2 the table (may be
    // left out); it lists the columns of its constraint of its table (ExpandReferenceColumns).
    static constexpr ATreeNodeRow Reference(const char* pszClassName, int nElementType, int nIconId,
                                            int nImage)
    {
        ATreeNodeRow row = DatabaseObject(pszClassName, nElementType, nIconId, nImage);
        row.nParameters = 3;
        row.expansion = {.pszList =
                             "SELECT column_name FROM   INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE WHERE  "
                             "constraint_name = '%s' AND    table_name = '%s'",
                         .fill = {1, 2},
                         .pszChildClass = "ATreeMSSQLTableColumn",
                         .childParameters = {Row::Own(0), Row::Column(0)}};
        row.hooks.pfnExpand = ExpandReferenceColumns;
        return row;
    }
};
