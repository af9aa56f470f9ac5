// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisProcedure — its row of the node kit.
#include "AVelocis/ATreeVelocisProcedure.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeVelocisProcedure, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisProcedure);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisProcedure", .nElementType = 409, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nIconId = 836, .nImage = 113, .nParameters = 2, .nRequiredParameters = 2,
    .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisProcedure::ATreeVelocisProcedure(const CString* pSchema, const CString* pProcedure)
    : ATreeVelocisElement(ATreeNodeRow::kNone, Leaf::Placeholder)
{
    InitializeNode(kRow, {pSchema, pProcedure});
}
