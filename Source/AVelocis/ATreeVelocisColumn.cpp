// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisColumn — its row of the node kit.
#include "AVelocis/ATreeVelocisColumn.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeVelocisColumn, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisColumn);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisColumn", .nElementType = 414, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nIconId = 837, .nImage = 114, .nParameters = 2, .nRequiredParameters = 2,
    .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisColumn::ATreeVelocisColumn(const CString* pSchema, const CString* pColumn)
    : ATreeVelocisElement(ATreeNodeRow::kNone, Leaf::Bare)
{
    InitializeNode(kRow, {pSchema, pColumn});
}
