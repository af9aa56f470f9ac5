// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisIndex — its row of the node kit.
#include "AVelocis/ATreeVelocisIndex.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeVelocisIndex, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisIndex);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisIndex", .nElementType = 418, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nIconId = 839, .nImage = 115, .nParameters = 2, .nRequiredParameters = 2,
    .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisIndex::ATreeVelocisIndex(const CString* pSchema, const CString* pIndex)
    : ATreeVelocisElement(ATreeNodeRow::kNone, Leaf::Bare)
{
    InitializeNode(kRow, {pSchema, pIndex});
}
