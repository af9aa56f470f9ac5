// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleIndex — its rows of the node kit, one per icon pair of the index
// types.
#include "AOracle/ATreeOracleIndex.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleIndex, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleIndex);

namespace
{
// clang-format off
#define INDEX_ROW(ICON, IMAGE)                                                                                    \
    {.pszClassName = "ATreeOracleIndex", .nElementType = 107, .nMultiSelectCommands = 1025, .nSchemaParameter = 0,\
     .nObjectNameParameter = 1, .nIconId = ICON, .nImage = IMAGE, .nParameters = 3, .nRequiredParameters = 2,    \
     .bHasChildren = TRUE, .object = {.bObject = TRUE}}
const ATreeNodeRow kNormalRow = INDEX_ROW(155, 11);
const ATreeNodeRow kClusterRow = INDEX_ROW(318, 80);
const ATreeNodeRow kOtherRow = INDEX_ROW(319, 81);
#undef INDEX_ROW
// clang-format on
} // namespace

ATreeOracleIndex::ATreeOracleIndex(const CString* pOwner, const CString* pName, const CString* pType)
{
    if (pType)
        InitializeNode(kOtherRow, {pOwner, pName, pType});
    else
        InitializeNode(kOtherRow, {pOwner, pName});
}

BOOL ATreeOracleIndex::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    // The row changes, the stored parameters stay.
    CString type = GetIndexType();
    type.TrimRight();
    InitializeNode(type == "NORMAL" ? kNormalRow : (type == "CLUSTER" ? kClusterRow : kOtherRow));
    return ATreeOracleElement::InsertIntoTree(pTree, pParent);
}
