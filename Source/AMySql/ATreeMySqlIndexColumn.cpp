// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlIndexColumn — its row of the node kit.
#include "AMySql/ATreeMySqlIndexColumn.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMySqlIndexColumn, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMySqlIndexColumn);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMySqlIndexColumn", .nElementType = 308, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0,
    .nIconId = 422, .nImage = 95, .nParameters = 1, .nRequiredParameters = 1,
    .commands = {.focus = {32848}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMySqlIndexColumn::ATreeMySqlIndexColumn(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}
