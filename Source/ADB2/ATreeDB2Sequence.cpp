// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Sequence — its row of the node kit.
#include "ADB2/ATreeDB2Sequence.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2Sequence, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2Sequence);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2Sequence", .nElementType = 828, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5272, .nImage = 198,
    .nParameters = 2, .nRequiredParameters = 2, .commands = {.menu = {{32846, 0, ATreeNodeRow::kNeedsConnection}}}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2Sequence::ATreeDB2Sequence(const CString* pSchema, const CString* pName)
{
    InitializeNode(kRow, {pSchema, pName});
}
