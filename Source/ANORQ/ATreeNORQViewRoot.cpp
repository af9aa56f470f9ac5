// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQViewRoot — its row of the node kit.
#include "ANORQ/ATreeNORQViewRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeNORQViewRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeNORQViewRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeNORQViewRoot", .nElementType = 1205, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 522, .nIconId = 5408, .nImage = 267, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT view_name FROM   DATADICTIONARY.NORQ_VIEW ORDER  BY view_name",
                  .pszCount = "SELECT COUNT(1) FROM   DATADICTIONARY.NORQ_VIEW",
                  .nColumns = 1, .pszChildClass = "ATreeNORQView", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32843, 705}}, .focus = {32843}}, .newObject = {.nFormTemplate = 66}, // CTarvikApp::OpenNORQViewTemplate
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeNORQViewRoot::ATreeNORQViewRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
