// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableConstraintReference — its row of the node kit.
#include "AIngres/ATreeIngresTableConstraintReference.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresTableConstraintReference, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresTableConstraintReference);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresTableConstraintReference", .nElementType = 920, .nSchemaParameter = 0,
    .nIconId = 5348, .nImage = 218,
    .nParameters = 4, .nRequiredParameters = 4, .bHasChildren = TRUE,
    .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresTableConstraintReference::ATreeIngresTableConstraintReference(const CString* pSchema,
                                                                         const CString* pObjectName,
                                                                         const CString* pFirstExtra,
                                                                         const CString* pSecondExtra)
{
    InitializeNode(kRow, {pSchema, pObjectName, pFirstExtra, pSecondExtra});
}

BOOL ATreeIngresTableConstraintReference::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    SetObjectName(GetName());
    return ATreeIngresElement::InsertIntoTree(pTree, pParent);
}
