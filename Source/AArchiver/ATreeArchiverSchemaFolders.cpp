// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: the rows of an Archiver schema's Tables and a table's Columns and of what
// they list, the archive-files test of the tables' listing and the columns' once-only listing.
#include "AArchiver/ATreeArchiverSchemaFolders.h"

#include "AAnalytic/ATreeAnalyticRows.h"
#include "DBUtilities/AArchiverUtil.h"
#include "DBUtilities/AStatementRunner.h"

#include <memory>
#include <set>

namespace
{
using Row = ATreeNodeRow;
using R = ATreeAnalyticRows;
constexpr const char* kHasFiles = "TRUE";

// A table without archive files (read from a project, or a copy of such a node) shows the plain
// table's images.
BOOL HasNoArchiveFiles(ATreeElement& node)
{
    return node.StoredValue(2) != "TRUE";
}

// clang-format off
// The count counts what the listing makes: the schema's tables with at least one archive file.
constexpr ATreeNodeRow kTableRoot = {.pszClassName = "ATreeArchiverTableRoot", .nElementType = 1101,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 520, .nIconId = 5363, .nImage = 230,
    .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT tablename FROM   sds_repository.sds_table WHERE  schemaname = '%s' ORDER BY tablename",
                  .pszCount = "SELECT COUNT(DISTINCT t.tablename) FROM   sds_repository.sds_table t, \t    sds_repository.sds_file f "
                               "WHERE  f.tableid = t.tableid AND    t.schemaname = '%s'",
                  .fill = {0}, .pszChildClass = "ATreeArchiverTable",
                  .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}},
    .bExpandOnDoubleClick = TRUE, .hooks = {.pfnPrepareRead = ATreeArchiverTableRoot::ReadWithArchiveFiles}};
// A table shows its button, without a count, while children are counted.
constexpr ATreeNodeRow kTable = {.pszClassName = "ATreeArchiverTable", .nElementType = 1102, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5386, .nImage = 248, .nSystemIconId = 5363, .nSystemImage = 230,
    .pfnIsSystem = HasNoArchiveFiles, .nParameters = 3, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeArchiverTableColumnRoot"}, .parameters = {Row::Own(0), Row::Own(1)}}, .children = {1, -1},
    .commands = {.menu = {{32837}}, .focus = {32837}},
    .bExpandOnDoubleClick = TRUE};

// The columns of the table's archive files in their order there; a column named by several files
// comes once per file, and the listing keeps its first row. The count counts each name once.
constexpr ATreeNodeRow kTableColumnRoot = {.pszClassName = "ATreeArchiverTableColumnRoot", .nElementType = 1108,
    .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 383, .nIconId = 5389, .nImage = 249,
    .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT c.name, \t   d.type, \t   c.length, \t   c.scale, \t   c.domainid FROM   sds_repository.sds_table at, "
                              "\t   sds_repository.sds_file af, \t   sds_repository.sds_file_col ac, \t   system.tables t, \t   "
                              "system.schemas s, \t   system.columns c, \t   system.datatypes d WHERE  at.schemaname = '%s' AND    "
                              "at.tablename = '%s' AND    at.tableid = af.tableid AND    af.fileid = ac.fileid AND    at.schemaname = "
                              "s.name AND    at.tablename = t.name AND    s.schemaid = t.schemaid  AND    t.tableid = c.tableid AND    "
                              "c.datatype = d.datatype AND    c.name = ac.name ORDER BY ac.colid",
                  .pszCount = "SELECT COUNT(DISTINCT c.name) FROM   sds_repository.sds_table at, \t   sds_repository.sds_file af, \t   "
                               "sds_repository.sds_file_col ac, \t   system.tables t, \t   system.schemas s, \t   system.columns c, \t   "
                               "system.datatypes d WHERE  at.schemaname = '%s' AND    at.tablename = '%s' AND    at.tableid = af.tableid "
                               "AND    af.fileid = ac.fileid AND    at.schemaname = s.name AND    at.tablename = t.name AND    s.schemaid "
                               "= t.schemaid  AND    t.tableid = c.tableid AND    c.datatype = d.datatype AND    c.name = ac.name",
                  .fill = {0, 1}, .nColumns = 5, .pszChildClass = "ATreeArchiverTableColumn",
                  .childParameters = {Row::Own(0), Row::Own(1), Row::Column(0), Row::Column(5)},
                  .pfnChildTakesRow = R::NameColumnFromRow},
    .bExpandOnDoubleClick = TRUE, .hooks = {.pfnPrepareRead = ATreeArchiverTableColumnRoot::ReadEachColumnOnce}};
// A column has no children: its button, without a count, goes at its first expansion.
constexpr ATreeNodeRow kTableColumn = [] {
    Row row = R::Column("ATreeArchiverTableColumn", 1109, 5389, 249, 5390, 250);
    row.children = {1, -1};
    return row;
}();
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeArchiverTableRoot, kTableRoot)
TARVIK_TREE_NODE_DEFINE(ATreeArchiverTable, kTable)
TARVIK_TREE_NODE_DEFINE(ATreeArchiverTableColumnRoot, kTableColumnRoot)
TARVIK_TREE_NODE_DEFINE(ATreeArchiverTableColumn, kTableColumn)

void ATreeArchiverTableRoot::ReadWithArchiveFiles(ATreeElement& node, ATreeRead eRead,
                                                  AStatementRunner& runner)
{
    if (eRead != ATreeRead::List)
        return;
    const CString schema = node.GetSchema();
    // The question runs on the worker, on the same connection, while the listing stays open.
    R::AddRowStep(
        runner,
        [schema](AConnection* pConnection, std::vector<CString>& row)
        {
            CString table = row.empty() ? CString() : row[0];
            table.TrimRight();
            row.resize(1);
            row.push_back(AArchiverUtil().TableHasFiles(pConnection, schema, table) ? kHasFiles : "FALSE");
        },
        node.GetConnection());
}

void ATreeArchiverTableRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                   std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr || (pRow->size() > 1 && (*pRow)[1] == kHasFiles))
        ATreeArchiverElement::MakeCatalogueChildren(pRow, nRow, children);
}

ATreeArchiverTable::ATreeArchiverTable(const CString* pSchema, const CString* pTable, BOOL bHasArchiveFiles)
{
    const CString flag(bHasArchiveFiles ? "TRUE" : "FALSE");
    InitializeNode(kTable, {pSchema, pTable, &flag});
}

void ATreeArchiverTableColumnRoot::ReadEachColumnOnce(ATreeElement& node, ATreeRead eRead,
                                                      AStatementRunner& runner)
{
    if (eRead != ATreeRead::List)
        return;
    R::ReadWithDomainNames(node, eRead, runner);
    // The names seen so far, on the worker, for this one read.
    auto pSeen = std::make_shared<std::set<CString>>();
    R::AddRowStep(
        runner,
        [pSeen](AConnection*, std::vector<CString>& row)
        {
            CString name = row.empty() ? CString() : row[0];
            name.TrimRight();
            if (!pSeen->insert(name).second)
                row.clear();
        },
        node.GetConnection());
}

void ATreeArchiverTableColumnRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                         std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr || !pRow->empty())
        ATreeArchiverElement::MakeCatalogueChildren(pRow, nRow, children);
}

CString ATreeArchiverTableColumn::BuildLabel()
{
    return R::ColumnLabel(*this, GetDomainName());
}
