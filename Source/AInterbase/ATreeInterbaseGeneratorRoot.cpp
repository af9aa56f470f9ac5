// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseGeneratorRoot — its row of the node kit.
#include "AInterbase/ATreeInterbaseGeneratorRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseGeneratorRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseGeneratorRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseGeneratorRoot", .nElementType = 514, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 517, .nIconId = 830, .nImage = 108, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "select rdb$generator_name, rdb$system_flag from rdb$generators",
                  .pszCount = "SELECT COUNT(*) FROM   rdb$generators ", .nColumns = 2,
                  .pszChildClass = "ATreeInterbaseGenerator", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseGeneratorRoot::ATreeInterbaseGeneratorRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
