// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackageBodyPackage — its row of the node kit ("Spec" and its member
// list) and its children.
#include "AOracle/ATreeOraclePackageBodyPackage.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOraclePackageBodyPackage, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOraclePackageBodyPackage);

// The overload is read as the package node reads it, so an overloaded member's argument folder
// finds the arguments of its own overload.
const char* const ATreeOraclePackageBodyPackage::kMemberQuery =
    "SELECT owner,        object_name,        position,        overload FROM   all_arguments a WHERE  "
    "a.owner = '%s' AND    a.package_name = '%s' AND    ((a.position = 0 AND a.sequence = 1) OR         "
    "(a.position = 1 AND a.sequence IN (0, 1)))";

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOraclePackageBodyPackage", .nElementType = 175, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 642, .nIconId = 143, .nImage = 3,
    .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = ATreeOraclePackageBodyPackage::kMemberQuery, .fill = {0, 1}, .nColumns = 4,
                  .nNameColumn = ATreeNodeRow::kNone},
    .bHasChildren = TRUE, .commands = {.focus = {32773}}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOraclePackageBodyPackage::ATreeOraclePackageBodyPackage(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}

void ATreeOraclePackageBodyPackage::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                          std::vector<ATreeElement*>& children)
{
    MakePackageChildren(pRow, children);
}
