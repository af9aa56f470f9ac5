// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableConstraint — its rows of the node kit, one per constraint type
// (the icon pair and whether the node has children), and its images.
#include "AOracle/ATreeOracleTableConstraint.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTableConstraint, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTableConstraint);

namespace
{
// clang-format off
#define CONSTRAINT_ROW(ICON, IMAGE, CHILDREN)                                                                   \
    {.pszClassName = "ATreeOracleTableConstraint", .nElementType = ATreeOracleTableConstraint::kElementType,    \
     .nMultiSelectCommands = 1073, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = ICON,           \
     .nImage = IMAGE, .nParameters = 4, .nRequiredParameters = 4, .bHasChildren = CHILDREN,                     \
     .object = {.bObject = TRUE}}
const ATreeNodeRow kPrimaryRow = CONSTRAINT_ROW(179, 27, TRUE);
const ATreeNodeRow kUniqueRow = CONSTRAINT_ROW(181, 29, TRUE);
const ATreeNodeRow kForeignRow = CONSTRAINT_ROW(182, 28, TRUE);
const ATreeNodeRow kCheckRow = CONSTRAINT_ROW(178, 26, FALSE);
#undef CONSTRAINT_ROW
// clang-format on
constexpr int kDisabledOffset = 4;

const ATreeNodeRow& RowOfType(const CString& type)
{
    if (type == "P")
        return kPrimaryRow;
    if (type == "U")
        return kUniqueRow;
    if (type == "R")
        return kForeignRow;
    return kCheckRow;
}
} // namespace

ATreeOracleTableConstraint::ATreeOracleTableConstraint(const CString* pOwner, const CString* pTableName,
                                                       const CString* pType, const CString* pStatus)
{
    InitializeNode(kCheckRow, {pOwner, pTableName, pType, pStatus});
    // The row changes, the stored parameters stay.
    InitializeNode(RowOfType(GetConstraintType()));
}

BOOL ATreeOracleTableConstraint::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    // The row changes (its set-up reads the stored names again), the stored parameters stay.
    InitializeNode(RowOfType(GetConstraintType()));
    const CString label = GetName();
    const int nBlank = label.Find(' ');
    SetObjectName(nBlank >= 0 ? label.Left(nBlank) : label);
    return ATreeOracleElement::InsertIntoTree(pTree, pParent);
}

void ATreeOracleTableConstraint::SetValidImage(BOOL bValid)
{
    const int nImage = RowOfType(GetConstraintType()).nImage;
    ShowValidImage(bValid ? nImage : nImage + kDisabledOffset, bValid);
}
