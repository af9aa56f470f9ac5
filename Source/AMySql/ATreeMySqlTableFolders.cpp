// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: the rows of a table's Columns and Indexes folders and of the nodes each lists
// (see ATreeMySqlTableFolders.h), the index reads (SHOW INDEX by column name) and the index's drop.
#include "AMySql/ATreeMySqlTableFolders.h"

#include "AMySql/ATreeMySqlRows.h"
#include "DBUtilities/AStatementRunner.h"
#include "DDLGenerator/AMySqlIndexDDL.h"

#include "core/StringTable.h"

#include <cstdlib>
#include <memory>

namespace
{
using E = ATreeMySqlRows;
using Row = ATreeNodeRow;

// clang-format off
// Columns: DESCRIBE of the table, read in its database, each column labelled with its description.
constexpr ATreeNodeRow kColumnRoot = E::Stores(2, {.pszClassName = "ATreeMySqlColumnRoot", .nElementType = 305, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nLabel = 383, .nIconId = 422, .nImage = 95, .expansion = {.pszList = "DESCRIBE %s", .bCountListRows = TRUE, .fill = {1}, .pfnFill = E::FillName, .nColumns = 6, .pszChildClass = "ATreeMySqlColumn", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildName = E::DescribeColumn}, .commands = {.focus = {32848}}, .hooks = {.pfnFocus = E::SelectDatabaseOnFocus, .pfnPrepareRead = E::SelectDatabaseFirst}});
constexpr ATreeNodeRow kColumn = E::Stores(2, {.pszClassName = "ATreeMySqlColumn", .nElementType = 304, .nMultiSelectCommands = 1024, .nIconId = 422, .nImage = 95, .commands = {.focus = {32848}}, .hooks = {.pfnFocus = E::SelectDatabaseOnFocus}});

// Indexes: the table's indexes, or every table's below a database (the statement the listing starts with there); the index form (CTarvikApp::OpenMySqlIndexTemplate: AMySqlIndexDlg).
constexpr ATreeNodeRow kIndexRoot = E::Stores(2, {.pszClassName = "ATreeMySqlIndexRoot", .nElementType = 306, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nLabel = 387, .nIconId = 423, .nImage = 97, .expansion = {.pszList = "SHOW TABLES FROM %s", .bCountListRows = TRUE, .fill = {0}, .pfnFill = E::FillName, .nColumns = 5, .pszChildClass = "ATreeMySqlIndex", .childParameters = {Row::Own(0), Row::Column(1)}, .nNameColumn = 4, .pfnChildTakesRow = ATreeMySqlIndex::TakeFromRow}, .commands = {.menu = {{32843, 605}, {32846, 0, Row::kNeedsConnection}}, .focus = {32848, 32843, 32846}}, .newObject = {.nFormTemplate = 52}, .hooks = {.pfnExpand = ATreeMySqlIndexRoot::ExpandIndexes, .pfnCount = ATreeMySqlIndexRoot::CountIndexes, .pfnFocus = E::SelectDatabaseOnFocus, .pfnPrepareRead = ATreeMySqlIndexRoot::PrepareIndexRead}}, 1);
// An index: its columns from SHOW INDEX of its table, in index order.
constexpr ATreeNodeRow kIndex = E::Stores(2, {.pszClassName = "ATreeMySqlIndex", .nElementType = 307, .nMultiSelectCommands = 1025, .nIconId = 423, .nImage = 97, .expansion = {.pszList = "SHOW INDEX FROM %s", .pszChildClass = "ATreeMySqlIndexColumn", .childParameters = {Row::Own(0)}, .nNameColumn = 0}, .commands = {.menu = {{32843, 605}, {32844, 606}, {32845, 607}, {32846, 0, Row::kNeedsConnection}}, .focus = {32848, 32846, 32843, 32844, 32845}}, .newObject = {.nFormTemplate = 52}, .object = {.bObject = TRUE}, .hooks = {.pfnExpand = ATreeMySqlIndex::ExpandColumns, .pfnFocus = E::SelectDatabaseOnFocus, .pfnPrepareRead = ATreeMySqlIndexRoot::ShowIndexByName}});
constexpr ATreeNodeRow kIndexColumn = E::Stores(1, {.pszClassName = "ATreeMySqlIndexColumn", .nElementType = 308, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nIconId = 422, .nImage = 95, .commands = {.focus = {32848}}, .hooks = {.pfnFocus = E::SelectDatabaseOnFocus}});
// clang-format on

// The columns of SHOW INDEX the tree reads, by name: their places differ between server versions.
const std::vector<CString> kIndexColumns = {"Key_name", "Non_unique", "Column_name", "Index_type"};

// One index being read: its rows come one per column, grouped by index.
struct IndexGroup
{
    CString table, name, nonUnique;
    int nColumns = 0;
    ATreeElement::CatalogueRow AsRow() const
    {
        return {table, name, nonUnique, CString(std::to_string(nColumns).c_str())};
    }
};

// Folds one SHOW INDEX row ({Key_name, Non_unique, ...}) into the groups.
void AddIndexRow(std::vector<IndexGroup>& groups, const CString& table, const ATreeElement::CatalogueRow& row)
{
    CString name = row[0], nonUnique = row[1];
    name.TrimRight();
    nonUnique.Trim();
    if (groups.empty() || groups.back().name != name || groups.back().table != table)
        groups.push_back({table, name, nonUnique, 0});
    ++groups.back().nColumns;
}

CString ShowIndex(const CString& database, const CString& table)
{
    return "SHOW INDEX FROM " + ATreeMySqlElement::Qualified(database, table);
}

// ReadIndexes of the folder, each row with its label as column 4.
ATreeElement::CatalogueReader IndexReader(ATreeElement& node, ATreeRead eRead)
{
    auto& root = static_cast<ATreeMySqlIndexRoot&>(node); // the hooks of the folder's row
    return [&root, eRead, database = node.StoredValue(0), table = node.StoredValue(1)](
               AConnection*, const CString&, int, const ATreeElement::CatalogueCancelCheck& cancelRequested,
               const ATreeElement::CatalogueRowSink& sink, CString& error)
    {
        return ATreeMySqlIndexRoot::ReadIndexes(
            root, eRead, table, cancelRequested,
            [&](const ATreeElement::CatalogueRow& row)
            {
                ATreeElement::CatalogueRow labelled = row;
                CString suffix, label;
                if (table.IsEmpty())
                    suffix.Format("ON %s.%s", database.GetString(), row[0].GetString());
                if (row[2] == "0")
                    label.Format("%s %s (%s)", row[1].GetString(), suffix.GetString(), "Unique");
                else
                    label.Format("%s %s", row[1].GetString(), suffix.GetString());
                labelled.push_back(label);
                return sink(labelled);
            },
            error);
    };
}
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeMySqlColumnRoot, kColumnRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMySqlColumn, kColumn)
TARVIK_TREE_NODE_DEFINE(ATreeMySqlIndexRoot, kIndexRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMySqlIndex, kIndex)
TARVIK_TREE_NODE_DEFINE(ATreeMySqlIndexColumn, kIndexColumn)

