// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlIndexRoot — its row of the node kit and the index reads.
#include "AMySql/ATreeMySqlIndexRoot.h"

#include "AClassRegistrar.h"
#include "AMySql/ATreeMySqlIndex.h"
#include "DBUtilities/AStatementRunner.h"
#include "DDLGenerator/AMySqlIndexDDL.h"

#include <memory>

IMPLEMENT_DYNCREATE(ATreeMySqlIndexRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMySqlIndexRoot);

namespace
{
using Row = ATreeNodeRow;
CString QuoteName(AConnection*, const CString& name)
{
    return ATreeMySqlElement::Quoted(name);
}

// The columns of SHOW INDEX the tree reads, by name: their places differ between server versions.
const std::vector<CString> kIndexColumns = {"Key_name", "Non_unique", "Column_name", "Index_type"};

// The statement the listing starts with (the list of tables below a database); the reads
// themselves are the folder's own.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMySqlIndexRoot", .nElementType = 306, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 387, .nIconId = 423, .nImage = 97,
    .nParameters = 2, .nRequiredParameters = 1,
    .expansion = {.pszList = "SHOW TABLES FROM %s", .bCountListRows = TRUE, .fill = {0}, .pfnFill = QuoteName, .nColumns = 5,
                  .pszChildClass = "ATreeMySqlIndex", .childParameters = {Row::Own(0), Row::Column(1)}, .nNameColumn = 4,
                  .pfnChildTakesRow = ATreeMySqlIndex::TakeFromRow},
    .commands = {.menu = {{32843, 605}, {32846, 0, Row::kNeedsConnection}}, .focus = {32848, 32843, 32846}},
    .newObject = {.nFormTemplate = 52}, // CTarvikApp::OpenMySqlIndexTemplate: AMySqlIndexDlg
    .bExpandOnDoubleClick = TRUE};
// clang-format on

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
} // namespace

ATreeMySqlIndexRoot::ATreeMySqlIndexRoot(const CString* pDatabase, const CString* pTable)
{
    InitializeNode(kRow, {pDatabase, pTable});
}

void ATreeMySqlIndexRoot::InitializeClass(CStringArray* pParameters)
{
    ATreeMySqlElement::InitializeClass(pParameters);
    const CString table = StoredValue(1);
    ATreeElement::SetTableName(&table);
}

int ATreeMySqlIndexRoot::ReadIndexes(const CString& database, const CString& table, AConnection* pConnection,
                                     const CatalogueCancelCheck& cancelRequested,
                                     const CatalogueRowSink& sink, CString& error)
{
    if (!table.IsEmpty())
    {
        // One table: its rows grouped here, the last index handed over after the last row.
        std::vector<IndexGroup> groups;
        bool bGoOn = true;
        const int nRead = ReadMySql(
            CString(), {}, kIndexColumns, pConnection, ShowIndex(database, table), 0, cancelRequested,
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
    // Every table: each table's indexes looked up on the worker while the list of tables is open,
    // carried over as further columns of the table's row (three per index).
    auto pFailure = std::make_shared<CString>();
    auto lookUp = [pConnection, database, pFailure](CatalogueRow& row)
    {
        if (!pFailure->IsEmpty() || row.empty())
            return;
        const CString tableName = row[0].TrimRight();
        std::vector<IndexGroup> groups;
        AStatementRunner runner(pConnection, ShowIndex(database, tableName));
        runner.SetColumnsByName(kIndexColumns);
        if (runner.Run(
                [&](const AStatementRunner::Block& rows)
                {
                    for (const AStatementRunner::Row& indexRow : rows)
                        AddIndexRow(groups, tableName, indexRow);
                    return true;
                }) != AStatementRunner::kDone)
        {
            *pFailure = runner.GetError();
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
    bool bGoOn = true;
    const int nRead = ReadMySql(
        CString(), lookUp, {}, pConnection, "SHOW TABLES FROM " + Quoted(database), 1, cancelRequested,
        [&](const CatalogueRow& row)
        {
            if (!pFailure->IsEmpty())
                return false;
            for (size_t i = 1; bGoOn && i + 2 < row.size(); i += 3)
                bGoOn = sink({row[0], row[i], row[i + 1], row[i + 2]});
            return bGoOn;
        },
        error);
    if (nRead == kReadDone && !pFailure->IsEmpty())
    {
        error = *pFailure;
        return kReadFailed;
    }
    return nRead;
}

int ATreeMySqlIndexRoot::ReadIndexColumns(const CString& database, const CString& table, const CString& index,
                                          AConnection* pConnection,
                                          const CatalogueCancelCheck& cancelRequested,
                                          const CatalogueRowSink& sink, CString& error)
{
    return ReadMySql(
        CString(), {}, kIndexColumns, pConnection, ShowIndex(database, table), 0, cancelRequested,
        [&](const CatalogueRow& row)
        {
            CString name = row[0], column = row[2];
            if (name.TrimRight() != index)
                return true;
            return sink({column.TrimRight()});
        },
        error);
}

ATreeElement::CatalogueReader ATreeMySqlIndexRoot::IndexReader() const
{
    return [database = StoredValue(0), table = StoredValue(1)](AConnection* pConnection, const CString&, int,
                                                               const CatalogueCancelCheck& cancelRequested,
                                                               const CatalogueRowSink& sink, CString& error)
    {
        return ReadIndexes(
            database, table, pConnection, cancelRequested,
            [&](const CatalogueRow& row)
            {
                CatalogueRow labelled = row;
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

void ATreeMySqlIndexRoot::OnExpanding()
{
    ExpandFromCatalogue(IndexReader());
}

int ATreeMySqlIndexRoot::checkChild()
{
    return CountFromCatalogue(IndexReader());
}

BOOL ATreeMySqlIndexRoot::OnExtractObject()
{
    ATreeElement::OnExtractObject();
    AConnection* pConnection = GetConnection();
    const CString database = StoredValue(0);
    CString error;
    // Every index of every table of the database, also from a folder of one table.
    return ReadIndexes(
               database, CString(), pConnection, TakeEscapeKey,
               [&](const CatalogueRow& row)
               {
                   AddToExtractList(new AMySqlIndexDDL(pConnection, database, row[0] + "." + row[1]));
                   return true;
               },
               error) == kReadDone;
}
