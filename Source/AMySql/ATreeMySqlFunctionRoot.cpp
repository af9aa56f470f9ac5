// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlFunctionRoot — its row of the node kit.
#include "AMySql/ATreeMySqlFunctionRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMySqlFunctionRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMySqlFunctionRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMySqlFunctionRoot", .nElementType = 312, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 602,
    .nIconId = 5317, .nImage = 202, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT name FROM mysql.func", .bCountListRows = TRUE,
                  .pszChildClass = "ATreeMySqlFunction", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.focus = {32848}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMySqlFunctionRoot::ATreeMySqlFunctionRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}
