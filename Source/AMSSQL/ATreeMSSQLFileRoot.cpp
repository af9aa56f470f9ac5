// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLFileRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLFileRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLFileRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLFileRoot);

namespace
{
using Row = ATreeNodeRow;
// A file's logical name comes padded to the column's width.
void NameTrimmed(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.empty())
        return;
    CString name = row[0];
    name.TrimRight();
    child.SetName(name);
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLFileRoot", .nElementType = 730, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 1366, .nIconId = 5231, .nImage = 177, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT name FROM   sysfiles ORDER BY name", .pszCount = "SELECT COUNT(1) FROM   sysfiles",
                  .pszChildClass = "ATreeMSSQLFile", .childParameters = {Row::Own(0), Row::Column(0)},
                  .pfnChildTakesRow = NameTrimmed},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLFileRoot::ATreeMSSQLFileRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}