void ATreeMySqlIndexRoot::InitializeClass(CStringArray* pParameters)
{
    ATreeMySqlElement::InitializeClass(pParameters);
    const CString table = StoredValue(1);
    ATreeElement::SetTableName(&table);
}

int ATreeMySqlIndexRoot::ReadIndexes(ATreeMySqlIndexRoot& root, ATreeRead eRead, const CString& table,
                                     const CatalogueCancelCheck& cancelRequested,
                                     const CatalogueRowSink& sink, CString& error)
{
    const CString database = root.StoredValue(0);
    if (!table.IsEmpty())
    {
        // One table: its rows grouped here, the last index handed over after the last row.
        std::vector<IndexGroup> groups;
        bool bGoOn = true;
        const int nRead = root.ReadCatalogue(
            ATreeRead::Lookup, ShowIndex(database, table), 0, cancelRequested,
            [&](const CatalogueRow& row)
            {
                AddIndexRow(groups, table, row);
                if (groups.size() > 1)
                {
                    bGoOn = sink(groups.front().AsRow());
                    groups.erase(groups.begin());
                }
                return bGoOn;
            },
            error);
        if (nRead == kReadDone && bGoOn && !groups.empty())
            sink(groups.front().AsRow());
        return nRead;
    }
    // Every table: each table's indexes looked up on the worker while the list of tables is open
    // (PrepareIndexRead), carried over as further columns of the table's row (three per index).
    bool bGoOn = true;
    const int nRead = root.ReadCatalogue(
        eRead, "SHOW TABLES FROM " + Quoted(database), 1, cancelRequested,
        [&](const CatalogueRow& row)
        {
            if (root.m_pLookupFailure && !root.m_pLookupFailure->IsEmpty())
                return false;
            for (size_t i = 1; bGoOn && i + 2 < row.size(); i += 3)
                bGoOn = sink({row[0], row[i], row[i + 1], row[i + 2]});
            return bGoOn;
        },
        error);
    if (nRead == kReadDone && root.m_pLookupFailure && !root.m_pLookupFailure->IsEmpty())
    {
        error = *root.m_pLookupFailure;
        return kReadFailed;
    }
    return nRead;
}

void ATreeMySqlIndexRoot::ShowIndexByName(ATreeElement&, ATreeRead eRead, AStatementRunner& runner)
{
    if (eRead == ATreeRead::Lookup)
        runner.SetColumnsByName(kIndexColumns);
}

