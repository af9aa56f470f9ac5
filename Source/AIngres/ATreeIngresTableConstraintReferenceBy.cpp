// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableConstraintReferenceBy — its row of the node kit.
#include "AIngres/ATreeIngresTableConstraintReferenceBy.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresTableConstraintReferenceBy, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresTableConstraintReferenceBy);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresTableConstraintReferenceBy", .nElementType = 921, .nMultiSelectCommands = 1024, .nSchemaParameter = 0,
    .nIconId = 5349, .nImage = 219,
    .nParameters = 3, .nRequiredParameters = 3, .bHasChildren = TRUE,
    .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresTableConstraintReferenceBy::ATreeIngresTableConstraintReferenceBy(const CString* pSchema,
                                                                             const CString* pFirstExtra,
                                                                             const CString* pSecondExtra)
{
    InitializeNode(kRow, {pSchema, pFirstExtra, pSecondExtra});
}

BOOL ATreeIngresTableConstraintReferenceBy::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    SetObjectName(GetName());
    return ATreeIngresElement::InsertIntoTree(pTree, pParent);
}
