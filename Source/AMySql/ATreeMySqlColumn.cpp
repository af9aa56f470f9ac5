// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlColumn — its row of the node kit.
#include "AMySql/ATreeMySqlColumn.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMySqlColumn, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMySqlColumn);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMySqlColumn", .nElementType = 304, .nMultiSelectCommands = 1024, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 422, .nImage = 95, .nParameters = 2, .nRequiredParameters = 2,
    .commands = {.focus = {32848}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMySqlColumn::ATreeMySqlColumn(const CString* pDatabase, const CString* pColumn)
{
    InitializeNode(kRow, {pDatabase, pColumn});
}