void ATreeMySqlIndexRoot::PrepareIndexRead(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner)
{
    if (eRead == ATreeRead::Lookup)
    {
        ShowIndexByName(node, eRead, runner);
        return;
    }
    // Each table's indexes on the same connection while the list of tables is open; after a
    // failed look-up (its text in m_pLookupFailure, which the read's sink watches) no other.
    auto& root = static_cast<ATreeMySqlIndexRoot&>(node);
    root.m_pLookupFailure = std::make_shared<CString>();
    AStatementRunner::WorkerSteps steps = runner.TakeWorkerSteps();
    steps.fnEachRow = [pConnection = node.GetConnection(), database = node.StoredValue(0),
                       pFailure = root.m_pLookupFailure](AStatementRunner::Row& row)
    {
        if (!pFailure->IsEmpty() || row.empty())
            return;
        const CString tableName = row[0].TrimRight();
        std::vector<IndexGroup> groups;
        AStatementRunner lookup(pConnection, ShowIndex(database, tableName));
        lookup.SetColumnsByName(kIndexColumns);
        if (lookup.Run(
                [&](const AStatementRunner::Block& rows)
                {
                    for (const AStatementRunner::Row& indexRow : rows)
                        AddIndexRow(groups, tableName, indexRow);
                    return true;
                }) != AStatementRunner::kDone)
        {
            *pFailure = lookup.GetError();
            return;
        }
        row.resize(1);
        for (const IndexGroup& group : groups)
        {
            row.push_back(group.name);
            row.push_back(group.nonUnique);
            row.push_back(CString(std::to_string(group.nColumns).c_str()));
        }
    };
    runner.SetWorkerSteps(std::move(steps));
}

int ATreeMySqlIndexRoot::ReadIndexColumns(ATreeElement& node, const CString& table, const CString& index,
                                          const CatalogueCancelCheck& cancelRequested,
                                          const CatalogueRowSink& sink, CString& error)
{
    return node.ReadCatalogue(
        ATreeRead::Lookup, ShowIndex(node.StoredValue(0), table), 0, cancelRequested,
        [&](const CatalogueRow& row)
        {
            CString name = row[0], column = row[2];
            if (name.TrimRight() != index)
                return true;
            return sink({column.TrimRight()});
        },
        error);
}

void ATreeMySqlIndexRoot::ExpandIndexes(ATreeElement& node)
{
    node.ExpandFromCatalogue(IndexReader(node, ATreeRead::List));
}

int ATreeMySqlIndexRoot::CountIndexes(ATreeElement& node)
{
    return node.CountFromCatalogue(IndexReader(node, ATreeRead::Count));
}

BOOL ATreeMySqlIndexRoot::OnExtractObject()
{
    ATreeElement::OnExtractObject();
    AConnection* pConnection = GetConnection();
    const CString database = StoredValue(0);
    CString error;
    // Every index of every table of the database, also from a folder of one table.
    return ReadIndexes(
               *this, ATreeRead::Extract, CString(), AStatementRunner::TakeEscapeKey,
               [&](const CatalogueRow& row)
               {
                   AddToExtractList(new AMySqlIndexDDL(pConnection, database, row[0] + "." + row[1]));
                   return true;
               },
               error) == kReadDone;
}

void ATreeMySqlIndex::SetTableName(const CString& table)
{
    ATreeElement::SetTableName(&table);
}

void ATreeMySqlIndex::SetColumnCount(int nCount)
{
    m_nColumnCount = nCount;
    if (GetTreeItem())
        addCount(nCount);
}

void ATreeMySqlIndex::TakeFromRow(ATreeElement& child, const std::vector<CString>& row)
{
    auto* pIndex = dynamic_cast<ATreeMySqlIndex*>(&child);
    if (pIndex == nullptr || row.size() < 4)
        return;
    pIndex->SetTableName(row[0]);
    pIndex->SetColumnCount(std::atoi(row[3]));
}

void ATreeMySqlIndex::ExpandColumns(ATreeElement& node)
{
    node.ExpandFromCatalogue(
        [&node, table = node.GetTableName(), index = node.GetObjectName()](
            AConnection*, const CString&, int, const CatalogueCancelCheck& cancelRequested,
            const CatalogueRowSink& sink, CString& error)
        { return ATreeMySqlIndexRoot::ReadIndexColumns(node, table, index, cancelRequested, sink, error); });
}

BOOL ATreeMySqlIndex::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    if (!ATreeMySqlElement::InsertIntoTree(pTree, pParent))
        return FALSE;
    if (m_nColumnCount > 0)
        addCount(m_nColumnCount);
    return TRUE;
}

BOOL ATreeMySqlIndex::OnDropObject()
{
    // Only the index named PRIMARY is the primary key.
    const CString name = GetObjectName();
    const CString drop = name == "PRIMARY" ? CString("DROP PRIMARY KEY") : "DROP INDEX " + Quoted(name);
    CString text;
    text.Format(AfxLoadText(5037), GetSchema().GetString(),
                name.GetString()); // "Index %s.%s has been dropped"
    return DropWith("ALTER TABLE " + Qualified(GetSchema(), GetTableName()) + " " + drop, text);
}

BOOL ATreeMySqlIndex::OnExtractObject()
{
    AddToExtractList(
        new AMySqlIndexDDL(GetConnection(), GetSchema(), GetTableName() + "." + GetObjectName()));
    return TRUE;
}

ATreeElement* ATreeMySqlIndex::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    auto* pCopy = dynamic_cast<ATreeMySqlIndex*>(ATreeMySqlElement::Clone(pNewParent, pConnection));
    if (pCopy)
    {
        pCopy->SetTableName(GetTableName());
        pCopy->m_nColumnCount = m_nColumnCount;
    }
    return pCopy;
}
