// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseTableColumnRoot — its row of the node kit.
#include "AInterbase/ATreeInterbaseTableColumnRoot.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AInterbaseUtil.h"

// Lists the columns of one table as child nodes in position order. The row's two statements are
// filled with stored parameter 1, the table, and the listing fetches three columns per row.
// GetListingWork supplies a step that appends a fourth value, the column's declaration, which the
// row names as the child's label.
IMPLEMENT_DYNCREATE(ATreeInterbaseTableColumnRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseTableColumnRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseTableColumnRoot", .nElementType = 516, .bFolder = TRUE, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nLabel = 383, .nIconId = 425, .nImage = 96, .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT rf.rdb$field_name,        rf.rdb$field_source,        rf.rdb$null_flag FROM   RDB$RELATION_FIELDS rf WHERE  rf.rdb$relation_name = '%s' ORDER BY rdb$field_position",
                  .pszCount = "SELECT COUNT(*) FROM   RDB$RELATION_FIELDS WHERE  rdb$relation_name = '%s'", .fill = {1}, .nColumns = 3,
                  .pszChildClass = "ATreeInterbaseTableColumn", .childParameters = {Row::Own(0), Row::Column(0)}, .nNameColumn = 3},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseTableColumnRoot::ATreeInterbaseTableColumnRoot(const CString* pSchema, const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pTable});
}

ATreeInterbaseElement::ListingWork ATreeInterbaseTableColumnRoot::GetListingWork()
{
    ListingWork work;
    // The table name is copied into the closure, so the step does not read the node when it runs
    // later. A fetched row holds indexes 0 to 2, so the declaration lands at index 3, the one
    // nNameColumn points to; a value pushed ahead of it would become the label instead.
    work.fnEachRow = [table = StoredValue(1)](AConnection* pConnection, CatalogueRow& row)
    { row.push_back(AInterbaseUtil().GetColumnDefinition(pConnection, table, row[0])); };
    return work;
}
