// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseUniqueConstraintRoot — its row of the node kit.
#include "AInterbase/ATreeInterbaseUniqueConstraintRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseUniqueConstraintRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseUniqueConstraintRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseUniqueConstraintRoot", .nElementType = 525, .bFolder = TRUE, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nLabel = 891, .nIconId = 860, .nImage = 122, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT rdb$constraint_name,        rdb$index_name FROM   rdb$relation_constraints WHERE  rdb$relation_name = '%s' AND    rdb$constraint_type = 'UNIQUE' ",
                  .pszCount = "SELECT COUNT(1) FROM   rdb$relation_constraints WHERE  rdb$relation_name = '%s' AND    rdb$constraint_type = 'UNIQUE' ",
                  .fill = {1}, .nColumns = 2, .pszChildClass = "ATreeInterbaseUniqueConstraint",
                  .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}, .nNameColumn = 2},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseUniqueConstraintRoot::ATreeInterbaseUniqueConstraintRoot(const CString* pSchema,
                                                                       const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pTable});
}
