// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisFunction — its row of the node kit.
#include "AVelocis/ATreeVelocisFunction.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeVelocisFunction, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisFunction);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisFunction", .nElementType = 416, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nIconId = 838, .nImage = 116, .nParameters = 2, .nRequiredParameters = 2,
    .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisFunction::ATreeVelocisFunction(const CString* pSchema, const CString* pFunction)
    : ATreeVelocisElement(ATreeNodeRow::kNone, Leaf::Bare)
{
    InitializeNode(kRow, {pSchema, pFunction});
}
