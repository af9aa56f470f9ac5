// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseTableIndexRoot — its row of the node kit.
#include "AInterbase/ATreeInterbaseTableIndexRoot.h"

#include "AClassRegistrar.h"
#include "AInterbase/ATreeInterbaseIndex.h"

// Lists the indexes of one table, with both statements filled from stored parameter 1, the table.
// Each fetched row makes an index node from the folder's schema, the index name in column 0 and
// the system flag in column 2. The relation name in column 1 is not among these parameters; the
// node gets at it through TakeRelationFromRow, which is why the order of the selected columns
// matters.
IMPLEMENT_DYNCREATE(ATreeInterbaseTableIndexRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseTableIndexRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseTableIndexRoot", .nElementType = 505, .bFolder = TRUE, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nLabel = 387, .nIconId = 424, .nImage = 98, .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT RDB$INDEX_NAME, RDB$RELATION_NAME, RDB$SYSTEM_FLAG FROM   rdb$indices WHERE  RDB$RELATION_NAME = '%s'",
                  .pszCount = "SELECT COUNT(*) FROM   rdb$indices WHERE  RDB$RELATION_NAME = '%s'", .fill = {1}, .nColumns = 3,
                  .pszChildClass = "ATreeInterbaseIndex", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(2)},
                  .pfnChildTakesRow = ATreeInterbaseIndex::TakeRelationFromRow},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseTableIndexRoot::ATreeInterbaseTableIndexRoot(const CString* pSchema, const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pTable});
}
