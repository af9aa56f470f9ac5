// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseDomainRoot — its row of the node kit.
#include "AInterbase/ATreeInterbaseDomainRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseDomainRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseDomainRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseDomainRoot", .nElementType = 506, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 516, .nIconId = 360, .nImage = 84, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "select RDB$FIELD_NAME, rdb$system_flag from RDB$FIELDS order by RDB$FIELD_NAME",
                  .pszCount = "SELECT COUNT(*) FROM  rdb$fields ", .nColumns = 2,
                  .pszChildClass = "ATreeInterbaseDomain", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}},
    .commands = {.menu = {{32843, 0}}, .focus = {32843}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseDomainRoot::ATreeInterbaseDomainRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
