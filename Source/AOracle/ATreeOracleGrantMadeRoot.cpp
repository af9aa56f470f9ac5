// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleGrantMadeRoot — its rows of the node kit (grants made, grants
// received), the choice between them and the grant nodes with their labels.
#include "AOracle/ATreeOracleGrantMadeRoot.h"

#include "AOracle/ATreeOracleGrantMade.h"
#include "Kernel/AOracleConnection.h"

namespace
{
// The list's columns.
enum : size_t
{
    // The order follows the SELECT list of kGrants, because MakeCatalogueChildren picks the values
    // by position. A column added there needs its entry at the same place here, before kColumns,
    // which then gives the row width 4 that kGrants passes on as nColumns.
    kGrantor,
    kGrantee,
    kPrivilege,
    kGrantable,
    kColumns,
};

// clang-format off
constexpr ATreeNodeRow::Expansion kGrants = {
    .pszList = "SELECT grantor, grantee, privilege, grantable FROM   sys.all_tab_privs WHERE  table_schema = '%s' AND    table_name = '%s'",
    .pszCount = "SELECT COUNT(1) FROM   sys.all_tab_privs WHERE  table_schema = '%s' AND    table_name = '%s'",
    .fill = {0, 1}, .nColumns = kColumns, .pszChildClass = "ATreeOracleGrantMade"};
// Differs from kReceivedRow only in label and pictures. The class name, parameters and statements
// must stay the same in both, since InsertIntoTree swaps one row for the other on a node whose
// parameters are already stored.
const ATreeNodeRow kMadeRow = {.pszClassName = "ATreeOracleGrantMadeRoot", .nElementType = 149,
    .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 603,
    .nIconId = 230, .nImage = 49, .nParameters = 2, .nRequiredParameters = 2, .expansion = kGrants,
    .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
const ATreeNodeRow kReceivedRow = {.pszClassName = "ATreeOracleGrantMadeRoot", .nElementType = 149,
    .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 604,
    .nIconId = 164, .nImage = 20, .nParameters = 2, .nRequiredParameters = 2, .expansion = kGrants,
    .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
// clang-format on

BOOL IsSysAccount(const CString& name)
{
    return name == "SYS" || name == "INTERNAL";
}

CString Value(const std::vector<CString>& row, size_t nColumn)
{
    CString value = ATreeOracleElement::CatalogueValue(row, nColumn);
    value.TrimRight();
    return value;
}
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeOracleGrantMadeRoot, kMadeRow)

BOOL ATreeOracleGrantMadeRoot::IsMadeMode(const CString& user, const CString& owner)
{
    // The comparison is case-sensitive: user "SCOTT" with owner "SCOTT" gives made, "scott" with
    // "SCOTT" gives received. "INTERNAL" looking at an object of "SYS" gives made as well.
    return user == owner || (IsSysAccount(user) && IsSysAccount(owner));
}

CString ATreeOracleGrantMadeRoot::ConnectedUser(AConnection* pConnection, const CString& info1)
{
    // The cast also yields null for a null connection, so a node without one falls through to the
    // login text.
    if (const auto* pOracle = dynamic_cast<const AOracleConnection*>(pConnection))
        return pOracle->GetSchema();
    return info1;
}

BOOL ATreeOracleGrantMadeRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    // The parent's connection is the one Create hands over; a clone holds its own already.
    ATreeElement* pSource = pParent && pParent->GetConnection() ? pParent : this;
    // The login text is the parent's whenever there is a parent, even if the connection is the
    // node's own. It decides the mode only when that connection is not an Oracle one.
    const CString user = ConnectedUser(pSource->GetConnection(),
                                       pParent ? pParent->GetConnectionInfo1() : GetConnectionInfo1());
    // The row changes, the stored parameters stay.
    InitializeNode(IsMadeMode(user, GetSchema()) ? kMadeRow : kReceivedRow);
    // Comes after the row choice, so that the node enters the tree with the label and pictures of
    // its mode.
    return ATreeOracleElement::InsertIntoTree(pTree, pParent);
}

void ATreeOracleGrantMadeRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                     std::vector<ATreeElement*>& children)
{
    // Without a row there is no grant to show, and the list stays as it was.
    if (pRow == nullptr)
        return;
    const CString owner = GetSchema();
    // Taken from the folder's connection at the time of listing, not remembered from the insert.
    // The same value goes into the grant's stored flag and its label, so the two agree.
    const BOOL bMade = IsMadeMode(ConnectedUser(GetConnection(), GetConnectionInfo1()), owner);
    auto* pGrant = new ATreeOracleGrantMade(&owner, bMade);
    pGrant->SetName(GrantLabel(owner, Value(*pRow, kGrantor), Value(*pRow, kGrantee),
                               Value(*pRow, kPrivilege), Value(*pRow, kGrantable), bMade));
    // The new node passes to the caller through the list; nothing here deletes it.
    children.push_back(pGrant);
}
