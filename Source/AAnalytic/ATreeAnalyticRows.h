// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticRows, what the rows of the SAND trees share
// (ATreeAnalyticFolders, ATreeAnalyticSchemaFolders, ATreeAnalyticObjectFolders and the
// Archiver's rows): the patterns of its rows (a folder of a schema's or an object's, an object of
// a schema, a column, a key), the parameters an object's folders take, the labels its folders
// make of their catalogue rows and the worker steps of the listings that look something up per
// row. Constant; user-interface thread only, but for the steps, which run on the reader's worker.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

#include <functional>
#include <vector>

class AStatementRunner;

struct ATreeAnalyticRows
{
    using Row = ATreeNodeRow;

    // pfnChildTakesRow of the rows that list columns (name, type, length, scale, ...): the
    // column's definition (AAnalyticUtil::FormatColumnType with the name) as its name.
    static void NameColumnFromRow(ATreeElement& child, const std::vector<CString>& row);
    // A column node's label: its name, and " (<domain>)" with a domain ("%s (%s)"), unless the
    // name ends with it already (a clone's or a project's node, named with the item text).
    static CString ColumnLabel(ATreeElement& column, const CString& domain);
    // pfnIsSystem of a column: it is on a domain (stored parameter 3), and shows the domain's
    // images.
    static BOOL HasDomain(ATreeElement& node);

    // pfnPrepareRead of a listing whose fifth column is a domain number: on the worker, while the
    // statement is still open, each row gets the text of that domain (schema, a point and its
    // name; empty without a visible domain: AAnalyticUtil::GetDomainName) as a sixth column. Only
    // the listing (ATreeRead::List); a count reads as it is.
    static void ReadWithDomainNames(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
    // pfnPrepareRead of the dependency folders' listings: each object id (column 0) is looked up
    // on the worker (ATreeAnalyticDependentObjRoot::AppendObject). Only the listing.
    static void ReadWithObjectsResolved(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
    // The runner's steps with fnEachRow run after those it has on each row (on the worker, on
    // the node's connection, while the statement is still open).
    static void AddRowStep(AStatementRunner& runner,
                           std::function<void(AConnection* pConnection, std::vector<CString>& row)> fnEachRow,
                           AConnection* pConnection);
    // pfnExpand of a folder whose kind it does not know (it lists nothing): its item is
    // selected, nothing else.
    static void SelectItemOnly(ATreeElement& node);

    // What the folders of an object take (ATreeNodeRow::Folders::pClassParameters): its schema
    // and object name as the object keeps them (right-trimmed), its column (stored parameter 2)
    // and its kind (ATreeAnalyticElement::RowValue).
    static constexpr int kSchemaName = Row::Value(ATreeAnalyticElement::kSchemaValue);
    static constexpr int kObjectName = Row::Value(ATreeAnalyticElement::kObjectValue);
    static constexpr ATreeRowList kOfSchema = {kSchemaName};
    static constexpr ATreeRowList kOfObject = {kSchemaName, kObjectName};
    static constexpr ATreeRowList kGrantsOfObject = {kSchemaName, kObjectName,
                                                     Row::Value(ATreeAnalyticElement::kEmptyValue),
                                                     Row::Value(ATreeAnalyticElement::kKindValue)};
    static constexpr ATreeRowList kDependentsOfObject = {kSchemaName, kObjectName,
                                                         Row::Value(ATreeAnalyticElement::kKindValue)};
    static constexpr ATreeRowList kGrantsOfColumn = {kSchemaName, kObjectName, Row::Own(2),
                                                     Row::Value(ATreeAnalyticElement::kKindValue)};

    // A node that expands into fixed folders and shows its button, without a count, while
    // children are counted (1) and a placeholder otherwise (-1).
    static constexpr Row WithFolders(Row row, Row::Folders folders)
    {
        row.folders = folders;
        row.children = {1, -1};
        return row;
    }
    // A folder of a schema (stored parameter 0 the schema), in the multi-select extract.
    static constexpr Row SchemaFolder(const char* pszClass, int nType, UINT nLabel, int nIcon, int nImage,
                                      Row::Expansion expansion)
    {
        Row row = Row::ListingFolder(pszClass, nType, nLabel, nIcon, nImage, 1, expansion);
        row.nMultiSelectCommands = 1024;
        return row;
    }
    // A folder of an object (stored parameters 0 the schema, 1 the object, and more).
    static constexpr Row ObjectFolder(const char* pszClass, int nType, UINT nLabel, int nIcon, int nImage,
                                      int nParameters, Row::Expansion expansion)
    {
        Row row = Row::ListingFolder(pszClass, nType, nLabel, nIcon, nImage, nParameters, expansion);
        row.nObjectNameParameter = 1;
        return row;
    }
    // An object of a schema (0 the schema, 1 its name) with its commands and drop, in the
    // multi-select extract.
    static constexpr Row SchemaObject(const char* pszClass, int nType, int nIcon, int nImage,
                                      Row::Commands commands, Row::Object object)
    {
        Row row = Row::ObjectNode(pszClass, nType, nIcon, nImage);
        row.nMultiSelectCommands = 1024;
        row.commands = commands;
        row.object = object;
        return row;
    }
    // A column (0 the schema, 1 the table or view, 2 the column, 3 its domain), with the
    // domain's images on a domain.
    static constexpr Row Column(const char* pszClass, int nType, int nIcon, int nImage, int nDomainIcon,
                                int nDomainImage)
    {
        Row row = Row::ObjectNode(pszClass, nType, nIcon, nImage, 4);
        row.nSystemIconId = nDomainIcon;
        row.nSystemImage = nDomainImage;
        row.pfnIsSystem = HasDomain;
        return row;
    }
};
