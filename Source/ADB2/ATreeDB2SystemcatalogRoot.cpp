// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2SystemcatalogRoot — its row of the node kit.
#include "ADB2/ATreeDB2SystemcatalogRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2SystemcatalogRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2SystemcatalogRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2SystemcatalogRoot", .nElementType = 815, .bFolder = TRUE, .nLabel = 1442, .nIconId = 5262, .nImage = 192,
    .expansion = {.pszList = "SELECT tabname FROM   syscat.tables WHERE  type = 'V' AND    tabschema = 'SYSCAT'",
                  .pszCount = "SELECT COUNT(1) FROM   syscat.tables WHERE  type = 'V' AND    tabschema = 'SYSCAT'",
                  .pszChildClass = "ATreeDB2Systemcatalog", .childParameters = {Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2SystemcatalogRoot::ATreeDB2SystemcatalogRoot()
{
    InitializeNode(kRow);
}
