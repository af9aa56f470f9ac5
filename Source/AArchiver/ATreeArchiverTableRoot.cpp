// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverTableRoot — its row of the node kit and the archive-files test
// of its listing.
#include "AArchiver/ATreeArchiverTableRoot.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AArchiverUtil.h"

IMPLEMENT_DYNCREATE(ATreeArchiverTableRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeArchiverTableRoot);

namespace
{
using Row = ATreeNodeRow;
// The count counts what the listing makes: the schema's tables with at least one archive file.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeArchiverTableRoot", .nElementType = 1101,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 520, .nIconId = 5363, .nImage = 230,
    .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT tablename FROM   sds_repository.sds_table WHERE  schemaname = '%s' ORDER BY tablename",
                  .pszCount = "SELECT COUNT(DISTINCT t.tablename) FROM   sds_repository.sds_table t, \t    sds_repository.sds_file f "
                               "WHERE  f.tableid = t.tableid AND    t.schemaname = '%s'",
                  .fill = {0}, .pszChildClass = "ATreeArchiverTable",
                  .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
constexpr const char* kHasFiles = "TRUE";
} // namespace

ATreeArchiverTableRoot::ATreeArchiverTableRoot()
{
    InitializeNode(kRow);
    MarkReadFromProject();
}

ATreeArchiverTableRoot::ATreeArchiverTableRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}

int ATreeArchiverTableRoot::ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                                        const CatalogueCancelCheck& cancelRequested,
                                        const CatalogueRowSink& sink, CString& error)
{
    const CString schema = GetSchema();
    // The question runs on the worker, on the same connection, while the listing stays open.
    return ReadOnWorker(
        pConnection, statement, nColumns, cancelRequested, sink, error,
        [pConnection, schema](CatalogueRow& row)
        {
            CString table = row.empty() ? CString() : row[0];
            table.TrimRight();
            row.resize(1);
            row.push_back(AArchiverUtil().TableHasFiles(pConnection, schema, table) ? kHasFiles : "FALSE");
        });
}

void ATreeArchiverTableRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                   std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr || (pRow->size() > 1 && (*pRow)[1] == kHasFiles))
        ATreeArchiverElement::MakeCatalogueChildren(pRow, nRow, children);
}
