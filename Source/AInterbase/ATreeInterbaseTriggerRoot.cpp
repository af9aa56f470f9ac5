// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseTriggerRoot — its row of the node kit.
#include "AInterbase/ATreeInterbaseTriggerRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseTriggerRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseTriggerRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseTriggerRoot", .nElementType = 512, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 521, .nIconId = 829, .nImage = 107, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT rdb$trigger_name,        rdb$system_flag FROM   rdb$triggers ",
                  .pszCount = "SELECT COUNT(*) FROM   rdb$triggers", .nColumns = 2,
                  .pszChildClass = "ATreeInterbaseTrigger", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseTriggerRoot::ATreeInterbaseTriggerRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
