// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQSynonymRoot — its row of the node kit.
#include "ANORQ/ATreeNORQSynonymRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeNORQSynonymRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeNORQSynonymRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeNORQSynonymRoot", .nElementType = 1207, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 675, .nIconId = 5412, .nImage = 268, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT synonymname FROM   DATADICTIONARY.NORQ_SYNONYM ORDER BY synonymname",
                  .pszCount = "SELECT COUNT(1) FROM   DATADICTIONARY.NORQ_SYNONYM",
                  .nColumns = 1, .pszChildClass = "ATreeNORQSynonym", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32843, 672}}, .focus = {32843}}, .newObject = {.nFormTemplate = 67}, // CTarvikApp::OpenNORQSynonymTemplate
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeNORQSynonymRoot::ATreeNORQSynonymRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
