// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisFilter — its row of the node kit.
#include "AVelocis/ATreeVelocisFilter.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeVelocisFilter, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisFilter);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisFilter", .nElementType = 420, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nIconId = 840, .nImage = 117, .nParameters = 2, .nRequiredParameters = 2,
    .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisFilter::ATreeVelocisFilter(const CString* pSchema, const CString* pFilter)
    : ATreeVelocisElement(ATreeNodeRow::kNone, Leaf::Bare)
{
    InitializeNode(kRow, {pSchema, pFilter});
}
