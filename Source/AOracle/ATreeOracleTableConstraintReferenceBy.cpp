// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableConstraintReferenceBy — its row of the node kit: the facts of a
// referencing foreign key and the listing of its columns.
#include "AOracle/ATreeOracleTableConstraintReferenceBy.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTableConstraintReferenceBy, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTableConstraintReferenceBy);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTableConstraintReferenceBy",
    .nElementType = ATreeOracleTableConstraintReferenceBy::kElementType, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nIconId = 231, .nImage = 50, .nParameters = 3, .nRequiredParameters = 3,
    .expansion = {.pszList = "SELECT column_name FROM   sys.all_cons_columns WHERE  owner           = '%s' AND    "
                             "constraint_name = '%s' ",
                  .fill = {1, 2}, .pszChildClass = "ATreeOracleTableConstraintColumn",
                  .childParameters = {Row::Own(0)}},
    .bHasChildren = TRUE, .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleTableConstraintReferenceBy::ATreeOracleTableConstraintReferenceBy(const CString* pSchema,
                                                                             const CString* pOwner,
                                                                             const CString* pConstraint)
{
    InitializeNode(kRow, {pSchema, pOwner, pConstraint});
}

BOOL ATreeOracleTableConstraintReferenceBy::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    SetObjectName(GetName());
    return ATreeOracleElement::InsertIntoTree(pTree, pParent);
}
