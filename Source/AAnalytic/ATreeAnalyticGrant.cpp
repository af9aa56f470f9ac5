// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticGrant — its row of the node kit.
#include "AAnalytic/ATreeAnalyticGrant.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeAnalyticGrant, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticGrant);

namespace
{
using Row = ATreeNodeRow;
// A received grant shows the second pair of images.
BOOL IsReceived(ATreeElement& node)
{
    return !node.GetStoredBoolParameter(1);
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticGrant", .nElementType = 1022, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nIconId = 5378, .nImage = 241, .nSystemIconId = 5379, .nSystemImage = 242,
    .pfnIsSystem = IsReceived, .nParameters = 2, .nRequiredParameters = 2, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeAnalyticGrant::ATreeAnalyticGrant(const CString* pSchema, const CString* pMade)
    : ATreeAnalyticElement(Leaf::Placeholder)
{
    InitializeNode(kRow, {pSchema, pMade});
}
