// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQView — its row of the node kit.
#include "ANORQ/ATreeNORQView.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeNORQView, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeNORQView);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeNORQView", .nElementType = 1206, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5408, .nImage = 267, .nParameters = 2, .nRequiredParameters = 2,
    .bHasChildren = TRUE, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeNORQView::ATreeNORQView(const CString* pSchema, const CString* pName)
{
    InitializeNode(kRow, {pSchema, pName});
}
