// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseForeignConstraintRoot — its row of the node kit.
#include "AInterbase/ATreeInterbaseForeignConstraintRoot.h"

#include "AClassRegistrar.h"

// Lists the foreign keys of one table as child nodes, driven almost wholly by kRow. The table name
// fills both statements, and each row hands the child its constraint (column 0) and index (column
// 1). The statement returns only those two; the child's name is column 2, which KeyListingWork
// appends, so a further selected column would shift it.
IMPLEMENT_DYNCREATE(ATreeInterbaseForeignConstraintRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseForeignConstraintRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseForeignConstraintRoot", .nElementType = 529, .bFolder = TRUE, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nLabel = 892, .nIconId = 861, .nImage = 123, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT rdb$constraint_name,        rdb$index_name FROM   rdb$relation_constraints WHERE  rdb$relation_name = '%s' AND    rdb$constraint_type = 'FOREIGN KEY' ",
                  .pszCount = "SELECT COUNT(1) FROM   rdb$relation_constraints WHERE  rdb$relation_name = '%s' AND    rdb$constraint_type = 'FOREIGN KEY' ",
                  .fill = {1}, .nColumns = 2, .pszChildClass = "ATreeInterbaseForeignConstraint",
                  .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}, .nNameColumn = 2},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseForeignConstraintRoot::ATreeInterbaseForeignConstraintRoot(const CString* pSchema,
                                                                         const CString* pTable)
{
    // The order sets the parameter numbers kRow relies on: 0 is the schema passed on to children,
    // 1 the table that fills '%s'.
    InitializeNode(kRow, {pSchema, pTable});
}
