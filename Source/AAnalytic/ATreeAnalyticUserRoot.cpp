// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticUserRoot — its row of the node kit and what it adds.
#include "AAnalytic/ATreeAnalyticUserRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeAnalyticUserRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticUserRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticUserRoot", .nElementType = 1011, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 1917, .nIconId = 5371, .nImage = 236,
    .expansion = {.pszList = "SELECT name FROM   public.authorizations ORDER BY name",
                  .pszCount = "SELECT COUNT(1) FROM   public.authorizations",
                  .pszChildClass = "ATreeAnalyticUser", .childParameters = {Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 813}}, .focus = {32843}},
    .newObject = {.nFormTemplate = 65}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeAnalyticUserRoot::ATreeAnalyticUserRoot()
{
    InitializeNode(kRow);
}

BOOL ATreeAnalyticUserRoot::OnExtractObject()
{
    return ExtractAuthorizations();
}
