// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverUserRoot — its row of the node kit.
#include "AArchiver/ATreeArchiverUserRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeArchiverUserRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeArchiverUserRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeArchiverUserRoot", .nElementType = 1105,
    .bFolder = TRUE, .nLabel = 1917, .nIconId = 5388, .nImage = 247,
    .expansion = {.pszList = "SELECT name FROM   system.authorizations ORDER BY name",
                  .pszCount = "SELECT COUNT(1) FROM   system.authorizations",
                  .pszChildClass = "ATreeArchiverUser", .childParameters = {Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeArchiverUserRoot::ATreeArchiverUserRoot() : ATreeArchiverElement(kCounted, TRUE)
{
    InitializeNode(kRow);
}
