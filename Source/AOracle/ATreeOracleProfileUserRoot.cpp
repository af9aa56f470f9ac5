// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleProfileUserRoot — its row of the node kit and its user nodes.
#include "AOracle/ATreeOracleProfileUserRoot.h"

#include "AClassRegistrar.h"
#include "AOracle/ATreeOracleUser.h"

// Lists the users that have one profile. The profile name, stored parameter 0, fills the %s of
// both statements, and the rows read come to MakeCatalogueChildren. The row names no child class,
// so that override builds the user nodes itself.
IMPLEMENT_DYNCREATE(ATreeOracleProfileUserRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleProfileUserRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleProfileUserRoot", .nElementType = 199,
    .nMultiSelectCommands = 1024, .bFolder = TRUE, .nObjectNameParameter = 0, .nLabel = 660, .nIconId = 290,
    .nImage = 73, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT username FROM   sys.dba_users WHERE  profile = '%s'",
                  .pszCount = "SELECT COUNT(1) FROM   sys.dba_users WHERE  profile = '%s'", .fill = {0}},
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleProfileUserRoot::ATreeOracleProfileUserRoot(const CString* pProfile)
{
    // Index 0 is both the folder's object name and the value fill puts into the statements.
    InitializeNode(kRow, {pProfile});
}

void ATreeOracleProfileUserRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                       std::vector<ATreeElement*>& children)
{
    (void)nRow;
    // A call without a row adds no child.
    if (pRow == nullptr)
        return;
    const CString schema = GetSchema(), name = CatalogueValue(*pRow, 0);
    auto* pUser = new ATreeOracleUser(&schema, &name);
    // No row hook sets the label here, so it is set by hand before the node is handed over through
    // children.
    pUser->SetName(name);
    children.push_back(pUser);
}
