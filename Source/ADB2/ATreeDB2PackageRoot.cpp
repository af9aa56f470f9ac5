// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2PackageRoot — its row of the node kit.
#include "ADB2/ATreeDB2PackageRoot.h"

#include "AClassRegistrar.h"

// Describes a schema's package folder through kRow, which the constructor passes to the kit. The
// select returns the package name alone, so the schema half of each child's two required
// parameters is copied from the folder's own parameter 0. List and count share one WHERE condition
// and must change together, or the count would no longer match the rows.
IMPLEMENT_DYNCREATE(ATreeDB2PackageRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2PackageRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2PackageRoot", .nElementType = 825, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 645,
    .nIconId = 5267, .nImage = 197, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT pkgname FROM   syscat.packages WHERE  pkgschema = '%s'",
                  .pszCount = "SELECT COUNT(1) FROM   syscat.packages WHERE  pkgschema = '%s'",
                  .fill = {0}, .nColumns = 1, .pszChildClass = "ATreeDB2Package", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, ATreeNodeRow::kNeedsConnection}, {32843, 620}}, .focus = {32843, 32846}}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

// Runs without arguments when MFC creates the node dynamically, pSchema then being null.
ATreeDB2PackageRoot::ATreeDB2PackageRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
