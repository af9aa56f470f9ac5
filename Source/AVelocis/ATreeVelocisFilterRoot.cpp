// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisFilterRoot — its row of the node kit.
#include "AVelocis/ATreeVelocisFilterRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeVelocisFilterRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisFilterRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisFilterRoot", .nElementType = 419, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 851, .nIconId = 840, .nImage = 117, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT name FROM sysfilter", .pszCount = "SELECT COUNT(1) FROM sysfilter",
                  .pszChildClass = "ATreeVelocisFilter", .childParameters = {Row::Own(0), Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisFilterRoot::ATreeVelocisFilterRoot()
{
    InitializeNode(kRow);
    MarkReadFromProject();
}

ATreeVelocisFilterRoot::ATreeVelocisFilterRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
