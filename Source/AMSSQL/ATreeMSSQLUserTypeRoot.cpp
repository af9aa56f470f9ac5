// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLUserTypeRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLUserTypeRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLUserTypeRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLUserTypeRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLUserTypeRoot", .nElementType = 735, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 1538, .nIconId = 5273, .nImage = 199, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT name FROM   systypes WHERE  xusertype > 256 ",
                  .pszCount = "SELECT COUNT(1) FROM   systypes WHERE  xusertype > 256 ",
                  .pszChildClass = "ATreeMSSQLUserType", .childParameters = {Row::Own(0), Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLUserTypeRoot::ATreeMSSQLUserTypeRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}
