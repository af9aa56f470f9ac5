// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleGrantMadeRoot — its rows of the node kit (grants made, grants
// received) and the choice between them.
#include "AOracle/ATreeOracleGrantMadeRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleGrantMadeRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleGrantMadeRoot);

namespace
{
// clang-format off
const ATreeNodeRow kMadeRow = {.pszClassName = "ATreeOracleGrantMadeRoot", .nElementType = 149,
    .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 603,
    .nIconId = 230, .nImage = 49, .nParameters = 2, .nRequiredParameters = 2, .bExpandOnDoubleClick = TRUE};
const ATreeNodeRow kReceivedRow = {.pszClassName = "ATreeOracleGrantMadeRoot", .nElementType = 149,
    .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 604,
    .nIconId = 164, .nImage = 20, .nParameters = 2, .nRequiredParameters = 2, .bExpandOnDoubleClick = TRUE};
// clang-format on

BOOL IsSysAccount(const CString& name)
{
    return name == "SYS" || name == "INTERNAL";
}
} // namespace

ATreeOracleGrantMadeRoot::ATreeOracleGrantMadeRoot(const CString* pSchema, const CString* pName)
{
    InitializeNode(kMadeRow, {pSchema, pName});
}

BOOL ATreeOracleGrantMadeRoot::IsMadeMode(const CString& user, const CString& owner)
{
    return user == owner || (IsSysAccount(user) && IsSysAccount(owner));
}

BOOL ATreeOracleGrantMadeRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    const CString user = pParent ? pParent->GetConnectionInfo1() : GetConnectionInfo1();
    // The row changes, the stored parameters stay.
    InitializeNode(IsMadeMode(user, GetSchema()) ? kMadeRow : kReceivedRow);
    return ATreeOracleElement::InsertIntoTree(pTree, pParent);
}
