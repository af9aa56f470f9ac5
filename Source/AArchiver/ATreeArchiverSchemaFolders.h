// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: an Archiver schema's Tables folder and a table's Columns folder, with the
// nodes each lists, each class a row of the node kit (ATreeArchiverSchemaFolders.cpp) registered
// under its class name. User-interface thread only, but for the worker steps of the listings.
#pragma once

#include "AArchiver/ATreeArchiverElement.h"

#include <vector>

class AStatementRunner;

// "Tables" of a schema (element type 1101, label 520; stored parameter 0 the schema; images
// 5363/230): the schema's repository tables that have archive files (each one asked of the
// repository while the listing is open, on the runner's worker: AArchiverUtil::TableHasFiles), one
// table node per such table, sorted by name; it counts what it lists: the tables with archive
// files. A refused listing stays silent (the placeholder names it).
class ATreeArchiverTableRoot : public ATreeArchiverElement
{
    TARVIK_TREE_NODE_BODY(ATreeArchiverTableRoot)
    // A table node for a row whose table has archive files (column 1 "TRUE"), none for another.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
    // The row's pfnPrepareRead: the listing's rows get, on the worker, whether the table has
    // archive files ("TRUE" or "FALSE") as their second column.
    static void ReadWithArchiveFiles(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
};

// One archived table (element type 1102; stored parameters 0 the schema, 1 the table, 2 whether
// it has archive files, "TRUE" or "FALSE"; images 5386/248 with archive files, 5363/230 without).
// It expands, without a statement, into its Columns folder; its menu and focus offer Browse data.
class ATreeArchiverTable : public ATreeArchiverReadOnlyElement
{
    TARVIK_TREE_NODE_BODY(ATreeArchiverTable)
    // Keeps the values as the stored parameters, the flag as "TRUE" or "FALSE", when schema and
    // table are given.
    ATreeArchiverTable(const CString* pSchema, const CString* pTable, BOOL bHasArchiveFiles);
    BOOL HasArchiveFiles() const { return StoredValue(2) == "TRUE"; }
};

// "Columns" of an archived table (element type 1108, label 383; stored parameters 0 the schema, 1
// the table; images 5389/249): the columns that the table's archive files name
// (sds_repository.sds_file_col over the system catalogue), in their order there, each name once
// however many files name it, labelled with its definition; each row's domain is looked up on the
// runner's worker while the listing is open (AAnalyticUtil::GetDomainName) and handed to the
// column node. It counts the distinct names. A refused listing stays silent.
class ATreeArchiverTableColumnRoot : public ATreeArchiverElement
{
    TARVIK_TREE_NODE_BODY(ATreeArchiverTableColumnRoot)
    // The kit's child for each row but a name that came before (a row its listing emptied).
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
    // The row's pfnPrepareRead: each row's domain text as a sixth column
    // (ATreeAnalyticRows::ReadWithDomainNames); a row whose column name came before is emptied.
    static void ReadEachColumnOnce(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
};

// One archived column (element type 1109; stored parameters 0 the schema, 1 the table, 2 the
// column, 3 its domain, "schema.name", empty without one). Its folder names it with the column's
// definition; the label adds " (<domain>)" for a column on a domain, which shows images 5390/250
// (else 5389/249). It has no children: its placeholder goes at its first expansion.
class ATreeArchiverTableColumn : public ATreeArchiverElement
{
    TARVIK_TREE_NODE_BODY(ATreeArchiverTableColumn)
    // The name its folder gave it, and " (<domain>)" for a column on a domain; a clone keeps the
    // item text of the node it copies.
    CString BuildLabel() override;
    CString GetColumnName() const { return StoredValue(2); }
    CString GetDomainName() const { return StoredValue(3); }
};
