// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseIndexRoot — its row of the node kit.
#include "AInterbase/ATreeInterbaseIndexRoot.h"

#include "AClassRegistrar.h"
#include "AInterbase/ATreeInterbaseIndex.h"

// Lists the indexes of the database from one statement whose column order matters in two places.
// Columns 0 and 2 (name, system flag) become the child's parameters 1 and 2, while column 1, the
// table, reaches it through TakeRelationFromRow. Reordering the SELECT means changing both, or
// children would look up their columns in the wrong table.
IMPLEMENT_DYNCREATE(ATreeInterbaseIndexRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseIndexRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseIndexRoot", .nElementType = 503, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 387, .nIconId = 424, .nImage = 98, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT RDB$INDEX_NAME,RDB$RELATION_NAME, RDB$SYSTEM_FLAG from rdb$indices",
                  .pszCount = "SELECT COUNT(*) FROM   rdb$indices", .nColumns = 3,
                  .pszChildClass = "ATreeInterbaseIndex", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(2)},
                  .pfnChildTakesRow = ATreeInterbaseIndex::TakeRelationFromRow},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseIndexRoot::ATreeInterbaseIndexRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
