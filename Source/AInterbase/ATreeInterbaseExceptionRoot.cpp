// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseExceptionRoot — its row of the node kit.
#include "AInterbase/ATreeInterbaseExceptionRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseExceptionRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseExceptionRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseExceptionRoot", .nElementType = 534, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 887, .nIconId = 866, .nImage = 128, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT rdb$exception_name,        rdb$system_flag FROM   rdb$exceptions ORDER BY rdb$exception_name ",
                  .pszCount = "SELECT COUNT(1) FROM   RDB$EXCEPTIONS", .nColumns = 2,
                  .pszChildClass = "ATreeInterbaseException", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseExceptionRoot::ATreeInterbaseExceptionRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
