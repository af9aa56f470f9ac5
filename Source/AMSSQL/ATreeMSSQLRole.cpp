// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLRole — its row of the node kit.
#include "AMSSQL/ATreeMSSQLRole.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLRole, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLRole);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLRole", .nElementType = 712, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 976, .nImage = 158, .nParameters = 2, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeMSSQLRoleUserRoot"}, .parameters = {Row::Own(0), Row::Own(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLRole::ATreeMSSQLRole(const CString* pDatabase, const CString* pRole)
{
    InitializeNode(kRow, {pDatabase, pRole});
}

BOOL ATreeMSSQLRole::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    if (!ATreeMSSQLElement::InsertIntoTree(pTree, pParent))
        return FALSE;
    addCount(1);
    return TRUE;
}

int ATreeMSSQLRole::checkChild()
{
    return 1;
}
