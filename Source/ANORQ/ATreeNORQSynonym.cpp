// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQSynonym — its row of the node kit.
#include "ANORQ/ATreeNORQSynonym.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeNORQSynonym, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeNORQSynonym);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeNORQSynonym", .nElementType = 1208, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5412, .nImage = 268, .nParameters = 2, .nRequiredParameters = 2,
    .bHasChildren = TRUE, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeNORQSynonym::ATreeNORQSynonym(const CString* pSchema, const CString* pName)
{
    InitializeNode(kRow, {pSchema, pName});
}
