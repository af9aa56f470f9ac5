// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisView — its row of the node kit.
#include "AVelocis/ATreeVelocisView.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeVelocisView, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisView);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisView", .nElementType = 407, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nIconId = 835, .nImage = 112, .nParameters = 2, .nRequiredParameters = 2,
    .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisView::ATreeVelocisView(const CString* pSchema, const CString* pView)
    : ATreeVelocisElement(ATreeNodeRow::kNone, Leaf::Placeholder)
{
    InitializeNode(kRow, {pSchema, pView});
}
