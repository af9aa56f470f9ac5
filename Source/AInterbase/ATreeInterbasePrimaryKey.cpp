// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbasePrimaryKey — its row of the node kit.
#include "AInterbase/ATreeInterbasePrimaryKey.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbasePrimaryKey, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbasePrimaryKey);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbasePrimaryKey", .nElementType = 530, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 856, .nImage = 126, .nParameters = 2, .nRequiredParameters = 2,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbasePrimaryKey::ATreeInterbasePrimaryKey(const CString* pSchema, const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pTable});
}
