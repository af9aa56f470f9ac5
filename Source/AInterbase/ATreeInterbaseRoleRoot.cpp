// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseRoleRoot — its row of the node kit.
#include "AInterbase/ATreeInterbaseRoleRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseRoleRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseRoleRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseRoleRoot", .nElementType = 518, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 742, .nIconId = 740, .nImage = 99, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "select RDB$ROLE_NAME, RDB$SYSTEM_FLAG from RDB$ROLES",
                  .pszCount = "SELECT COUNT(*) FROM  RDB$ROLES ", .nColumns = 2,
                  .pszChildClass = "ATreeInterbaseRole", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseRoleRoot::ATreeInterbaseRoleRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
