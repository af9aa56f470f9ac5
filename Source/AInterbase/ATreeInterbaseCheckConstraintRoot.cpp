// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseCheckConstraintRoot — its row of the node kit.
#include "AInterbase/ATreeInterbaseCheckConstraintRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseCheckConstraintRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseCheckConstraintRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseCheckConstraintRoot", .nElementType = 524, .bFolder = TRUE, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nLabel = 890, .nIconId = 859, .nImage = 121, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT RDB$CONSTRAINT_NAME FROM   RDB$RELATION_CONSTRAINTS WHERE  rdb$relation_name = '%s' AND    rdb$constraint_type = 'CHECK' ",
                  .pszCount = "SELECT COUNT(1) FROM   RDB$RELATION_CONSTRAINTS WHERE  rdb$relation_name = '%s' AND    rdb$constraint_type = 'CHECK' ",
                  .fill = {1}, .pszChildClass = "ATreeInterbaseCheckConstraint", .childParameters = {Row::Own(0), Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseCheckConstraintRoot::ATreeInterbaseCheckConstraintRoot(const CString* pSchema,
                                                                     const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pTable});
}
