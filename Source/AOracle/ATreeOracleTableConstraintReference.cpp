// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableConstraintReference — its row of the node kit: the facts of a
// referenced key and the listing of its columns.
#include "AOracle/ATreeOracleTableConstraintReference.h"

#include "AClassRegistrar.h"

// Provides the node of a referenced key, which lists that key's columns when expanded. Of its four
// stored parameters, 2 and 3 fill the owner and constraint name in the column query, while 0 goes
// on to every column child as its schema. On insertion the label takes over as object name before
// the base puts the node into the tree.
IMPLEMENT_DYNCREATE(ATreeOracleTableConstraintReference, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTableConstraintReference);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTableConstraintReference",
    .nElementType = ATreeOracleTableConstraintReference::kElementType, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 227, .nImage = 46, .nParameters = 4,
    .nRequiredParameters = 4,
    .expansion = {.pszList = "SELECT column_name FROM   sys.all_cons_columns WHERE  owner           = '%s' AND    "
                             "constraint_name = '%s'",
                  .fill = {2, 3}, .pszChildClass = "ATreeOracleTableConstraintColumn",
                  .childParameters = {Row::Own(0)}},
    .bHasChildren = TRUE, .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleTableConstraintReference::ATreeOracleTableConstraintReference(const CString* pSchema,
                                                                         const CString* pObjectName,
                                                                         const CString* pOwner,
                                                                         const CString* pConstraint)
{
    InitializeNode(kRow, {pSchema, pObjectName, pOwner, pConstraint});
}

BOOL ATreeOracleTableConstraintReference::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    // Comes before the base's insert so that the node enters the tree under its final object name;
    // the label has to be set by then.
    SetObjectName(GetName());
    return ATreeOracleElement::InsertIntoTree(pTree, pParent);
}
