// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseCheckConstraint — its row of the node kit.
#include "AInterbase/ATreeInterbaseCheckConstraint.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseCheckConstraint, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseCheckConstraint);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseCheckConstraint", .nElementType = 527, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 859, .nImage = 121, .nParameters = 2, .nRequiredParameters = 2,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseCheckConstraint::ATreeInterbaseCheckConstraint(const CString* pSchema,
                                                             const CString* pConstraint)
{
    InitializeNode(kRow, {pSchema, pConstraint});
}

ATreeElement* ATreeInterbaseCheckConstraint::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    ATreeElement* pCopy = ATreeInterbaseElement::Clone(pNewParent, pConnection);
    LabelCloneWithConnection(pCopy, pConnection);
    return pCopy;
}
